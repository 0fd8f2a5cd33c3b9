// The instrument link end to end on loopback, with the interface program simulator as the peer.
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/devices/xyz/XyzShot.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/StopNow.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPContainerList.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "olmarek/packets/VXIPPointGroup.h"
#include "olmarek/packets/VXIPRequestPoint.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"
#include "platform/process/Process.h"

#include "platform/ui/MessageBoxTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

namespace
{

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s)
{
    return platform::EventLoop::Get().RunUntil(done, limit);
}

// An interface program inside the test: a heartbeat, a listener of its own, batches both ways.
class FakeInterface : public QuickSock
{
public:
    bool Connect(Instrument& instrument)
    {
        if (!ListenForPackets(new QuickSockListen) || !m_heartbeat.Connect(GetMyIP(), instrument.GetListeningPort()))
            return false;
        SetDestination(GetMyIP(), instrument.GetListeningPort());
        return true;
    }
    // The packets of that class received so far, oldest first; they stay with the fake.
    template <class T> std::vector<T*> Received() const
    {
        std::vector<T*> found;
        for (const auto& packet : m_received)
            if (T* typed = DYNAMIC_DOWNCAST(T, packet.get()))
                found.push_back(typed);
        return found;
    }

protected:
    void ProcessPackets(CObArray* batch) override
    {
        for (INT_PTR i = 0; i < batch->GetSize(); ++i)
            if (!DYNAMIC_DOWNCAST(QuickHeader, batch->GetAt(i)))
                m_received.emplace_back(batch->GetAt(i));
            else
                delete batch->GetAt(i);
        delete batch;
    }

private:
    CSocket m_heartbeat;
    std::vector<std::unique_ptr<CObject>> m_received;
};

class InstrumentLink : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << "the simulator is missing: " << SimulatorPath();
        tracker = &job.AddTracker(true);
        ASSERT_NE(tracker->GetListeningPort(), 0u);
    }

    // A simulator told to connect to the tracker, measuring the targets given.
    void StartSimulator(platform::Process& simulator, std::vector<std::string> targets)
    {
        std::vector<std::string> args = CAppLauncher::SplitArguments(tracker->GetInterfaceCommandLine(false, ""));
        for (const std::string& target : targets) {
            args.push_back("--target");
            args.push_back(target);
        }
        std::string error;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
    }

    // Connected and the first batch, which tells where the simulator listens, has arrived.
    bool WaitUntilLinked()
    {
        return RunUntil([this] {
            return tracker->IsInterfaceConnected() && tracker->GetQuickSock().GetDestinationAddress().IsSet();
        });
    }

    int LogCount(const char* title) const
    {
        int count = 0;
        for (int i = 0; i < tracker->GetLog().GetCount(); ++i)
            count += tracker->GetLog().GetEntry(i).GetTitle().Find(title) >= 0;
        return count;
    }

    Target* FindPoint(const char* group, const char* name)
    {
        TargetRef point;
        if (!job.doc.GetDatabase().FindTarget("", group, name, point))
            return nullptr;
        return job.doc.GetDatabase().GetTarget(point);
    }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    const double timeout = 10.0;
};

} // namespace

TEST_F(InstrumentLink, MeasuresOverTheLinkAndDisconnectsWhenTheProgramDies)
{
    platform::Process simulator;
    StartSimulator(simulator, {"T1,10,20,30", "T2,-5,0,12"});
    ASSERT_TRUE(WaitUntilLinked());
    EXPECT_EQ(LogCount("Interface connected."), 1);
    // The job tree shows the instrument live, and scaled as well when it is.
    EXPECT_EQ(tracker->GetTreeLabel(), tracker->GetIndexLabel() + " (Live)");
    tracker->SetScaleFactor(1.5);
    EXPECT_EQ(tracker->GetTreeLabel(), tracker->GetIndexLabel() + " (Live, Scaled)");
    tracker->SetScaleFactor(1.0);

    EXPECT_EQ(tracker->MeasureHereAndWait("", "Group1", "T1", &timeout), MPResult::kSuccessful);
    Target* t1 = FindPoint("Group1", "T1");
    ASSERT_TRUE(t1);
    EXPECT_EQ(*t1->GetPosition(), Vector(10, 20, 30));
    EXPECT_TRUE(t1->IsMeasured());

    // Measuring there aims at a position; the simulator measures the target nearest to it.
    EXPECT_EQ(tracker->MeasureThereAndWait("", "Group1", "Near T2", Vector(-4, 0, 11), &timeout),
              MPResult::kSuccessful);
    Target* t2 = FindPoint("Group1", "Near T2");
    ASSERT_TRUE(t2);
    EXPECT_EQ(*t2->GetPosition(), Vector(-5, 0, 12));
    ASSERT_EQ(tracker->GetMeasurements().GetSize(), 3u);

    job.doc.ProcessDeferredUpdates();
    simulator.Kill(SIGKILL);
    ASSERT_TRUE(RunUntil([this] { return !tracker->IsInterfaceConnected(); }));
    EXPECT_TRUE(job.doc.IsViewUpdateDeferred()) << "the view shows the instrument disconnected";
    EXPECT_EQ(tracker->GetTreeLabel(), tracker->GetIndexLabel());
    EXPECT_EQ(tracker->GetMeasurements().GetSize(), 3u);
    EXPECT_EQ(*FindPoint("Group1", "T1")->GetPosition(), Vector(10, 20, 30));

    // The listening socket goes on listening: the next program's first connection is a heartbeat again.
    platform::Process second;
    StartSimulator(second, {"T3,1,2,3"});
    ASSERT_TRUE(WaitUntilLinked());
    EXPECT_EQ(LogCount("Interface connected."), 2);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "Group1", "T3", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(*FindPoint("Group1", "T3")->GetPosition(), Vector(1, 2, 3));
    second.Terminate();
}

TEST_F(InstrumentLink, ConnectionsFromAnUnexpectedAddressAreRefused)
{
    tracker->SetExpectedInterfaceAddress("127.0.0.1");
    CSocket stranger;
    ASSERT_TRUE(stranger.Create(0, SOCK_STREAM, 0, "127.0.0.2"));
    ASSERT_TRUE(stranger.Connect("127.0.0.1", tracker->GetListeningPort()));
    ASSERT_TRUE(RunUntil([this] { return LogCount("Refused a connection from 127.0.0.2.") == 1; }));
    EXPECT_FALSE(tracker->IsInterfaceConnected());

    // A local program still connects; a stranger's batch connection is refused as well.
    platform::Process simulator;
    std::vector<std::string> args = {"127.0.0.1:" + std::to_string(tracker->GetListeningPort()), "--target",
                                     "T1,1,1,1"};
    ASSERT_TRUE(simulator.Start(SimulatorPath(), args));
    ASSERT_TRUE(WaitUntilLinked());
    CSocket batch;
    ASSERT_TRUE(batch.Create(0, SOCK_STREAM, 0, "127.0.0.2"));
    ASSERT_TRUE(batch.Connect("127.0.0.1", tracker->GetListeningPort()));
    ASSERT_TRUE(RunUntil([this] { return LogCount("Refused a connection from 127.0.0.2.") == 2; }));
    EXPECT_TRUE(tracker->IsInterfaceConnected());
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    simulator.Terminate();
}

TEST_F(InstrumentLink, GarbageBatchesAreDroppedAndTheLinkGoesOn)
{
    platform::Process simulator;
    StartSimulator(simulator, {"T1,4,5,6"});
    ASSERT_TRUE(WaitUntilLinked());

    CSocket garbage;
    ASSERT_TRUE(garbage.Connect(GetMyIP(), tracker->GetListeningPort()));
    const char bytes[] = "VXQS\x10\x00\x00\x00this is not an archive";
    garbage.Send(bytes, sizeof bytes - 1);
    garbage.Close();
    ASSERT_TRUE(RunUntil([this] { return LogCount("dropped") == 1; }));

    EXPECT_TRUE(tracker->IsInterfaceConnected());
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(*FindPoint("G", "T1")->GetPosition(), Vector(4, 5, 6));
    simulator.Terminate();
}

TEST_F(InstrumentLink, LaunchStartsTheProgramOfTheTypeCodeInTheProgramFolder)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("veltrane_program_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_symlink(SimulatorPath(), folder / "VX Laser Trackers");
    std::ofstream(folder / "xyz_simulator.txt") << "# targets of the launched simulator\nT9 7 8 9\n";
    setenv("VELTRANE_PROGRAM_DIR", folder.c_str(), 1);

    // The wait for the ready report has no limit of its own; a stop ends it should the program not come.
    UINT_PTR guard = platform::EventLoop::Get().SetTimer(nullptr, 0, 20000, [] { StopNow = 1; });
    EXPECT_EQ(tracker->LaunchInterface(true, false, ""), 1);
    platform::EventLoop::Get().KillTimer(nullptr, guard);
    ASSERT_TRUE(tracker->IsInterfaceConnected());
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T9", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(*FindPoint("G", "T9")->GetPosition(), Vector(7, 8, 9));

    job.host.AnswerMessageBox(IDOK, "already connected");
    EXPECT_EQ(tracker->LaunchInterface(true, false, ""), 0);

    // Closing the link ends the program's heartbeat; nothing can be sent any more.
    tracker->CloseInterfaceLink();
    EXPECT_FALSE(tracker->IsInterfaceConnected());
    job.host.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    EXPECT_EQ(tracker->MeasureSinglePointHere("", "G", "T9"), 0);

    unsetenv("VELTRANE_PROGRAM_DIR");
    fs::remove_all(folder);
}

TEST_F(InstrumentLink, RequestsOfTheInterfaceProgramAreAnswered)
{
    Transform placement;
    placement.SetTranslation(1, 0, 0);
    tracker->SetPlacement(placement);
    auto* group = new Container;
    group->SetName("G");
    job.ActiveCollection().GetBlobs().Add(group);
    group->AddTarget(Vector(1, 2, 3), "P", 0.0);

    FakeInterface program;
    ASSERT_TRUE(program.Connect(*tracker));
    ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));

    VXIPRequestPoint known;
    known.m_group = "G";
    known.m_point = "P";
    VXIPRequestPoint unknown;
    unknown.m_group = "G";
    unknown.m_point = "Nowhere";
    VXIPContainerList names;
    VXIPPointGroup points;
    points.m_group = "g";
    VXIPPointGroup missing;
    missing.m_group = "Missing";
    CObArray batch;
    for (VXPacket* packet : std::initializer_list<VXPacket*>{&known, &unknown, &names, &points, &missing})
        batch.Add(packet);
    ASSERT_TRUE(program.SendPackets(batch));
    ASSERT_TRUE(RunUntil([&] {
        return program.Received<VXIPRequestPoint>().size() == 2 && program.Received<VXIPPointGroup>().size() == 2 &&
               program.Received<VXIPContainerList>().size() == 1;
    }));

    // Positions go in the instrument's frame; answers come in the order of the requests.
    std::vector<VXIPRequestPoint*> answers = program.Received<VXIPRequestPoint>();
    EXPECT_EQ(answers[0]->m_notFound, 0);
    EXPECT_EQ(answers[0]->m_position, Vector(0, 2, 3));
    EXPECT_EQ(answers[1]->m_notFound, 1);
    VXIPContainerList* list = program.Received<VXIPContainerList>()[0];
    ASSERT_EQ(list->m_names.GetSize(), 1);
    EXPECT_EQ(list->m_names[0], "G");
    std::vector<VXIPPointGroup*> groups = program.Received<VXIPPointGroup>();
    EXPECT_EQ(groups[0]->m_found, 1);
    EXPECT_EQ(groups[0]->m_group, "G");
    EXPECT_EQ(groups[0]->m_collection, "A");
    ASSERT_EQ(groups[0]->m_points.GetSize(), 1u);
    EXPECT_EQ(groups[0]->m_points.GetAt(0ul)->m_name, "P");
    EXPECT_EQ(groups[0]->m_points.GetAt(0ul)->m_position, Vector(0, 2, 3));
    EXPECT_EQ(groups[1]->m_found, 0);
}

TEST_F(InstrumentLink, SmallSendersReachTheProgramOnlyWhileConnected)
{
    job.doc.m_nUnits = 2; // millimetres
    Transform placement;
    placement.SetTranslation(25.4, 0, 0);
    tracker->SetPlacement(placement);
    auto* group = new Container;
    group->SetName("G");
    job.ActiveCollection().GetBlobs().Add(group);
    group->AddTarget(Vector(50.8, 25.4, 0), "P1", 0.0);
    group->AddTarget(Vector(25.4, 0, -25.4), "P2", 0.0);
    BKWObArray<TargetRef> points;
    for (const char* name : {"P2", "P1"}) {
        TargetRef point;
        ASSERT_TRUE(job.doc.GetDatabase().FindTarget("", "G", name, point));
        points.Add(point);
    }
    points.Add(TargetRef(points.GetAt(0ul)->GetCollectionIndex(), BlobIndex(99), TargetIndex(0))); // skipped

    FakeInterface program;
    ASSERT_TRUE(program.Connect(*tracker));
    VXIPContainerList announce; // the first batch tells the tracker where the program listens
    CObArray first;
    first.Add(&announce);
    ASSERT_TRUE(program.SendPackets(first));
    ASSERT_TRUE(WaitUntilLinked());

    InstQuickSock& link = tracker->GetQuickSock();
    EXPECT_NE(link.SendFlagValue(1), 0);
    EXPECT_NE(link.SendMPResult(8004), 0);
    EXPECT_NE(link.SendWindowState(5), 0);
    EXPECT_NE(tracker->SendMeasGroup(points, "_g", "_t", 2.54, 12 * 25.4), 0);
    ASSERT_TRUE(RunUntil([&] {
        return program.Received<VXIPFlags>().size() == 1 && program.Received<MPResult>().size() == 1 &&
               program.Received<VXIPWindowState>().size() == 1 && program.Received<VXIPMeasGroup>().size() == 1;
    }));
    EXPECT_EQ(program.Received<VXIPFlags>()[0]->m_code, 5);
    EXPECT_EQ(program.Received<VXIPFlags>()[0]->m_value, 1);
    EXPECT_EQ(program.Received<MPResult>()[0]->GetCode(), 8004);
    EXPECT_EQ(program.Received<VXIPWindowState>()[0]->m_state, 5);

    // Lengths in inches, positions in the instrument frame, points in the order given.
    const VXIPMeasGroup& sent = *program.Received<VXIPMeasGroup>()[0];
    EXPECT_EQ(sent.m_groupSuffix, "_g");
    EXPECT_EQ(sent.m_targetSuffix, "_t");
    EXPECT_DOUBLE_EQ(sent.m_tolerance, 0.1);
    EXPECT_DOUBLE_EQ(sent.m_distance, 12.0);
    ASSERT_EQ(sent.m_points.GetSize(), 2u);
    EXPECT_EQ(sent.m_points.GetAt(0ul)->m_group, "G");
    EXPECT_EQ(sent.m_points.GetAt(0ul)->m_target, "P2");
    EXPECT_TRUE(sent.m_points.GetAt(0ul)->m_point.Distance(Vector(0, 0, -1)) < 1e-12);
    EXPECT_TRUE(sent.m_points.GetAt(1ul)->m_point.Distance(Vector(1, 1, 0)) < 1e-12);

    tracker->CloseInterfaceLink();
    EXPECT_EQ(tracker->SendMeasGroup(points, "", "", 0, 0), 0); // quietly
    job.host.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    EXPECT_EQ(link.SendFlagValue(0), 0);
}

TEST(InstrumentInterface, CommandLinesAndProgramFiles)
{
    InstrumentTestJob job;
    XYZDevice& tracker = job.AddTracker(true);
    CString start;
    start.Format("%s:%u", GetMyIP(), tracker.GetListeningPort());
    struct Case {
        bool initialise;
        const char* address;
        CString expected;
    } cases[] = {
        {false, "", start},
        {true, "", start + " /Init"},
        {true, " 10.0.0.5  ", start + " /Init /IP:10.0.0.5"},
        {false, "10.0.0", start},
        {false, "10.0.0.5 /Other", start}, // no second argument can ride along
        {false, "host.example", start},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tracker.GetInterfaceCommandLine(c.initialise, c.address), c.expected) << c.address;

    EXPECT_EQ(Instrument::InterfaceProgramOf(87), "Surveylink.exe");
    EXPECT_EQ(Instrument::InterfaceProgramOf(42), "VX Laser Trackers.exe");
    EXPECT_EQ(Instrument::InterfaceProgramOf(104), "VX Arms.exe");
    EXPECT_EQ(Instrument::InterfaceProgramOf(2), "VX Photogrammetry.exe");
    EXPECT_EQ(Instrument::InterfaceProgramOf(1), "");
    EXPECT_EQ(Instrument::InterfaceProgramOf(64), "");

    tracker.SetTypeCode(64);
    job.host.AnswerMessageBox(IDOK, "not capable of being run directly");
    EXPECT_EQ(tracker.LaunchInterface(true, false, ""), 0);
}
