// The servo view of an instrument's guidance: it opens on the first goal and closes giving the 3-D view
// back; the error, bar and markers follow the live point; the view centres on the goal and zooms in by
// the room the goal and live point leave, up to the cap the tolerance sets; a goal on a surface
// becomes the line along the surface normal.
#include "SampleModels.h"
#include "document/surfaces/ShapeManager.h"
#include "instruments/InstQuickSock.h"
#include "instruments/dialogs/DServoView.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/packets/VXIPServoView.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class ServoView : public testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentView(&job.view);
        instrument = &job.AddInstrument(Vector(0, 0, 0));
        job.AddGroup("G", {Vector(-10, -10, -10), Vector(10, 10, 10)});
        job.view.ZoomToFit();
        job.view.Render();
    }
    void TearDown() override
    {
        instrument->CloseServoView();
        SetCurrentView(nullptr);
    }

    // Guidance to the goal point with the tolerance; the live point then arrives with the radius.
    DServoView& Guide(const Vector& goal, double tolerance, const Vector* direction = nullptr)
    {
        instrument->ShowServoView(goal, "P7", tolerance, 2.0, direction);
        DServoView* servo = instrument->GetServoView();
        EXPECT_NE(servo, nullptr);
        return *servo;
    }

    // Pixels around the window point where one channel clearly leads the others.
    static bool Leads(COLORREF pixel, int channel)
    {
        const int c[3] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
        return c[channel] - std::max(c[(channel + 1) % 3], c[(channel + 2) % 3]) > 40;
    }

    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    Instrument* instrument = nullptr;
};

TEST_F(ServoView, OpensOnceAndGivesTheViewBackWhenClosed)
{
    const double scale = job.view.GetScale();
    const CPoint origin = job.Screen(Vector(0, 0, 0));
    DServoView& servo = Guide(Vector(5, 0, 0), 0.5);
    EXPECT_TRUE(servo.IsWindowVisible());
    EXPECT_EQ(servo.GetLabel(), "P7");
    CString caption;
    servo.GetWindowText(caption);
    EXPECT_EQ(caption, "Servo View");
    ASSERT_NE(servo.GetSavedView(), nullptr);

    // A second goal goes to the same window.
    instrument->ShowServoView(Vector(6, 0, 0), "P8", 0.5, 0.0, nullptr);
    EXPECT_EQ(instrument->GetServoView(), &servo);
    EXPECT_EQ(servo.GetLabel(), "P8");
    EXPECT_TRUE(servo.GetAudibleError().IsRunning());

    servo.Update(Vector(9, 3, 0), 0.25);
    EXPECT_NE(job.view.GetScale(), scale);
    instrument->CloseServoView();
    EXPECT_EQ(instrument->GetServoView(), nullptr);
    job.view.Render();
    EXPECT_DOUBLE_EQ(job.view.GetScale(), scale);
    EXPECT_EQ(job.Screen(Vector(0, 0, 0)), origin);
}

TEST_F(ServoView, ErrorBarAndGoalMarkerFollowTheLivePoint)
{
    const double tolerance = 0.1, radius = 0.25;
    const Vector goal(1, 2, 3);
    DServoView& servo = Guide(goal, tolerance);
    struct Case {
        double errors; // in tolerances
        int bar;
        COLORREF marker;
        double markerRadius; // in tolerances
    } cases[] = {
        {0, 100, DServoView::kGoalColor, 1},      {0.5, 97, DServoView::kGoalColor, 1},
        {10, 50, DServoView::kGoalColor, 1},      {30, 0, DServoView::kGoalColor, 1},
        {150, 0, DServoView::kFarGoalColor, 10}, {600, 0, DServoView::kFarGoalColor, 50},
    };
    for (const Case& c : cases) {
        // The live point lies one target radius plus the error from the goal, along a slanted line.
        const Vector along = Vector(1, -2, 2) * (1.0 / 3.0);
        servo.Update(goal + along * (radius + c.errors * tolerance), radius);
        EXPECT_NEAR(servo.GetError(), c.errors * tolerance, 1e-9) << c.errors;
        EXPECT_NEAR(servo.GetProgress(), c.bar, 1) << c.errors;
        COLORREF color = 0;
        double markerRadius = 0.0;
        DServoView::GoalMarker(servo.GetError(), tolerance, color, markerRadius);
        EXPECT_EQ(color, c.marker) << c.errors;
        EXPECT_NEAR(markerRadius, c.markerRadius * tolerance, 1e-12) << c.errors;
        EXPECT_EQ(DServoView::LiveMarkerColor(servo.GetError(), tolerance),
                  c.errors <= 1 ? DServoView::kInToleranceColor : DServoView::kOutOfToleranceColor);
    }
    // Inside the goal (closer than one radius) the error is the shortfall.
    servo.Update(goal + Vector(0.05, 0, 0), radius);
    EXPECT_NEAR(servo.GetError(), 0.2, 1e-12);
}

TEST_F(ServoView, AxisGoalMeasuresTheDistanceFromItsLine)
{
    const Vector up(0, 0, 2), slanted(1, 1, 0);
    DServoView& servo = Guide(Vector(0, 0, 0), 0.5, &up);
    EXPECT_TRUE(servo.IsAxisMode());
    EXPECT_NEAR(servo.GetGoal().GetZAxis().z, 1.0, 1e-12);
    servo.Update(Vector(3, 4, 7), 0.25);
    EXPECT_NEAR(servo.GetError(), 5.0, 1e-12);

    instrument->ShowServoView(Vector(0, 0, 0), "P7", 0.5, 0.0, &slanted);
    servo.Update(Vector(2, 0, 0), 0.25);
    EXPECT_NEAR(servo.GetError(), std::sqrt(2.0), 1e-12);

    // A goal without a direction is a point again.
    instrument->ShowServoView(Vector(0, 0, 0), "P7", 0.5, 0.0, nullptr);
    EXPECT_FALSE(servo.IsAxisMode());
    servo.Update(Vector(2, 0, 0), 0.25);
    EXPECT_NEAR(servo.GetError(), 1.75, 1e-12);
}

TEST_F(ServoView, ViewCentresOnTheGoalAndZoomsByTheRoomLeft)
{
    CRect client;
    job.view.GetClientRect(&client);
    const double w = client.Width(), h = client.Height();
    const Vector goal(2, 1, 0);
    DServoView& servo = Guide(goal, 0.01);
    job.view.Render();

    // Apart on the screen: zoomed by the smaller room over four.
    const Vector live(4, 0, 0);
    const CPoint g = job.Screen(goal), l = job.Screen(live);
    const double gx = std::abs(g.x - l.x) * 1.1, gy = std::abs(g.y - l.y) * 1.1;
    ASSERT_GT(gx, 0.0);
    ASSERT_GT(gy, 0.0);
    const double expected = job.view.GetScale() * std::min(w / gx, h / gy) / 4.0;
    ASSERT_LT(expected, std::min(w, h) / 0.25 / 3.0);
    servo.Update(live, 0.25);
    EXPECT_NEAR(job.view.GetScale(), expected, 1e-9 * expected);
    job.view.Render();
    const CPoint centred = job.Screen(goal);
    EXPECT_NEAR(centred.x, w / 2, 1);
    EXPECT_NEAR(centred.y, h / 2, 1);

    // On the same pixel only the cap of the larger of tolerance and radius holds the zoom.
    for (int i = 0; i < 3; ++i)
        servo.Update(goal, 0.25);
    EXPECT_NEAR(job.view.GetScale(), std::min(w, h) / 0.25 / 3.0, 1e-9);

    // Tolerance and radius both zero: the cap counts one unit.
    instrument->ShowServoView(goal, "P7", 0.0, 0.0, nullptr);
    for (int i = 0; i < 3; ++i)
        servo.Update(goal, 0.0);
    EXPECT_NEAR(job.view.GetScale(), std::min(w, h) / 3.0, 1e-9);
}

TEST_F(ServoView, MarkersAreDrawnAtTheGoalAndTheLivePoint)
{
    DServoView& servo = Guide(Vector(0, 0, 0), 0.3);
    // In tolerance: the live ball is green.
    servo.Update(Vector(1, 0, 0), 1.0);
    job.view.Render();
    EXPECT_TRUE(Leads(job.surface->GetPixel(job.Screen(Vector(1.6, 0, 0)).x, job.Screen(Vector(1.6, 0, 0)).y), 1));

    // Far off (more than 500 tolerances): the live ball is grey and the goal a large red ball.
    instrument->ShowServoView(Vector(0, 0, 0), "P7", 1.0, 0.0, nullptr);
    servo.Update(Vector(900, 0, 0), 300.0);
    job.view.Render();
    const CPoint live = job.Screen(Vector(900, 0, 0));
    const COLORREF livePixel = job.surface->GetPixel(live.x, live.y);
    EXPECT_FALSE(Leads(livePixel, 0) || Leads(livePixel, 1) || Leads(livePixel, 2));
    EXPECT_GT(GetGValue(livePixel), 60);
    const CPoint goal = job.Screen(Vector(0, 0, 0));
    EXPECT_TRUE(Leads(job.surface->GetPixel(goal.x, goal.y), 0));
}

TEST_F(ServoView, PacketsOpenGuideAlongTheSurfaceNormalAndClose)
{
    const double toUnits = job.document.InchesToUnitsFactor();
    VXIPServoView packet;
    packet.m_position = Vector(20, 20, 5) * (1.0 / toUnits);
    packet.m_text = "S1";
    packet.m_tolerance = 0.1;
    packet.m_project = 1;
    // No surface in the job: a point goal.
    instrument->GetQuickSock().OnServoView(packet);
    ASSERT_NE(instrument->GetServoView(), nullptr);
    EXPECT_FALSE(instrument->GetServoView()->IsAxisMode());
    EXPECT_NEAR(instrument->GetServoView()->GetTolerance(), 0.1 * toUnits, 1e-12);

    // The plate's top face is the plane z = 5: the goal is the line along its normal.
    auto* plate = new TrimmedSurf;
    plate->SetName("Plate");
    plate->SetBrep(sample::PlateWithHole().release());
    job.collection->GetBlobs().Add(plate);
    plate->UpdateGeometry();
    job.document.m_pShapeManager->Invalidate(0);
    instrument->GetQuickSock().OnServoView(packet);
    const DServoView* servo = instrument->GetServoView();
    ASSERT_NE(servo, nullptr);
    EXPECT_TRUE(servo->IsAxisMode());
    EXPECT_NEAR(std::fabs(servo->GetGoal().GetZAxis().z), 1.0, 1e-9);
    EXPECT_NEAR(servo->GetGoalPoint().Distance(Vector(20, 20, 5)), 0.0, 1e-9);

    VXIPServoView close;
    close.m_close = 1;
    instrument->GetQuickSock().OnServoView(close);
    EXPECT_EQ(instrument->GetServoView(), nullptr);
}
} // namespace
