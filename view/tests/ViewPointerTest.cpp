// The pointer the 3-D view shows as the mouse moves: the move arrows over a callout of the shown
// page, the cross while a selection polygon is collected, the box while a zoom box is dragged, and
// the arrow otherwise; the cursor query keeps what the mouse move set. Without a started program
// the view loads the cursors itself.
#include "document/database/items/CollectionCallouts.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/KeyCodes.h"
#include "reports/CalloutWrapper.h"
#include "view/picking/AdvancedPointSelection.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <map>

namespace view_pointer_test
{
namespace
{
using platform::Pointer;

class ViewPointer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
        job.view.Render();
        platform::SetPointer(Pointer::SizeNS); // a shape the view never sets
    }
    void TearDown() override
    {
        platform::SetPointer(Pointer::Arrow);
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }

    // The shape shown after a move with the keys, as the desktop asks for it. The view shows its
    // shapes by the program's cursors: the box is cursor resource 5369, the others the system's.
    Pointer MoveTo(CPoint at, UINT keys = 0)
    {
        job.view.OnMouseMove(keys, at);
        const Pointer shown = platform::QueryPointer(job.view);
        const std::map<Pointer, HCURSOR> cursors = {{Pointer::Arrow, CWinApp::LoadStandardCursor(IDC_ARROW)},
                                                    {Pointer::Move, CWinApp::LoadStandardCursor(IDC_SIZEALL)},
                                                    {Pointer::Cross, CWinApp::LoadStandardCursor(IDC_CROSS)},
                                                    {Pointer::Box, CWinApp::LoadCursor(5369)}};
        if (auto cursor = cursors.find(shown); cursor != cursors.end()) {
            EXPECT_EQ(GetCursor(), cursor->second) << "the cursor set for shape " << int(shown);
        }
        return shown;
    }

    ViewTestJob job;
};

TEST_F(ViewPointer, APlainMoveShowsTheArrow)
{
    EXPECT_EQ(MoveTo({50, 50}), Pointer::Arrow);
}

TEST_F(ViewPointer, AZoomBoxShowsTheBoxUntilTheButtonGoesUp)
{
    const CPoint start(40, 40);
    job.view.OnLButtonDown(MK_LBUTTON, start);
    EXPECT_EQ(MoveTo(start + CPoint(30, 20), MK_LBUTTON), Pointer::Arrow) << "no box on the screen yet";
    EXPECT_EQ(MoveTo(start + CPoint(40, 30), MK_LBUTTON), Pointer::Box);
    // A box shrunk below 10 pixels is taken off the screen.
    EXPECT_EQ(MoveTo(start + CPoint(5, 5), MK_LBUTTON), Pointer::Box);
    EXPECT_EQ(MoveTo(start + CPoint(6, 5), MK_LBUTTON), Pointer::Arrow);

    EXPECT_EQ(MoveTo(start + CPoint(40, 30), MK_LBUTTON), Pointer::Arrow);
    EXPECT_EQ(MoveTo(start + CPoint(41, 30), MK_LBUTTON), Pointer::Box);
    job.view.OnLButtonUp(0, start + CPoint(41, 30));
    EXPECT_EQ(MoveTo(start + CPoint(42, 30)), Pointer::Arrow);
}

TEST_F(ViewPointer, CollectingAPolygonShowsTheCross)
{
    AdvancedPointSelection& tool = job.view.GetPointSelection();
    tool.m_nShape = AdvancedPointSelection::polygon;
    job.view.OnKeyDown(VK_SHIFT, 1, 0x2A);
    job.view.OnLButtonDown(MK_SHIFT, {30, 30});
    job.view.OnLButtonUp(MK_SHIFT, {30, 30});
    EXPECT_EQ(MoveTo({80, 60}, MK_SHIFT), Pointer::Cross);
    job.view.OnKeyUp(VK_SHIFT, 1, 0x2A);
    EXPECT_EQ(MoveTo({81, 60}), Pointer::Arrow);
}

TEST_F(ViewPointer, OverACalloutTheMoveArrowsShowExceptWithCtrl)
{
    auto* page = new CalloutPageView;
    page->SetName("Page");
    auto* callout = new Callout;
    callout->m_textLines.Add("Callout text");
    callout->m_boxPosition = Vector2D(0.2, 0.2);
    page->m_callouts.Add(callout);
    job.collection->GetCallouts().Add(page);
    const CPoint over = [&] {
        EXPECT_EQ(MoveTo({35, 35}), Pointer::Arrow) << "no page shown: no callout to hit";
        EXPECT_TRUE(job.document.GetCalloutManager().ShowCalloutView(page->MakeRef()));
        job.view.Render();
        return callout->m_screenRect.CenterPoint();
    }();

    EXPECT_EQ(MoveTo(over), Pointer::Move);
    EXPECT_EQ(MoveTo(CPoint(190, 140)), Pointer::Arrow);
    platform::SetPointer(Pointer::SizeNS);
    EXPECT_EQ(MoveTo(over, MK_CONTROL), Pointer::SizeNS) << "Ctrl over a callout keeps the pointer";
    // The callout comes before a polygon being collected.
    job.view.GetPointSelection().m_nShape = AdvancedPointSelection::polygon;
    job.view.OnKeyDown(VK_SHIFT, 1, 0x2A);
    EXPECT_EQ(MoveTo(over, MK_SHIFT), Pointer::Move);
    EXPECT_EQ(MoveTo(CPoint(190, 140), MK_SHIFT), Pointer::Cross);
    job.view.OnKeyUp(VK_SHIFT, 1, 0x2A);
}

} // namespace
} // namespace view_pointer_test
