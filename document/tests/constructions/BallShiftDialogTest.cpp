// The target-compensation dialogs of objects and circles, answered through their controls.
#include "document/constructions/DBallShift.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace ball_shift_dialog_test
{
using platform::UserActions;

// Runs the compensation dialog from queued scripts and checks both what it shows and what it
// leaves in its members. AnswerModal only stores a script; DoModal plays it, so the members change
// no earlier than that call. Text reads a control by its id, with 0 standing for the dialog's own
// caption, so one helper serves captions, buttons and fields.
CString Text(CWnd& dialog, int id)
{
    CString text;
    if (id == 0)
        dialog.GetWindowText(text);
    else
        dialog.GetDlgItemText(id, text);
    return text;
}

TEST(BallShiftDialog, EachTemplateAsksHowItWasMeasuredAndTakesTheOffset)
{
    struct Case {
        bool circle;
        const char* caption;
        const char* shift;
    };
    // The flag given to the constructor decides the caption and the OK button's text; the other
    // checks are the same for both.
    for (const Case c : {Case{false, "Target Compensation", "Shift Radius"},
                         Case{true, "Circle Target Compensation", "Shift Circle Radius"}}) {
        SCOPED_TRACE(c.caption);
        platform::ScriptedUiHost host;
        DBallShift dialog(c.circle);
        dialog.m_strText = "Circle 3";
        host.AnswerModal<DBallShift>([&](DBallShift& shown) {
            EXPECT_EQ(Text(shown, 0), c.caption);
            EXPECT_EQ(Text(shown, IDOK), c.shift);
            EXPECT_EQ(Text(shown, IDCANCEL), "No Shift");
            EXPECT_EQ(Text(shown, IDC_BALL_SHIFT_TEXT), "Circle 3");
            EXPECT_EQ(Text(shown, IDC_BALL_SHIFT_OFFSET), "0.0");
            UserActions::Click(shown, IDC_BALL_SHIFT_OUTSIDE);
            UserActions::Type(shown, IDC_BALL_SHIFT_OFFSET, "0.25");
            UserActions::Click(shown, IDOK);
        });
        // Still none, since the queued script has not run yet.
        EXPECT_EQ(dialog.m_nMeasured, DBallShift::none);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nMeasured, DBallShift::outside);
        EXPECT_EQ(dialog.m_dOffset, 0.25);
    }
}

TEST(BallShiftDialog, NoShiftKeepsTheValuesAndNoChoiceStaysNone)
{
    platform::ScriptedUiHost host;
    DBallShift dialog;
    host.AnswerModal<DBallShift>([](DBallShift& shown) {
        UserActions::Type(shown, IDC_BALL_SHIFT_OFFSET, "3");
        UserActions::Click(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The 3 typed before Cancel is dropped, so the offset stays at 0.
    EXPECT_EQ(dialog.m_dOffset, 0.0);
    // The same object is shown a second time, and OK is accepted with no side chosen.
    host.AnswerModal<DBallShift>([](DBallShift& shown) { UserActions::Click(shown, IDOK); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nMeasured, DBallShift::none);
}
} // namespace ball_shift_dialog_test
