#include "platform/ui/CColorBox.h"

#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ColorBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(box.Create("", WS_CHILD | WS_VISIBLE, CRect(), &parent, 3));
        box.SetColor(RGB(10, 20, 30));
    }
    platform::testing::ScriptedUi ui;
    CWnd parent;
    CColorBox box;
};

} // namespace

TEST_F(ColorBox, AClickChoosesTheColourItShowsAndCancelKeepsIt)
{
    CString text;
    box.GetWindowText(text);
    EXPECT_EQ(text, "10, 20, 30");

    ui.AnswerColor(RGB(200, 100, 0));
    box.Click();
    EXPECT_EQ(box.GetColor(), RGB(200, 100, 0));
    box.GetWindowText(text);
    EXPECT_EQ(text, "200, 100, 0");

    ui.AnswerColor(std::nullopt); // the chooser cancelled
    box.Click();
    EXPECT_EQ(box.GetColor(), RGB(200, 100, 0));
}
