// The decision window of a plan step in the font and colour of the step's "Font" argument: a question
// wider than its field grows the field and the window and centres the buttons under it; a short one
// leaves the layout as it was.
#include "CommandRunFixture.h"
#include "olmarek/ui/NewColorStatic.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/editor/DMPUserDecision.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>

namespace UserDecisionLayoutTest
{

struct Layout {
    CRect window, question, questionClient;
    CRect buttons[3];
    COLORREF colour = 0;
};

class UserDecisionLayout : public CommandRun
{
protected:
    static constexpr COLORREF kColour = RGB(10, 120, 230);

    // The window's layout for the question in a 30-point font, answered with Button1.
    Layout Shown(const char* question)
    {
        MPWrapper& plan = NewCurrentPlan();
        MPStep& step = AddCommandStep(plan, 2950);
        auto* lines = dynamic_cast<MPArgReturnStringList*>(step.GetArgumentAt(0)->GetOwnValue());
        EXPECT_NE(lines, nullptr);
        if (lines)
            lines->m_value.Add(question);
        auto* font = dynamic_cast<MPArgReturnFont*>(step.GetArgumentAt(1)->GetOwnValue());
        EXPECT_NE(font, nullptr);
        if (font) {
            font->m_font.lfHeight = -40;
            font->m_color = kColour;
            face = font->m_font;
        }
        for (int k = 0; k < 3; ++k) {
            SetText(step, 2 + k, "Answer");
            SetText(step, 5 + k, "1");
        }
        Layout layout;
        ui.AnswerModal<DMPUserDecision>([&](DMPUserDecision& dialog) {
            dialog.GetWindowRect(&layout.window);
            CWnd* text = dialog.GetDlgItem(IDC_DECISION_QUESTION);
            text->GetWindowRect(&layout.question);
            dialog.ScreenToClient(&layout.question);
            text->GetClientRect(&layout.questionClient);
            layout.colour = dynamic_cast<NewColorStatic*>(text)->GetTextColor();
            for (int k = 0; k < 3; ++k) {
                dialog.GetDlgItem(int(IDC_DECISION_BUTTON1) + k)->GetWindowRect(&layout.buttons[k]);
                dialog.ScreenToClient(&layout.buttons[k]);
            }
            platform::UserActions::Click(dialog, IDC_DECISION_BUTTON1);
        });
        EXPECT_TRUE(RunPlan(plan));
        plan.Finish();
        return layout;
    }

    // The widest line of the text in the step's font, measured on an image of its own.
    CSize Extent(const std::string& text, int lines) const
    {
        CFont font;
        font.CreateFontIndirect(&face);
        CImageDC dc(1, 1);
        dc.SelectObject(&font);
        const CSize line = dc.GetTextExtent(CString(text.c_str()));
        return CSize(line.cx, line.cy * lines);
    }

    LOGFONT face{};
};

TEST_F(UserDecisionLayout, AWideQuestionGrowsTheWindowAndCentresTheButtonsUnderIt)
{
    const Layout before = Shown("Ready?");
    const std::string wide(30, 'W');
    const Layout after = Shown(wide.c_str());

    // A short question fits: nothing moves.
    const Layout again = Shown("Go on?");
    EXPECT_EQ(again.window.Size(), before.window.Size());
    EXPECT_EQ(again.question, before.question);
    EXPECT_EQ(again.buttons[0], before.buttons[0]);
    EXPECT_EQ(before.colour, kColour);

    const CSize needed = Extent(wide, 1);
    ASSERT_GT(needed.cx, before.questionClient.Width());
    EXPECT_GE(after.questionClient.Width(), needed.cx);
    EXPECT_EQ(after.question.TopLeft(), before.question.TopLeft());
    EXPECT_GT(after.window.Width(), before.window.Width());
    EXPECT_LE(after.question.right, after.window.Width());
    const int gap = before.buttons[1].top - before.buttons[0].bottom;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(after.buttons[k].Size(), before.buttons[k].Size()) << k;
        EXPECT_NEAR(after.buttons[k].CenterPoint().x, after.window.Width() / 2, 1) << k;
        EXPECT_GE(after.buttons[k].top, after.question.bottom) << k;
        if (k > 0)
            EXPECT_EQ(after.buttons[k].top - after.buttons[k - 1].bottom, gap) << k;
    }
}

TEST_F(UserDecisionLayout, AThreeLineQuestionIsMeasuredThreeLinesHigh)
{
    CFont font;
    LOGFONT face{};
    face.lfHeight = -40;
    ASSERT_TRUE(font.CreateFontIndirect(&face));
    const CSize one = MeasureQuestion("Line", font);
    // Each line ends with a line break, as the plan step writes them.
    const CSize three = MeasureQuestion("Line\nA longer line\nLine\n", font);
    EXPECT_EQ(three.cy, 3 * one.cy);
    EXPECT_GT(three.cx, one.cx);
}

} // namespace UserDecisionLayoutTest
