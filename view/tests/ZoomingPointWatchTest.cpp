// "Point with View Zooming" driven as the operator drives it: the command starts the picks of an
// instrument and a point, the watch of that point opens, and every live reading moves the view onto
// the watched point and zooms so that the live point stays in the window, closer as it approaches.
#include "document/display/GLBackground.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/WatchArrowWrapper.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchPointZoom.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/modes/DWatchWindow.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zooming_point_watch_test
{

const Vector kNominal(40, -10, 25);

class ZoomingPointWatch : public testing::Test
{
protected:
    ZoomingPointWatch()
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        group = &job.AddGroup("G", {Vector(0, 0, 0), kNominal});
        tracker = new XYZDevice;
        job.collection->GetInstruments().Add(tracker);
        tracker->GetMeasurements().EnsureLiveRecord();
        job.collection->GetInstruments().Add(new XYZDevice); // two instruments: the first pick is asked for
        job.document.GetWatchArrows().m_dMaximumLength = 2.0;
        job.view.OnInitialUpdate();
        job.view.Render(); // the first drawing fits the whole job
    }
    ~ZoomingPointWatch() override { job.document.ClearAllWatchWindows(); }

    // The command, then the picks: the instrument, the watched point.
    void StartWatch(UINT command)
    {
        ASSERT_TRUE(job.view.OnCmdMsg(command, 0, nullptr, nullptr));
        SelectionWrapper& selection = job.Selection();
        ASSERT_EQ(selection.step, 0);
        selection.SetSelectedRefAt(0, tracker->GetRef());
        job.view.AdvanceSelection(1);
        selection.SetSelectedRefAt(1, TargetRef(group->GetRef(), TargetIndex(1)));
        job.view.AdvanceSelection(1);
    }
    void Live(const Vector& reading)
    {
        VXIPUpdate packet;
        auto* data = new VXIPMeasDataUncertXYZ;
        data->m_point = reading;
        data->m_valid = 1;
        packet.m_data.Add(data);
        tracker->OnUpdatePacket(packet);
        job.view.Render();
    }
    // Window pixels of a world point from the window's centre.
    double FromCentre(const Vector& world) const
    {
        double screen[2];
        job.view.WorldToScreenD(world, screen);
        return std::hypot(screen[0] - 100.0, screen[1] - 75.0);
    }
    // The fitted ball's radius on the screen: the usage factor of half the window's smaller side.
    double Rim() const { return job.document.GetWindowUsageFactor() * 75.0; }
    WatchItemList& Watches() { return tracker->GetWatchItems(); }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    Container* group = nullptr;
    XYZDevice* tracker = nullptr;
};

TEST_F(ZoomingPointWatch, CommandPicksOpenAWatchOfThePoint)
{
    StartWatch(ID_WATCH_ADD_POINT_VIEW_ZOOMING);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    ASSERT_EQ(Watches().GetSize(), 1ul);
    auto* watch = dynamic_cast<WatchPointZoom*>(&Watches()[0]);
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->m_nominal, kNominal);
    EXPECT_NE(watch->m_strName.Find("P2"), -1) << watch->m_strName;
    EXPECT_TRUE(watch->GetWindow().IsOpen());

    // The read-out is the point watch's: nominal minus live point, and the distance.
    Live(kNominal + Vector(3, 4, 0));
    DWatchWindow* window = watch->GetWindow().GetWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetTextBoxes()[1].m_lines[0], CString("   -3.0000"));
    EXPECT_EQ(window->GetTextBoxes()[7].m_lines[0], CString("    5.0000"));
}

TEST_F(ZoomingPointWatch, ViewCentresOnThePointAndClosesInWithTheLivePoint)
{
    StartWatch(ID_WATCH_ADD_POINT_VIEW_ZOOMING);
    // Far, nearer, and within the arrows' full-length deviation of 2, where the zoom holds.
    struct Case {
        Vector offset;
        double scale; // pixels per job unit
    };
    const double rim = Rim();
    const Case cases[] = {
        {Vector(30, 0, 40), rim / 50.0},
        {Vector(0, -6, 8), rim / 10.0},
        {Vector(0.3, 0, 0.4), rim / 2.0},
    };
    for (const Case& c : cases) {
        Live(kNominal + c.offset);
        EXPECT_NEAR(FromCentre(kNominal), 0.0, 1e-6);
        EXPECT_NEAR(job.view.GetScale(), c.scale, 1e-9 * c.scale);
        EXPECT_EQ(job.document.m_viewRotationCenter, kNominal); // the view turns about the point
    }
    // A live point beside the watched one, across the line of sight, stays on the rim until it comes
    // within 2 of the point.
    const int centre[2] = {100, 75}, right[2] = {110, 75};
    Vector a, b;
    job.view.ScreenToWorld(centre, &kNominal, a, 0);
    job.view.ScreenToWorld(right, &kNominal, b, 0);
    const Vector across = (b - a) / (b - a).Length();
    Live(kNominal + across * 12.0);
    EXPECT_NEAR(FromCentre(kNominal + across * 12.0), rim, 1e-6);
    Live(kNominal + across * 1.0);
    EXPECT_NEAR(FromCentre(kNominal + across * 1.0), rim / 2.0, 1e-6);
}

TEST_F(ZoomingPointWatch, ClosedOrMinimisedWatchLeavesTheViewAlone)
{
    StartWatch(ID_WATCH_ADD_POINT_VIEW_ZOOMING);
    Live(kNominal + Vector(0, 0, 10));
    const double zoomed = job.view.GetScale();

    Watches()[0].GetWindow().GetWindow()->ShowWindow(SW_MINIMIZE);
    Live(kNominal + Vector(0, 0, 1));
    EXPECT_EQ(job.view.GetScale(), zoomed);
    EXPECT_EQ(Watches().GetSize(), 1ul); // a minimised window keeps its item

    Watches()[0].CloseWindow();
    Live(kNominal + Vector(0, 0, 1));
    EXPECT_EQ(job.view.GetScale(), zoomed);
    EXPECT_EQ(Watches().GetSize(), 0ul);
}

TEST_F(ZoomingPointWatch, PlainPointWatchDoesNotZoom)
{
    StartWatch(ID_WATCH_ADD_POINT);
    ASSERT_EQ(Watches().GetSize(), 1ul);
    EXPECT_FALSE(dynamic_cast<WatchPointZoom*>(&Watches()[0]));
    const double fitted = job.view.GetScale();
    Live(kNominal + Vector(0, 0, 1));
    EXPECT_EQ(job.view.GetScale(), fitted);
}

} // namespace zooming_point_watch_test
