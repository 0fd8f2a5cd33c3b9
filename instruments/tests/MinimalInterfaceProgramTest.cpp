// The instrument link with an interface program that knows only the link's rules: no greeting, the header
// on the first batch only, answers matched by their code, a link that drops and comes back.
#include "document/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/MinimalInterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Target.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "olmarek/packets/VXIPMeasureSinglePointHere.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "platform/net/CSocket.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace
{

// A measurement of the named point at the position (inches).
VXIPMeasurement* MeasurementOf(const CString& group, const CString& point, const Vector& position)
{
    auto* measurement = new VXIPMeasurement;
    measurement->m_group = group;
    measurement->m_target = point;
    auto* data = new VXIPMeasDataXYZ;
    data->m_point = position;
    measurement->m_data.Add(data);
    return measurement;
}

class MinimalInterface : public testing::Test
{
protected:
    void SetUp() override
    {
        tracker = &job.AddTracker(true);
        ASSERT_TRUE(tracker->SetResponseTimeout(5.0));
        tracker->ExpectInterface([this] { return programRuns; });
        // A measure-here request is answered with the measurement and a result of its code, under an id
        // of the program's own.
        program.onPacket = [this](CObject& packet) {
            if (auto* announcement = DYNAMIC_DOWNCAST(MPResult, &packet))
                pending = *announcement;
            else if (auto* request = DYNAMIC_DOWNCAST(VXIPMeasureSinglePointHere, &packet))
                Answer(*request);
        };
    }

    void Answer(const VXIPMeasureSinglePointHere& request)
    {
        if (beforeAnswer)
            beforeAnswer();
        std::unique_ptr<VXIPMeasurement> measurement(MeasurementOf(request.m_group, request.m_target, Vector(1, 2, 3)));
        MPResult answer(pending.GetCode(), MPResult::kSuccessful);
        answer.SetRequestId(pending.GetRequestId() + 1000);
        EXPECT_TRUE(program.Send({measurement.get(), &answer}));
    }

    // Heartbeat up and a first batch, with the header, read.
    bool Link()
    {
        if (!program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()) ||
            !RunUntil([this] { return tracker->IsInterfaceConnected(); }))
            return false;
        std::unique_ptr<VXIPMeasurement> first(MeasurementOf("Live", "Start", Vector(0, 0, 0)));
        return program.Send({first.get()}) &&
               RunUntil([this] { return tracker->GetQuickSock().GetDestinationAddress().IsSet(); });
    }

    int LogCount(const char* text) const
    {
        int count = 0;
        for (int i = 0; i < tracker->GetLog().GetCount(); ++i)
            count += tracker->GetLog().GetEntry(i).GetTitle().Find(text) >= 0;
        return count;
    }

    Target* Point(const char* group, const char* name)
    {
        TargetRef point;
        if (!job.doc.GetDatabase().FindTarget("", group, name, point))
            return nullptr;
        return job.doc.GetDatabase().GetTarget(point);
    }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    bool programRuns = true;
    MinimalInterfaceProgram program;
    MPResult pending;
    std::function<void()> beforeAnswer;
    const double timeout = 5.0;
};

} // namespace

TEST_F(MinimalInterface, AProgramWithoutGreetingMeasuresAndAnAnswerUnderAnotherIdEndsTheWait)
{
    ASSERT_TRUE(Link());
    EXPECT_EQ(LogCount("Interface connected."), 1);
    EXPECT_TRUE(Point("Live", "Start"));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P1", &timeout), MPResult::kSuccessful);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s) << "the answer ended the wait";
    Target* p1 = Point("G", "P1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(*p1->GetPosition(), Vector(1, 2, 3) * job.doc.InchesToUnitsFactor());
    // Later batches carry no header and are read all the same.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P2", &timeout), MPResult::kSuccessful);
    EXPECT_TRUE(Point("G", "P2"));
}

TEST_F(MinimalInterface, ALinkThatDropsAndComesBackDuringARequestIsTakenAgainAndKeepsTheMeasurements)
{
    ASSERT_TRUE(Link());
    ASSERT_EQ(tracker->MeasureHereAndWait("", "G", "P1", &timeout), MPResult::kSuccessful);
    const unsigned long records = tracker->GetMeasurements().GetSize();

    // Asked for P2, the program loses its link, connects again and answers on the new link; its first
    // batch there carries the header again.
    beforeAnswer = [this] {
        beforeAnswer = nullptr;
        program.Drop();
        ASSERT_TRUE(RunUntil([this] { return !tracker->IsInterfaceConnected(); }));
        ASSERT_TRUE(program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()));
        ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));
    };
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P2", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(LogCount("Interface connected."), 2);
    EXPECT_TRUE(tracker->GetQuickSock().GetDestinationAddress().IsSet());
    EXPECT_TRUE(Point("G", "P1"));
    EXPECT_TRUE(Point("G", "P2"));
    EXPECT_EQ(tracker->GetMeasurements().GetSize(), records + 1);

    // The link goes on as before.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P3", &timeout), MPResult::kSuccessful);
    EXPECT_TRUE(Point("G", "P3"));
}

TEST_F(MinimalInterface, AHeartbeatThatReconnectsAtOnceIsTakenAsTheHeartbeatAgain)
{
    ASSERT_TRUE(Link());
    program.Drop();
    ASSERT_TRUE(program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()));
    ASSERT_TRUE(RunUntil([this] { return LogCount("Interface connected.") == 2; }));
    EXPECT_TRUE(tracker->IsInterfaceConnected());
    std::unique_ptr<VXIPMeasurement> first(MeasurementOf("Live", "Again", Vector(0, 0, 0)));
    ASSERT_TRUE(program.Send({first.get()}));
    ASSERT_TRUE(RunUntil([this] { return Point("Live", "Again") != nullptr; }));
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P1", &timeout), MPResult::kSuccessful);
}

TEST_F(MinimalInterface, APacketOfAnUnknownClassLosesOnlyThePacketsFromItOnAndIsLoggedOnce)
{
    ASSERT_TRUE(Link());
    std::unique_ptr<VXIPMeasurement> a(MeasurementOf("G", "A", Vector(1, 1, 1)));
    std::unique_ptr<VXIPMeasurement> b(MeasurementOf("G", "B", Vector(2, 2, 2)));
    std::unique_ptr<VXIPMeasurement> c(MeasurementOf("G", "C", Vector(3, 3, 3)));
    ASSERT_TRUE(program.Send({a.get(), b.get(), c.get()}, 1, "VXIPHolographicScan"));
    ASSERT_TRUE(RunUntil([this] { return LogCount("VXIPHolographicScan") > 0; }));
    EXPECT_TRUE(Point("G", "A"));
    EXPECT_FALSE(Point("G", "B"));
    EXPECT_FALSE(Point("G", "C"));
    EXPECT_EQ(LogCount("VXIPHolographicScan"), 1);
    EXPECT_EQ(LogCount("3 packets lost"), 1);

    std::unique_ptr<VXIPMeasurement> d(MeasurementOf("G", "D", Vector(4, 4, 4)));
    ASSERT_TRUE(program.Send({d.get()}));
    EXPECT_TRUE(RunUntil([this] { return Point("G", "D") != nullptr; }));
    EXPECT_TRUE(tracker->IsInterfaceConnected());
}

TEST_F(MinimalInterface, OnlyWhileItsProgramRunsDoesAConnectionBecomeTheHeartbeat)
{
    programRuns = false;
    ASSERT_TRUE(program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()));
    ASSERT_TRUE(RunUntil([this] { return program.IsRefused(); }));
    EXPECT_EQ(LogCount("no interface program started for this instrument runs"), 1);
    EXPECT_FALSE(tracker->IsInterfaceConnected());

    programRuns = true;
    ASSERT_TRUE(Link());
    program.Drop();
    ASSERT_TRUE(RunUntil([this] { return !tracker->IsInterfaceConnected(); }));
    programRuns = false;
    ASSERT_TRUE(program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()));
    ASSERT_TRUE(RunUntil([this] { return program.IsRefused(); }));
    EXPECT_FALSE(tracker->IsInterfaceConnected());
}

TEST_F(MinimalInterface, TheLinkListensOnLoopbackOnly)
{
    EXPECT_EQ(tracker->GetListeningHost(), "127.0.0.1");
    if (GetMyIP() == "127.0.0.1")
        GTEST_SKIP() << "this machine has no other address";
    CSocket outside;
    outside.SetTimeout(2000);
    ASSERT_TRUE(outside.Create(0, SOCK_STREAM, 0));
    EXPECT_FALSE(outside.Connect(GetMyIP(), tracker->GetListeningPort()));
}
