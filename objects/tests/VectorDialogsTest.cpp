// The two "Vector Properties" dialogs: the one that edits a vector value, and the one that shows a
// vector of a vector group in the working frame, renames it, opens its group and makes a line of it.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/DVCDiag.h"
#include "objects/DVectorDlg.h"
#include "objects/DVectorProps.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using platform::UserActions;

CString Text(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

class VectorValueDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        dialog.m_vector = Vector(1, 2.5, -3);
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }

    platform::ScriptedUiHost host;
    DVectorDlg dialog;
};

TEST_F(VectorValueDialog, ShowsTheComponentsAndOkTakesTheEditedOnes)
{
    host.AnswerModal<DVectorDlg>([](DVectorDlg& shown) {
        CString caption;
        shown.GetWindowText(caption);
        EXPECT_EQ(caption, "Vector Properties");
        // The program's number format keeps one decimal of a whole number.
        EXPECT_EQ(Text(shown, IDC_VECTOR_VALUE_X), "1.0");
        EXPECT_EQ(Text(shown, IDC_VECTOR_VALUE_Y), "2.5");
        EXPECT_EQ(Text(shown, IDC_VECTOR_VALUE_Z), "-3.0");
        UserActions::Type(shown, IDC_VECTOR_VALUE_X, "-0.125");
        UserActions::Type(shown, IDC_VECTOR_VALUE_Z, "40");
        UserActions::Click(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_vector, Vector(-0.125, 2.5, 40));
}

TEST_F(VectorValueDialog, CancelKeepsTheVector)
{
    host.AnswerModal<DVectorDlg>([](DVectorDlg& shown) {
        UserActions::Type(shown, IDC_VECTOR_VALUE_Y, "9");
        UserActions::Click(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_vector, Vector(1, 2.5, -3));
}

// A field that is no finite number is refused with the message, the dialog stays open and the vector
// is untouched until the field is mended.
TEST_F(VectorValueDialog, AFieldThatIsNoNumberKeepsTheDialogOpen)
{
    for (const char* typed : {"abc", "", "1,5", "nan", "inf", "1e999"}) {
        SCOPED_TRACE(typed);
        bool stayedOpen = false;
        host.AnswerModal<DVectorDlg>([&](DVectorDlg& shown) {
            UserActions::Type(shown, IDC_VECTOR_VALUE_X, "5");
            UserActions::Type(shown, IDC_VECTOR_VALUE_Y, typed);
            host.AnswerMessageBox(IDOK, "Please enter a number.");
            UserActions::Click(shown, IDOK);
            stayedOpen = !shown.HasEnded();
            UserActions::Type(shown, IDC_VECTOR_VALUE_Y, "6");
            UserActions::Click(shown, IDOK);
        });
        DVectorDlg edited;
        edited.m_vector = Vector(1, 2, 3);
        EXPECT_EQ(edited.DoModal(), IDOK);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(edited.m_vector, Vector(5, 6, 3));
    }
}

// A vector group "Deviations" in collection "A" with the vector "V1" from (11, 2.675, 3) along
// (0.3, 0, 0.4), its direction flag off. The working frame sits at (10, 0, 0), turned 90 degrees
// about Z: working coordinates are (world y, 10 - world x, world z).
class VectorPropertiesDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&document);
        collection = new Collection;
        collection->SetName("A");
        document.GetDatabase().AddCollection(collection);
        document.GetDatabase().SetActiveCollection(collection->GetRef());
        group = new VectorContainer;
        group->SetName("Deviations");
        collection->GetBlobs().Add(group);
        auto* vector = new GVector("V1", Vector(11, 2.675, 3), Vector(0.3, 0, 0.4), 0);
        vector->m_notes.Add("first note");
        group->AddVector(vector);
        reference = VectorRef(group->GetRef(), VectorIndex(ArrayIndex(0)));

        Transform working;
        working.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        working.SetTranslation(10, 0, 0);
        BlobRef frame;
        document.AddNamedFrame(frame, working, "W");
        document.SetWorkingFrame(frame);
        document.m_nDecimalPlaces = 2;
        document.SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        if (CDialog* open = group->GetPropertiesTracker().GetDlg())
            open->DestroyWindow();
        host.VerifyAllAnswersUsed();
        SetCurrentDoc(nullptr);
    }

    GVector& Shown() { return *group->GetVectors().GetVector(VectorIndex(ArrayIndex(0))); }
    // The lines of the collection in their order.
    std::vector<Line*> Lines()
    {
        std::vector<Line*> lines;
        CollectionBlobs& blobs = collection->GetBlobs();
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            if (auto* line = DYNAMIC_DOWNCAST(Line, blobs.GetAt(BlobIndex(int(i)))))
                lines.push_back(line);
        return lines;
    }

    platform::ScriptedUiHost host;
    CTDoc document;
    Collection* collection = nullptr;
    VectorContainer* group = nullptr;
    VectorRef reference;
};

TEST_F(VectorPropertiesDialog, ShowsTheVectorInTheWorkingFrameAtTheJobsDecimalPlaces)
{
    host.AnswerModal<DVectorProps>([](DVectorProps& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Vector Properties");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_NAME), "V1");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_GROUP), "Deviations");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_COLLECTION), "A");
        EXPECT_FALSE(UserActions::Type(dialog, IDC_VECTOR_GROUP, "Other")) << "read-only";
        EXPECT_FALSE(UserActions::Type(dialog, IDC_VECTOR_COLLECTION, "Other")) << "read-only";
        // 2.675 is stored just below itself; the display still rounds it up.
        EXPECT_EQ(Text(dialog, IDC_VECTOR_BEGIN_X), "X       2.68");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_BEGIN_Y), "Y      -1.00");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_BEGIN_Z), "Z       3.00");
        // The delta is only turned, not moved.
        EXPECT_EQ(Text(dialog, IDC_VECTOR_DELTA_X), "X       0.00");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_DELTA_Y), "Y      -0.30");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_DELTA_Z), "Z       0.40");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_MAGNITUDE), "Magnitude -0.50");
        EXPECT_EQ(Text(dialog, IDC_VECTOR_NOTES), "first note");
        UserActions::Click(dialog, IDOK);
    });
    document.ShowVectorProperties(reference);
    EXPECT_EQ(Shown().m_name, "V1");
    ASSERT_EQ(Shown().m_notes.GetSize(), 1);
}

TEST_F(VectorPropertiesDialog, OkTakesTheNameAndNotesAndTheCloseBoxLeavesThem)
{
    host.AnswerModal<DVectorProps>([](DVectorProps& dialog) {
        UserActions::Type(dialog, IDC_VECTOR_NAME, "Hole 7");
        UserActions::Type(dialog, IDC_VECTOR_NOTES, "checked\r\nagain");
        UserActions::Click(dialog, IDOK);
    });
    document.ShowVectorProperties(reference);
    EXPECT_EQ(Shown().m_name, "Hole 7");
    ASSERT_EQ(Shown().m_notes.GetSize(), 2);
    EXPECT_EQ(Shown().m_notes[0], "checked");
    EXPECT_EQ(Shown().m_notes[1], "again");
    EXPECT_TRUE(document.IsModified());

    document.SetModifiedFlag(FALSE);
    host.AnswerModal<DVectorProps>([](DVectorProps& dialog) {
        EXPECT_EQ(Text(dialog, IDC_VECTOR_NAME), "Hole 7");
        UserActions::Type(dialog, IDC_VECTOR_NAME, "Other");
        UserActions::Type(dialog, IDC_VECTOR_NOTES, "");
        UserActions::Close(dialog);
    });
    document.ShowVectorProperties(reference);
    EXPECT_EQ(Shown().m_name, "Hole 7");
    EXPECT_EQ(Shown().m_notes.GetSize(), 2);
    EXPECT_FALSE(document.IsModified());
}

// The line runs in job coordinates along the vector's delta (not its drawn length), takes the name
// the vector has, not one typed but not applied, and gets "*" while a line of that name exists.
TEST_F(VectorPropertiesDialog, MakeLineBuildsTheVectorInJobCoordinatesUnderAFreeName)
{
    document.CreateLine("V1", Vector(0, 0, 0), Vector(1, 0, 0), true, nullptr);
    host.AnswerModal<DVectorProps>([](DVectorProps& dialog) {
        UserActions::Type(dialog, IDC_VECTOR_NAME, "Typed");
        UserActions::Click(dialog, IDC_VECTOR_MAKE_LINE);
        UserActions::Click(dialog, IDC_VECTOR_MAKE_LINE);
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Close(dialog);
    });
    document.ShowVectorProperties(reference);
    const std::vector<Line*> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]->GetName(), "V1*");
    EXPECT_EQ(lines[2]->GetName(), "V1**");
    Vector begin, end;
    lines[1]->GetEndPoints(begin, end);
    EXPECT_NEAR(begin.Distance(Vector(11, 2.675, 3)), 0.0, 1e-12);
    EXPECT_NEAR(end.Distance(Vector(11.3, 2.675, 3.4)), 0.0, 1e-12);
    EXPECT_EQ(Shown().m_name, "V1") << "the typed name was never applied";
}

TEST_F(VectorPropertiesDialog, GroupPropertiesAppliesAndOpensTheGroupsDialogBesideIt)
{
    host.AnswerModal<DVectorProps>([this](DVectorProps& dialog) {
        UserActions::Type(dialog, IDC_VECTOR_NAME, "Renamed");
        UserActions::Click(dialog, IDC_VECTOR_GROUP_PROPERTIES);
        EXPECT_EQ(Shown().m_name, "Renamed");
        EXPECT_NE(dynamic_cast<DVCDiag*>(group->GetPropertiesTracker().GetDlg()), nullptr);
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Click(dialog, IDOK);
    });
    document.ShowVectorProperties(reference);
    EXPECT_TRUE(group->GetPropertiesTracker().IsPopped());
}

TEST_F(VectorPropertiesDialog, AReferenceToNoVectorOpensNothing)
{
    document.ShowVectorProperties(VectorRef(group->GetRef(), VectorIndex(ArrayIndex(1))));
    document.ShowVectorProperties(VectorRef(BlobRef(CollectionIndex(0), BlobIndex(7)), VectorIndex(ArrayIndex(0))));
    // The working frame "W", the collection's second object, is no vector group.
    document.ShowVectorProperties(VectorRef(BlobRef(CollectionIndex(0), BlobIndex(1)), VectorIndex(ArrayIndex(0))));
    EXPECT_TRUE(host.Prompts().empty());
}

} // namespace
