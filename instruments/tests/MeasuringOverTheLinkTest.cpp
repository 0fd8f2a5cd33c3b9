// Measuring with the simulated instrument program as a separate process: stored records, the points
// computed from them, the read-out, an open wizard's samples and the live readings it is told of.
#include "document/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/WatchItemList.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/modes/DWatchWindow.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/wizards/IMeas.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/Target.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/net/LinkToken.h"
#include "olmarek/packets/MPResult.h"
#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"
#include "reports/TextBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace std::chrono_literals;

namespace
{

class CountingWizard : public IMeas
{
public:
    explicit CountingWizard(IMeasWrap& wrap) : IMeas(&wrap)
    {
        m_steps.Add(new IMeasStep(this, "Points"));
        SetCurrentStep(0);
    }
    bool OnLiveReading(const InstrumentRef& instrument) override
    {
        liveReadings += IMeas::OnLiveReading(instrument) ? 1 : 0;
        return true;
    }
    int liveReadings = 0;
};

class MeasuringOverTheLink : public ::testing::Test
{
protected:
    void Start(std::vector<std::string> extra)
    {
        ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << SimulatorPath();
        job.doc.CreateDefaultWatchWindows(); // a new job's read-out boxes
        tracker = &job.AddTracker(true);
        std::vector<std::string> args = CAppLauncher::SplitArguments(tracker->GetInterfaceCommandLine(false, ""));
        for (const char* target : {"T1,10,20,30", "T2,13,24,30"}) {
            args.push_back("--target");
            args.push_back(target);
        }
        args.insert(args.end(), extra.begin(), extra.end());
        simulator.SetEnvironment(olmarek::net::kLinkTokenVariable, tracker->IssueLinkToken().str());
        std::string error;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
        ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
            [this] {
                return tracker->IsInterfaceConnected() && tracker->GetQuickSock().GetDestinationAddress().IsSet();
            },
            10s));
    }
    Target* Point(const char* name)
    {
        TargetRef point;
        return job.doc.GetDatabase().FindTarget("", "G", name, point) ? job.doc.GetDatabase().GetTarget(point)
                                                                      : nullptr;
    }

    InstrumentTestJob job;
    platform::Process simulator;
    XYZDevice* tracker = nullptr;
    const double timeout = 10.0;
};

TEST_F(MeasuringOverTheLink, MeasureAndRemeasure)
{
    Start({});
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* wizard = new CountingWizard(wrap);
    wizard->SetInstrument(tracker->GetRef());
    wrap.Add(wizard);

    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T2", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T2", &timeout), MPResult::kSuccessful); // again

    ASSERT_TRUE(Point("T1") && Point("T2"));
    EXPECT_EQ(*Point("T1")->GetPosition(), Vector(10, 20, 30));
    EXPECT_EQ(Point("T2")->GetMeasurementList().GetSize(), 2ul);
    ASSERT_EQ(tracker->GetMeasurements().GetSize(), 4ul);
    // Only the newest record of a point counts (the job's default use of prior measurements).
    EXPECT_FALSE(tracker->GetMeasurements().GetAt(2ul)->IsActive());
    EXPECT_TRUE(tracker->GetMeasurements().GetAt(3ul)->IsActive());

    EXPECT_EQ(wizard->GetSteps().GetAt(0ul)->GetSamples().GetSize(), 3ul);
    EXPECT_EQ(job.doc.m_textBoxes.GetAt(0ul)->m_lines.GetAt(0), CString("G::T2"));
    const CString distance = job.doc.m_textBoxes.GetAt(7ul)->m_lines.GetAt(0);
    EXPECT_NE(distance.Find("G::T1 X 3.0000 Y 4.0000 Z 0.0000 Mag. 5.0000"), -1) << distance;
}

TEST_F(MeasuringOverTheLink, LiveReadingsReachTheWizardWithoutBlockingTheLoop)
{
    Start({"--live-interval", "1"});
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* wizard = new CountingWizard(wrap);
    wizard->SetInstrument(tracker->GetRef());
    wrap.Add(wizard);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return wizard->liveReadings >= 1000; }, 30s));
    EXPECT_TRUE(tracker->HasReadingArrived());
    EXPECT_EQ(wizard->GetSteps().GetAt(0ul)->GetSamples().GetSize(), 0ul); // live readings are not samples
}

TEST_F(MeasuringOverTheLink, EveryReadingOfAThousandIsTakenAndTheWatchShowsTheLast)
{
    // Reading k lies k thousandths of an inch along X from T1 at (10, 20, 30).
    Start({"--live-interval", "1", "--live-count", "1000", "--live-step", "0.001"});
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* wizard = new CountingWizard(wrap);
    wizard->SetInstrument(tracker->GetRef());
    wrap.Add(wizard);
    job.doc.AddInstrumentWatch(tracker->GetRef(), -1);
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 1ul);

    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return wizard->liveReadings >= 1000; }, 30s));
    // The stream has ended: nothing more comes, nothing was lost or taken twice.
    platform::EventLoop::Get().RunUntil([] { return false; }, 300ms);
    EXPECT_EQ(wizard->liveReadings, 1000);
    EXPECT_LT(tracker->GetLivePoint().Distance(Vector(10.999, 20, 30)), 1e-9);
    DWatchWindow* window = tracker->GetWatchItems()[0].GetWindow().GetWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetTextBoxes()[1].m_lines[0], CString("   10.9990"));
    job.doc.ClearAllWatchWindows();
}

} // namespace
