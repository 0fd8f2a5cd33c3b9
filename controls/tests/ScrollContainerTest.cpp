// The window that scrolls one child inside a smaller area: the child measured once, stretched to the
// client area or scrolled to negative offsets, the corner between the bars, and a child that goes.
#include "controls/common/CExtScrollContainerWnd.h"
#include "platform/ui/WinMessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class ScrollContainer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 500), nullptr, 0));
        ASSERT_TRUE(container.Create(&parent, 100));
        container.SetWindowPos(nullptr, 0, 0, 200, 150, SWP_NOZORDER);
    }
    CWnd& Content(int width, int height)
    {
        content = std::make_unique<CWnd>();
        EXPECT_TRUE(content->Create(nullptr, "Tools", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &container, 5));
        return *content;
    }
    static CRect Placement(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }
    static bool Shown(const CWnd& window) { return (window.GetStyle() & WS_VISIBLE) != 0; }

    CWnd parent;
    CExtScrollContainerWnd container;
    std::unique_ptr<CWnd> content;
};

} // namespace

TEST_F(ScrollContainer, ASmallContentIsStretchedToTheClientAreaAndScrollsNowhere)
{
    CWnd& tools = Content(100, 80);
    EXPECT_EQ(container.GetContainedWnd(), &tools);
    container.OnSwRecalcLayout(true);
    EXPECT_EQ(container.GetContentSize(), CSize(100, 80));
    EXPECT_EQ(Placement(tools), CRect(0, 0, 200, 150));
    container.OnSwDoScrollBy(CSize(30, 40));
    EXPECT_EQ(Placement(tools), CRect(0, 0, 200, 150));
    // The sizes the scrolling works with, whatever the content.
    EXPECT_EQ(container.OnSwGetTotalSize(), CSize(100, 80));
    EXPECT_EQ(container.OnSwGetPageSize(SB_VERT), CSize(100, 100));
    EXPECT_EQ(container.OnSwGetLineSize(SB_HORZ), CSize(1, 1));
    EXPECT_EQ(container.OnSwGetScrollPaintPos(), CPoint(0, 0));
}

TEST_F(ScrollContainer, ALargeContentKeepsItsMeasuredSizeAndMovesAgainstTheScroll)
{
    CWnd& tools = Content(500, 400);
    container.OnSwRecalcLayout(true);
    EXPECT_EQ(container.GetContentSize(), CSize(500, 400));
    EXPECT_EQ(Placement(tools), CRect(0, 0, 500, 400));
    EXPECT_TRUE(container.OnSwDoScrollBy(CSize(30, 40)));
    EXPECT_EQ(Placement(tools), CRect(-30, -40, 470, 360));
    // Scrolling stops where the content's far edge meets the client area left by the bars.
    container.OnSwDoScrollBy(CSize(1000, 1000));
    const CRect client = container.CExtScrollWnd::OnSwRecalcLayout(false);
    EXPECT_EQ(Placement(tools).right, client.right);
    EXPECT_EQ(Placement(tools).bottom, client.bottom);

    // Both bars show, and the label fills the corner between them.
    const CExtScrollBar* vertical = container.OnSwGetScrollBarCtrl(SB_VERT);
    const CExtScrollBar* horizontal = container.OnSwGetScrollBarCtrl(SB_HORZ);
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_NE(vertical, horizontal);
    EXPECT_TRUE(vertical->IsVertical());
    EXPECT_EQ(vertical->GetPartner(), horizontal);
    EXPECT_TRUE(Shown(*vertical) && Shown(*horizontal));
    EXPECT_TRUE(Shown(container.GetCorner()));
    EXPECT_EQ(Placement(container.GetCorner()),
              CRect(Placement(*vertical).left, Placement(*horizontal).top, Placement(*vertical).right,
                    Placement(*horizontal).bottom));
}

TEST_F(ScrollContainer, WithOneBarHiddenTheCornerIsHidden)
{
    Content(500, 100); // wide, and low enough for the client area under the horizontal bar
    container.OnSwRecalcLayout(true);
    EXPECT_TRUE(Shown(*container.OnSwGetScrollBarCtrl(SB_HORZ)));
    EXPECT_FALSE(Shown(*container.OnSwGetScrollBarCtrl(SB_VERT)));
    EXPECT_FALSE(Shown(container.GetCorner()));
}

TEST_F(ScrollContainer, AContentThatGoesIsForgottenAndTheNextOneMeasuredAfresh)
{
    Content(500, 400);
    container.OnSwRecalcLayout(true);
    content->DestroyWindow();
    content.reset();
    EXPECT_EQ(container.GetContainedWnd(), nullptr);
    EXPECT_TRUE(container.OnSwDoScrollBy(CSize(10, 10))); // places nothing
    container.OnSwRecalcLayout(true);
    EXPECT_EQ(container.GetContentSize(), CSize(0, 0));

    CWnd& next = Content(300, 250);
    container.OnSwRecalcLayout(true);
    EXPECT_EQ(container.GetContentSize(), CSize(300, 250));
    EXPECT_EQ(Placement(next).Size(), CSize(300, 250));
}
