// The fits of the 200 x 150 test view: the whole job, chosen objects, one instrument and one point,
// reached as the job tree's "Center in view" reaches them.
#include <gtest/gtest.h>

#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/Annotation.h"
#include "instruments/InstrumentRef.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/VectorArray.h"
#include "view/tests/ViewTestJob.h"

namespace
{

// An annotation whose drawn outline is one given point.
struct PointedAnnotation : Annotation {
    explicit PointedAnnotation(const Vector& at) { m_outlinePoints.Add(at); }
};

// A top view (view axes are the world's) that draws.
class ViewExtents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.view.OnInitialUpdate(); // the current view, drawing
        job.view.SetRotationAngles(Vector(0, 0, 0));
    }
    void TearDown() override { SetCurrentView(nullptr); }

    // Autoscale's way: the fit waits for the next projection set-up.
    void Fit()
    {
        job.view.SetZoomToFitPending(1);
        job.view.Render();
    }

    double ScreenX(const Vector& world) const
    {
        double out[2];
        job.view.WorldToScreenD(world, out);
        return out[0];
    }
    double ScreenY(const Vector& world) const
    {
        double out[2];
        job.view.WorldToScreenD(world, out);
        return out[1];
    }

    ViewTestJob job;
};

} // namespace

// The usage factor 0.9 leaves 5 % of the tighter direction free on each side.
TEST_F(ViewExtents, ZoomToFitLeavesFivePercentOnEachSideOfTheTighterDirection)
{
    job.AddSegment("S", Vector(0, 0, 0), Vector(100, 40, 0));
    Fit();
    // 200 * 0.9 / 100 = 1.8 is tighter than 150 * 0.9 / 40.
    EXPECT_NEAR(job.view.GetScale(), 1.8, 1e-6);
    EXPECT_NEAR(ScreenX(Vector(0, 0, 0)), 10.0, 1e-3);
    EXPECT_NEAR(ScreenX(Vector(100, 40, 0)), 190.0, 1e-3);
    EXPECT_NEAR(ScreenY(Vector(50, 20, 0)), 75.0, 1e-3);
}

// Seen edge-on, a flat job is taken as 50 units deep in the direction where it has no extent.
TEST_F(ViewExtents, AnEdgeOnJobFitsWithFiftyUnitsWhereItHasNoExtent)
{
    job.AddSegment("S", Vector(0, 0, 0), Vector(0, 10, 0));
    Fit();
    // dx = 0 -> 50: 200 * 0.9 / 50 = 3.6, tighter than 150 * 0.9 / 10.
    EXPECT_NEAR(job.view.GetScale(), 3.6, 1e-6);
    EXPECT_NEAR(ScreenX(Vector(0, 5, 0)), 100.0, 1e-3);
}

TEST_F(ViewExtents, OnlyWhatIsShownWidensTheFit)
{
    job.AddSegment("S", Vector(0, 0, 0), Vector(100, 0, 0));
    Fit();
    const double fitted = job.view.GetScale();

    struct Case {
        const char* what;
        std::function<void()> addHidden;
    };
    const Vector far(10000, 10000, 0);
    const Case cases[] = {
        {"hidden object", [&] { job.AddSegment("H", far, far + Vector(1, 1, 0)).SetVisible(false, true); }},
        {"frame while frames are hidden",
         [&] {
             auto* frame = new Frame;
             frame->AddVertex(far);
             job.collection->GetBlobs().Add(frame);
             job.document.m_bShowFrames = 0;
         }},
        {"instrument not shown", [&] { job.AddInstrument(far).SetShown(false); }},
        {"annotation not shown",
         [&] {
             auto* note = new PointedAnnotation(far);
             note->SetShown(false);
             job.collection->GetAnnotations().Add(note);
         }},
    };
    for (const Case& c : cases) {
        c.addHidden();
        Fit();
        EXPECT_DOUBLE_EQ(job.view.GetScale(), fitted) << c.what;
    }
    // A shown annotation counts by its outline.
    job.collection->GetAnnotations().Add(new PointedAnnotation(Vector(200, 0, 0)));
    Fit();
    EXPECT_NEAR(job.view.GetScale(), 200 * 0.9 / 200.0, 1e-6);
}

TEST_F(ViewExtents, NothingShownGivesADepthRangeOfAtLeastAHundredInchesBeyondAThousand)
{
    Fit();
    Vector low, high;
    job.view.ComputeExtents(low, high);
    EXPECT_GT(low.x, high.x); // nothing found
    // The margin is at least 100 inches beyond +-1000.
    Vector front, back;
    const int centre[2] = {100, 75};
    job.view.ScreenToWorld(centre, nullptr, back, 1);
    job.view.ScreenToWorld(centre, nullptr, front, 2);
    EXPECT_GE(front.Distance(back), 2200.0 - 1e-6);
}

// An object's "Center in view" fits the view to it and turns the view about its placement.
TEST_F(ViewExtents, CenterInViewOfAnObjectFitsToItAndMovesTheRotationCentre)
{
    Blob& near = job.AddSegment("A", Vector(0, 0, 0), Vector(100, 0, 0));
    Transform placement;
    placement.SetTranslation(Vector(30, 0, 0));
    near.SetTransform(placement);
    job.AddSegment("B", Vector(1000, 1000, 0), Vector(1010, 1000, 0));
    job.view.OnInitialUpdate();

    near.CenterInView();
    EXPECT_NEAR(ScreenX(Vector(0, 0, 0)), 10.0, 1e-3);
    EXPECT_NEAR(ScreenX(Vector(100, 0, 0)), 190.0, 1e-3);
    EXPECT_EQ(job.document.m_viewRotationCenter, Vector(30, 0, 0));

    // An empty list or objects that are gone change nothing.
    const double scale = job.view.GetScale();
    BKWObArray<BlobRef> none;
    EXPECT_FALSE(job.view.FitToObjects(none));
    BKWObArray<BlobRef> gone;
    gone.Add(new BlobRef(CollectionIndex(0), BlobIndex(7)));
    EXPECT_FALSE(job.view.FitToObjects(gone));
    EXPECT_DOUBLE_EQ(job.view.GetScale(), scale);
}

// An instrument fits even when it is not shown, about its position.
TEST_F(ViewExtents, CenterInViewOfAnInstrumentFitsToItShownOrNot)
{
    job.AddSegment("S", Vector(-5000, 0, 0), Vector(5000, 0, 0));
    Instrument& instrument = job.AddInstrument(Vector(200, 100, 0));
    instrument.SetShown(false);
    job.view.OnInitialUpdate();

    const double wholeJob = job.view.GetScale();
    instrument.CenterInView();
    EXPECT_GT(job.view.GetScale(), 10 * wholeJob);
    EXPECT_NEAR(ScreenX(Vector(200, 100, 0)), 100.0, 1e-3);
    EXPECT_NEAR(ScreenY(Vector(200, 100, 0)), 75.0, 1e-3);
    EXPECT_EQ(job.document.m_viewRotationCenter, Vector(200, 100, 0));
}

// A point's "Center in view" keeps the scale and puts the point in the middle of the window.
TEST_F(ViewExtents, CenterInViewOfAPointKeepsTheScale)
{
    Container& group = job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 50, 0)});
    job.view.OnInitialUpdate();
    const double scale = job.view.GetScale();

    group.GetTargets().GetAt(1)->CenterInView();
    EXPECT_DOUBLE_EQ(job.view.GetScale(), scale);
    EXPECT_NEAR(ScreenX(Vector(100, 50, 0)), 100.0, 1e-6);
    EXPECT_NEAR(ScreenY(Vector(100, 50, 0)), 75.0, 1e-6);
    EXPECT_EQ(job.document.m_viewRotationCenter, Vector(100, 50, 0));

    EXPECT_FALSE(job.view.CenterOnTarget(TargetRef(CollectionIndex(0), BlobIndex(0), TargetIndex(9))));
}
