// Theodolites served by the simulated instrument program as separate processes (angle and polar
// readings), and the theodolite data observer's goal and delta angles.
#include "document/database/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/DTheoMonitor.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Target.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/packets/MPResult.h"
#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cmath>
#include <memory>

using namespace std::chrono_literals;

namespace
{

class TheodolitesOverTheLink : public ::testing::Test
{
protected:
    // Starts a simulator for the station that sees the world point "T1" where its placement puts it.
    void Serve(Instrument& station, const char* readings, const Vector& world)
    {
        ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << SimulatorPath();
        const Vector seen = station.GetPlacement().GetInverse() * world; // job units are inches
        std::vector<std::string> args = CAppLauncher::SplitArguments(station.GetInterfaceCommandLine(false, ""));
        CString target;
        target.Format("T1,%.12f,%.12f,%.12f", seen.x, seen.y, seen.z);
        args.insert(args.end(), {"--target", target.GetString(), "--readings", readings});
        auto& simulator = *simulators.emplace_back(std::make_unique<platform::Process>());
        station.ExpectInterface([&simulator] { return simulator.IsRunning(); });
        std::string error;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
        ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
            [&] { return station.IsInterfaceConnected() && station.GetQuickSock().GetDestinationAddress().IsSet(); },
            10s));
    }
    Target* Point(const char* name)
    {
        TargetRef point;
        return job.doc.GetDatabase().FindTarget("", "G", name, point) ? job.doc.GetDatabase().GetTarget(point)
                                                                      : nullptr;
    }
    static Transform Placement(const Vector& rotation, const Vector& translation)
    {
        Transform placement;
        placement.SetRotation(rotation);
        placement.SetTranslation(translation);
        return placement;
    }

    InstrumentTestJob job;
    std::vector<std::unique_ptr<platform::Process>> simulators;
    const double timeout = 10.0;
};

TEST_F(TheodolitesOverTheLink, TwoTheodolitesIntersectTheirShotsAtTheTruePoint)
{
    const Vector known(40, 60, 25);
    Theodolite& left = job.AddTheodolite(true);
    left.SetPlacement(Placement(Vector(0, 0, 20), Vector(0, 0, 0)));
    Theodolite& right = job.AddTheodolite(true);
    right.SetPlacement(Placement(Vector(2, -1, 160), Vector(100, 0, 10)));
    Serve(left, "angles", known);
    Serve(right, "angles", known);

    EXPECT_EQ(left.MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    ASSERT_TRUE(Point("T1"));
    EXPECT_FALSE(Point("T1")->IsComputed()); // one ray alone fixes no point
    EXPECT_EQ(right.MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);

    ASSERT_EQ(left.GetMeasurements().GetSize(), 2ul);
    auto* shot = DYNAMIC_DOWNCAST(TheoShot, left.GetMeasurements().GetAt(1ul));
    ASSERT_NE(shot, nullptr);
    Target& point = *Point("T1");
    EXPECT_TRUE(point.IsComputed());
    EXPECT_TRUE(point.IsIntersectionResult());
    EXPECT_NEAR(point.GetPosition()->Distance(known), 0.0, 1e-6);
    EXPECT_NEAR(shot->GetAngularError(), 0.0, 1e-6);
}

TEST_F(TheodolitesOverTheLink, APolarStationMeasuresAPointByItself)
{
    const Vector known(-20, 35, 12);
    EDMTheodolite& station = job.AddTotalStation(true);
    station.SetPlacement(Placement(Vector(0, 0, -45), Vector(5, 5, 0)));
    Serve(station, "polar", known);
    EXPECT_EQ(station.MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    ASSERT_TRUE(Point("T1"));
    EXPECT_NEAR(Point("T1")->GetPosition()->Distance(known), 0.0, 1e-6);
    auto* shot = DYNAMIC_DOWNCAST(EDMShot, station.GetMeasurements().GetAt(1ul));
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->GetDistance(), known.Distance(Vector(5, 5, 0)), 1e-6);
}

TEST(TheodoliteObserver, GoalAndDeltaAnglesPerInstrumentKind)
{
    InstrumentTestJob job;
    Theodolite& theodolite = job.AddTheodolite();
    EDMTheodolite& station = job.AddTotalStation();
    station.SetPlacement(Transform());
    XYZDevice& tracker = job.AddTracker();
    // The goal is seen at H 12.5 (clockwise from +X), V 90, 10 away; the theodolite's live H is 10.
    const double h = 12.5 * M_PI / 180.0;
    const Vector goal(10 * std::cos(h), -10 * std::sin(h), 0);
    theodolite.SetJointValue(0, 10);
    theodolite.SetJointValue(1, 80);
    station.SetJointValue(0, 12.5);
    station.SetJointValue(1, 90);
    station.SetJointValue(2, 4);

    DTheoMonitor* monitor = job.doc.ShowTheodoliteMonitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->m_selected.GetSize(), 0ul); // nothing connected
    for (Instrument* instrument : {static_cast<Instrument*>(&theodolite), static_cast<Instrument*>(&station),
                                   static_cast<Instrument*>(&tracker)})
        monitor->m_selected.Add(new InstrumentRef(instrument->GetRef()));
    monitor->m_goal = goal;
    struct Case {
        int mode;
        const char* theodolite;
        const char* station;
    } cases[] = {
        {DTheoMonitor::goalAngles, "Goal: Theta =   12.5000  Phi =   90.0000",
         "Goal: Theta =   12.5000  Phi =   90.0000  Z =   10.0000"},
        {DTheoMonitor::deltaAngles, "Delta: Theta =    2.5000  Phi =   10.0000",
         "Delta: Theta =    0.0000  Phi =    0.0000  Z =    6.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        monitor->m_nMode = c.mode;
        monitor->Refresh();
        const CStringArray& lines = job.doc.m_theoObserverLines;
        ASSERT_EQ(lines.GetSize(), 3);
        EXPECT_EQ(lines[0], theodolite.GetFullName() + "   " + c.theodolite);
        EXPECT_EQ(lines[1], station.GetFullName() + "   " + c.station);
        EXPECT_EQ(lines[2], tracker.GetFullName() + "   "); // other kinds show no text
    }
    // The goal records are temporary.
    EXPECT_EQ(theodolite.GetMeasurements().GetSize(), 1ul);
    monitor->DestroyWindow();
}

// "Continuous Query" holds the other buttons while it queries and becomes "Stop Querying"; pressed
// again, it gives them back.
TEST(TheodoliteObserver, ContinuousQueryHoldsTheOtherButtonsUntilStopped)
{
    InstrumentTestJob job;
    Theodolite& theodolite = job.AddTheodolite();
    DTheoMonitor* monitor = job.doc.ShowTheodoliteMonitor();
    ASSERT_NE(monitor, nullptr);
    monitor->m_selected.Add(new InstrumentRef(theodolite.GetRef()));
    const UINT held[] = {IDOK, IDC_THEO_SELECT_INSTRUMENTS, IDC_THEO_SEND_DRIVE_ANGLES, IDC_THEO_WATCH_WINDOWS,
                         IDC_THEO_GOAL_POINT};
    auto label = [&] {
        CString text;
        monitor->GetDlgItemText(IDC_THEO_CONTINUOUS_QUERY, text);
        return text;
    };
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        platform::UserActions::Click(*monitor, IDC_THEO_CONTINUOUS_QUERY);
        EXPECT_EQ(monitor->m_bContinuous, on ? 1 : 0);
        for (UINT id : held)
            EXPECT_EQ(monitor->GetDlgItem(int(id))->IsWindowEnabled() != FALSE, !on) << id;
        EXPECT_EQ(label(), on ? "Stop Querying" : "Continuous Query");
    }
    EXPECT_EQ(monitor->m_nQueryIndex, 0) << "the cycle reached the one selected instrument";
    monitor->DestroyWindow();
}

// The monitor works on the job's instruments: it closes when a new job or an opened one replaces it.
TEST(TheodoliteObserver, TheMonitorClosesWithTheJob)
{
    InstrumentTestJob job;
    ScratchFolder folder;
    const CString path((folder.path() + "/job.dov").c_str());
    ASSERT_TRUE(job.doc.OnNewDocument()); // a job with its working frame
    ASSERT_TRUE(job.doc.SaveTo(path));
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "new");
        ASSERT_NE(job.doc.ShowTheodoliteMonitor(), nullptr);
        ASSERT_TRUE(open ? job.doc.OnOpenDocument(path) : job.doc.OnNewDocument());
        EXPECT_EQ(job.doc.GetTheodoliteMonitor(), nullptr);
    }
}

} // namespace
