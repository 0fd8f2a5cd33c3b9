// View > "Hover (nearest point)": the read-out follows the mouse over the view, shows the nearest point,
// object or vector within 20 pixels (a point before an object at the same distance), in the working
// frame, marks it in the view and keeps its mode between openings.
#include <gtest/gtest.h>

#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/output/DHover.h"
#include "view/tests/ViewTestJob.h"

namespace
{
using platform::UserActions;

// P1 at the origin and P2 beside it, the segment "Edge" 60 units above them and the vector V1 of the
// group "Dev" 120 units above, drawn 100 times its length.
class HoverReadout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application.SetRegistryKey("Brackwater");
        SetCurrentDoc(&job.document);
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0)});
        job.AddSegment("Edge", Vector(0, 60, 0), Vector(100, 60, 0));
        vectors = new VectorContainer;
        vectors->SetName("Dev");
        vectors->AddNamedVector("V1", Vector(0, 120, 0), Vector(0.6, 0, 0));
        job.collection->GetBlobs().Add(vectors);
        job.view.OnInitialUpdate();
        job.view.Render();
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    DHover* Open()
    {
        job.view.SendMessage(WM_COMMAND, ID_VIEW_HOVER, 0);
        return dynamic_cast<DHover*>(job.view.GetDialogTracker().GetDlg());
    }
    void MoveTo(CPoint at) { job.view.OnMouseMove(0, at); }
    CString Text(DHover& hover, int id)
    {
        CString text;
        hover.GetDlgItemText(id, text);
        return text;
    }

    ScratchFolder home{true};
    CWinApp application{"Veltrane"};
    ViewTestJob job;
    VectorContainer* vectors = nullptr;
};

TEST_F(HoverReadout, AutoModeShowsTheNearestItemAndAPointBeforeItsGroup)
{
    DHover* hover = Open();
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(Open(), hover); // a second opening brings the same window forward

    // 5 pixels from P1: the group lies at the same distance, the point wins.
    MoveTo(job.Screen(Vector(0, 0, 0)) + CPoint(0, 5));
    EXPECT_EQ(Text(*hover, IDC_HOVER_COLLECTION), "A");
    EXPECT_EQ(Text(*hover, IDC_HOVER_GROUP), "G");
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME), "P1");
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME_LABEL), "Target:");
    EXPECT_EQ(Text(*hover, IDC_HOVER_X_LABEL), "X");

    MoveTo(job.Screen(Vector(50, 60, 0)) + CPoint(0, 3));
    EXPECT_EQ(Text(*hover, IDC_HOVER_GROUP), "Edge");
    EXPECT_EQ(Text(*hover, IDC_HOVER_GROUP_LABEL), "Object:");
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME_LABEL), "Type:");
    EXPECT_EQ(Text(*hover, IDC_HOVER_X), "");

    // A vector lies as near as its group, which as an object comes first.
    MoveTo(job.Screen(Vector(30, 120, 0)) + CPoint(0, 2));
    EXPECT_EQ(Text(*hover, IDC_HOVER_GROUP), "Dev");
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME_LABEL), "Type:");

    // More than 20 pixels from everything: the display empties, the group label keeps its last text.
    MoveTo(job.Screen(Vector(-60, 30, 0)));
    EXPECT_EQ(Text(*hover, IDC_HOVER_GROUP), "");
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME_LABEL), "");
    EXPECT_EQ(Text(*hover, IDC_HOVER_GROUP_LABEL), "Object:");
    EXPECT_FALSE(hover->ClearDisplay(false));
    EXPECT_TRUE(hover->ClearDisplay(true));
}

TEST_F(HoverReadout, CoordinatesAreInTheWorkingFrameAndVectorsAreOnlyTurned)
{
    Transform working;
    working.SetRotation(0.0, 0.0, 90.0);
    working.SetTranslation(10, 20, 30);
    BlobRef frame;
    job.document.AddNamedFrame(frame, working, "W");
    ASSERT_TRUE(job.document.SetWorkingFrame(frame));
    job.document.m_nDecimalPlaces = 3;
    vectors->GetVectors().GetAt(0)->m_direction = 0;

    DHover* hover = Open();
    ASSERT_NE(hover, nullptr);
    ASSERT_TRUE(UserActions::Click(*hover, IDC_HOVER_POINTS));
    MoveTo(job.Screen(Vector(0, 0, 0)) + CPoint(3, 0));
    // World (0, 0, 0) is (-20, 10, -30) in a frame at (10, 20, 30) turned 90 degrees about Z.
    EXPECT_EQ(Text(*hover, IDC_HOVER_X), "-20.000");
    EXPECT_EQ(Text(*hover, IDC_HOVER_Y), "10.000");
    EXPECT_EQ(Text(*hover, IDC_HOVER_Z), "-30.000");

    ASSERT_TRUE(UserActions::Click(*hover, IDC_HOVER_VECTORS));
    EXPECT_EQ(Text(*hover, IDC_HOVER_X), ""); // the mode change cleared the display
    MoveTo(job.Screen(Vector(30, 120, 0)));
    EXPECT_EQ(Text(*hover, IDC_HOVER_X_LABEL), "dX:");
    EXPECT_EQ(Text(*hover, IDC_HOVER_X), "0.000");
    EXPECT_EQ(Text(*hover, IDC_HOVER_Y), "-0.600");
    EXPECT_EQ(Text(*hover, IDC_HOVER_Z), "0.000");
    EXPECT_EQ(Text(*hover, IDC_HOVER_MAGNITUDE), "-0.600"); // direction flag off
}

TEST_F(HoverReadout, OnlyTheModesKindIsShownAndTheModeIsKeptAcrossOpenings)
{
    DHover* hover = Open();
    ASSERT_TRUE(UserActions::Click(*hover, IDC_HOVER_OBJECTS));
    MoveTo(job.Screen(Vector(0, 0, 0)) + CPoint(0, 2));
    EXPECT_EQ(Text(*hover, IDC_HOVER_GROUP), "G"); // the group as an object, not its point
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME_LABEL), "Type:");

    job.view.GetDialogTracker().CloseDialog();
    EXPECT_EQ(job.view.GetDialogTracker().GetDlg(), nullptr);
    hover = Open();
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->GetMode(), DHover::modeObjects);
    EXPECT_TRUE(hover->IsDlgButtonChecked(IDC_HOVER_OBJECTS));
}

// Esc closes the window for good: the tracker has no window open, the mode is kept for the next one.
TEST_F(HoverReadout, EscapeDestroysTheWindowAndKeepsTheMode)
{
    DHover* hover = Open();
    ASSERT_NE(hover, nullptr);
    ASSERT_TRUE(UserActions::Click(*hover, IDC_HOVER_VECTORS));
    hover->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(job.view.GetDialogTracker().GetDlg(), nullptr);
    EXPECT_EQ(AfxGetApp()->GetProfileInt("Settings", "HoverMode", 0), UINT(DHover::modeVectors));
    hover = Open();
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->GetMode(), DHover::modeVectors);
}

// The hovered point is framed in the contrast colour over the last frame.
TEST_F(HoverReadout, TheHoveredPointIsMarkedOverTheLastFrame)
{
    Open();
    const CPoint point = job.Screen(Vector(0, 0, 0));
    const CPoint side = point + CPoint(10, 4);
    ASSERT_FALSE(ColorNear(*job.surface, side, ViewTestJob::kContrast, 0));
    MoveTo(point + CPoint(0, 2));
    EXPECT_TRUE(ColorNear(*job.surface, side, ViewTestJob::kContrast, 1));
    EXPECT_TRUE(ColorNear(*job.surface, point + CPoint(-10, -4), ViewTestJob::kContrast, 1));
}

} // namespace

// The mark stays over new frames while the item is hovered, and goes when the pointer moves off every
// item or leaves the window.
TEST_F(HoverReadout, TheMarkGoesWhenThePointerMovesOffOrLeavesTheWindow)
{
    DHover* hover = Open();
    ASSERT_NE(hover, nullptr);
    const CPoint point = job.Screen(Vector(0, 0, 0));
    const CPoint side = point + CPoint(-10, 4); // the square's left side
    auto marked = [&] { return ColorNear(*job.surface, side, ViewTestJob::kContrast, 1); };

    ASSERT_FALSE(marked());
    MoveTo(point + CPoint(0, 2));
    ASSERT_TRUE(marked());
    job.view.Render();
    EXPECT_TRUE(marked());
    MoveTo(job.Screen(Vector(-60, 30, 0)));
    EXPECT_FALSE(marked());

    MoveTo(point + CPoint(0, 2));
    ASSERT_TRUE(marked());
    job.view.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(marked());
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME), "");
}

// Items that are no longer in the job are not shown: the display keeps what it showed.
TEST_F(HoverReadout, ItemsNoLongerInTheJobAreNotShown)
{
    DHover* hover = Open();
    ASSERT_NE(hover, nullptr);
    MoveTo(job.Screen(Vector(0, 0, 0)) + CPoint(0, 5));
    ASSERT_EQ(Text(*hover, IDC_HOVER_NAME), "P1");
    const BlobRef group(CollectionIndex(0), BlobIndex(0)), gone(CollectionIndex(0), BlobIndex(9));
    EXPECT_FALSE(hover->ShowTarget(TargetRef(group, TargetIndex(7))));
    EXPECT_FALSE(hover->ShowObject(gone));
    EXPECT_FALSE(hover->ShowVector(VectorRef(CollectionIndex(0), BlobIndex(0), VectorIndex(ArrayIndex(0)))))
        << "the point group is no vector group";
    EXPECT_FALSE(hover->ShowVector(VectorRef(CollectionIndex(0), BlobIndex(2), VectorIndex(ArrayIndex(3)))));
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME), "P1");
    EXPECT_TRUE(hover->ShowVector(VectorRef(CollectionIndex(0), BlobIndex(2), VectorIndex(ArrayIndex(0)))));
    EXPECT_EQ(Text(*hover, IDC_HOVER_NAME), "V1");
}
