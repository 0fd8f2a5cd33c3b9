// "Vector Group Properties": the statistics of the magnitudes, "Update" and "Done" taking the name,
// notes and display options into the group, the display options' own "Update" reaching the open
// dialog, the base colour and the colour bar column.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/DVCDiag.h"
#include "objects/DVCDisplayOptions.h"
#include "objects/VectorContainer.h"
#include "objects/tests/VectorGroupDialogJob.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vector_group_properties_test
{
namespace
{
using platform::UserActions;

// Opens the dialog on three vectors chosen so that signed and unsigned lengths give different
// statistics. The tests use the inherited group, dialog and host, and the base class closes the
// dialog if a test leaves it open.
class VectorGroupProperties : public VectorGroupDialogJob
{
protected:
    void SetUp() override
    {
        // Signed lengths 3, -4 (direction flag off) and 0.05: two beyond the scale's tolerance of 0.1.
        OpenWith({new GVector("A", Vector(0, 0, 0), Vector(0, 0, 3), 1),
                  new GVector("B", Vector(1, 0, 0), Vector(0, 4, 0), 0),
                  new GVector("C", Vector(2, 0, 0), Vector(0.05, 0, 0), 1)});
        // The expected in and out counts rest on these default limits; if a default changes, the
        // test stops here instead of failing later on the counts.
        ASSERT_EQ(group->GetColorScale().GetOptions().m_dHighTolerance, 0.1);
        ASSERT_EQ(group->GetColorScale().GetOptions().m_dLowTolerance, -0.1);
    }

    // Maps each row's label, from column 0, to its value in column 1. The blank first row is kept
    // under its blank label and so counts towards the size, while two rows with the same label
    // would become one entry.
    std::map<std::string, std::string> Statistics() const
    {
        auto& list = static_cast<CListCtrl&>(UserActions::Control(*dialog, IDC_VG_STATISTICS));
        std::map<std::string, std::string> rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows[list.GetItemText(i, 0).GetString()] = list.GetItemText(i, 1).GetString();
        return rows;
    }
};

TEST_F(VectorGroupProperties, ShowsTheCollectionAndTheStatisticsOfTheMagnitudes)
{
    CString collection;
    dialog->GetDlgItemText(IDC_VG_COLLECTION, collection);
    EXPECT_EQ(collection, Collection().GetName());
    const std::map<std::string, std::string> rows = Statistics();
    EXPECT_EQ(rows.size(), 8u) << "a blank first row, then seven";
    EXPECT_EQ(rows.at("Number of Vectors"), "3");
    // Only 0.05 lies between -0.1 and 0.1, so 1 of 3 is 33.33% and the other two make 66.67%.
    EXPECT_EQ(rows.at("In Tolerance"), "1 [33.33%]");
    EXPECT_EQ(rows.at("Out of Tolerance"), "2 [66.67%]");
    EXPECT_EQ(rows.at("Max"), "3.000000");
    // The signed lengths are compared, so the minimum is -4 and not the shortest vector's 0.05.
    EXPECT_EQ(rows.at("Min"), "-4.000000");
    // (3 - 4 + 0.05) / 3 = -0.95 / 3 = -0.316667; unsigned lengths would give 2.35.
    EXPECT_EQ(rows.at("Average"), "-0.316667");
    // Only the presence of the row is checked, not its value.
    EXPECT_EQ(rows.count("Std Dev"), 1u);
}

TEST_F(VectorGroupProperties, UpdateAndDoneTakeTheNameAndNotesIntoTheGroup)
{
    UserActions::Type(*dialog, IDC_VG_NAME, "Renamed");
    // The line break in the edit box must split the notes into two separate lines in the group.
    UserActions::Type(*dialog, IDC_VG_NOTES, "first\r\nsecond");
    EXPECT_EQ(group->GetName(), "Devs") << "nothing before Update";
    UserActions::Click(*dialog, IDC_VG_APPLY);
    EXPECT_EQ(group->GetName(), "Renamed");
    ASSERT_EQ(group->GetNoteLines().GetSize(), 2);
    EXPECT_EQ(group->GetNoteLines()[1], "second");
    EXPECT_TRUE(document.IsModified());

    UserActions::Type(*dialog, IDC_VG_NAME, "Closed");
    // In this dialog IDCANCEL takes the pending name into the group before closing, unlike the
    // display options, where it drops the edits.
    UserActions::Click(*dialog, IDCANCEL);
    // With the tracker no longer popped, TearDown does not call DestroyWindow on the closed
    // dialog.
    EXPECT_FALSE(group->GetPropertiesTracker().IsPopped());
    EXPECT_EQ(group->GetName(), "Closed");
}

TEST_F(VectorGroupProperties, TheDisplayOptionsUpdateReachesTheGroupWhileTheyStayOpen)
{
    int widthSeenAfterUpdate = 0;
    // The script runs inside the later click on the display settings button, so the width is
    // passed out through a captured variable.
    host.AnswerModal<DVCDisplayOptions>([&](DVCDisplayOptions& options) {
        EXPECT_TRUE(options.GetDlgItem(IDC_VG_UPDATE)->IsWindowVisible());
        UserActions::Type(options, IDC_VG_WIDTH, "6");
        UserActions::Click(options, IDC_VG_UPDATE);
        VectorContainerDisplayOpt now;
        // Read while the options dialog is still open, to show that Update alone changed the
        // group.
        group->GetDisplayOptions(&now);
        widthSeenAfterUpdate = now.m_nVectorWidth;
        EXPECT_FALSE(options.HasEnded());
        // Typed after Update, so 9 must be dropped by Cancel while the 6 already taken stays.
        UserActions::Type(options, IDC_VG_WIDTH, "9");
        UserActions::Click(options, IDCANCEL);
    });
    UserActions::Click(*dialog, IDC_VG_DISPLAY_SETTINGS);
    EXPECT_EQ(widthSeenAfterUpdate, 6);
    VectorContainerDisplayOpt kept;
    group->GetDisplayOptions(&kept);
    EXPECT_EQ(kept.m_nVectorWidth, 6) << "Cancel keeps what Update took";
}

TEST_F(VectorGroupProperties, CancelAfterUpdateLeavesTheEditedOptionsAsTheyWere)
{
    VectorContainerDisplayOpt options;
    // The owner dialog is where Update sends the values. These options are a separate object from
    // the group's, so the two can be checked apart.
    options.SetOwnerDialog(dialog);
    host.AnswerModal<DVCDisplayOptions>([&](DVCDisplayOptions& shown) {
        UserActions::Type(shown, IDC_VG_WIDTH, "7");
        UserActions::Click(shown, IDC_VG_RENDER_TUBES);
        UserActions::Click(shown, IDC_VG_UPDATE);
        UserActions::Click(shown, IDCANCEL);
    });
    EXPECT_EQ(options.Edit(), 0);
    // Update gave 7 and tubes to the owner only; after Cancel the edited object still has its
    // initial width of 1 and arrows.
    EXPECT_EQ(options.m_nVectorWidth, 1);
    EXPECT_EQ(options.m_nRenderStyle, VectorContainerDisplayOpt::arrows);
    VectorContainerDisplayOpt taken;
    group->GetDisplayOptions(&taken);
    EXPECT_EQ(taken.m_nVectorWidth, 7) << "Update hands the values to the owner";
}

TEST_F(VectorGroupProperties, TheColorBarColumnWidensAndNarrowsTheDialog)
{
    CRect closed, open, again;
    dialog->GetWindowRect(&closed);
    EXPECT_FALSE(dialog->IsColorBarShown());
    UserActions::Click(*dialog, IDC_VG_SHOW_COLOR_BAR);
    dialog->GetWindowRect(&open);
    CRect button;
    dialog->GetDlgItem(IDC_VG_COLORIZATION)->GetWindowRect(&button);
    // The dialog grows by the width of the colorization button plus 15, so the expected width
    // follows the button's real size.
    EXPECT_EQ(open.Width(), closed.Width() + button.Width() + 15);
    // A second Show must not add the column's width again, or one Hide could not bring back the
    // first width.
    UserActions::Click(*dialog, IDC_VG_SHOW_COLOR_BAR);
    dialog->GetWindowRect(&again);
    EXPECT_EQ(again.Width(), open.Width()) << "already shown";
    UserActions::Click(*dialog, IDC_VG_HIDE_COLOR_BAR);
    dialog->GetWindowRect(&again);
    EXPECT_EQ(again.Width(), closed.Width());
}

} // namespace
} // namespace vector_group_properties_test
