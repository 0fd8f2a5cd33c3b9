// The portal: named clients on their packet links register, create and move geometry, place the main
// window and finish the plan step that addressed them.
#include "app/remote/Portal.h"
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "app/remote/ServerLog.h"
#include "app/tests/PumpUntil.h"
#include "app/tests/StartedApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "objects/Ball.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPGeomFrame.h"
#include "olmarek/packets/VXIPGeomPlane.h"
#include "olmarek/packets/VXIPGeomSphere.h"
#include "olmarek/packets/VXIPWindowPos.h"
#include "olmarek/packets/VXPPAddInstrument.h"
#include "olmarek/packets/VXPPEstablishClient.h"
#include "olmarek/packets/VXPPFileOperations.h"
#include "olmarek/packets/VXPPForceMPTermination.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "olmarek/packets/VXPPMoveBlob.h"
#include "olmarek/packets/VXPPRunMP.h"
#include "olmarek/packets/VXPPViewControl.h"
#include "plans/MPWrapper.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "testsupport/app/LoopbackConnections.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// A program on the portal's other side: sends batches to the portal and keeps the class names of
// what it receives.
class Device : public QuickSock
{
public:
    explicit Device(UINT portalPort)
    {
        EXPECT_TRUE(ListenForPackets(new QuickSockListen));
        SetDestination("127.0.0.1", portalPort);
    }
    // Sends the packets in one batch and deletes them.
    void Send(std::vector<VXPacket*> packets)
    {
        CObArray batch;
        for (VXPacket* packet : packets)
            batch.Add(packet);
        EXPECT_NE(SendPackets(batch), 0);
        for (VXPacket* packet : packets)
            delete packet;
    }
    void Register(const char* name)
    {
        const size_t before = received.size();
        Send({new VXPPEstablishClient(name)});
        EXPECT_TRUE(PumpUntil([&] { return received.size() > before; }));
    }
    std::vector<std::string> received;
    std::vector<LONG> addedIndexes; // of the instruments the portal added

protected:
    void ProcessPackets(CObArray* batch) override
    {
        for (INT_PTR i = 0; i < batch->GetSize(); ++i) {
            if (!batch->GetAt(i)->IsKindOf(RUNTIME_CLASS(QuickHeader)))
                received.emplace_back(batch->GetAt(i)->GetRuntimeClass()->m_lpszClassName);
            if (auto* added = DYNAMIC_DOWNCAST(VXPPAddInstrument, batch->GetAt(i)))
                addedIndexes.push_back(added->m_index);
        }
        DeleteBatch(batch);
    }
};

// A plan waiting on its current step; it keeps the results it is given.
class WaitingPlan : public MPWrapper
{
public:
    int ProcessStepResult(const MPResult& result) override
    {
        statuses.push_back(result.GetStatus());
        return 1;
    }
    std::vector<LONG> statuses;
};

class PortalServer : public testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        document.OnNewDocument();
        ASSERT_TRUE(LoadFrameOnDocument(mainFrame, document, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        app.m_pMainWnd = &mainFrame;
        document.AddView(&view);
        ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 100), &mainFrame, AFX_IDW_PANE_FIRST));
        mainFrame.SetActiveView(&view);
        ASSERT_TRUE(Server().Start(0));
        port = Server().GetListeningAddress().GetPort();
    }
    void TearDown() override
    {
        mainFrame.SetActiveView(nullptr);
        app.m_pMainWnd = nullptr;
        host.VerifyAllAnswersUsed();
    }
    Portal& Server() const { return *app.GetPortal(); }
    CollectionBlobs& Objects() const { return document.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Whether the servers' log holds an entry with the text; such entries never go into the job.
    bool LogHas(const char* part) const
    {
        const bool logged = Holds(app.GetServerLog().GetEntries(), part);
        EXPECT_FALSE(Holds(document.GetJobLog(), part)) << part << " is in the job's log";
        return logged;
    }
    static bool Holds(const LogWrapper& log, const char* part)
    {
        for (int i = 0; i < log.GetCount(); ++i)
            if (log.GetEntry(i).GetTitle().Find(part) >= 0)
                return true;
        return false;
    }

    platform::ScriptedUiHost host;
    CTApp app;
    CTDoc document;
    CMainFrame mainFrame;
    CTView view;
    UINT port = 0;
};

TEST_F(PortalServer, AClientRegisteringAgainKeepsItsPlaceAndTakesItsNewAddress)
{
    Device first(port);
    first.Register("Tracker");
    EXPECT_EQ(first.received, std::vector<std::string>{"VXPPEstablishClient"});
    Device second(port);
    second.Register("TRACKER");
    EXPECT_EQ(Server().GetClientCount(), 1);

    VXPPMachineCommand command;
    ASSERT_NE(Server().SendToClient("tracker", command), 0);
    ASSERT_TRUE(PumpUntil([&] { return second.received.size() == 2; }));
    EXPECT_EQ(second.received.back(), "VXPPMachineCommand");
    EXPECT_EQ(first.received.size(), 1u);
    EXPECT_EQ(Server().SendToClient("Nobody", command), 0);
}

TEST_F(PortalServer, GeometryIsScaledFromInchesAndKeepsDuplicateNames)
{
    document.m_nUnits = 2; // millimetres
    Device device(port);
    auto sphere = [] {
        auto* packet = new VXIPGeomSphere;
        packet->m_name = "Ball";
        packet->m_centre = Vector(1, 0, 0);
        packet->m_radius = 1.0;
        return packet;
    };
    const unsigned long before = Objects().GetSize();
    device.Send({sphere(), sphere()});
    ASSERT_TRUE(PumpUntil([&] { return Objects().GetSize() == before + 2; }));
    for (unsigned long i = before; i < before + 2; ++i) {
        auto* ball = DYNAMIC_DOWNCAST(Ball, Objects().GetAt(BlobIndex(int(i))));
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->GetName(), "Ball");
        EXPECT_DOUBLE_EQ(ball->m_radius, 25.4);
        EXPECT_NEAR(ball->GetTransform().GetTranslation().x, 25.4, 1e-12);
    }
}

// What one peer's packets may make is bounded: past the most bytes of names and notes, its spheres
// are refused, the servers' log says so once, and what was made stays.
TEST_F(PortalServer, APeersGeometryPastWhatOnePeerMayMakeIsRefusedWithALoggedLine)
{
    Device device(port);
    const char* const refusal = "refused geometry from 127.0.0.1: its packets have made the most bytes of names "
                                "and notes one peer may make in a run";
    const unsigned long before = Objects().GetSize();
    for (int i = 100; i < 360; ++i) { // names of 64 KB and 3 digits
        auto* packet = new VXIPGeomSphere;
        packet->m_name = (std::to_string(i) + std::string(1 << 16, 'n')).c_str();
        packet->m_radius = 1.0;
        const unsigned long objects = Objects().GetSize();
        device.Send({packet});
        ASSERT_TRUE(PumpUntil([&] { return Objects().GetSize() > objects || LogHas(refusal); })) << i;
    }
    EXPECT_EQ(Objects().GetSize(), before + 255) << "16 MB hold 255 such names";
    int refusals = 0;
    for (int i = 0; i < app.GetServerLog().GetEntries().GetCount(); ++i)
        refusals += app.GetServerLog().GetEntries().GetEntry(i).GetTitle().Find("refused geometry") >= 0;
    EXPECT_EQ(refusals, 1);
}

// A plane of more corners than 16-bit indices name is drawn with its own edges, the closing one
// from its last corner back to its first; a plane of more corners than can be drawn in reasonable
// time is refused with its batch, and the servers' log says why.
TEST_F(PortalServer, APlaneOfManyCornersIsDrawnWholeAndOneOfTooManyIsRefused)
{
    Device device(port);
    auto plane = [](const char* name, INT_PTR corners) {
        auto* packet = new VXIPGeomPlane;
        packet->m_name = name;
        packet->m_outline.SetSize(corners);
        for (INT_PTR i = 0; i < corners; ++i)
            packet->m_outline[i] = Vector(std::cos(double(i)), std::sin(double(i)), 0);
        return packet;
    };
    const unsigned long before = Objects().GetSize();
    device.Send({plane("Wide", 70'000)});
    ASSERT_TRUE(PumpUntil([&] { return Objects().GetSize() == before + 1; }));
    const Blob& wide = *Objects().GetAt(BlobIndex(int(before)));
    ASSERT_EQ(wide.GetEdgeCount(), 70'000);
    EXPECT_EQ(wide.GetEdge(69'998).first, 69'998);
    EXPECT_EQ(wide.GetEdge(69'998).second, 69'999);
    EXPECT_EQ(wide.GetEdge(69'999).first, 69'999);
    EXPECT_EQ(wide.GetEdge(69'999).second, 0);
    ASSERT_EQ(wide.GetFaceCount(), 1);
    EXPECT_EQ(wide.GetFace(0).size(), 70'000u);
    EXPECT_EQ(wide.GetFace(0).back(), 69'999);

    // The batch is larger than the socket's buffers: it is sent while the portal reads.
    std::unique_ptr<VXIPGeomPlane> tooMany(plane("Too many", VXIPGeomPlane::kMaxOutlinePoints + 1));
    CObArray batch;
    batch.Add(tooMany.get());
    const std::vector<BYTE> frame = olmarek::net::EncodeBatch(nullptr, batch);
    std::thread sender = SendFromThread(port, frame);
    const bool refused = PumpUntil([&] { return LogHas("is more than can be drawn"); }, std::chrono::seconds(60));
    sender.join();
    EXPECT_TRUE(refused);
    EXPECT_EQ(Objects().GetSize(), before + 1);
}

TEST_F(PortalServer, MovesInOneBatchComposeInOrderAndUnknownModesOnlyRedraw)
{
    Device device(port);
    auto* frame = new VXIPGeomFrame;
    frame->m_name = "Datum";
    device.Send({frame});
    auto last = [&] { return Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1)); };
    ASSERT_TRUE(PumpUntil([&] { return Objects().GetSize() > 0 && last()->GetName() == "Datum"; }));
    Blob& datum = *last();

    // Turn a quarter about z and shift along x, then shift along y: placed at (1, 2, 0). In the
    // other order the first move would turn the second shift onto -x.
    auto move = [](LONG mode, const Transform& transform) {
        auto* packet = new VXPPMoveBlob;
        packet->m_name = "Datum";
        packet->m_mode = mode;
        packet->m_transform = transform;
        return packet;
    };
    Transform turn;
    turn.SetRotation(Vector(0, 0, 1), 90.0); // degrees
    turn.SetTranslation(1, 0, 0);
    Transform shift;
    shift.SetTranslation(0, 2, 0);
    device.Send({move(2, turn), move(2, shift), move(5, shift)});
    ASSERT_TRUE(PumpUntil([&] { return datum.GetTransform().GetTranslation().y > 1.0; }));
    PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    const Vector at = datum.GetTransform().GetTranslation();
    EXPECT_NEAR(at.x, 1.0, 1e-12);
    EXPECT_NEAR(at.y, 2.0, 1e-12);
    EXPECT_NEAR(datum.GetTransform().Multiply(Vector(1, 0, 0)).y, 3.0, 1e-12);
}

TEST_F(PortalServer, OnlyTheClientTheStepAddressedFinishesIt)
{
    Device tracker(port);
    tracker.Register("Tracker");
    Device other(port);
    other.Register("Other");
    WaitingPlan plan;
    app.SetCurrentMP(&plan);
    VXPPMachineCommand command; // as a plan command addresses its machine
    ASSERT_NE(Server().SendToClient("Tracker", command), 0);

    auto result = [](LONG status) {
        auto* packet = new MPResult(0, status);
        packet->SetStepIndex(0);
        return packet;
    };
    other.Send({result(MPResult::kSuccessful)});
    ASSERT_TRUE(PumpUntil([&] { return LogHas("refused a plan result"); }));
    tracker.Send({result(MPResult::kFailure)});
    ASSERT_TRUE(PumpUntil([&] { return !plan.statuses.empty(); }));
    EXPECT_EQ(plan.statuses, std::vector<LONG>{MPResult::kFailure});
    app.SetCurrentMP(nullptr);
}

// A forced termination ends the active plan and each plan whose run called it; without a plan it
// does nothing.
TEST_F(PortalServer, AForcedTerminationEndsTheActivePlanAndItsCallers)
{
    Device device(port);
    device.Register("Tracker");
    device.Send({new VXPPForceMPTermination});
    PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(app.GetActiveMP(), nullptr);

    auto* caller = new MPWrapper;
    app.SetCurrentMP(caller);
    auto* called = new MPWrapper;
    called->m_parent = caller;
    app.SetSdkMP(called);
    device.Send({new VXPPForceMPTermination});
    ASSERT_TRUE(PumpUntil([&] { return app.GetActiveMP() == nullptr; }));
    EXPECT_EQ(app.GetCurrentMP(), nullptr) << "the calling run ended too";
}

TEST_F(PortalServer, AWindowPlacedByItsRightEdgeEndsThreePixelsLeftOfIt)
{
    mainFrame.MoveWindow(0, 0, 400, 300);
    Device device(port);
    auto* position = new VXIPWindowPos;
    position->m_x = 1000;
    position->m_y = 100;
    position->m_width = 400;
    position->m_height = 300;
    position->m_rightEdge = 1;
    device.Send({position});
    CRect rect;
    ASSERT_TRUE(PumpUntil([&] {
        mainFrame.GetWindowRect(&rect);
        return rect.left != 0;
    }));
    EXPECT_EQ(rect.left, 597);
    EXPECT_EQ(rect.top, 78);
}

// Placed by a client, the main window stays above the other windows, or goes below them when the
// client asks for the bottom.
TEST_F(PortalServer, APlacedWindowIsTopmostUnlessPutAtTheBottom)
{
    Device device(port);
    for (const LONG bottom : {0, 1}) {
        auto* position = new VXIPWindowPos;
        position->m_x = 10 + bottom;
        position->m_y = 100;
        position->m_width = 400;
        position->m_height = 300;
        position->m_bottom = bottom;
        device.Send({position});
        CRect rect;
        ASSERT_TRUE(PumpUntil([&] {
            mainFrame.GetWindowRect(&rect);
            return rect.left == 10 + bottom;
        }));
        EXPECT_EQ((mainFrame.GetExStyle() & WS_EX_TOPMOST) != 0, bottom == 0) << bottom;
        EXPECT_EQ(mainFrame.TakeLowerRequest(), bottom == 1) << bottom;
    }
}

TEST_F(PortalServer, AViewControlAppliesTheJobsStoredViewOfThatName)
{
    auto control = [](LONG mode, const char* name) {
        auto* packet = new VXPPViewControl;
        packet->m_mode = mode;
        packet->m_viewName = name;
        return packet;
    };
    Device device(port);
    device.Send({control(2, "No such view"), control(7, "Top"), control(2, "front")});
    // A new job's "Front" turns the view by (-90, -90, 0).
    ASSERT_TRUE(PumpUntil([&] { return std::abs(view.GetRotationAngles().x + 90.0) < 1e-9; }));
    EXPECT_NEAR(view.GetRotationAngles().y, -90.0, 1e-9);
    EXPECT_NEAR(view.GetRotationAngles().z, 0.0, 1e-9);
}

TEST_F(PortalServer, AJobIsSavedToAPathAndAMissingEmbeddedPlanIsTold)
{
    ScratchFolder folder;
    const std::string path = folder / "remote.dov";
    document.SetModifiedFlag(TRUE);
    auto* save = new VXPPFileOperations;
    save->m_operation = 3;
    save->m_path = path.c_str();
    auto* run = new VXPPRunMP;
    run->m_embedded = 1;
    run->m_path = "Nowhere.mp";
    run->m_collection = "No such collection";
    host.AnswerMessageBox(IDOK, "Embedded MP not found");
    Device device(port);
    device.Send({save, run});
    ASSERT_TRUE(PumpUntil([&] { return host.MessageTexts().size() == 1; }));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(document.IsModified());
}

// A started program whose model list holds a tracker and a stand.
class PortalOfAStartedProgram : public StartedApp
{
protected:
    PortalOfAStartedProgram()
    {
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "10\n39\nFloor Stand\n0\n3\n42\nVantage Tracker\n0 0 0 0\n0\nEND\n");
    }
};

TEST_F(PortalOfAStartedProgram, AnAddedInstrumentStandsAtThePlacementInJobUnitsAndItsIndexIsAnswered)
{
    Device device(app.GetPortal()->GetListeningAddress().GetPort());
    auto add = [](LONG collection) {
        auto* packet = new VXPPAddInstrument;
        packet->m_collection = collection;
        packet->m_type = 42;
        packet->m_model = 39;
        packet->m_transform.SetTranslation(Vector(1, 2, 3));
        return packet;
    };
    device.Send({add(5), add(0), add(0)}); // no collection 5: no instrument, no answer
    ASSERT_TRUE(PumpUntil([&] { return device.addedIndexes.size() == 2; }));
    EXPECT_EQ(device.addedIndexes, (std::vector<LONG>{0, 1}));
    const CollectionInstruments& instruments = Job().GetDatabase().GetAt(0)->GetInstruments();
    ASSERT_EQ(instruments.GetSize(), 2u);
    const double f = Job().InchesToUnitsFactor();
    const Vector at = instruments.GetAt(InstrumentIndex(1))->GetPlacement().GetTranslation();
    EXPECT_NEAR(at.x, 1 * f, 1e-12);
    EXPECT_NEAR(at.y, 2 * f, 1e-12);
    EXPECT_NEAR(at.z, 3 * f, 1e-12);
}

TEST_F(PortalOfAStartedProgram, CodesMissingFromTheModelListAddNoInstrument)
{
    struct Case {
        WORD type, model;
    };
    // A stand code given as the type, a tracker code given as the model, and an unknown model.
    const Case cases[] = {{39, 39}, {42, 42}, {42, 41}};
    Device device(app.GetPortal()->GetListeningAddress().GetPort());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto* packet = new VXPPAddInstrument;
        packet->m_type = c.type;
        packet->m_model = c.model;
        host.AnswerMessageBox(IDOK, "Problem with Instrument Database!");
        device.Send({packet});
        ASSERT_TRUE(PumpUntil([&] { return host.PendingAnswers() == 0; }));
    }
    EXPECT_TRUE(device.addedIndexes.empty());
    EXPECT_EQ(Job().GetDatabase().GetAt(0)->GetInstruments().GetSize(), 0u);
}

} // namespace
