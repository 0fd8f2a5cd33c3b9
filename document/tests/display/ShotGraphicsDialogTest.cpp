// "Graphical Depiction of Shots": the options change only on OK; a cancelled colour choice keeps the colour.
#include "document/display/DShotGraphics.h"
#include "document/display/ShotGraphicsOptions.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

namespace shot_graphics_dialog_test
{

using platform::UserActions;

TEST(ShotGraphicsDialog, OkTakesModeLengthAndChosenColoursBack)
{
    platform::ScriptedUiHost host;
    ShotGraphicsOptions options;
    const COLORREF inactive = options.m_inactiveColor;
    // The handler is only queued here. It runs inside EditDialog, when the dialog opens, so the
    // colour answers below are in place by then.
    host.AnswerModal<DShotGraphics>([](DShotGraphics& dialog) {
        UserActions::Click(dialog, IDC_SHOTS_INACTIVE_ONLY);
        UserActions::Type(dialog, IDC_SHOTS_DEFAULT_LENGTH, "12.5");
        UserActions::Click(dialog, IDC_SHOTS_ACTIVE_COLOR);
        UserActions::Click(dialog, IDC_SHOTS_INACTIVE_COLOR);
        UserActions::Click(dialog, IDOK);
    });
    // Colour answers are used in the order they are queued, which has to match the order of the
    // two colour clicks.
    host.AnswerColor(RGB(10, 20, 30)); // active shots
    host.AnswerColor(std::nullopt);    // inactive shots: cancelled
    ASSERT_TRUE(options.EditDialog());
    EXPECT_EQ(options.m_nMode, ShotGraphicsOptions::inactiveOnly);
    EXPECT_DOUBLE_EQ(options.m_dDefaultLength, 12.5);
    EXPECT_EQ(options.m_activeColor, RGB(10, 20, 30));
    EXPECT_EQ(options.m_inactiveColor, inactive);
    // Catches a colour button that never asked for its colour.
    host.VerifyAllAnswersUsed();
}

TEST(ShotGraphicsDialog, CancelDiscardsEveryChange)
{
    platform::ScriptedUiHost host;
    ShotGraphicsOptions options;
    // A mode other than the one clicked in the dialog, so that a change slipping past Cancel would
    // show.
    options.m_nMode = ShotGraphicsOptions::allShots;
    host.AnswerModal<DShotGraphics>([](DShotGraphics& dialog) {
        CString shown;
        dialog.GetDlgItemText(IDC_SHOTS_DEFAULT_LENGTH, shown);
        EXPECT_EQ(shown, "200.0") << "the length in the program's number form";
        UserActions::Click(dialog, IDC_SHOTS_LAST_ONLY);
        UserActions::Type(dialog, IDC_SHOTS_DEFAULT_LENGTH, "3");
        UserActions::Click(dialog, IDC_SHOTS_CURRENT_COLOR);
        // The colour question itself was answered with a colour, yet the choice must stay within
        // the dialog until OK.
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerColor(RGB(1, 2, 3));
    // Read before EditDialog runs, so this is still the untouched colour.
    const COLORREF current = options.m_currentColor;
    EXPECT_FALSE(options.EditDialog());
    EXPECT_EQ(options.m_nMode, ShotGraphicsOptions::allShots);
    EXPECT_DOUBLE_EQ(options.m_dDefaultLength, 200.0);
    EXPECT_EQ(options.m_currentColor, current);
}

} // namespace shot_graphics_dialog_test
