// A point's "Point Information" dialog from the document: names and working-frame position, notes and
// offsets kept on OK only, and "Edit Values", which moves the point and logs it only after an edit.
#include <gtest/gtest.h>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DEditPoint.h"
#include "instruments/dialogs/DTargetInfo.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <string>

namespace
{
using platform::UserActions;

// One point at world (1, 2, 3), with a working frame shifted by 10 in x. World and working x thus
// always differ, and a mix-up of the two shows in the tests.
class TargetInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Turns the scripted host's complaints into test failures.
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&document);
        auto* collection = new Collection;
        collection->SetName("A");
        document.GetDatabase().AddCollection(collection);
        group = new Container;
        group->SetName("G");
        collection->GetBlobs().Add(group);
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        // All indexes are 0 because the collection, the group and the point are each the first of
        // their kind; adding another one before them would break this reference.
        point = TargetRef(CollectionIndex(0), BlobIndex(0), TargetIndex(0));
        Transform working;
        working.SetTranslation(10, 0, 0);
        BlobRef frame;
        // Fills in the frame reference that the next call needs.
        document.AddNamedFrame(frame, working, "W");
        document.SetWorkingFrame(frame);
        document.m_nDecimalPlaces = 2;
    }
    void TearDown() override
    {
        // A queued answer left over means that an expected dialog never opened. The current
        // document is cleared afterwards, since it is a member and ends with the fixture.
        host.VerifyAllAnswersUsed();
        SetCurrentDoc(nullptr);
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    Target& Point() { return *document.GetDatabase().GetTarget(point); }

    // Declared before the document and therefore destroyed after it.
    platform::ScriptedUiHost host;
    CTDoc document;
    Container* group = nullptr;
    TargetRef point;
};

TEST_F(TargetInfo, AnUnmeasuredPointShowsItsWorkingPositionAndKeepsNotesAndOffsetsOnOK)
{
    const std::string longLine(120, 'n');
    // Queued before the dialog is opened: it is modal, so this handler runs inside ShowPointInfo
    // and has to close it.
    host.AnswerModal<DTargetInfo>([&](DTargetInfo& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Point Information");
        EXPECT_EQ(Text(dialog, IDC_TARGET_INFO_GROUP), "G");
        EXPECT_EQ(Text(dialog, IDC_TARGET_INFO_POINT), "P1");
        // World 1 less the frame's 10, with the two decimals set in SetUp.
        EXPECT_EQ(Text(dialog, IDC_TARGET_INFO_X), "-9.00");
        EXPECT_EQ(Text(dialog, IDC_TARGET_INFO_Z), "3.00");
        for (UINT hidden : {IDC_TARGET_INFO_MEASUREMENTS, IDC_TARGET_INFO_APPLY_OFFSETS, IDC_TARGET_INFO_UNCERTAINTY,
                            IDC_TARGET_INFO_COMPUTE, IDC_TARGET_INFO_AUX_DATA})
            EXPECT_FALSE(dialog.GetDlgItem(hidden)->IsWindowVisible()) << hidden;
        // The line break splits the text into two notes, and the second, 120 characters long, is
        // kept with its first 100.
        UserActions::Type(dialog, IDC_TARGET_INFO_NOTES, CString(("first\r\n" + longLine).c_str()));
        UserActions::Type(dialog, IDC_TARGET_INFO_PLANAR, "0.25");
        UserActions::Click(dialog, IDOK);
    });
    document.ShowPointInfo(point);
    ASSERT_EQ(Point().GetNoteLines().GetSize(), 2);
    EXPECT_EQ(Point().GetNoteLines()[0], "first");
    EXPECT_EQ(std::string(Point().GetNoteLines()[1].GetString()), longLine.substr(0, 100));
    EXPECT_EQ(Point().GetOffset1(), 0.25);

    host.AnswerModal<DTargetInfo>([&](DTargetInfo& dialog) {
        UserActions::Type(dialog, IDC_TARGET_INFO_NOTES, "");
        // Differs from the stored 0.25, so a value written despite the cancel would be noticed.
        UserActions::Type(dialog, IDC_TARGET_INFO_PLANAR, "1");
        dialog.EndDialog(IDCANCEL); // the close box
    });
    Point().ShowProperties(); // the point's "Properties"
    EXPECT_EQ(Point().GetNoteLines().GetSize(), 2);
    EXPECT_EQ(Point().GetOffset1(), 0.25);
}

TEST_F(TargetInfo, EditValuesMovesThePointOnlyAfterAnEdit)
{
    const int logged = document.GetJobLog().GetCount();
    host.AnswerModal<DTargetInfo>([&](DTargetInfo& dialog) {
        // Queued inside the outer handler, because the edit dialog opens during the button click
        // below while the information dialog is still up.
        host.AnswerModal<DEditPoint>([&](DEditPoint& edit) {
            EXPECT_EQ(Text(edit, IDC_EDIT_POINT_CAPTION), document.GetTargetName(point));
            UserActions::Click(edit, IDOK); // nothing typed: as cancelled
        });
        UserActions::Click(dialog, IDC_TARGET_INFO_EDIT_VALUES);
        // OK without typing must neither log nor move the point.
        EXPECT_EQ(document.GetJobLog().GetCount(), logged);
        EXPECT_EQ(*Point().GetPosition(), Vector(1, 2, 3));

        host.AnswerModal<DEditPoint>([&](DEditPoint& edit) {
            UserActions::Type(edit, IDC_EDIT_POINT_X, "5");
            UserActions::Click(edit, IDOK);
        });
        UserActions::Click(dialog, IDC_TARGET_INFO_EDIT_VALUES);
        // The box shows the working value with six decimals now, not the two it had on opening.
        EXPECT_EQ(Text(dialog, IDC_TARGET_INFO_X), "5.000000");
        UserActions::Click(dialog, IDOK);
    });
    document.ShowPointInfo(point);
    EXPECT_EQ(*Point().GetPosition(), Vector(15, 2, 3)); // working X 5 is world 15
    // Two visits to the edit dialog leave one entry, for the visit that changed something. Its
    // title gives world coordinates, 15 and not the 5 typed.
    ASSERT_EQ(document.GetJobLog().GetCount(), logged + 1);
    EXPECT_EQ(document.GetJobLog().GetEntry(logged).GetTitle(),
              "User manually changed '" + document.GetTargetName(point) + "' to 15.000000 2.000000 3.000000");
}

} // namespace
