// View > Background (Alt+B) as the operator uses it: the "Background" dialog on the job's background,
// its colour boxes, shortcuts and Cancel, and the label colour kept readable; the background's rules
// for darkness, its colours and the contrast colour.
#include <gtest/gtest.h>

#include "document/display/DGLBackground.h"
#include "platform/ui/CColorBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

using platform::UserActions;

namespace
{

class BackgroundCommand : public ::testing::Test
{
protected:
    void SetUp() override { job.view.OnInitialUpdate(); }
    void Run() { job.view.SendMessage(WM_COMMAND, ID_VIEW_BACKGROUND, 0); }
    GLBackground& Background() { return job.document.GetBackground(); }

    platform::ScriptedUiHost host;
    ViewTestJob job; // solid black, white highlight
};

} // namespace

TEST(GLBackgroundRules, DarknessColoursInUseAndTheContrastColour)
{
    struct Case {
        BOOL solid;
        COLORREF solidColor, start, end;
        bool dark;
    };
    // A mean of exactly 127 is not dark; a gradient takes the mean of its two colours.
    const Case cases[] = {
        {TRUE, RGB(126, 127, 127), 0, 0, true},
        {TRUE, RGB(127, 127, 127), 0, 0, false},
        {FALSE, RGB(255, 255, 255), RGB(0, 0, 0), RGB(253, 253, 253), true},
        {FALSE, RGB(9, 9, 9), RGB(0, 0, 0), RGB(254, 254, 254), false},
    };
    for (const Case& c : cases) {
        GLBackground background;
        background.m_bSolid = c.solid;
        background.m_solidColor = c.solidColor;
        background.m_startColor = c.start;
        background.m_endColor = c.end;
        EXPECT_EQ(background.IsDark(), c.dark) << c.solid << " " << c.solidColor << " " << c.end;
        EXPECT_EQ(background.UsesColor(c.solidColor), bool(c.solid));
        EXPECT_EQ(background.UsesColor(c.end), !c.solid || c.end == c.solidColor);
    }

    GLBackground gradient; // starts at (100, 100, 180)
    EXPECT_EQ(gradient.UpdateContrastColor(), RGB(155, 155, 75));
    EXPECT_EQ(gradient.GetContrastColor(), RGB(155, 155, 75));
    gradient.SetSolidWhite();
    EXPECT_EQ(gradient.GetContrastColor(), RGB(0, 0, 0));
    EXPECT_EQ(InvertColor(RGB(1, 2, 3)), RGB(254, 253, 252));
}

// "White" makes a solid white background; a label colour that was the old white-on-black text
// stays readable (the background now uses it, and is light: black).
TEST(BackgroundCommandString, TheStatusTextIsBackgroundToggleAndTheTipBackground)
{
    CString text;
    ASSERT_TRUE(platform::StringResources::Load(ID_VIEW_BACKGROUND, text));
    EXPECT_EQ(text, "Background Toggle\nBackground");
    EXPECT_EQ(platform::StringResources::ToolTip(ID_VIEW_BACKGROUND), "Background");
}

TEST_F(BackgroundCommand, AShortcutClosesAsOkAndKeepsTheLabelsReadable)
{
    job.document.m_labelFontColor = RGB(255, 255, 255);
    host.AnswerModal<DGLBackground>([](DGLBackground& dlg) { UserActions::Click(dlg, IDC_BACKGROUND_WHITE); });
    Run();
    EXPECT_TRUE(Background().m_bSolid);
    EXPECT_EQ(Background().m_solidColor, RGB(255, 255, 255));
    EXPECT_EQ(Background().GetContrastColor(), RGB(0, 0, 0));
    EXPECT_EQ(job.document.m_labelFontColor, RGB(0, 0, 0));
    EXPECT_EQ(job.surface->GetPixel(199, 0), RGB(255, 255, 255)); // drawn at once
    EXPECT_EQ(host.PendingAnswers(), 0);
}

// The colour boxes choose through the colour chooser; "Auto Set" inverts the main colour; a label
// colour the background does not use is kept.
TEST_F(BackgroundCommand, ColourBoxesAndAutoSetEditTheCopyThatOkWritesBack)
{
    job.document.m_labelFontColor = RGB(10, 200, 10);
    host.AnswerModal<DGLBackground>([&](DGLBackground& dlg) {
        auto& solid = dynamic_cast<CColorBox&>(UserActions::Control(dlg, IDC_BACKGROUND_SOLID_COLOR));
        EXPECT_EQ(solid.GetColor(), RGB(0, 0, 0));
        host.AnswerColor(RGB(200, 30, 30));
        UserActions::Click(dlg, IDC_BACKGROUND_SOLID_COLOR);
        EXPECT_EQ(solid.GetColor(), RGB(200, 30, 30));
        UserActions::Click(dlg, IDC_BACKGROUND_AUTO_SET);
        EXPECT_EQ(dynamic_cast<CColorBox&>(UserActions::Control(dlg, IDC_BACKGROUND_HIGHLIGHT)).GetColor(),
                  RGB(55, 225, 225));
        EXPECT_EQ(Background().m_solidColor, RGB(0, 0, 0)); // the job's background is untouched so far
        UserActions::Click(dlg, IDOK);
    });
    Run();
    EXPECT_EQ(Background().m_solidColor, RGB(200, 30, 30));
    EXPECT_EQ(Background().GetContrastColor(), RGB(55, 225, 225));
    EXPECT_EQ(job.document.m_labelFontColor, RGB(10, 200, 10));
}

TEST_F(BackgroundCommand, CancelKeepsTheBackgroundAsItWas)
{
    const GLBackground before(Background());
    host.AnswerModal<DGLBackground>([&](DGLBackground& dlg) {
        UserActions::Click(dlg, IDC_BACKGROUND_DEFAULTS);
        UserActions::Click(dlg, IDC_BACKGROUND_GRADIENT);
        UserActions::Click(dlg, IDCANCEL);
    });
    Run();
    EXPECT_TRUE(Background() == before);
}

TEST_F(BackgroundCommand, RestoreDefaultsThenOkGivesTheDefaultGradient)
{
    host.AnswerModal<DGLBackground>([](DGLBackground& dlg) {
        UserActions::Click(dlg, IDC_BACKGROUND_DEFAULTS);
        UserActions::Click(dlg, IDOK);
    });
    Run();
    GLBackground defaults;
    EXPECT_TRUE(Background() == defaults);
    EXPECT_FALSE(Background().m_bSolid);
}
