// The instrument link end to end on loopback, with the interface program simulator as the peer.
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/devices/xyz/XyzShot.h"
#include "instruments/dialogs/DBatchMeasure.h"
#include "instruments/dialogs/DLocateInstMeasNominals.h"
#include "instruments/dialogs/DServoView.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "instruments/tests/MinimalInterfaceProgram.h"
#include "kernel/IwBrep.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/StopNow.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPContainerList.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPGeomCircle.h"
#include "olmarek/packets/VXIPGeomFrame.h"
#include "olmarek/packets/VXIPGeomPlane.h"
#include "olmarek/packets/VXIPGeomSphere.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "olmarek/packets/VXIPInspectObject.h"
#include "olmarek/packets/VXIPInstReportItem.h"
#include "olmarek/packets/VXIPJumpVXInstrument.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "olmarek/packets/VXIPMeasureSinglePointHere.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPPointGroup.h"
#include "olmarek/packets/VXIPRemoveMeasurement.h"
#include "olmarek/packets/VXIPRequestContainerLock.h"
#include "olmarek/packets/VXIPRequestObject.h"
#include "olmarek/packets/VXIPRequestPoint.h"
#include "olmarek/packets/VXIPScanPerimeter.h"
#include "olmarek/packets/VXIPServoView.h"
#include "olmarek/packets/VXIPSetInstTransform.h"
#include "olmarek/packets/VXIPSignOn.h"
#include "olmarek/packets/VXIPUserName.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "platform/doc/CView.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"
#include "platform/process/Process.h"
#include "platform/ui/UserActions.h"

#include "platform/ui/MessageBoxTypes.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace
{

// An interface program inside the test: a heartbeat, a listener of its own, batches both ways.
using FakeInterface = InterfaceProgram;

// A new packet with one text field set.
template <class T> VXPacket* named(CString T::*field, const char* text)
{
    // The caller owns the new packet. The member pointer picks the text field, so a row of the
    // handler table can build a packet in one expression; the table's loop holds the result in a
    // unique_ptr.
    auto* packet = new T;
    packet->*field = text;
    return packet;
}

// A view that keeps the selection modes the job asks its views to begin.
class SelectionStartsView : public CView
{
public:
    // The hint object is cast without a check, so a BeginSelection hint must come with a
    // SelectionStart. Other hints are ignored. The mode is copied, so the list does not depend on
    // how long the hint object lives.
    void OnUpdate(CView*, LPARAM hint, CObject* hintObject) override
    {
        if (hint == ViewHint::BeginSelection)
            modes.push_back(static_cast<ViewHint::SelectionStart*>(hintObject)->m_mode);
    }
    // Modes in the order they were asked for, repeats included. The inspection test relies on this
    // to see the same mode twice, once for the first request and once for the renewed one.
    std::vector<SelectionMode> modes;
};

// A fresh job with one listening tracker for each test. The peer is either the simulator in a
// process of its own or an InterfaceProgram inside the test. Tracker and test share one event
// loop, so after something is sent the test has to run the loop, with RunUntil or a measuring call
// that waits, before it looks at the result.
class InstrumentLink : public testing::Test
{
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can use the tracker
    // and its port without checking them again. The simulator is required even by tests that use
    // the in-process program.
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << "the simulator is missing: " << SimulatorPath();
        tracker = &job.AddTracker(true);
        ASSERT_NE(tracker->GetListeningPort(), 0u);
    }

    // Connects the program, whose first batch tells the instrument where it listens.
    void Link(FakeInterface& program)
    {
        // An ASSERT in this helper leaves the helper and not the test that called it. A test that
        // must stop on a failed link wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(program.Connect(*tracker));
        ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));
        // The empty container list serves as a question: the tracker answers it with a list of its
        // own, and the arrival of that answer shows that the link carries batches both ways. A
        // test that counts container lists after Link has to reckon with this first one.
        VXIPContainerList names;
        CObArray first;
        // The array holds plain pointers, so a packet on the stack can be sent as long as it
        // outlives the call.
        first.Add(&names);
        ASSERT_TRUE(program.SendPackets(first));
        ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPContainerList>().size() == 1; }));
    }

    // A simulator told to connect to the tracker, measuring the targets given.
    void StartSimulator(platform::Process& simulator, std::vector<std::string> targets)
    {
        // The arguments come from the instrument's own command line, so the simulator is told
        // where to connect just as a launched program would be. Each target is added as a pair,
        // for example "--target" and "T1,10,20,30": the name, then the position.
        std::vector<std::string> args = CAppLauncher::SplitArguments(tracker->GetInterfaceCommandLine(false, ""));
        for (const std::string& target : targets) {
            args.push_back("--target");
            args.push_back(target);
        }
        std::string error;
        // Set before the process starts, so its first connection cannot arrive ahead of the
        // expectation. The callback refers to the caller's process object and asks it afresh
        // whether it runs.
        tracker->ExpectInterface([&simulator] { return simulator.IsRunning(); });
        ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
    }

    // Connected and the first batch, which tells where the simulator listens, has arrived.
    bool WaitUntilLinked()
    {
        // Two stages have to be reached. The heartbeat connection alone sets IsInterfaceConnected,
        // but the tracker has no address to send requests to until the first batch has been read.
        return RunUntil([this] {
            return tracker->IsInterfaceConnected() && tracker->GetQuickSock().GetDestinationAddress().IsSet();
        });
    }

    // Counts the entries whose title contains the text anywhere, so a fragment such as "dropped"
    // is enough. An entry that holds the text twice still counts once.
    int LogCount(const char* title) const
    {
        int count = 0;
        for (int i = 0; i < tracker->GetLog().GetCount(); ++i)
            count += tracker->GetLog().GetEntry(i).GetTitle().Find(title) >= 0;
        return count;
    }

    // A batch measuring the point named at (9, 9, 9).
    static std::vector<BYTE> MeasurementBatch(const char* point)
    {
        // The packet is encoded before this function returns, so the bytes do not depend on the
        // local objects and can be sent later or more than once.
        VXIPMeasurement measurement;
        measurement.m_group = "G";
        measurement.m_target = point;
        auto* data = new VXIPMeasDataXYZ;
        data->m_point = Vector(9, 9, 9);
        measurement.m_data.Add(data);
        CObArray packets;
        packets.Add(&measurement);
        // The tests that send this frame look at whether its point reached the job and not for a
        // reply at the address given here.
        QuickHeader header(SockAddress("127.0.0.1", 1));
        return olmarek::net::EncodeBatch(&header, packets);
    }

    // Sends a frame on a connection of its own to the tracker, from loopback or the address given.
    void SendRawBatch(const std::vector<BYTE>& frame, const char* from = nullptr)
    {
        // Port 0 lets the system choose the local port. The local address decides what the tracker
        // sees as the sender, which is how a test poses as another host.
        CSocket socket;
        ASSERT_TRUE(socket.Create(0, SOCK_STREAM, 0, from));
        ASSERT_TRUE(socket.Connect("127.0.0.1", tracker->GetListeningPort()));
        // The frame is small enough to be expected to go out in one send; a partial send fails the
        // test here instead of showing up later as a missing point. Closing straight afterwards is
        // fine, as TCP still delivers what was queued.
        EXPECT_EQ(socket.Send(frame.data(), int(frame.size())), int(frame.size()));
        socket.Close();
    }

    // The object of the kind and name in the named collection.
    Blob* FindObject(const char* collection, const char* name, const CRuntimeClass* kind)
    {
        // Gives null while the collection or the object is missing, which lets a test poll for an
        // object whose collection is created only when the packet arrives. The collection is
        // looked up first, because the second lookup uses the reference that the first one fills
        // in.
        CollectionArray& database = job.doc.GetDatabase();
        CollectionRef found;
        BlobIndex index;
        if (!database.FindCollection(collection, found) ||
            !database.GetCollection(found)->GetBlobs().FindByName(name, index, kind))
            return nullptr;
        return database.GetCollection(found)->GetBlobs().GetAt(index);
    }

    // Null when there is no such point. The job owns the target, and taking back its measurement
    // can remove it, so look it up again after the loop has run instead of keeping the pointer.
    Target* FindPoint(const char* group, const char* name)
    {
        TargetRef point;
        if (!job.doc.GetDatabase().FindTarget("", group, name, point))
            return nullptr;
        return job.doc.GetDatabase().GetTarget(point);
    }

    // The job owns the tracker; the pointer below it only refers to it and stays valid as long as
    // the instrument is in the job's database.
    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    // The limit of a waiting measurement, in seconds. It is passed by address, so it is a member
    // that outlives the nested waits too.
    const double timeout = 10.0;
};

} // namespace

TEST_F(InstrumentLink, MeasuresOverTheLinkAndDisconnectsWhenTheProgramDies)
{
    platform::Process simulator;
    StartSimulator(simulator, {"T1,10,20,30", "T2,-5,0,12"});
    ASSERT_TRUE(WaitUntilLinked());
    // One entry for the heartbeat. The batches travel on connections of their own and must not be
    // logged as new interfaces.
    EXPECT_EQ(LogCount("Interface connected."), 1);
    // The job tree shows the instrument live, and scaled as well when it is.
    EXPECT_EQ(tracker->GetTreeLabel(), tracker->GetIndexLabel() + " (Live)");
    tracker->SetScaleFactor(1.5);
    EXPECT_EQ(tracker->GetTreeLabel(), tracker->GetIndexLabel() + " (Live, Scaled)");
    // Back to 1 before anything is measured, so the positions below are compared unscaled and the
    // label after the disconnect is the plain one.
    tracker->SetScaleFactor(1.0);

    // The call runs the event loop until the result has come in or the limit has passed, so the
    // point can be looked up as soon as it returns.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "Group1", "T1", &timeout), MPResult::kSuccessful);
    Target* t1 = FindPoint("Group1", "T1");
    ASSERT_TRUE(t1);
    EXPECT_EQ(*t1->GetPosition(), Vector(10, 20, 30));
    EXPECT_TRUE(t1->IsMeasured());

    // Measuring there aims at a position; the simulator measures the target nearest to it.
    EXPECT_EQ(tracker->MeasureThereAndWait("", "Group1", "Near T2", Vector(-4, 0, 11), &timeout),
              MPResult::kSuccessful);
    // The point keeps the name asked for but has the position of the target hit: the aim (-4, 0,
    // 11) is about 1.4 from T2 at (-5, 0, 12) and about 31 from T1.
    Target* t2 = FindPoint("Group1", "Near T2");
    ASSERT_TRUE(t2);
    EXPECT_EQ(*t2->GetPosition(), Vector(-5, 0, 12));
    // The baseline for the check after the kill: losing the program must leave these three records
    // in place.
    ASSERT_EQ(tracker->GetMeasurements().GetSize(), 3u);

    // Carries out the view updates still pending from the measurements, so the deferred update
    // found after the kill can only come from the disconnect.
    job.doc.ProcessDeferredUpdates();
    // SIGKILL cannot be caught, so the program has no chance to sign off. The tracker has to
    // notice the loss from the connection that the system closes.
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
    // The count goes from 1 to 2: the second program's first connection was taken as a heartbeat
    // and not as a batch left over from the first.
    EXPECT_EQ(LogCount("Interface connected."), 2);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "Group1", "T3", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(*FindPoint("Group1", "T3")->GetPosition(), Vector(1, 2, 3));
    second.Terminate();
}

// A jump hands the device's program over to the new station, which starts no program of its own. Had
// it started one, that program would hold the station's link: the device's program, told to move over,
// leaves its station and finds no link, and the new station's requests go to the other program.
TEST_F(InstrumentLink, AJumpedStationWithAProgramOfItsOwnShutsOutTheDevicesProgram)
{
    platform::Process device;
    StartSimulator(device, {"T1,10,20,30"});
    ASSERT_TRUE(WaitUntilLinked());

    AddInstrumentOptions options;
    // The new station gets the type, model and placement of the one the device is on, as it stands
    // for the same device moved on to a new instrument entry.
    options.m_typeCode = tracker->GetTypeCode();
    options.m_modelCode = tracker->GetModelCode();
    InstrumentRef added;
    ASSERT_TRUE(job.doc.AddInstrument(options, added, &job.ActiveCollection(), &tracker->GetPlacement(), false));
    Instrument& station = *job.doc.GetDatabase().GetInstrument(added);
    FakeInterface own; // the program the station would have started
    // The order matters: the station's own program has to hold the link before the jump is sent,
    // or the device's program would find the station free.
    ASSERT_TRUE(LinkProgram(own, station));

    // The jump goes out on the old station's link and carries the new station's listening address
    // and port, which is where the device's program will try to connect.
    VXIPJumpVXInstrument jump;
    jump.m_address = station.GetListeningHost();
    jump.m_port = LONG(station.GetListeningPort());
    ASSERT_TRUE(tracker->GetQuickSock().SendPacket(jump));
    // The old station loses its heartbeat because the device's program obeys the jump and leaves,
    // whether or not the new station takes it.
    ASSERT_TRUE(RunUntil([&] { return !tracker->IsInterfaceConnected(); }));
    // This request does not wait for a result. It names a target the device's program knows, T1 at
    // (10, 20, 30), yet it has to turn up at the station's own program, where it arrives as a
    // VXIPMeasurement.
    ASSERT_TRUE(station.RequestMeasurement("", "G", "T1", Vector(10, 20, 30), false));
    EXPECT_TRUE(RunUntil([&] { return own.Received<VXIPMeasurement>().size() == 1; }));
    EXPECT_TRUE(station.IsInterfaceConnected());
    device.Terminate();
}

TEST_F(InstrumentLink, ConnectionsFromAnUnexpectedAddressAreRefused)
{
    // From here on the sender's address decides who may connect, for heartbeats as well as for
    // batches.
    tracker->SetExpectedInterfaceAddress("127.0.0.1");
    CSocket stranger;
    ASSERT_TRUE(stranger.Create(0, SOCK_STREAM, 0, "127.0.0.2"));
    // The connect succeeds even for a refused sender, because the system completes the handshake
    // before the tracker accepts the connection and sees the address. The refusal shows in the
    // log.
    ASSERT_TRUE(stranger.Connect("127.0.0.1", tracker->GetListeningPort()));
    ASSERT_TRUE(RunUntil([this] { return LogCount("Refused a connection from 127.0.0.2.") == 1; }));
    EXPECT_FALSE(tracker->IsInterfaceConnected());

    // A local program still connects; a stranger's batch is not read.
    platform::Process simulator;
    // The same form that GetInterfaceCommandLine gives when it has no address to pass on: host and
    // port first, without a switch.
    std::vector<std::string> args = {"127.0.0.1:" + std::to_string(tracker->GetListeningPort()), "--target",
                                     "T1,1,1,1"};
    tracker->ExpectInterface([&simulator] { return simulator.IsRunning(); });
    ASSERT_TRUE(simulator.Start(SimulatorPath(), args));
    ASSERT_TRUE(WaitUntilLinked());
    // The batch itself is well formed, and the same kind of frame is stored in the test of the
    // program started by hand. The sender's address is what keeps this one out.
    SendRawBatch(MeasurementBatch("Stranger"), "127.0.0.2");
    EXPECT_TRUE(tracker->IsInterfaceConnected());
    // The measurement also gives the loop time to deal with the stranger's connection. Looking for
    // the missing point straight after the send would prove nothing.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    EXPECT_FALSE(FindPoint("G", "Stranger"));
    simulator.Terminate();
}

TEST_F(InstrumentLink, GarbageBatchesAreDroppedAndTheLinkGoesOn)
{
    platform::Process simulator;
    StartSimulator(simulator, {"T1,4,5,6"});
    ASSERT_TRUE(WaitUntilLinked());

    CSocket garbage;
    ASSERT_TRUE(garbage.Connect("127.0.0.1", tracker->GetListeningPort()));
    // The mark and a little-endian length of 16 come first, so the tracker finds enough bytes for
    // a body and has to reject the content. The length holds zero bytes, so the size must come
    // from sizeof, less the closing zero; strlen would stop after five bytes.
    const char bytes[] = "VXQS\x10\x00\x00\x00this is not an archive";
    garbage.Send(bytes, sizeof bytes - 1);
    garbage.Close();
    // The wait ends when the tracker has dealt with the bad batch, so the measurement below is
    // known to run after it and not ahead of it.
    ASSERT_TRUE(RunUntil([this] { return LogCount("dropped") == 1; }));

    EXPECT_TRUE(tracker->IsInterfaceConnected());
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(*FindPoint("G", "T1")->GetPosition(), Vector(4, 5, 6));
    simulator.Terminate();
}

TEST_F(InstrumentLink, LaunchStartsTheProgramOfTheTypeCodeInTheProgramFolder)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's folder;
    // remove_all clears what an earlier run with the same id may have left.
    fs::path folder = fs::temp_directory_path() / ("veltrane_program_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The link has the name of the laser tracker program without the ".exe" that
    // InterfaceProgramOf reports, and the launch has to find it under that name.
    fs::create_symlink(SimulatorPath(), folder / "VX Laser Trackers");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the launch can read it. Here blanks separate the name and the numbers, where the
    // command line has commas.
    std::ofstream(folder / "xyz_simulator.txt") << "# targets of the launched simulator\nT9 7 8 9\n";
    // The variable holds for the whole process and replaces an earlier value. It is unset at the
    // end, or a later test would look for programs in a folder that is gone.
    setenv("VELTRANE_PROGRAM_DIR", folder.c_str(), 1);

    // The wait for the ready report has no limit of its own; a stop ends it should the program not come.
    UINT_PTR guard = platform::EventLoop::Get().SetTimer(nullptr, 0, 20000, [] { StopNow = 1; });
    EXPECT_EQ(tracker->LaunchInterface(true, false, ""), 1);
    // The timer has to go once the launch is over, or it would set StopNow after 20 seconds and
    // could cut short the wait of something else.
    platform::EventLoop::Get().KillTimer(nullptr, guard);
    ASSERT_TRUE(tracker->IsInterfaceConnected());
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T9", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(*FindPoint("G", "T9")->GetPosition(), Vector(7, 8, 9));

    // The answer is prepared before the call that opens the box, since the box is modal and the
    // call does not return until it is closed.
    job.host.AnswerMessageBox(IDOK, "already connected");
    EXPECT_EQ(tracker->LaunchInterface(true, false, ""), 0);

    // Closing the link ends the program's heartbeat; nothing can be sent any more.
    tracker->CloseInterfaceLink();
    // Closing from the tracker's side takes effect at once; no run of the loop is needed before
    // the state is read.
    EXPECT_FALSE(tracker->IsInterfaceConnected());
    job.host.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    EXPECT_EQ(tracker->MeasureSinglePointHere("", "G", "T9"), 0);

    unsetenv("VELTRANE_PROGRAM_DIR");
    // remove_all deletes the symbolic link and does not follow it, so the simulator itself stays
    // where it is.
    fs::remove_all(folder);
}

TEST_F(InstrumentLink, RequestsOfTheInterfaceProgramAreAnswered)
{
    // One unit along X and no turn, so the point at (1, 2, 3) in the job has to reach the program
    // as (0, 2, 3).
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

    // Five requests in one batch: a point that exists and one that does not, the list of groups,
    // and a group that exists and one that does not. The failed lookups must be answered as well
    // and must not stop the requests after them.
    VXIPRequestPoint known;
    known.m_group = "G";
    known.m_point = "P";
    VXIPRequestPoint unknown;
    unknown.m_group = "G";
    unknown.m_point = "Nowhere";
    VXIPContainerList names;
    VXIPPointGroup points;
    // Asked for in lower case while the job has "G". The lookup ignores case, and the answer gives
    // the job's spelling.
    points.m_group = "g";
    VXIPPointGroup missing;
    missing.m_group = "Missing";
    CObArray batch;
    // The element type is spelled out because the pointers have different types, from which the
    // list could not deduce a common one.
    for (VXPacket* packet : std::initializer_list<VXPacket*>{&known, &unknown, &names, &points, &missing})
        batch.Add(packet);
    ASSERT_TRUE(program.SendPackets(batch));
    // The answers may come in more than one batch, so the wait is for the complete set and not for
    // the first arrival.
    ASSERT_TRUE(RunUntil([&] {
        return program.Received<VXIPRequestPoint>().size() == 2 && program.Received<VXIPPointGroup>().size() == 2 &&
               program.Received<VXIPContainerList>().size() == 1;
    }));

    // Positions go in the instrument's frame; answers come in the order of the requests.
    std::vector<VXIPRequestPoint*> answers = program.Received<VXIPRequestPoint>();
    // The two lookups report in opposite senses: a point request sets m_notFound to 1 when it
    // fails, while a point group sets m_found to 1 when it succeeds.
    EXPECT_EQ(answers[0]->m_notFound, 0);
    EXPECT_EQ(answers[0]->m_position, Vector(0, 2, 3));
    EXPECT_EQ(answers[1]->m_notFound, 1);
    // Received gives pointers to packets that the program keeps, so a packet stays usable after
    // the list it was taken from is gone.
    VXIPContainerList* list = program.Received<VXIPContainerList>()[0];
    ASSERT_EQ(list->m_names.GetSize(), 1);
    EXPECT_EQ(list->m_names[0], "G");
    std::vector<VXIPPointGroup*> groups = program.Received<VXIPPointGroup>();
    EXPECT_EQ(groups[0]->m_found, 1);
    EXPECT_EQ(groups[0]->m_group, "G");
    // The request named no collection; the answer fills in the one in which the group was found.
    EXPECT_EQ(groups[0]->m_collection, "A");
    ASSERT_EQ(groups[0]->m_points.GetSize(), 1u);
    EXPECT_EQ(groups[0]->m_points.GetAt(0ul)->m_name, "P");
    EXPECT_EQ(groups[0]->m_points.GetAt(0ul)->m_position, Vector(0, 2, 3));
    EXPECT_EQ(groups[1]->m_found, 0);
}

TEST_F(InstrumentLink, TheLocateListNamesThePointMeasuredNext)
{
    auto* nominals = new Container;
    nominals->SetName("Nominal");
    job.ActiveCollection().GetBlobs().Add(nominals);
    // The three nominals share one position, as this test is about the names and the order in
    // which they are sent.
    for (const char* name : {"P1", "P2", "P3"})
        nominals->AddTarget(Vector(0, 0, 0), name, 0.0);
    FakeInterface program;
    // Linked before the dialog opens, because the first two names go out during the opening and
    // would have nowhere to go.
    Link(program);
    ASSERT_TRUE(job.doc.OpenLocateByNominals(tracker->GetRef(), nominals->GetRef(), "Measured", 0.0, -1, 0, nullptr));
    // Lets the messages posted by the opening run, so the dialog has started before rows are
    // clicked.
    platform::EventLoop::Get().PumpWaiting();
    DLocateInstMeasNominals* dialog = tracker->GetLocateDialog();
    ASSERT_TRUE(dialog);
    // Row 0 when the list is filled and again when the dialog starts, then each row the operator clicks.
    auto& list = *static_cast<CListCtrl*>(dialog->GetDlgItem(IDC_LOCATE_POINTS));
    // Rows count from 0, so these clicks name P3 and then P2. With the two announcements of row 0
    // from the opening, the program receives four packets: P1, P1, P3, P2.
    list.ClickByOperator(2);
    list.ClickByOperator(1);
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPGroupTarget>().size() == 4; }));
    std::vector<std::string> named;
    // The group sent is the one the measurements go into, "Measured", and not the nominal group
    // that the names are taken from.
    for (const VXIPGroupTarget* sent : program.Received<VXIPGroupTarget>()) {
        EXPECT_EQ(sent->m_collection, job.ActiveCollection().GetName());
        EXPECT_EQ(sent->m_group, "Measured");
        named.push_back(sent->m_target.GetString());
    }
    EXPECT_EQ(named, (std::vector<std::string>{"P1", "P1", "P3", "P2"}));
    dialog->DestroyWindow();
}

TEST_F(InstrumentLink, SmallSendersReachTheProgramOnlyWhileConnected)
{
    // With the job in millimetres and the program in inches, a missing conversion shows as a
    // factor of 25.4. The placement is one inch along X, which keeps the expected numbers whole.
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
    // P2 is added before P1, against their order in the group, so the check below can tell the
    // order given from the order stored.
    for (const char* name : {"P2", "P1"}) {
        TargetRef point;
        ASSERT_TRUE(job.doc.GetDatabase().FindTarget("", "G", name, point));
        points.Add(point);
    }
    // The collection is real but the job has no object with index 99. Of the three references two
    // reach the program, and the bad one does not make the send fail.
    points.Add(TargetRef(points.GetAt(0ul)->GetCollectionIndex(), BlobIndex(99), TargetIndex(0))); // skipped

    FakeInterface program;
    ASSERT_TRUE(program.Connect(*tracker));
    ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));
    VXIPContainerList announce; // the first batch tells the tracker where the program listens
    CObArray first;
    first.Add(&announce);
    ASSERT_TRUE(program.SendPackets(first));
    ASSERT_TRUE(WaitUntilLinked());

    InstQuickSock& link = tracker->GetQuickSock();
    // A sender returns non-zero when its packet went out and 0 when it did not, as the calls after
    // the closing of the link show.
    EXPECT_NE(link.SendFlagValue(1), 0);
    EXPECT_NE(link.SendMPResult(8004), 0);
    EXPECT_NE(link.SendWindowState(5), 0);
    // The lengths are handed over in millimetres: 2.54 arrives as 0.1 inch and 12 * 25.4 = 304.8
    // as 12 inches.
    EXPECT_NE(tracker->SendMeasGroup(points, "_g", "_t", 2.54, 12 * 25.4), 0);
    ASSERT_TRUE(RunUntil([&] {
        return program.Received<VXIPFlags>().size() == 1 && program.Received<MPResult>().size() == 1 &&
               program.Received<VXIPWindowState>().size() == 1 && program.Received<VXIPMeasGroup>().size() == 1;
    }));
    // SendFlagValue takes the value alone and adds code 5 itself, the code under which the program
    // can also ask for this state.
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
    // P2 at (25.4, 0, -25.4) less the placement is (0, 0, -25.4), or (0, 0, -1) in inches. P1 at
    // (50.8, 25.4, 0) becomes (25.4, 25.4, 0), or (1, 1, 0).
    EXPECT_TRUE(sent.m_points.GetAt(0ul)->m_point.Distance(Vector(0, 0, -1)) < 1e-12);
    EXPECT_TRUE(sent.m_points.GetAt(1ul)->m_point.Distance(Vector(1, 1, 0)) < 1e-12);

    // "Measure Batch of Points": the picked instrument gets the picked points with the dialog's values.
    SelectionWrapper& selection = *job.doc.m_pSelection;
    // The command finds the instrument in slot 0 and the points in a pick list of their own. That
    // list is emptied first, so earlier picks cannot join the batch.
    selection.SetSelectedRefAt(0, tracker->GetRef());
    selection.pointPicks.DeleteAll();
    selection.pointPicks.Add(*points.GetAt(0ul));
    selection.pointPicks.Add(*points.GetAt(1ul));
    // The dialog holds its lengths in job units, so its starting values of half an inch and 12
    // inches read 12.7 and 304.8 here. The batch checked below has them back in inches.
    job.host.AnswerModal<DBatchMeasure>([](DBatchMeasure& dialog) {
        EXPECT_EQ(dialog.m_header, "2 Points Selected for Batch");
        EXPECT_EQ(dialog.m_groupSuffix, "_actual");
        EXPECT_EQ(dialog.m_targetSuffix, "");
        EXPECT_DOUBLE_EQ(dialog.m_driveTolerance, 0.5 * 25.4);
        EXPECT_DOUBLE_EQ(dialog.m_rampStartZone, 12 * 25.4);
        platform::UserActions::Click(dialog, IDOK);
    });
    job.doc.MeasureBatchOfPoints();
    // The expectations on the dialog sit inside the answer. Had the dialog not opened, they would
    // not have run and nothing would have failed, so this checks that the answer was used.
    job.host.VerifyAllAnswersUsed();
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPMeasGroup>().size() == 2; }));
    const VXIPMeasGroup& batch = *program.Received<VXIPMeasGroup>()[1];
    EXPECT_EQ(batch.m_groupSuffix, "_actual");
    EXPECT_DOUBLE_EQ(batch.m_tolerance, 0.5);
    EXPECT_DOUBLE_EQ(batch.m_distance, 12.0);
    ASSERT_EQ(batch.m_points.GetSize(), 2u);
    EXPECT_EQ(batch.m_points.GetAt(1ul)->m_target, "P1");

    tracker->CloseInterfaceLink();
    // No answer is prepared at this point, so a message box from this call would be unexpected.
    // SendFlagValue, on the same closed link, does show one.
    EXPECT_EQ(tracker->SendMeasGroup(points, "", "", 0, 0), 0); // quietly
    job.host.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    EXPECT_EQ(link.SendFlagValue(0), 0);
}

// A program that the operator started by hand ("You will need to run it from the Start bar"), with
// nothing started for the instrument: its first connection is the heartbeat, and once it has closed
// the next connection is the heartbeat again.
TEST_F(InstrumentLink, AProgramStartedByHandIsTakenAsTheInterface)
{
    // Held in an optional so that reset() below destroys the socket, and with it closes the
    // heartbeat, at a chosen moment in the middle of the test.
    std::optional<CSocket> byHand(std::in_place);
    ASSERT_TRUE(byHand->Connect("127.0.0.1", tracker->GetListeningPort()));
    ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));
    EXPECT_EQ(LogCount("Interface connected."), 1);
    // With the heartbeat in place, a further connection is read as a batch and not taken as
    // another interface.
    SendRawBatch(MeasurementBatch("Real"));
    ASSERT_TRUE(RunUntil([this] { return FindPoint("G", "Real") != nullptr; }));

    byHand.reset();
    // The loss has to be noticed before the next connection is made; otherwise the state would
    // still be that of the first heartbeat and the last wait would pass at once.
    ASSERT_TRUE(RunUntil([this] { return !tracker->IsInterfaceConnected(); }));
    CSocket again;
    ASSERT_TRUE(again.Connect("127.0.0.1", tracker->GetListeningPort()));
    ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));
    EXPECT_EQ(LogCount("Interface connected."), 2);
}

TEST_F(InstrumentLink, AnswersAreTakenByCodeAndAnIdPicksAmongOpenRequestsOfOneCode)
{
    ASSERT_TRUE(tracker->SetResponseTimeout(5.0));
    FakeInterface program;
    ASSERT_TRUE(LinkProgram(program, *tracker));

    // An answer of the right code under an id of its own ends the one request that waits.
    std::vector<MPResult> announcements;
    program.onPacket = [&](FakeInterface& fake, CObject& packet) {
        auto* announcement = DYNAMIC_DOWNCAST(MPResult, &packet);
        // The program receives the measuring request as well as its announcement. The announcement
        // is the MPResult with code 8002, and its id names the waiting request; the rest is left
        // unanswered.
        if (!announcement || announcement->GetCode() != 8002)
            return;
        announcements.push_back(*announcement);
        MPResult answer(8002, MPResult::kSuccessful);
        // An id that differs from the one announced, so the code is all that can match the answer
        // to the waiting request.
        answer.SetRequestId(announcement->GetRequestId() + 77);
        fake.SendPacket(answer);
    };
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P1", &timeout), MPResult::kSuccessful);

    // Two requests of one code open at once, the second started inside the wait of the first: an answer
    // with the second's id is the second's; one without an id goes to the oldest.
    program.onPacket = [&](FakeInterface& fake, CObject& packet) {
        auto* announcement = DYNAMIC_DOWNCAST(MPResult, &packet);
        if (!announcement || announcement->GetCode() != 8002)
            return;
        announcements.push_back(*announcement);
        // The list already holds the announcement of P1, so the third entry means that both P2 and
        // P3 are waiting. Nothing is answered until then, which keeps the two requests open
        // together.
        if (announcements.size() < 3)
            return;
        // This runs on the third announcement, that of the inner request for P3. The two answers
        // have different results, so the return values show which wait each one ended.
        MPResult second(8002, MPResult::kPartialSuccess);
        second.SetRequestId(announcement->GetRequestId());
        fake.SendPacket(second);
        MPResult first(8002, MPResult::kSuccessful);
        fake.SendPacket(first);
    };
    LONG inner = 0;
    platform::EventLoop& loop = platform::EventLoop::Get();
    UINT_PTR timer = 0;
    // The timer fires inside the loop of the outer wait, which is how the second request starts
    // while the first is open. It is killed first, as it would otherwise fire again during the
    // inner wait and start more requests.
    timer = loop.SetTimer(nullptr, 0, 50, [&] {
        loop.KillTimer(nullptr, timer);
        inner = tracker->MeasureHereAndWait("", "G", "P3", &timeout);
    });
    // The inner wait sits on top of this one on the call stack, so this call can return only after
    // the inner one has, and the value of inner is set by then.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P2", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(inner, MPResult::kPartialSuccess);
    ASSERT_EQ(announcements.size(), 3u);
    EXPECT_NE(announcements[1].GetRequestId(), announcements[2].GetRequestId());
}

TEST_F(InstrumentLink, BatchesInProgressAreBoundedInNumber)
{
    FakeInterface program;
    ASSERT_TRUE(program.Connect(*tracker));
    ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));

    // Connections that announce a batch just under the cap of one and then send slowly: past the
    // count allowed, the next is refused at once.
    std::vector<std::unique_ptr<CSocket>> slow;
    // The mark, then the length with its lowest byte first: 0x03FFFFF0, which is 64 MB less 16
    // bytes.
    const BYTE prefix[8] = {'V', 'X', 'Q', 'S', 0xF0, 0xFF, 0xFF, 0x03};
    // The bound is inclusive, so one connection more than the number allowed is opened.
    for (std::size_t i = 0; i <= QuickSock::kMaxConnectionsInProgress; ++i) {
        slow.push_back(std::make_unique<CSocket>());
        ASSERT_TRUE(slow.back()->Connect("127.0.0.1", tracker->GetListeningPort()));
        // Only the eight bytes of the prefix are sent. The announced body does not follow, so the
        // batch stays in progress for as long as the vector keeps the socket open.
        slow.back()->Send(prefix, sizeof prefix);
    }
    ASSERT_TRUE(RunUntil([this] { return LogCount("Too many packet batches") == 1; }));
}

TEST_F(InstrumentLink, BatchesInProgressAreBoundedInMemory)
{
    FakeInterface program;
    ASSERT_TRUE(program.Connect(*tracker));
    ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));

    // Two senders of 60 MB each, the first holding its batch open while the second sends: together past
    // the memory allowed, so the second is dropped.
    const std::size_t size = 60u << 20;
    std::vector<BYTE> frame(size);
    for (std::size_t i = 0; i < 4; ++i)
        frame[i] = BYTE("VXQS"[i]);
    // The length counts the body without the prefix, and the loop below writes it with the lowest
    // byte first, as the tracker reads it.
    DWORD length = DWORD(size - olmarek::net::kBatchPrefixBytes);
    for (int i = 0; i < 4; ++i)
        frame[4 + std::size_t(i)] = BYTE(length >> (8 * i));
    // Atomic, because the first sender sets it while the second polls it without holding the lock.
    std::atomic<bool> firstSent = false;
    // At the end the senders' sockets are shut down, so that a send the program no longer reads
    // cannot block the join; no sender opens a socket after that.
    std::mutex senders;
    // The lock guards both this flag and the list of sockets, which the two senders and the test
    // thread share.
    bool release = false;
    std::vector<int> sockets;
    // The port is read here, on the test's thread, and captured by value, so the senders do not
    // touch the tracker while the loop works on it.
    auto send = [&, port = tracker->GetListeningPort()](std::size_t bytes, bool first) {
        int fd;
        {
            // The flag is checked and the socket is entered under one lock. So a socket is either
            // in the list before the release, and gets shut down, or is not opened at all.
            std::lock_guard lock(senders);
            if (release)
                return;
            fd = socket(AF_INET, SOCK_STREAM, 0);
            sockets.push_back(fd);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            for (std::size_t sent = 0; sent < bytes;) {
                // A blocking send may take part of the data, hence the loop. MSG_NOSIGNAL turns a
                // connection closed by the tracker into an error; without it SIGPIPE would end the
                // whole test process.
                ssize_t n = ::send(fd, frame.data() + sent, bytes - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += std::size_t(n);
            }
        // Set even when connecting or sending failed, so the second sender does not wait for a
        // first that has given up.
        if (first)
            firstSent = true;
        // The socket is held open until the release, because closing it would end the unfinished
        // batch and free the memory it takes up. The pause is in the loop's step, after the guard
        // has gone out of scope, so the lock is not held while sleeping.
        for (;; std::this_thread::sleep_for(10ms)) {
            std::lock_guard lock(senders);
            if (release)
                break;
        }
        close(fd);
    };
    // One byte short of the announced length: the batch can never be completed, so its memory
    // stays in use while the second one arrives.
    std::thread first(send, size - 1, true);
    std::thread second([&] {
        // The second sender starts once the first has handed over its data. It also watches the
        // release, so that the join below cannot hang on it.
        while (!firstSent) {
            std::this_thread::sleep_for(10ms);
            std::lock_guard lock(senders);
            if (release)
                return;
        }
        send(size, false);
    });
    // The result is kept instead of asserted: an ASSERT would return from the test with both
    // threads still joinable, and destroying such a thread ends the process.
    bool dropped = RunUntil([this] { return LogCount("more memory than allowed") == 1; }, 30s);
    {
        std::lock_guard lock(senders);
        // A sender closes its socket only after it has seen this flag, which takes the lock. So
        // while the sockets are shut down here none has been closed, and no number can have passed
        // to another file.
        release = true;
        for (int fd : sockets)
            shutdown(fd, SHUT_RDWR);
    }
    first.join();
    second.join();
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(tracker->IsInterfaceConnected());
}

TEST_F(InstrumentLink, AFloodOfBadBatchesWritesOneLogEntry)
{
    platform::Process simulator;
    StartSimulator(simulator, {"T1,4,5,6"});
    ASSERT_TRUE(WaitUntilLinked());
    // The log already has entries from the link, so the flood is judged by the increase.
    int before = tracker->GetLog().GetCount();
    const char garbage[] = "VXQS\x10\x00\x00\x00this is not an archive";
    // Thirty bad frames, each on a new connection, so the limit on log entries has to hold across
    // connections.
    for (int i = 0; i < 30; ++i)
        SendRawBatch(std::vector<BYTE>(garbage, garbage + sizeof garbage - 1));
    // This measurement must get through in spite of the flood, and its wait runs the loop that
    // reads the bad batches before the log is counted.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(LogCount("dropped"), 1);
    EXPECT_LE(tracker->GetLog().GetCount() - before, 3) << "one entry for the flood, the measurement's own";
    simulator.Terminate();
}

TEST_F(InstrumentLink, ABurstOfConnectionsIsQueuedByTheSystem)
{
    // Nothing accepts while the loop does not run: every connection must wait in the listen queue.
    constexpr int kBurst = 32;
    std::vector<int> sockets;
    for (int i = 0; i < kBurst; ++i) {
        // Non-blocking, so each connect returns at once and the 32 attempts stand together instead
        // of one waiting for another.
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(tracker->GetListeningPort()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The result is not looked at: a non-blocking connect normally reports that it is still in
        // progress. The outcome is read from the socket below.
        connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        sockets.push_back(fd);
    }
    int established = 0;
    for (int fd : sockets) {
        pollfd ready{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // A socket turns writable when its connection fails as well as when it succeeds, so
        // SO_ERROR decides. With a queue that is too short, a lost attempt is repeated by the
        // system only after about a second, well past the 300 ms given here.
        if (poll(&ready, 1, 300) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            ++established;
        close(fd);
    }
    EXPECT_EQ(established, kBurst);
}

TEST_F(InstrumentLink, EveryPacketOfTheProgramReachesItsHandler)
{
    // Needed by the row with the unasked result, whose check is that the result was posted on to
    // the plan.
    job.CatchPlanResults();
    FakeInterface program;
    // Connected without Link, so the measurement in the first row is also the first batch, and the
    // container list row can expect exactly one list.
    ASSERT_TRUE(program.Connect(*tracker));
    ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));
    auto jobLogHas = [this](const char* text) {
        for (int i = 0; i < job.doc.GetJobLog().GetCount(); ++i)
            if (job.doc.GetJobLog().GetEntry(i).GetTitle().Find(text) >= 0)
                return true;
        return false;
    };
    auto flags = [](LONG code) {
        auto* packet = new VXIPFlags;
        packet->m_code = code;
        return packet;
    };
    // The batch command starts the view's "Measure Batch of Points".
    SelectionStartsView views;
    job.doc.AddView(&views);
    auto measGroup = [](LONG command) {
        auto* packet = new VXIPMeasGroup;
        // The command decides what becomes of the points: with 0 they are stored as nominals, with
        // 1 the views are asked to begin a batch selection.
        packet->m_command = command;
        packet->m_points.Add(new VXIPMeasGroupPt("Nominals", "N1", Vector(1, 0, 0)));
        return packet;
    };
    auto report = [] {
        auto* packet = new VXIPInstReportItem;
        packet->m_title = "Drift check";
        return packet;
    };
    auto reading = [] {
        auto* packet = new VXIPMeasDataXYZ;
        packet->m_point = Vector(4, 5, 6);
        return packet;
    };
    auto lock = [](const char* group) {
        auto* packet = new VXIPRequestContainerLock;
        packet->m_group = group;
        return packet;
    };
    auto frame = [](const char* collection) {
        auto* packet = new VXIPGeomFrame;
        packet->m_kind = VXIPGeomFrame::kMeasurement;
        packet->m_collection = collection;
        packet->m_name = "F";
        packet->m_transform.SetTranslation(Vector(1, 0, 0));
        return packet;
    };
    // Packets carry inches, so the rows multiply the numbers they sent by this factor before
    // comparing them with what the job holds.
    const double f = job.doc.InchesToUnitsFactor();
    // A perimeter named by the program is found in the active collection.
    auto* ring = new Perimeter;
    ring->SetName("Ring");
    ring->AddPoint(Vector(0, 0, 0));
    ring->AddPoint(Vector(3, 4, 0) * f);
    ring->SetClosed(false);
    // Added before the rows run, while the first collection is still active. The frame row near
    // the end makes another collection active, so the row that looks for "Ring" has to come before
    // it.
    job.doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(ring);
    auto perimeter = [](const char* name) {
        auto* packet = new VXIPScanPerimeter;
        packet->m_byName = 1;
        packet->m_name = name;
        return packet;
    };
    // Prepared here for the row "object by name", which is done when no answer is pending. A
    // message box opened by an earlier row would use the answer up.
    job.host.AnswerMessageBox(IDOK, "Object request from instrument not implemented by name.");
    // One packet and the sign that it was handled. The rows run in order on one job and build on
    // each other: the first row's point is taken back later, lock answers are counted across rows,
    // and the new placement shifts the shapes after it. A row that is moved or added can change
    // what later ones must expect.
    struct Row {
        const char* what;
        std::function<VXPacket*()> make;
        // Polled again and again while the loop runs, so it must not change anything and has to
        // cope with objects that do not exist yet.
        std::function<bool()> handled;
    } rows[] = {
        {"measurement",
         [] {
             auto* packet = new VXIPMeasurement;
             packet->m_group = "G";
             packet->m_target = "M";
             auto* data = new VXIPMeasDataXYZ;
             data->m_point = Vector(1, 2, 3);
             packet->m_data.Add(data);
             return packet;
         },
         [&] { return FindPoint("G", "M") != nullptr; }},
        {"live reading", reading, [&] { return tracker->GetLivePoint() == Vector(4, 5, 6); }},
        {"cluster bar state", [&] { return flags(5); },
         [&] { return program.Received<VXIPFlags>().size() == 1 && program.Received<VXIPFlags>()[0]->m_value == 0; }},
        {"nominal points", [&] { return measGroup(0); },
         [&] {
             // The position is one inch along X in job units, and the point must not count as
             // measured, although it came from the instrument's program.
             Target* point = FindPoint("Nominals", "N1");
             return point && *point->GetPosition() == Vector(1, 0, 0) * f && !point->IsMeasured();
         }},
        {"batch command", [&] { return measGroup(1); },
         [&] {
             return views.modes ==
                    std::vector<SelectionMode>{SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfPoints};
         }},
        {"report item", report, [&] { return LogCount("Drift check") == 1 && jobLogHas("Drift check"); }},
        {"object to inspect", [] { return new VXIPInspectObject(1); },
         [&] { return job.doc.GetInspectionKind() == 1 && job.doc.GetInspectionInstrument(); }},
        {"unasked result", [] { return new MPResult(8004, MPResult::kSuccessful); },
         [&] { return job.WasPlanResultPosted(8004, MPResult::kSuccessful); }},
        {"container list", [] { return new VXIPContainerList; },
         [&] { return program.Received<VXIPContainerList>().size() == 1; }},
        {"point group", [] { return new VXIPPointGroup; },
         [&] { return program.Received<VXIPPointGroup>().size() == 1; }},
        {"last measurement taken back", [] { return new VXIPRemoveMeasurement; },
         [&] { return FindPoint("G", "M") == nullptr && LogCount("Instrument removed POINT:  ") == 1; }},
        {"operator's name", [] { return named<VXIPUserName>(&VXIPUserName::m_userName, "Ann"); },
         [&] {
             // The name is both stored and answered: the tracker replies with a sign-on that
             // carries its full name and type code.
             auto signOn = program.Received<VXIPSignOn>();
             return tracker->GetInterfaceUserName() == "Ann" && signOn.size() == 1 &&
                    signOn[0]->m_label == tracker->GetFullName() && signOn[0]->m_typeCode == tracker->GetTypeCode();
         }},
        {"new group locked", [&] { return lock("Locked"); },
         [&] {
             // The name was free, so the group is locked as asked and the answer says that nothing
             // was changed.
             auto answers = program.Received<VXIPRequestContainerLock>();
             return answers.size() == 1 && answers[0]->m_group == "Locked" && answers[0]->m_nameChanged == 0 &&
                    tracker->IsContainerLocked() && tracker->GetLockedGroupName() == "Locked";
         }},
        {"existing group locked under a new name", [&] { return lock("Locked"); },
         [&] {
             // The row before has created "Locked", so the same request now gets another name. The
             // answer carries that name with m_nameChanged set, which is how the program learns
             // where its points will go.
             auto answers = program.Received<VXIPRequestContainerLock>();
             return answers.size() == 2 && answers[1]->m_group != "Locked" && answers[1]->m_nameChanged == 1 &&
                    tracker->GetLockedGroupName() == answers[1]->m_group;
         }},
        {"lock released",
         [] {
             // A release is not answered: the count stays at the two answers of the rows before.
             auto* packet = new VXIPRequestContainerLock;
             packet->m_release = 1;
             return packet;
         },
         [&] { return !tracker->IsContainerLocked() && program.Received<VXIPRequestContainerLock>().size() == 2; }},
        {"servo guidance",
         [] {
             auto* packet = new VXIPServoView;
             packet->m_position = Vector(1, 2, 3);
             packet->m_text = "P7";
             packet->m_tolerance = 0.5;
             return packet;
         },
         [&] {
             // Goal and tolerance are converted from inches to job units, and the label is the
             // text of the packet.
             const DServoView* servo = tracker->GetServoView();
             return servo && servo->GetLabel() == "P7" && servo->GetGoalPoint() == Vector(1, 2, 3) * f &&
                    servo->GetTolerance() == 0.5 * f && !servo->IsAxisMode();
         }},
        {"servo guidance closed",
         [] {
             auto* packet = new VXIPServoView;
             packet->m_close = 1;
             return packet;
         },
         [&] { return tracker->GetServoView() == nullptr; }},
        {"perimeter by name", [&] { return perimeter("Edge"); },
         [&] {
             // There is no perimeter of this name, and the program still gets an answer, so it
             // need not wait for one in vain.
             auto answers = program.Received<VXIPScanPerimeter>();
             return answers.size() == 1 && answers[0]->m_notFound == 1;
         }},
        {"perimeter found by name", [&] { return perimeter("Ring"); },
         [&] {
             // The points go out in the instrument's frame and in inches, which WorldToInterface
             // gives for the job's point. The flag is 0 because the ring was set open.
             auto answers = program.Received<VXIPScanPerimeter>();
             return answers.size() == 2 && answers[1]->m_notFound == 0 && answers[1]->m_name == "Ring" &&
                    answers[1]->m_perimeterFlag == 0 && answers[1]->m_points.GetSize() == 2 &&
                    answers[1]->m_points[1].Distance(tracker->WorldToInterface(Vector(3, 4, 0) * f)) < 1e-9;
         }},
        {"object by name", [] { return named<VXIPRequestObject>(&VXIPRequestObject::m_name, "F"); },
         [&] { return job.host.PendingAnswers() == 0; }},
        {"new placement",
         [] {
             // Ten inches along X. The shapes sent after this row come in the instrument's frame,
             // so the job must hold them 10 further along X.
             auto* packet = new VXIPSetInstTransform;
             packet->m_transform.SetTranslation(Vector(10, 0, 0));
             return packet;
         },
         [&] { return tracker->GetPlacement().GetTranslation() == Vector(10, 0, 0) * f; }},
        {"plane with too short an outline",
         [] {
             // Two corners cannot enclose an area. The plane must still be made, with an outline
             // of four corners in place of the two sent.
             auto* packet = new VXIPGeomPlane;
             packet->m_collection = "Shapes";
             packet->m_name = "P";
             packet->m_notes.Add("from the arm");
             packet->m_outline.Add(Vector(1, 0, 0));
             packet->m_outline.Add(Vector(0, 1, 0));
             return packet;
         },
         [&] {
             // The packet left the plane at the instrument's origin, so in the job it lies at the
             // new placement. It also keeps its note and the instrument it came from.
             auto* plane = DYNAMIC_DOWNCAST(Plane, FindObject("Shapes", "P", RUNTIME_CLASS(Plane)));
             return plane && plane->GetOutline().size() == 4 && plane->GetNoteLines().GetSize() == 1 &&
                    plane->GetTransform().GetTranslation() == Vector(10, 0, 0) * f &&
                    plane->GetInstrumentAssociation() == tracker->GetRef();
         }},
        {"sphere",
         [] {
             // The centre (0, 2, 0) becomes (10, 2, 0) in the job, while the radius is scaled to
             // job units and not shifted.
             auto* packet = new VXIPGeomSphere;
             packet->m_collection = "Shapes";
             packet->m_name = "S";
             packet->m_centre = Vector(0, 2, 0);
             packet->m_radius = 1.5;
             return packet;
         },
         [&] {
             auto* ball = DYNAMIC_DOWNCAST(Ball, FindObject("Shapes", "S", RUNTIME_CLASS(Ball)));
             return ball && ball->m_radius == 1.5 * f && ball->GetSphereCenter() == Vector(10, 2, 0) * f;
         }},
        {"measured 6-D frame", [&] { return frame("Frames"); },
         [&] {
             // One inch in the packet and ten of placement make 11. Storing it also makes "Frames"
             // the active collection, which the next row uses: the same frame sent again must give
             // a second object there and not replace the first.
             Blob* made = FindObject("Frames", "F", RUNTIME_CLASS(Frame));
             return made && made->GetTransform().GetTranslation().Distance(Vector(11, 0, 0) * f) < 1e-9 &&
                    job.doc.GetDatabase().GetActiveCollection()->GetName() == "Frames";
         }},
        {"same frame again", [&] { return frame("Frames"); },
         [&] { return job.doc.GetDatabase().GetActiveCollection()->GetBlobs().GetSize() == 2; }},
        {"unknown class", [] { return new VXIPWindowState(1); }, [&] { return true; }},
    };
    for (Row& row : rows) {
        // The unique_ptr frees the packet after its row. A failed send stops the table, while an
        // unhandled packet is reported by name and the later rows still run.
        std::unique_ptr<VXPacket> packet(row.make());
        ASSERT_TRUE(program.SendPacket(*packet)) << row.what;
        EXPECT_TRUE(RunUntil(row.handled, 5s)) << row.what;
    }
}

TEST(InstrumentInterface, CommandLinesAndProgramFiles)
{
    InstrumentTestJob job;
    XYZDevice& tracker = job.AddTracker(true);
    // The link listens on loopback: the program is told to connect there.
    CString start;
    // The port differs from run to run, so the expected command lines are built from the one the
    // tracker listens on.
    start.Format("127.0.0.1:%u", tracker.GetListeningPort());
    // The address goes into the command line only when it is a complete dotted address once the
    // blanks around it are removed. Three parts, a host name or an address with more text behind
    // it are left out without a message.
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
    // These type codes have no program, which is reported as an empty name and not as an error.
    EXPECT_EQ(Instrument::InterfaceProgramOf(1), "");
    EXPECT_EQ(Instrument::InterfaceProgramOf(64), "");

    // Moved to one of the codes without a program, so the launch has nothing to start: it tells
    // the operator and returns 0.
    tracker.SetTypeCode(64);
    job.host.AnswerMessageBox(IDOK, "not capable of being run directly");
    EXPECT_EQ(tracker.LaunchInterface(true, false, ""), 0);
}

TEST_F(InstrumentLink, TheObjectToInspectGoesToTheProgramInItsFrameAndInInches)
{
    job.doc.m_nUnits = 2; // millimetres
    Transform placement;
    // One inch along X and no turn. The hole at 50.8 mm is then 25.4 mm from the tracker, or (1,
    // 0, 0) in inches, and its radius of 12.7 mm is 0.5.
    placement.SetTranslation(25.4, 0, 0);
    tracker->SetPlacement(placement);
    CollectionBlobs& objects = job.ActiveCollection().GetBlobs();
    auto* circle = new Circle;
    circle->SetName("Hole");
    Transform at;
    at.SetTranslation(50.8, 0, 0);
    circle->SetTransform(at);
    circle->m_radius = 12.7;
    objects.Add(circle);
    auto* frame = new Frame;
    frame->SetName("Datum");
    objects.Add(frame);
    // A flat square surface 5 above the floor, and a floor with a wall.
    auto square = [&](const char* name, const Vector& origin, const Vector& z, double half) {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform onto;
        onto.Set(origin, z);
        plane->SetTransform(onto);
        // The corners go round the square in order; taken crosswise, the outline would cut through
        // itself.
        for (const auto& [x, y] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}})
            plane->AddOutlineCorner(x, y);
        objects.Add(plane);
        // EXPECT and not ASSERT, since the lambda returns a value and a fatal assertion needs a
        // void function. CreateSurface leaves the new surface as the last object of the
        // collection, which is where the next line picks it up.
        EXPECT_TRUE(plane->CreateSurface(name, &job.ActiveCollection()));
        return dynamic_cast<TrimmedSurf*>(objects.GetAt(BlobIndex(int(objects.GetSize()) - 1)));
    };
    // The flat square lies 5 mm up. The floor lies at height 0 and the wall stands at right angles
    // to it, so a surface made of those two cannot pass for a plane.
    TrimmedSurf* flat = square("Flat", {0, 0, 5}, {0, 0, 1}, 2.0);
    TrimmedSurf* floor = square("Floor", {0, 0, 0}, {0, 0, 1}, 2.0);
    TrimmedSurf* wall = square("Wall", {3, 0, 1}, {1, 0, 0}, 1.0);
    ASSERT_TRUE(flat && floor && wall);
    auto hood = std::make_unique<IwBrep>();
    // Face 0 is copied out of each surface, so the floor and the wall stay in the job unchanged
    // beside the bent surface.
    for (TrimmedSurf* face : {floor, wall})
        ASSERT_EQ(hood->CopyFaces(*face->GetBrep(), {0}), IW_SUCCESS);
    auto* bent = new TrimmedSurf;
    bent->SetName("Bent");
    // The surface takes over the body, hence the release; the unique_ptr must not delete it as
    // well.
    bent->SetBrep(hood.release());
    objects.Add(bent);
    bent->UpdateGeometry();

    FakeInterface program;
    ASSERT_NO_FATAL_FAILURE(Link(program));
    SelectionStartsView views;
    job.doc.AddView(&views);
    CTView view;
    // Plays the whole inspection: the request that puts the job into inspecting, the operator's
    // pick in slot 0, and the command that ends the selection. One command serves circles and
    // planes; the kind and the selection mode tell it which is wanted.
    auto inspect = [&](LONG kind, const Blob& picked) {
        job.doc.BeginInstrumentInspection(tracker->GetRef(), kind);
        job.doc.m_pSelection->Clear();
        job.doc.m_pSelection->SetSelectedRefAt(0, picked.GetRef());
        SelectionBodyCall call(job.doc, view, kind == 1 ? SelectionMode::SelectCircleToInspect
                                                       : SelectionMode::SelectPlaneToInspect);
        SelectionBodies::Run("CTDoc::OnSelectCircleToInspect", call);
    };

    inspect(1, *circle);
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPGeomCircle>().size() == 1; }));
    const VXIPGeomCircle& sent = *program.Received<VXIPGeomCircle>()[0];
    EXPECT_EQ(sent.m_name, "Hole");
    EXPECT_NEAR(sent.m_radius, 0.5, 1e-12);
    EXPECT_LT(sent.m_transform.GetTranslation().Distance(Vector(1, 0, 0)), 1e-12);

    // Not a plane: told so, and asked again.
    views.modes.clear();
    // Cleared before this, the list shows the mode twice: once from the start of the inspection
    // and once more because the wrong pick makes the job ask again.
    job.host.AnswerMessageBox(IDOK, "You must select either a plane or a planar surface");
    inspect(2, *frame);
    EXPECT_EQ(views.modes,
              (std::vector<SelectionMode>{SelectionMode::SelectPlaneToInspect, SelectionMode::SelectPlaneToInspect}));
    // A bent surface is sent only when the operator agrees; the plane fitted to it never joins the job.
    const unsigned long count = objects.GetSize();
    job.host.AnswerMessageBox(IDNO, "Selected surface is not sufficiently planar.");
    inspect(2, *bent);
    // The plane fitted for the flatness check must not be left in the collection when the operator
    // declines.
    EXPECT_EQ(objects.GetSize(), count);
    // A flat surface goes at once under its own name.
    inspect(2, *flat);
    // This is the first plane the program receives, which also shows that nothing was sent for the
    // frame or the bent surface.
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPGeomPlane>().size() == 1; }));
    const VXIPGeomPlane& plane = *program.Received<VXIPGeomPlane>()[0];
    EXPECT_EQ(plane.m_name, flat->GetName());
    // The fitted normal may point up or down, so its size along Z is compared and not its sign.
    // The height of 5 mm is about 0.197 inch, and the placement along X does not change it.
    EXPECT_NEAR(std::fabs(plane.m_transform.GetZAxis().z), 1.0, 1e-9);
    EXPECT_NEAR(plane.m_transform.GetTranslation().z, 5.0 / 25.4, 1e-9);
    // The view is a local of the test while the job lives on in the fixture, so it has to be taken
    // out before it is destroyed.
    job.doc.RemoveView(&views);
}

// A perimeter the program asks the operator to pick goes to it when exactly one perimeter is picked.
TEST_F(InstrumentLink, APerimeterPickedForTheProgramIsSentToIt)
{
    FakeInterface program;
    ASSERT_NO_FATAL_FAILURE(Link(program));
    SelectionStartsView views;
    job.doc.AddView(&views);
    VXIPScanPerimeter ask;
    // Asks for the operator's pick where the handler table asks by name. The tracker cannot answer
    // at once; it has the views begin a selection.
    ask.m_interactive = 1;
    CObArray request;
    request.Add(&ask);
    ASSERT_TRUE(program.SendPackets(request));
    ASSERT_TRUE(RunUntil([&] { return !views.modes.empty(); }));
    EXPECT_EQ(views.modes, std::vector<SelectionMode>{SelectionMode::InstQuickSockSelectPerimeter});
    job.doc.RemoveView(&views);

    const double f = job.doc.InchesToUnitsFactor();
    auto* ring = new Perimeter;
    ring->SetName("Ring");
    ring->AddPoint(Vector(0, 0, 0));
    ring->AddPoint(Vector(3, 4, 0) * f);
    CollectionBlobs& objects = job.doc.GetDatabase().GetActiveCollection()->GetBlobs();
    objects.Add(ring);
    auto* frame = new Frame;
    frame->SetName("F");
    objects.Add(frame);
    CTView view;
    auto pick = [&](std::initializer_list<const Blob*> picked) {
        // Cleared before each try, so picks do not add up. The instrument is set after that, as
        // the command needs to know whose program is to get the perimeter.
        job.doc.m_pSelection->Clear();
        const InstrumentRef instrument = tracker->GetRef();
        job.doc.m_pSelection->SetInstrumentRef(&instrument);
        int i = 0;
        for (const Blob* blob : picked)
            job.doc.m_pSelection->SetSelectedRefAt(i++, blob->GetRef());
        SelectionBodyCall call(job.doc, view, SelectionMode::InstQuickSockSelectPerimeter);
        EXPECT_TRUE(SelectionBodies::Run("InstQuickSock::OnSelectPerimeter", call));
    };
    pick({frame});       // not a perimeter
    pick({ring, frame}); // more than one
    pick({ring});
    ASSERT_TRUE(RunUntil([&] { return !program.Received<VXIPScanPerimeter>().empty(); }));
    const auto sent = program.Received<VXIPScanPerimeter>();
    // One packet after three tries: neither the wrong pick nor the double pick sent anything, not
    // even a report that nothing was found.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_name, "Ring");
    EXPECT_EQ(sent[0]->m_notFound, 0);
    // The ring in the handler table, which was set open, gives 0 here; this one was left as it was
    // made.
    EXPECT_EQ(sent[0]->m_perimeterFlag, 1); // a new perimeter's
    ASSERT_EQ(sent[0]->m_points.GetSize(), 2);
    EXPECT_LT(sent[0]->m_points[1].Distance(tracker->WorldToInterface(Vector(3, 4, 0) * f)), 1e-9);
}

// The link with an interface program that knows only the link's rules: no greeting, the header on the
// first batch only, answers matched by their code, a link that drops and comes back.
namespace
{

// A measurement of the named point at the position (inches).
VXIPMeasurement* MeasurementOf(const CString& group, const CString& point, const Vector& position)
{
    // The caller owns the packet. Its position is in inches, so a check against the job has to
    // convert it.
    auto* measurement = new VXIPMeasurement;
    measurement->m_group = group;
    measurement->m_target = point;
    auto* data = new VXIPMeasDataXYZ;
    data->m_point = position;
    measurement->m_data.Add(data);
    return measurement;
}

// The same tracker facing a smaller program. By default it answers a measuring request with one
// fixed position and a result; a test changes this through beforeAnswer, or by replacing onPacket
// altogether.
class MinimalInterface : public testing::Test
{
protected:
    void SetUp() override
    {
        tracker = &job.AddTracker(true);
        ASSERT_TRUE(tracker->SetResponseTimeout(5.0));
        // The callback reads the member each time it is called, so a test can make the program
        // count as ended by clearing programRuns.
        tracker->ExpectInterface([this] { return programRuns; });
        // A measure-here request is answered with the measurement and a result of its code, under an id
        // of the program's own.
        program.onPacket = [this](CObject& packet) {
            // The announcement comes ahead of the request it belongs to. It is kept here because
            // the answer needs its code.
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
        // An id that does not match the one announced, so the tests built on this answer depend on
        // matching by code.
        answer.SetRequestId(pending.GetRequestId() + 1000);
        // The measurement stands before the result in the same batch, so the point is already in
        // the job when the result ends the wait.
        EXPECT_TRUE(program.Send({measurement.get(), &answer}));
    }

    // Heartbeat up and a first batch, with the header, read.
    bool Link()
    {
        // The steps rely on each other and stop at the first that fails; the caller gets false and
        // decides whether to go on.
        if (!program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()) ||
            !RunUntil([this] { return tracker->IsInterfaceConnected(); }))
            return false;
        // This batch also stores a point "Start" in the group "Live", so a linked job already has
        // a measurement. Tests that count records take their baseline after linking.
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
    // What the tracker is told when it asks whether its program still runs.
    bool programRuns = true;
    MinimalInterfaceProgram program;
    // The latest announcement, overwritten by the next one, which suits a program that has one
    // request open at a time.
    MPResult pending;
    // Run just before an answer is sent, if set; a test uses it to disturb the link at the worst
    // moment.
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
    // The limit is 5 seconds, so an end before 4 shows that the answer was accepted and the wait
    // did not just run out.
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
    // Taken after linking and P1, so the check at the end counts what the request for P2 adds.
    const unsigned long records = tracker->GetMeasurements().GetSize();

    // Asked for P2, the program loses its link, connects again and answers on the new link; its first
    // batch there carries the header again.
    beforeAnswer = [this] {
        beforeAnswer = nullptr;
        program.Drop();
        // The loss has to be seen first, or the next wait for a connected tracker could be met by
        // the old link.
        ASSERT_TRUE(RunUntil([this] { return !tracker->IsInterfaceConnected(); }));
        ASSERT_TRUE(program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()));
        ASSERT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));
    };
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P2", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(LogCount("Interface connected."), 2);
    EXPECT_TRUE(tracker->GetQuickSock().GetDestinationAddress().IsSet());
    EXPECT_TRUE(Point("G", "P1"));
    EXPECT_TRUE(Point("G", "P2"));
    // One record more: the lost link neither cost an earlier measurement nor stored P2 twice.
    EXPECT_EQ(tracker->GetMeasurements().GetSize(), records + 1);

    // The link goes on as before.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P3", &timeout), MPResult::kSuccessful);
    EXPECT_TRUE(Point("G", "P3"));
}

// A request whose answer was lost with its link does not wait out its time-out on the new link: it
// fails soon after the drop, and the measurement that came before the drop is kept.
TEST_F(MinimalInterface, ARequestWhoseAnswerWasLostWithItsLinkFailsSoonAfterTheDrop)
{
    // Both this time-out and the one passed to the call are 60 seconds, so an early end can only
    // come from the dropped link.
    ASSERT_TRUE(tracker->SetResponseTimeout(60.0));
    ASSERT_TRUE(Link());
    // Replaces the fixture's answers: the program sends the measurement but no result, so the
    // request stays open.
    program.onPacket = [this](CObject& packet) {
        if (auto* request = DYNAMIC_DOWNCAST(VXIPMeasureSinglePointHere, &packet)) {
            std::unique_ptr<VXIPMeasurement> measurement(MeasurementOf(request->m_group, request->m_target,
                                                                       Vector(4, 5, 6)));
            EXPECT_TRUE(program.Send({measurement.get()}));
            // The point has to be in the job before the link is dropped, as the test is about
            // keeping what had already arrived.
            EXPECT_TRUE(RunUntil([this] { return Point("G", "P4") != nullptr; }));
            program.Drop(); // the answer is lost with the link
            EXPECT_TRUE(RunUntil([this] { return !tracker->IsInterfaceConnected(); }));
            EXPECT_TRUE(program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()));
            EXPECT_TRUE(RunUntil([this] { return tracker->IsInterfaceConnected(); }));
            // The first batch on the new link, with the header again. It must be read normally
            // although the old request is still open.
            std::unique_ptr<VXIPMeasurement> again(MeasurementOf("Live", "Again", Vector(0, 0, 0)));
            EXPECT_TRUE(program.Send({again.get()}));
        }
    };
    const double wait = 60.0;
    const auto start = std::chrono::steady_clock::now();
    // The request fails although its point was stored: the wait reports on the missing result and
    // not on the measurement.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P4", &wait), MPResult::kFailure);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "the time-out of 60 s was not waited out";
    EXPECT_TRUE(tracker->IsInterfaceConnected());
    EXPECT_TRUE(Point("G", "P4"));
    EXPECT_TRUE(Point("Live", "Again"));
}

TEST_F(MinimalInterface, AHeartbeatThatReconnectsAtOnceIsTakenAsTheHeartbeatAgain)
{
    ASSERT_TRUE(Link());
    // No wait between the drop and the new connection, so the tracker may find the end of the old
    // heartbeat and the start of the new one together.
    program.Drop();
    ASSERT_TRUE(program.Connect(tracker->GetListeningHost(), tracker->GetListeningPort()));
    // The log is what to wait for here. IsInterfaceConnected could still be true from the old
    // heartbeat and would prove nothing.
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
    // Sends the batch with the packet at index 1, which is B, under a class name the tracker does
    // not know.
    ASSERT_TRUE(program.Send({a.get(), b.get(), c.get()}, 1, "VXIPHolographicScan"));
    ASSERT_TRUE(RunUntil([this] { return LogCount("VXIPHolographicScan") > 0; }));
    EXPECT_TRUE(Point("G", "A"));
    EXPECT_FALSE(Point("G", "B"));
    // C is a good packet, yet it is lost as well because it stands behind the unknown one in the
    // batch.
    EXPECT_FALSE(Point("G", "C"));
    EXPECT_EQ(LogCount("VXIPHolographicScan"), 1);
    EXPECT_EQ(LogCount("3 packets lost"), 1);

    std::unique_ptr<VXIPMeasurement> d(MeasurementOf("G", "D", Vector(4, 4, 4)));
    ASSERT_TRUE(program.Send({d.get()}));
    // The loss ends with that batch: the next one is read in full, on the same heartbeat.
    EXPECT_TRUE(RunUntil([this] { return Point("G", "D") != nullptr; }));
    EXPECT_TRUE(tracker->IsInterfaceConnected());
}

// An instrument whose type has no program of its own (or whose program has ended) still takes the
// heartbeat of a program the operator started.
TEST_F(MinimalInterface, AConnectionBecomesTheHeartbeatWithoutAProgramStartedForTheInstrument)
{
    // Cleared before linking, so the tracker's question whether its program runs is answered with
    // no when the connection arrives.
    programRuns = false;
    ASSERT_TRUE(Link());
    EXPECT_EQ(LogCount("Interface connected."), 1);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P1", &timeout), MPResult::kSuccessful);
    EXPECT_TRUE(Point("G", "P1"));
    program.Drop();
    ASSERT_TRUE(RunUntil([this] { return !tracker->IsInterfaceConnected(); }));
    // The second link goes through the same steps as the first, again with no program running for
    // the instrument.
    ASSERT_TRUE(Link());
    EXPECT_EQ(LogCount("Interface connected."), 2);
}

TEST_F(MinimalInterface, TheLinkListensOnLoopbackOnly)
{
    EXPECT_EQ(tracker->GetListeningHost(), "127.0.0.1");
    // With no address but loopback, the connection below would reach the listening socket and the
    // test would say nothing.
    if (GetMyIP() == "127.0.0.1")
        GTEST_SKIP() << "this machine has no other address";
    CSocket outside;
    // Limits the attempt to two seconds, in case the connection is dropped silently and not
    // refused.
    outside.SetTimeout(2000);
    ASSERT_TRUE(outside.Create(0, SOCK_STREAM, 0));
    // The address belongs to this same machine, so the attempt does not depend on the network: it
    // fails because nothing listens on that port outside loopback.
    EXPECT_FALSE(outside.Connect(GetMyIP(), tracker->GetListeningPort()));
}
