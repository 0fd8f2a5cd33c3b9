// Point clouds in the offscreen view: points at the job's draw stride, in the object's colour or
// the contrast colour, and picked from the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "document/database/BlobRef.h"
#include "document/selection/SelectionWrapper.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"
#include "surfacing/CloudPoint.h"
#include "view/tests/ViewTestJob.h"

namespace
{

class CloudView : public testing::Test
{
protected:
    void SetUp() override
    {
        cloud = new Cloud;
        cloud->SetName("Scan");
        cloud->GetColor() = ObjectColor(255, 0, 0);
        job.collection->GetBlobs().Add(cloud);
        job.document.m_pCloudDisplayProps->SetPointSize(3);
        job.document.m_pCloudDisplayProps->SetStride(1);
    }

    // Points along x at 10, 20, ... 10 n.
    void AddRow(int n)
    {
        for (int i = 1; i <= n; ++i)
            cloud->AddPoint(Vector(10.0 * i, 0, 0));
        job.view.OnInitialUpdate(); // fits the view to the points
    }

    COLORREF At(int point)
    {
        const CPoint at = job.Screen(Vector(10.0 * point, 0, 0));
        return job.surface->GetPixel(at.x, at.y);
    }

    ViewTestJob job;
    Cloud* cloud = nullptr;
};

TEST_F(CloudView, PointsAtTheDrawStrideInTheirColours)
{
    AddRow(6);
    job.document.m_pCloudDisplayProps->SetStride(2);
    job.view.Render();
    EXPECT_EQ(At(1), RGB(255, 0, 0)); // positions 0, 2, 4
    EXPECT_EQ(At(2), ViewTestJob::kBackground);
    EXPECT_EQ(At(5), RGB(255, 0, 0));
    EXPECT_EQ(At(6), ViewTestJob::kBackground);

    const_cast<CloudPoint&>(cloud->GetPoint(2)).flags |= CloudPoint::kSelected;
    job.view.Render();
    EXPECT_EQ(At(3), ViewTestJob::kContrast);
    EXPECT_EQ(At(1), RGB(255, 0, 0));

    cloud->SetHighlighted(true);
    job.view.Render();
    EXPECT_EQ(At(1), ViewTestJob::kContrast);
}

TEST_F(CloudView, TheStrideRunsOnAcrossBlocks)
{
    for (int i = 0; i < 2003; ++i)
        cloud->AddPoint(Vector(i < 2000 ? 0.0 : 10.0 * (i - 1999), i < 2000 ? 30.0 : 0.0, 0));
    job.view.OnInitialUpdate();
    job.document.m_pCloudDisplayProps->SetStride(3);
    job.view.Render();
    // Positions 2000, 2001, 2002 sit at x = 10, 20, 30; the stride of 3 from 0 reaches 2001 only.
    EXPECT_EQ(At(1), ViewTestJob::kBackground);
    EXPECT_EQ(At(2), RGB(255, 0, 0));
    EXPECT_EQ(At(3), ViewTestJob::kBackground);
}

TEST_F(CloudView, PicksFindTheNearestDrawnPoint)
{
    AddRow(4);
    const CPoint near = job.Screen(Vector(30, 0, 0)) + CPoint(2, 1);
    double squared = 0;
    const CloudPoint* picked = cloud->FindNearestOnScreen(job.view, near.x, near.y, squared);
    ASSERT_NE(picked, nullptr);
    EXPECT_FLOAT_EQ(picked->x, 30.0f);
    EXPECT_LE(squared, 5.0 + 1e-9);

    BlobRef found;
    double distance = 0;
    ASSERT_TRUE(job.view.PickObjectAt(near, found, CRuntimeClass::FromName("Cloud"), distance));
    EXPECT_EQ(job.document.GetDatabase().GetBlob(found), cloud);

    // A point no longer present is not part of the cloud's own pick, though the cloud-point finder
    // still offers it.
    const_cast<CloudPoint&>(cloud->GetPoint(2)).flags &= BYTE(~CloudPoint::kPresent);
    ASSERT_TRUE(job.view.PickObjectAt(near, found, CRuntimeClass::FromName("Cloud"), distance));
    const CPoint present = job.Screen(Vector(40, 0, 0));
    EXPECT_NEAR(distance, std::hypot(double(present.x - near.x), double(present.y - near.y)), 1e-9);
    double nearest = 0;
    EXPECT_EQ(job.view.PickNearestCloudPoint(near, nearest), &cloud->GetPoint(2));

    Cloud empty;
    EXPECT_EQ(empty.FindNearestOnScreen(job.view, near.x, near.y, squared), nullptr);
    EXPECT_EQ(squared, 1000000.0);
}

// In a step that picks cloud points a double click toggles the nearest drawn point in and out of the
// selection's cloud point picks; while the job hides points it does nothing.
TEST_F(CloudView, ADoubleClickTogglesTheNearestCloudPoint)
{
    AddRow(4);
    job.view.BeginSelection(SelectionMode::ConstructPointsFromCloudPointsPickCloudPoints, nullptr, FALSE);
    const SelectionWrapper& selection = *job.document.m_pSelection;
    const CPoint near = job.Screen(Vector(20, 0, 0)) + CPoint(1, 2);
    const CloudPoint& second = cloud->GetPoint(1);
    job.view.OnLButtonDblClk(0, near);
    ASSERT_EQ(selection.cloudPointPicks.GetSize(), 1);
    EXPECT_EQ(selection.cloudPointPicks[0], &second);
    EXPECT_TRUE(second.flags & CloudPoint::kSelected);
    EXPECT_TRUE(second.flags & CloudPoint::kPresent);

    job.view.OnLButtonDblClk(0, near);
    EXPECT_EQ(selection.cloudPointPicks.GetSize(), 0);
    EXPECT_FALSE(second.flags & CloudPoint::kSelected);

    job.document.SetShowPoints(false);
    job.view.OnLButtonDblClk(0, near);
    EXPECT_EQ(selection.cloudPointPicks.GetSize(), 0);
}

// The rotation centre goes to the cloud point drawn nearest the window position.
TEST_F(CloudView, TheRotationCentreTakesTheNearestCloudPoint)
{
    AddRow(4);
    job.view.PickRotationCentre(job.Screen(Vector(30, 0, 0)) + CPoint(2, -1));
    EXPECT_NEAR(job.document.m_viewRotationCenter.Distance(Vector(30, 0, 0)), 0.0, 1e-6);
}

} // namespace
