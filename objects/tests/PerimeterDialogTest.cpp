// The perimeter's property dialog driven as the operator drives it: what it shows, "Apply", and
// "Cancel" dropping what was not applied.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/DPerimeterProperties.h"
#include "objects/Perimeter.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace perimeter_dialog_test
{
using platform::UserActions;

class PerimeterDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        perimeter = new Perimeter;
        for (const Vector& point : {Vector(0, 0, 0), Vector(2, 0, 0), Vector(2, 2, 0), Vector(0, 2, 0)})
            perimeter->AddPoint(point);
        perimeter->SetName("Outline");
        perimeter->GetNoteLines().Add("scanned");
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(perimeter);
        perimeter->UpdateGeometry();
        doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    DPerimeterProperties& Open()
    {
        perimeter->ShowProperties();
        auto* dialog = dynamic_cast<DPerimeterProperties*>(perimeter->GetPropertiesTracker().GetDlg());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    Perimeter* perimeter = nullptr;
};

TEST_F(PerimeterDialog, OpensOnceShowingTheCollectionNameFlagNotesAndPointCount)
{
    DPerimeterProperties& dialog = Open();
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Perimeter Properties");
    EXPECT_EQ(Text(dialog, IDC_OBJECT_COLLECTION), doc.GetDatabase().GetActiveCollection()->GetName());
    EXPECT_EQ(Text(dialog, IDC_PERIMETER_NAME), "Outline");
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_PERIMETER_CLOSED));
    EXPECT_EQ(Text(dialog, IDC_NOTES), "scanned");
    EXPECT_EQ(Text(dialog, IDC_PERIMETER_COUNT), "Perimeter contains 4 vertices.");
    perimeter->OpenPropertiesDialog();
    EXPECT_EQ(perimeter->GetPropertiesTracker().GetDlg(), &dialog);
}

TEST_F(PerimeterDialog, ApplyStoresTheFieldsRebuildsAndStaysOpenWithTheCountOfWhenItOpened)
{
    DPerimeterProperties& dialog = Open();
    ASSERT_EQ(perimeter->GetEdgeCount(), 4);
    perimeter->AddPoint(Vector(1, 3, 0)); // added while open: the count line stays as it was
    UserActions::Type(dialog, IDC_PERIMETER_NAME, "Open outline");
    UserActions::Click(dialog, IDC_PERIMETER_CLOSED);
    UserActions::Type(dialog, IDC_NOTES, "first\r\nsecond");
    UserActions::Click(dialog, IDOK);
    EXPECT_TRUE(perimeter->GetPropertiesTracker().IsPopped());
    EXPECT_EQ(perimeter->GetName(), "Open outline");
    EXPECT_FALSE(perimeter->IsClosed());
    EXPECT_EQ(perimeter->GetEdgeCount(), 4); // open: five points, four edges
    ASSERT_EQ(perimeter->GetNoteLines().GetSize(), 2);
    EXPECT_EQ(perimeter->GetNoteLines()[1], "second");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Text(dialog, IDC_PERIMETER_COUNT), "Perimeter contains 4 vertices.");
}

TEST_F(PerimeterDialog, CancelAndTheCloseBoxDropWhatWasNotApplied)
{
    for (bool closeBox : {false, true}) {
        DPerimeterProperties& dialog = Open();
        UserActions::Type(dialog, IDC_PERIMETER_NAME, "Renamed");
        UserActions::Click(dialog, IDC_PERIMETER_CLOSED);
        if (closeBox)
            UserActions::Close(dialog);
        else
            UserActions::Click(dialog, IDCANCEL);
        EXPECT_FALSE(perimeter->GetPropertiesTracker().IsPopped());
        EXPECT_EQ(perimeter->GetName(), "Outline");
        EXPECT_TRUE(perimeter->IsClosed());
        EXPECT_FALSE(doc.IsModified());
    }
}
} // namespace perimeter_dialog_test
