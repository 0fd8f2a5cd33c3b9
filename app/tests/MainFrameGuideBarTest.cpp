// The guide bar over the 3-D view follows the view when the main frame moves or is resized.
#include "MainFrameFixture.h"

#include "document/guide/Guide.h"
#include "fitting/DGuide.h"

namespace
{

class MainFrameGuideBar : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        ASSERT_EQ(GetCurrentView(), &view);
        Bar().ShowAtView();
        ASSERT_TRUE(Bar().IsShown());
    }
    DGuide& Bar() { return Job().GetGuide().GetBar(); }
    // Where the bar belongs: 4 pixels right of and 3 below the view's top-left corner on the screen.
    CPoint ViewCorner() const
    {
        CRect viewRect;
        view.GetWindowRect(&viewRect);
        return viewRect.TopLeft() + CPoint(4, 3);
    }
    CRect BarRect()
    {
        CRect rect;
        Bar().GetWindowRect(&rect);
        return rect;
    }
};

TEST_F(MainFrameGuideBar, MovingTheFrameTakesTheBarAlong)
{
    const CRect before = BarRect();
    const CPoint cornerBefore = ViewCorner();
    ASSERT_EQ(before.TopLeft(), cornerBefore);
    frame->SetWindowPos(nullptr, 140, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_NE(ViewCorner(), cornerBefore) << "the view moves with its frame";
    const CRect after = BarRect();
    EXPECT_EQ(after.TopLeft(), ViewCorner());
    EXPECT_EQ(after.Size(), before.Size());
}

TEST_F(MainFrameGuideBar, ResizingTheFramePutsTheBarBackAtTheViewCorner)
{
    const CSize barSize = BarRect().Size();
    Bar().SetWindowPos(nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    frame->SetWindowPos(nullptr, 0, 0, frameRect.Width() + 120, frameRect.Height() + 80, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(BarRect().TopLeft(), ViewCorner());
    EXPECT_EQ(BarRect().Size(), barSize);
}

} // namespace
