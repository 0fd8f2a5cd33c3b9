#pragma once
// A job whose first collection holds the vector group "Devs" with the vectors a test gives it, and
// the group's property dialog opened on it; the dialog goes and the answers are checked at the end.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/DVCDiag.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

class VectorGroupDialogJob : public ::testing::Test
{
protected:
    // The group with these vectors (it owns them), in the job, its dialog open.
    void OpenWith(std::initializer_list<GVector*> vectors)
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&document);
        document.GetDatabase().CreateDefaultCollection();
        group = new VectorContainer;
        group->SetName("Devs");
        for (GVector* vector : vectors)
            group->AddVector(vector);
        Collection().GetBlobs().Add(group);
        group->OpenPropertiesDialog();
        ASSERT_TRUE(group->GetPropertiesTracker().IsAlreadyPopped(false));
        dialog = dynamic_cast<DVCDiag*>(group->GetPropertiesTracker().GetDlg());
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        if (group && group->GetPropertiesTracker().IsPopped())
            dialog->DestroyWindow();
        host.VerifyAllAnswersUsed();
        SetCurrentDoc(nullptr);
    }

    ::Collection& Collection() { return *document.GetDatabase().GetAt(0); }

    platform::ScriptedUiHost host;
    CTDoc document;
    VectorContainer* group = nullptr;
    DVCDiag* dialog = nullptr;
};
