/*
 * Drives a vector group's display options and report options dialogs through a scripted host. Each
 * test first queues a script with AnswerModal, then calls the function that opens the dialog, and
 * the script types, clicks and closes it in the user's place. The checks after the call compare
 * the options with what was entered: OK stores the edits, Cancel drops them.
 */
#include "objects/DVCDisplayOptions.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerDisplayOpt.h"
#include "platform/ui/CButton.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/DReportOptionsABDelta.h"

#include <gtest/gtest.h>

namespace
{
using platform::UserActions;

TEST(VectorGroupDisplayOptionsDialog, OkReplacesTheEditedValuesAndKeepsTheCarriedOnes)
{
    VectorContainerDisplayOpt options;
    // The script touches no control for these two, so the checks after OK show that they pass
    // through the dialog unchanged.
    options.m_bLegacyBlotches = 1;
    options.m_bProjectorArrowheads = 0;
    platform::ScriptedUiHost host;
    host.AnswerModal<DVCDisplayOptions>([](DVCDisplayOptions& dialog) {
        // No owner dialog was set on these options, and Update stays hidden.
        EXPECT_FALSE(dialog.GetDlgItem(IDC_VG_UPDATE)->IsWindowVisible());
        // The two sizes in the program's number format.
        CString shown;
        dialog.GetDlgItemText(IDC_VG_MAGNIFICATION, shown);
        EXPECT_EQ(shown, "100.0");
        dialog.GetDlgItemText(IDC_VG_BLOTCH_SIZE, shown);
        EXPECT_EQ(shown, "1.0");
        UserActions::Type(dialog, IDC_VG_MAGNIFICATION, "7.5");
        UserActions::Type(dialog, IDC_VG_WIDTH, "4");
        UserActions::Click(dialog, IDC_VG_RENDER_TUBES);
        UserActions::Click(dialog, IDC_VG_SHOW_FRACTIONS);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(options.Edit(), 1);
    EXPECT_DOUBLE_EQ(options.m_dMagnification, 7.5);
    EXPECT_EQ(options.m_nVectorWidth, 4);
    EXPECT_EQ(options.m_nRenderStyle, VectorContainerDisplayOpt::tubes);
    // One click switched it to 0, so the option starts switched on.
    EXPECT_EQ(options.m_bShowFractions, 0);
    EXPECT_EQ(options.m_bLegacyBlotches, 1);
    EXPECT_EQ(options.m_bProjectorArrowheads, 0);

    // The second run starts from the stored 7.5; the typed 1 must be lost and Edit must return 0.
    host.AnswerModal<DVCDisplayOptions>([](DVCDisplayOptions& dialog) {
        UserActions::Type(dialog, IDC_VG_MAGNIFICATION, "1");
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(options.Edit(), 0);
    EXPECT_DOUBLE_EQ(options.m_dMagnification, 7.5);
}

} // namespace

TEST(VectorGroupReportOptions, OkReplacesTheGroupsOptionsAndCancelKeepsThem)
{
    platform::ScriptedUiHost host;
    VectorContainer group;
    // A reference, so the later checks read the group's own options and not a copy.
    ReportOptionsABDelta& options = group.GetReportOptions();
    options.m_bPointB = 1;
    options.m_nFormat = ReportOptionsABDelta::singleLine;
    int shownSummary = -1;
    host.AnswerModal<DReportOptionsABDelta>([&](DReportOptionsABDelta& box) {
        // Read inside the script, while the dialog's controls exist, and checked after it has
        // closed.
        shownSummary = static_cast<CButton&>(platform::UserActions::Control(box, IDC_ABD_SUMMARY_TABLE)).GetCheck();
        platform::UserActions::Click(box, IDC_ABD_POINT_B);
        platform::UserActions::Click(box, IDC_ABD_MULTI_LINE_VERTICAL);
        platform::UserActions::Click(box, IDOK);
    });
    group.ShowReportOptions();
    EXPECT_EQ(shownSummary, BST_CHECKED);
    EXPECT_EQ(options.m_bPointB, 0);
    EXPECT_EQ(options.m_nFormat, ReportOptionsABDelta::multiLineVertical);
    EXPECT_EQ(options.m_bPointA, 1) << "untouched boxes keep their values";

    host.AnswerModal<DReportOptionsABDelta>([](DReportOptionsABDelta& box) {
        // This click would switch point A off; Cancel must leave it at 1.
        platform::UserActions::Click(box, IDC_ABD_POINT_A);
        platform::UserActions::Click(box, IDCANCEL);
    });
    group.ShowReportOptions();
    EXPECT_EQ(options.m_bPointA, 1);
    host.VerifyAllAnswersUsed();
}
