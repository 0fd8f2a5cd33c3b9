// The working colour from the colour tool bar: its swatch shows the job's working colour and a click
// opens "Working Color", whose list ticks the working colour among the palette's colours.
#include "app/tests/MainFrameFixture.h"
#include "app/tests/StartedApp.h"

#include "app/CMainFrame.h"
#include "document/display/DWorkingColor.h"
#include "document/display/WorkingColorWrapper.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/WorkingColorControl.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using platform::UserActions;

class WorkingColor : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        LoadMainFrameOnJob(frame, &Job());
        app.m_pMainWnd = &frame;
        frame.ShowWindow(SW_SHOW); // the operator clicks what is shown
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        StartedApp::TearDown();
    }
    void ClickSwatch() { ASSERT_TRUE(UserActions::Click(frame.GetColorToolBar(), IDC_WORKING_COLOR)); }
    static CListCtrl& List(DWorkingColor& dialog)
    {
        return *static_cast<CListCtrl*>(dialog.GetDlgItem(IDC_WORKING_COLOR_LIST));
    }
    // The rows' checks and their red, green and blue texts.
    static std::vector<int> Checks(CListCtrl& list)
    {
        std::vector<int> checks;
        for (int row = 0; row < list.GetItemCount(); ++row)
            checks.push_back(list.GetCheck(row) ? 1 : 0);
        return checks;
    }
    WorkingColorWrapper& Wrapper() { return *Job().m_pWorkingColor; }

    CMainFrame frame;
};

} // namespace

// The palette's 24 colours, the working colour ticked; ticking another row makes it the working
// colour and clears the other tick; OK takes it with the increment flag, and the palette stays.
TEST_F(WorkingColor, TheSwatchOpensTheListAndOkTakesTheTickedColour)
{
    const ObjectColor palettesSecond = *Wrapper().GetPalette().GetColors().GetAt(1ul);
    Wrapper().SetColor(*Wrapper().GetPalette().GetColors().GetAt(0ul));
    EXPECT_EQ(WorkingColorControl::ShownColor(), Wrapper().GetWorkingColor().GetColorRef());
    std::vector<int> before, after;
    CString red, green, blue;
    host.AnswerModal<DWorkingColor>([&](DWorkingColor& dialog) {
        CListCtrl& list = List(dialog);
        before = Checks(list);
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_WORKING_COLOR_INCREMENT));
        list.ToggleCheckByOperator(1);
        after = Checks(list);
        red = list.GetItemText(1, 1), green = list.GetItemText(1, 2), blue = list.GetItemText(1, 3);
        UserActions::Click(dialog, IDC_WORKING_COLOR_INCREMENT);
        UserActions::Click(dialog, IDOK);
    });
    ClickSwatch();
    EXPECT_EQ(host.PendingAnswers(), 0);

    ASSERT_EQ(before.size(), 24u);
    std::vector<int> first(24, 0), second(24, 0);
    first[0] = 1;
    second[1] = 1;
    EXPECT_EQ(before, first);
    EXPECT_EQ(after, second);
    const COLORREF chosen = palettesSecond.GetColorRef();
    EXPECT_EQ(red, std::to_string(GetRValue(chosen)).c_str());
    EXPECT_EQ(green, std::to_string(GetGValue(chosen)).c_str());
    EXPECT_EQ(blue, std::to_string(GetBValue(chosen)).c_str());
    EXPECT_EQ(Wrapper().GetWorkingColor().GetColorRef(), chosen);
    EXPECT_EQ(Wrapper().GetAutoAdvance(), 0);
    EXPECT_EQ(Wrapper().GetPalette().GetColors().GetSize(), 24ul);
    EXPECT_EQ(WorkingColorControl::ShownColor(), chosen);
}

// A colour from "More Colors" is not in the palette: it stands ticked at the top. Cancel keeps the
// working colour and the flag as they were.
TEST_F(WorkingColor, AChosenColourLeadsTheListAndCancelKeepsTheWorkingColour)
{
    const COLORREF before = Wrapper().GetWorkingColor().GetColorRef();
    std::vector<int> checks;
    CString red;
    host.AnswerModal<DWorkingColor>([&](DWorkingColor& dialog) {
        UserActions::Click(dialog, IDC_WORKING_COLOR_MORE);
        CListCtrl& list = List(dialog);
        checks = Checks(list);
        red = list.GetItemText(0, 1);
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerColor(RGB(1, 2, 3));
    ClickSwatch();
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks[0], 1);
    EXPECT_EQ(std::count(checks.begin(), checks.end(), 1), 1);
    EXPECT_EQ(red, "1");
    EXPECT_EQ(Wrapper().GetWorkingColor().GetColorRef(), before);
    EXPECT_EQ(Wrapper().GetAutoAdvance(), 1);
}
