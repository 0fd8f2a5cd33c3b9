// The decision windows with a caller's font: the question takes the caller's colour, and a
// question too large for its place grows the window, the controls below moving under it.
#include "plans/editor/DMPUserDecision.h"
#include "plans/editor/DMPUserDecisionPullDown.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cstdlib>
#include <optional>
#include <vector>

namespace decision_window_fit_test
{

using platform::UserActions;

constexpr UINT kButtons[3] = {IDC_DECISION_BUTTON1, IDC_DECISION_BUTTON2, IDC_DECISION_BUTTON3};
constexpr COLORREF kGreen = RGB(0, 160, 0);

LOGFONT LargeFont()
{
    LOGFONT font{};
    font.lfHeight = -40;
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    return font;
}

CRect RectIn(CWnd& dialog, int id)
{
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

CRect ClientOf(CWnd& dialog)
{
    CRect rect;
    dialog.GetClientRect(&rect);
    return rect;
}

// The window's rectangles when it is shown; the script presses the first button or OK.
struct Layout {
    CRect client;
    CRect question;
    std::vector<CRect> below;
    std::optional<COLORREF> questionColor;
};

Layout ShowDecision(const COLORREF* color, const LOGFONT* font, const CString& question)
{
    platform::testing::ScriptedUi ui;
    DMPUserDecision dialog(color, font);
    dialog.m_question = question;
    dialog.m_buttonText[0] = "Yes";
    dialog.m_buttonText[1] = "No";
    dialog.m_buttonText[2] = "Later";
    Layout layout;
    ui.AnswerModal<DMPUserDecision>([&](DMPUserDecision& shown) {
        layout.client = ClientOf(shown);
        layout.question = RectIn(shown, IDC_DECISION_QUESTION);
        for (UINT id : kButtons)
            layout.below.push_back(RectIn(shown, int(id)));
        layout.questionColor = platform::AskStaticColors(*shown.GetDlgItem(IDC_DECISION_QUESTION)).text;
        UserActions::Click(shown, IDC_DECISION_BUTTON1);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.m_result, 1);
    return layout;
}

CSize Measured(const LOGFONT& font, const CString& text)
{
    CImageDC dc(1, 1);
    CFont made;
    made.CreateFontIndirect(&font);
    dc.SelectObject(&made);
    CRect rect(0, 0, 1, 1);
    dc.DrawText(text, &rect, DT_CALCRECT);
    return rect.Size();
}

// The controls below the question keep their order and spacing, are centred in the window and
// sit under the question, the last one inside the window.
void ExpectMovedUnder(const Layout& before, const Layout& after)
{
    for (size_t i = 0; i < after.below.size(); ++i) {
        const CRect& rect = after.below[i];
        EXPECT_EQ(rect.Size(), before.below[i].Size()) << i;
        EXPECT_LE(std::abs(int(rect.left + rect.right) - int(after.client.Width())), 1) << "centred " << i;
        EXPECT_GE(rect.top, after.question.bottom) << i;
        if (i > 0) {
            EXPECT_EQ(rect.top - after.below[i - 1].bottom, before.below[i].top - before.below[i - 1].bottom) << i;
        }
    }
    EXPECT_LE(after.below.back().bottom, after.client.bottom);
}

TEST(DecisionWindowFit, ALargeQuestionGrowsTheWindowAndMovesTheButtonsUnderIt)
{
    const LOGFONT font = LargeFont();
    const CString line = "Is the part clamped on the fixture plate now?";
    const Layout plain = ShowDecision(nullptr, nullptr, line);
    const Layout grown = ShowDecision(nullptr, &font, line);

    const CSize needed = Measured(font, line);
    ASSERT_GT(needed.cx, plain.question.Width()) << "the fixture's question must not fit";
    EXPECT_GE(grown.question.Width(), needed.cx);
    EXPECT_EQ(grown.question.TopLeft(), plain.question.TopLeft());
    EXPECT_EQ(grown.client.Width(), grown.question.Width() + 2 * grown.question.left) << "margins kept";
    ExpectMovedUnder(plain, grown);

    // Three lines are measured three lines high.
    const CString lines = "First\nSecond\nThird";
    const Layout three = ShowDecision(nullptr, &font, lines);
    EXPECT_GE(three.question.Height(), Measured(font, lines).cy);
    EXPECT_EQ(Measured(font, lines).cy, 3 * Measured(font, "First").cy);
}

TEST(DecisionWindowFit, AQuestionThatFitsOrHasNoFontLeavesTheLayout)
{
    const LOGFONT font = LargeFont();
    const Layout plain = ShowDecision(nullptr, nullptr, "Go?");
    for (const Layout& same :
         {ShowDecision(nullptr, &font, "Go?"), ShowDecision(nullptr, nullptr, "A very long question in no font at all, "
                                                                             "which is never measured")}) {
        EXPECT_EQ(same.client, plain.client);
        EXPECT_EQ(same.question, plain.question);
        EXPECT_EQ(same.below, plain.below);
    }
}

TEST(DecisionWindowFit, TheQuestionTakesTheColourOnlyWithAFont)
{
    const LOGFONT font = LargeFont();
    const COLORREF green = kGreen;
    EXPECT_EQ(ShowDecision(&green, &font, "Go?").questionColor, std::optional<COLORREF>(kGreen));
    EXPECT_EQ(ShowDecision(&green, nullptr, "Go?").questionColor, std::nullopt);
    EXPECT_EQ(ShowDecision(nullptr, &font, "Go?").questionColor, std::nullopt);
}

Layout ShowPullDown(const COLORREF* color, const LOGFONT* font, const CString& question)
{
    platform::testing::ScriptedUi ui;
    DMPUserDecisionPullDown dialog(nullptr, color, font);
    CStringArray lines;
    lines.Add(question);
    dialog.m_questionLines = &lines;
    Layout layout;
    ui.AnswerModal<DMPUserDecisionPullDown>([&](DMPUserDecisionPullDown& shown) {
        layout.client = ClientOf(shown);
        layout.question = RectIn(shown, IDC_DECISION_PULLDOWN_QUESTION);
        for (int id : {int(IDC_DECISION_PULLDOWN_ANSWERS), IDOK})
            layout.below.push_back(RectIn(shown, id));
        layout.questionColor = platform::AskStaticColors(*shown.GetDlgItem(IDC_DECISION_PULLDOWN_QUESTION)).text;
        UserActions::Close(shown);
    });
    dialog.DoModal();
    return layout;
}

TEST(DecisionWindowFit, ThePullDownWindowMovesItsAnswersAndButtonsUnderALargeQuestion)
{
    const LOGFONT font = LargeFont();
    const COLORREF green = kGreen;
    const CString line = "Which fixture holds the part for this inspection?";
    const Layout plain = ShowPullDown(nullptr, nullptr, line);
    const Layout grown = ShowPullDown(&green, &font, line);
    EXPECT_GE(grown.question.Width(), Measured(font, line).cx);
    EXPECT_EQ(grown.questionColor, std::optional<COLORREF>(kGreen));
    // The drop-down and OK move as the decision buttons do.
    ExpectMovedUnder(plain, grown);
}

} // namespace decision_window_fit_test
