// The window that scrolls one child inside a smaller area: the child measured once, stretched to the
// client area or scrolled to negative offsets, the corner between the bars, a child that goes, and
// the background it paints.
#include "controls/common/CExtScrollContainerWnd.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/docking/CExtPaintManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A container of 200 by 150 stands at the origin of a larger parent, so screen and container
// coordinates agree unless a test moves the windows. The content is declared last and therefore
// destroyed first.
class ScrollContainer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 500), nullptr, 0));
        ASSERT_TRUE(container.Create(&parent, 100));
        // Create takes no rectangle, so the size has to be given afterwards.
        container.SetWindowPos(nullptr, 0, 0, 200, 150, SWP_NOZORDER);
    }
    // Puts a child of the given size into the container without laying it out; a test calls
    // OnSwRecalcLayout(true) to have it measured and placed. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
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
    // Looks at the window's own style bit, so a hidden ancestor would not matter.
    static bool Shown(const CWnd& window) { return (window.GetStyle() & WS_VISIBLE) != 0; }

    CWnd parent;
    CExtScrollContainerWnd container;
    std::unique_ptr<CWnd> content;
};

} // namespace

TEST_F(ScrollContainer, ItIsMadeBorderlessClippingAndOfAClassOfItsOwn)
{
    // Asked for a border and edges, it is made without them.
    CExtScrollContainerWnd framed;
    ASSERT_TRUE(framed.CreateEx(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                CRect(0, 0, 50, 50), &parent, 101));
    // The mask includes the border bit, so the comparison fails if the border survived as well as
    // if a clipping style is absent.
    EXPECT_EQ(framed.GetStyle() & (WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN), WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    EXPECT_EQ(framed.GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_CONTROLPARENT), WS_EX_CONTROLPARENT);
    const platform::WindowClass* own = platform::FindWindowClass(framed.GetClassName());
    ASSERT_NE(own, nullptr) << framed.GetClassName();
    EXPECT_EQ(own->style, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(own->pointer, platform::Pointer::Arrow);
    // Without a class brush nothing is erased by the system, and the container's own painting
    // decides the background.
    EXPECT_FALSE(own->background.has_value());
    EXPECT_EQ(own->icon, 0u);
    EXPECT_EQ(container.GetClassName(), framed.GetClassName()) << "every container has the one class";
}

TEST_F(ScrollContainer, ASmallContentIsStretchedToTheClientAreaAndScrollsNowhere)
{
    CWnd& tools = Content(100, 80);
    EXPECT_EQ(container.GetContainedWnd(), &tools);
    container.OnSwRecalcLayout(true);
    // The measured size remains 100 by 80 although the window is stretched to 200 by 150, so
    // stretching does not feed back into the scroll range.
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
    // The content moves against the scroll: 30 to the right puts its left edge at -30 and its
    // right edge at 500 - 30 = 470.
    EXPECT_EQ(Placement(tools), CRect(-30, -40, 470, 360));
    // Scrolling stops where the content's far edge meets the client area left by the bars.
    container.OnSwDoScrollBy(CSize(1000, 1000));
    // Calling the base class's version directly yields the area the bars leave free, which is the
    // limit the content's far edges are compared with.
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
    // The corner takes its horizontal extent from the vertical bar and its vertical extent from
    // the horizontal one.
    EXPECT_EQ(Placement(container.GetCorner()),
              CRect(Placement(*vertical).left, Placement(*horizontal).top, Placement(*vertical).right,
                    Placement(*horizontal).bottom));
}

TEST_F(ScrollContainer, TheContentLiesBelowTheBarsAndTheCornerAboveThem)
{
    CWnd& tools = Content(500, 400);
    // The content is deliberately raised to the top first, so that the layout has something to
    // reorder.
    tools.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_EQ(container.GetWindow(GW_CHILD), &tools);
    container.OnSwRecalcLayout(true);
    // GW_CHILD returns the topmost child and GW_HWNDLAST the lowest sibling, so the two checks
    // read both ends of the stacking order.
    EXPECT_EQ(container.GetWindow(GW_CHILD), &container.GetCorner()) << "the corner is on top";
    EXPECT_EQ(tools.GetWindow(GW_HWNDLAST), &tools) << "the content is at the bottom";
    // The content is still found although it is no longer the first child, so the lookup cannot
    // rest on stacking order.
    EXPECT_EQ(container.GetContainedWnd(), &tools);
}

TEST_F(ScrollContainer, ItStartsWithTheFrameworksDefaultRectangleAtTheOriginWithoutASize)
{
    CExtScrollContainerWnd fresh;
    ASSERT_TRUE(fresh.Create(&parent, 102));
    EXPECT_EQ(Placement(fresh), CRect(0, 0, 0, 0));
}

TEST_F(ScrollContainer, TheCornerFillsTheGapBetweenTheBarsWhereverTheContainerStands)
{
    // Both windows leave the origin, which puts the container at 50, 50 on the screen. A mix-up of
    // screen and client coordinates would go unnoticed at 0, 0 but shows here.
    parent.SetWindowPos(nullptr, 40, 30, 600, 500, SWP_NOZORDER);
    container.SetWindowPos(nullptr, 10, 20, 200, 150, SWP_NOZORDER);
    Content(500, 400);
    container.OnSwRecalcLayout(true);
    const CRect vertical = Placement(*container.OnSwGetScrollBarCtrl(SB_VERT));
    const CRect horizontal = Placement(*container.OnSwGetScrollBarCtrl(SB_HORZ));
    ASSERT_TRUE(Shown(container.GetCorner()));
    EXPECT_EQ(Placement(container.GetCorner()),
              CRect(vertical.left, horizontal.top, vertical.right, horizontal.bottom));
}

TEST_F(ScrollContainer, WithOneBarHiddenTheCornerIsHidden)
{
    Content(500, 100); // wide, and low enough for the client area under the horizontal bar
    container.OnSwRecalcLayout(true);
    EXPECT_TRUE(Shown(*container.OnSwGetScrollBarCtrl(SB_HORZ)));
    // The hidden bar still exists as a window, so its pointer may be dereferenced.
    EXPECT_FALSE(Shown(*container.OnSwGetScrollBarCtrl(SB_VERT)));
    EXPECT_FALSE(Shown(container.GetCorner()));
}

TEST_F(ScrollContainer, AContentThatGoesIsForgottenAndTheNextOneMeasuredAfresh)
{
    Content(500, 400);
    container.OnSwRecalcLayout(true);
    // The window is destroyed before its object, and the container must not hold on to either.
    content->DestroyWindow();
    content.reset();
    EXPECT_EQ(container.GetContainedWnd(), nullptr);
    EXPECT_TRUE(container.OnSwDoScrollBy(CSize(10, 10))); // places nothing
    container.OnSwRecalcLayout(true);
    // A layout without content resets the measured size; otherwise the next child would be
    // scrolled with the old 500 by 400.
    EXPECT_EQ(container.GetContentSize(), CSize(0, 0));

    CWnd& next = Content(300, 250);
    container.OnSwRecalcLayout(true);
    EXPECT_EQ(container.GetContentSize(), CSize(300, 250));
    EXPECT_EQ(Placement(next).Size(), CSize(300, 250));
}

TEST_F(ScrollContainer, TheBackgroundIsTheThemesOrTheOwnColourAndTheCornerTheThemesFace)
{
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const COLORREF own = RGB(10, 200, 30);
    struct Case {
        const char* what;
        CExtPaintManager* theme;
        COLORREF colour;
        COLORREF background;
    };
    // COLORREF(-1) stands for no own colour, so the first two rows fall back to the theme while
    // the others override it.
    const Case cases[] = {
        {"a theme without a docked-window background", new CExtPaintManagerXP, COLORREF(-1), face},
        {"a theme with one", new CExtPaintManagerOffice2003, COLORREF(-1), CExtPaintManagerOffice2003::DockerBackground()},
        {"an own colour over the theme's background", new CExtPaintManagerOffice2003, own, own},
        {"an own colour over the plain theme", new CExtPaintManager, own, own},
    };
    // The paint manager is global. Restoring it from a destructor also works when an ASSERT in the
    // loop returns early, so later tests do not inherit the last theme.
    struct PlainThemeAfterwards {
        ~PlainThemeAfterwards() { g_PaintManager.InstallPaintManager(new CExtPaintManager); }
    } plainAfterwards;
    ASSERT_NE(CExtPaintManagerOffice2003::DockerBackground(), face) << "the two themes must differ to tell them apart";
    Content(500, 400); // both bars show
    container.OnSwRecalcLayout(true);
    const CRect client = container.CExtScrollWnd::OnSwRecalcLayout(false);
    CRect whole;
    container.GetClientRect(&whole);
    for (const Case& c : cases) {
        ASSERT_TRUE(g_PaintManager.InstallPaintManager(c.theme));
        container.m_backgroundColor = c.colour;
        // Sent rather than posted, so the picture is complete when the call returns.
        container.SendMessage(WM_PAINT);
        const CImageDC* picture = container.GetPicture();
        ASSERT_NE(picture, nullptr) << c.what;
        ASSERT_EQ(CSize(picture->GetWidth(), picture->GetHeight()), whole.Size()) << c.what;
        EXPECT_EQ(picture->GetPixel(3, 3), c.background) << c.what;
        // Right and bottom edges are exclusive: one less is the last background pixel, and the
        // edge itself is the first pixel of the corner.
        EXPECT_EQ(picture->GetPixel(client.right - 1, client.bottom - 1), c.background) << c.what;
        // The corner between the bars.
        EXPECT_EQ(picture->GetPixel(client.right, client.bottom), face) << c.what;
        EXPECT_EQ(picture->GetPixel(whole.right - 1, whole.bottom - 1), face) << c.what;
    }
}

TEST_F(ScrollContainer, WithoutBothBarsTheWholeClientAreaIsBackground)
{
    Content(500, 100); // the horizontal bar alone
    container.OnSwRecalcLayout(true);
    container.m_backgroundColor = RGB(90, 40, 160);
    container.SendMessage(WM_PAINT);
    const CImageDC* picture = container.GetPicture();
    ASSERT_NE(picture, nullptr);
    // With both bars this last pixel would belong to the corner and carry the theme's face colour.
    EXPECT_EQ(picture->GetPixel(picture->GetWidth() - 1, picture->GetHeight() - 1), RGB(90, 40, 160));
}
