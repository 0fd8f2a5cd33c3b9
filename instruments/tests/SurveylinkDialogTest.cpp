// Surveylink's main dialog inside the test, linked to the job's indoor GPS instrument, on a surveying
// software that the test drives: its frames move and press their buttons when the test says so.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/InstrumentIndex.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Target.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPSetMeasMode.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/UserActions.h"
#include "surveylink/CSurveylinkDlg.h"
#include "surveylink/Surveylink.h"
#include "surveylink/SurveylinkResources.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace
{

// Frames F1 and F2 (feet, radians) whose moves and button presses the test makes.
class DrivenSoftware : public diderire::IDiderirePublicInterface
{
public:
    // The tests count on these poses and this order: F1 at (1, 2, 3) feet is measured as (12, 24,
    // 36) inches, and rows 0 and 1 of the dialog's list are F1 and F2.
    DrivenSoftware()
    {
        m_network.frames.push_back(Frame("F1", {1, 2, 3, 0, 0, 0}));
        m_network.frames.push_back(Frame("F2", {-1, 0, 0.5, 0, 0, 0}));
    }

    void SetServerAddress(const CString&) override {}
    bool Connect(const CString&) override { return true; }
    // The network is handed out by value, so a later Remove or Restore reaches the dialog only
    // when it reads again. The counter lets a test prove that no refresh took place.
    diderire::IDiderireNetwork ReadNetwork() override
    {
        ++reads;
        return m_network;
    }
    // A handle holds just the name, and each use looks the frame up again. An unknown or removed
    // name therefore ends in the exception thrown by Find.
    diderire::IFrameHandle GetFrame(const CString& name) override { return {Find(name).name}; }
    diderire::IFrame GetFrameState(const diderire::IFrameHandle& handle) override { return Find(handle.frameName); }
    // Neither the name nor an earlier registration is checked: a second Advise for the same frame
    // adds a second entry, which is what lets Listeners reveal double listening. The entry lives
    // as long as the returned object.
    std::unique_ptr<diderire::EventConnection> Advise(const diderire::IFrameHandle& handle,
                                                      diderire::IFrameEvents& events) override
    {
        auto registration = m_listeners.emplace(handle.frameName.GetString(), &events);
        return std::make_unique<Registration>(*this, registration);
    }
    void SetConnectionLostHandler(std::function<void()>) override {}

    void SetUncertainty(const char* name, double feet) { Find(name).uncertainty = feet; }
    // The frame moves to the pose and tells whoever listens to it.
    void Move(const char* name, const diderire::IPose6D& pose)
    {
        // An unknown name throws here, before anything is sent. The pose is stored first, so a
        // listener that asks for the state from inside OnUpdate already reads the new one.
        diderire::IFrame& frame = Find(name);
        frame.pose = pose;
        for (auto [it, end] = m_listeners.equal_range(name); it != end; ++it)
            it->second->OnUpdate(frame);
    }
    void Press(const char* name, LONG button)
    {
        // Only the registrations are searched, not the network: pressing a button on a frame
        // nobody listens to does nothing and throws nothing.
        for (auto [it, end] = m_listeners.equal_range(name); it != end; ++it)
            it->second->OnButton(button);
    }
    // The frame leaves the network, or comes back.
    void Remove(const char* name)
    {
        auto found = std::find_if(m_network.frames.begin(), m_network.frames.end(),
                                  [name](const diderire::IFrame& frame) { return frame.name == name; });
        // The frame is copied before erase, which invalidates the iterator. Its registrations stay
        // in m_listeners until whoever holds them destroys them, so a test can see whether the
        // dialog let go.
        m_gone.push_back(*found);
        m_network.frames.erase(found);
    }
    void Restore()
    {
        // Returning frames go to the end of the list: after F1 leaves and comes back the order is
        // F2, F1. Clearing m_gone keeps a second call from adding them twice.
        m_network.frames.insert(m_network.frames.end(), m_gone.begin(), m_gone.end());
        m_gone.clear();
    }
    // Counts the registrations not yet destroyed; a Close alone, refused or not, does not lower
    // the number.
    std::size_t Listeners(const char* name) const { return m_listeners.count(name); }

    int reads = 0;
    bool keepsSending = false; // refuses to stop a frame's events

private:
    using ListenerMap = std::multimap<std::string, diderire::IFrameEvents*>;

    // Ending a registration has two stages. Close can refuse by throwing and leaves the entry in
    // place; the destructor erases it. A holder that keeps the object after a refused Close goes
    // on receiving events.
    class Registration : public diderire::EventConnection
    {
    public:
        Registration(DrivenSoftware& software, ListenerMap::iterator entry) : m_software(software), m_entry(entry) {}
        void Close() override
        {
            if (m_software.keepsSending)
                throw diderire::DiderireError("the frame keeps sending");
        }
        // Erasing by iterator removes just this entry, even when the same frame has others. The
        // software must still exist at this point.
        ~Registration() override { m_software.m_listeners.erase(m_entry); }

    private:
        DrivenSoftware& m_software;
        // Stays valid while other entries come and go, since a multimap's insert and erase leave
        // the remaining iterators alone.
        ListenerMap::iterator m_entry;
    };

    static diderire::IFrame Frame(const char* name, const diderire::IPose6D& pose)
    {
        diderire::IFrame frame;
        frame.name = name;
        frame.pose = pose;
        return frame;
    }
    // The reference points into the vector of frames, so it must not be kept across Remove or
    // Restore.
    diderire::IFrame& Find(const CString& name)
    {
        for (diderire::IFrame& frame : m_network.frames)
            if (frame.name == name)
                return frame;
        throw diderire::DiderireError("no frame " + std::string(name.GetString()));
    }

    diderire::IDiderireNetwork m_network;
    std::vector<diderire::IFrame> m_gone;
    ListenerMap m_listeners;
};

// Runs both ends of the link in one process: the job's instrument plays the main program's side,
// the bridge and its dialog the other. What one side sends takes effect only once the event loop
// has run, which is why the tests wait with RunUntil or Deliver before they check.
class SurveylinkDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        network = &job.AddSurveyNetwork();
        // Host and port have to be in place before ConnectToVX, which has no other source for them
        // here.
        bridge.m_host = network->GetListeningHost();
        bridge.m_port = network->GetListeningPort();
        network->ExpectInterface([] { return true; }); // the bridge runs inside the test
        const BOOL connected = bridge.ConnectToVX();
        ASSERT_TRUE(connected && bridge.ActivateInstQuickSock());
        bridge.SignalInterfaceReady();
        // Signing on is not enough: the tests send packets through the quick socket at once, so
        // its destination address must be known as well.
        ASSERT_TRUE(RunUntil([this] {
            return network->IsInterfaceConnected() && network->GetQuickSock().GetDestinationAddress().IsSet();
        }));
        // The dialog is created only when the link is up, so every test starts with a connected
        // bridge and an open window.
        ASSERT_TRUE(dialog.Create(IDD_SURVEYLINK_DIALOG));
        job.app.m_pMainWnd = &dialog;
    }

    void TearDown() override
    {
        // The window goes while the link and the driven software still exist; the application's
        // pointer is cleared afterwards so that it does not outlast the dialog.
        dialog.DestroyWindow();
        job.app.m_pMainWnd = nullptr;
    }

    // Delivers the frame events handed to the event loop.
    void Deliver() { platform::EventLoop::Get().PumpWaiting(); }

    CString TargetField()
    {
        CString text;
        dialog.GetDlgItemText(IDC_TARGET, text);
        return text;
    }

    // Null until the point exists under "Main", so the tests use it as the condition to wait for.
    // Each call searches anew, and no pointer is kept while further points are added.
    Target* Point(const char* name)
    {
        TargetRef point;
        if (!job.doc.GetDatabase().FindTarget("", "Main", name, point))
            return nullptr;
        return job.doc.GetDatabase().GetTarget(point);
    }

    unsigned long Records() { return network->GetMeasurements().GetSize(); }

    // The cast is unchecked, so T must be the class that cls describes. The caller owns the
    // packet; the result is null when the wait brings none.
    template <class T> std::unique_ptr<T> Answer(const CRuntimeClass* cls)
    {
        return std::unique_ptr<T>(static_cast<T*>(network->GetQuickSock().WaitForQuickSockPacket(cls, 10.0, 0)));
    }

    // A command of the main program and the bridge's success flag (-1 without an answer).
    int Command(const char* text)
    {
        VXPPMachineCommand command;
        command.m_command = text;
        // A failed send and a missing answer both give -1, so a test that expects 0 proves that
        // the bridge answered and refused.
        if (!network->GetQuickSock().SendPacket(command))
            return -1;
        std::unique_ptr<VXPPMachineCommand> answer = Answer<VXPPMachineCommand>(RUNTIME_CLASS(VXPPMachineCommand));
        return answer ? int(answer->m_success) : -1;
    }

    // The main program's measure button; true when the bridge answered it.
    bool PressMeasureButton()
    {
        VXIPHitMeasureButton press;
        // 1 is a press; the test of the released button sends 0 in the same packet.
        press.m_value = 1;
        if (!network->GetQuickSock().SendPacket(press))
            return false;
        std::unique_ptr<MPResult> done = Answer<MPResult>(RUNTIME_CLASS(MPResult));
        return done && done->GetStatus() == MPResult::kSuccessful;
    }

    // The frame must be in the dialog's list, as the pointer is followed unchecked. Ask Contains
    // first when it may have left.
    DiraziFrame& FrameState(const char* name) { return *dialog.GetFrames().Get(name); }

    ScratchFolder home{true}; // window placements
    InstrumentTestJob job;
    XYZNetworkDevice* network = nullptr;
    Surveylink bridge;
    DrivenSoftware software;
    // Declared last because it is built on the bridge and the software, and so destroyed first: a
    // registration it still holds then erases itself from a map that is still there.
    CSurveylinkDlg dialog{bridge, software};
};

} // namespace

TEST_F(SurveylinkDialog, TheBridgeSignsOnWithItsOperatorAndShowsTheIndexTheMainProgramAnswers)
{
    // The instrument at another place of its list signs the bridge on again.
    network->SetIndex(InstrumentIndex(3));
    // The new index reaches the bridge only through this second sign-on; SetUp has already made
    // the first one.
    bridge.SignalInterfaceReady();
    ASSERT_TRUE(RunUntil([this] {
        CString text;
        dialog.GetDlgItemText(IDC_INSTRUMENT_INDEX, text);
        return text == "Inst  3";
    }));
    EXPECT_EQ(bridge.m_instrumentIndex, 3);
    EXPECT_FALSE(network->GetInterfaceUserName().IsEmpty());
}

TEST_F(SurveylinkDialog, TheWindowShowsTheProgramIconItsPictureAndTheDeleteButtonsIcon)
{
    // The handles are compared as plain numbers, because here a handle's value is the number of
    // the resource it was loaded from.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dialog.GetIcon(TRUE)), std::uintptr_t(128));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dialog.GetIcon(FALSE)), std::uintptr_t(128));
    auto* picture = dynamic_cast<CStatic*>(dialog.GetDlgItem(IDC_SURVEYLINK_PICTURE));
    ASSERT_NE(picture, nullptr);
    // The type is a value in the low bits and not a flag, so the other style bits are masked off
    // before comparing. BS_ICON below is tested as a single bit.
    EXPECT_EQ(picture->GetStyle() & SS_TYPEMASK, DWORD(SS_BITMAP));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(picture->GetBitmap()), std::uintptr_t(140));
    auto* remove = dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_DELETE_LAST));
    ASSERT_NE(remove, nullptr);
    EXPECT_NE(remove->GetStyle() & BS_ICON, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(remove->GetIcon()), std::uintptr_t(179));
}

TEST_F(SurveylinkDialog, ButtonThreeMeasuresEveryMoveBeyondAThousandthAndButtonTwoTakesTheLastPointBack)
{
    ASSERT_TRUE(dialog.ListenByName("F1"));
    ASSERT_TRUE(dialog.ListenByName("F2"));
    // The press is only handed over here; the frame changes state when Deliver runs the loop.
    software.Press("F1", 3);
    Deliver();
    ASSERT_TRUE(FrameState("F1").auto3D);

    // Set before the move, because OnUpdate carries the frame with its uncertainty: 0.001 feet
    // times 12 is the 0.012 inch expected below.
    software.SetUncertainty("F1", 0.001);
    software.Move("F1", {2, 4, 6, 0, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return Point("p1") != nullptr; }));
    // (2, 4, 6) feet times 12. The target field then shows the next free name, not the one just
    // measured.
    EXPECT_EQ(*Point("p1")->GetPosition(), Vector(24, 48, 72));
    EXPECT_EQ(TargetField(), "p2");
    // The point's measurement carries the frame's uncertainty, in inches, in both of its values.
    const Measurement& record = *network->GetMeasurements().GetAt(Records() - 1);
    EXPECT_NEAR(record.GetPlanarOffset(), 0.012, 1e-12);
    EXPECT_NEAR(record.GetRadialOffset(), 0.012, 1e-12);
    software.SetUncertainty("F1", 0.0);

    // 0.0006 inch is no move; 0.0012 inch is.
    software.Move("F1", {2.00005, 4, 6, 0, 0, 0});
    Deliver();
    EXPECT_EQ(TargetField(), "p2");
    // This pose is 0.0012 inch from p1 but only 0.0006 from the refused pose before it. That p2
    // appears shows that the distance is taken from the last measured point, not from the last
    // update.
    software.Move("F1", {2.0001, 4, 6, 0, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return Point("p2") != nullptr; }));
    EXPECT_NEAR(Point("p2")->GetPosition()->x, 24.0012, 1e-9);

    // The distance is to the last automatic point of any frame.
    software.Press("F2", 3);
    // F2 has no automatic point of its own yet, but stands exactly where F1 measured p2. The
    // distance is 0, so no p3 is made.
    software.Move("F2", {2.0001, 4, 6, 0, 0, 0});
    Deliver();
    EXPECT_EQ(TargetField(), "p3");

    // Pressed again, button 3 ends the automatic points of its frame.
    software.Press("F1", 3);
    software.Move("F1", {5, 5, 5, 0, 0, 0});
    Deliver();
    EXPECT_FALSE(FrameState("F1").auto3D);
    EXPECT_EQ(TargetField(), "p3");

    // Button 2 stops every frame, the main program removes its last record, the target steps back.
    const unsigned long records = Records();
    // F2 is still measuring automatically when button 2 is pressed on F1; the last check therefore
    // shows that the button reaches frames other than its own.
    software.Press("F1", 2);
    ASSERT_TRUE(RunUntil([&] { return Records() == records - 1; }));
    EXPECT_EQ(TargetField(), "p2");
    EXPECT_FALSE(dialog.IsAnyFrameActive());
}

TEST_F(SurveylinkDialog, InTheUpdatesModeTheMeasureButtonStartsAndStopsTheSelectedFramesStream)
{
    VXIPSetMeasMode mode;
    mode.m_mode = "Updates";
    ASSERT_TRUE(network->GetQuickSock().SendPacket(mode));
    std::unique_ptr<VXIPSetMeasMode> modeAnswer = Answer<VXIPSetMeasMode>(RUNTIME_CLASS(VXIPSetMeasMode));
    ASSERT_TRUE(modeAnswer);
    EXPECT_EQ(modeAnswer->m_success, 1);
    ASSERT_TRUE(bridge.streamMode);

    ASSERT_TRUE(dialog.ListenByName("F1"));
    // Clicking the row selects the frame, and the measure button streams the selected frame.
    // Listening alone does not select it.
    dialog.GetFramesList().ClickByOperator(0);
    ASSERT_TRUE(PressMeasureButton());
    ASSERT_TRUE(FrameState("F1").streaming);
    CString text;
    dialog.GetDlgItemText(IDC_STREAM_6D, text);
    EXPECT_EQ(text, "Stop 6D Updates F1");

    // The first update goes out at once.
    dialog.m_streamPeriod = 3600;
    // The pose is the one F1 already had, so a streamed update does not depend on a distance
    // moved, unlike an automatic point.
    software.Move("F1", {1, 2, 3, 0, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return network->GetLive6DTransform().GetTranslation() == Vector(12, 24, 36); }));

    // A press while a frame streams stops it; the next one starts it again, once the frame is picked
    // again (the refresh on the first update rebuilt the rows).
    ASSERT_TRUE(PressMeasureButton());
    EXPECT_FALSE(dialog.IsAnyFrameActive());
    // The stop just before worked although no row was selected; only starting needs a selection.
    EXPECT_EQ(dialog.GetFramesList().GetSelectedFrame(), nullptr);
    dialog.GetFramesList().ClickByOperator(0);
    ASSERT_TRUE(PressMeasureButton());
    EXPECT_TRUE(FrameState("F1").streaming);
}

TEST_F(SurveylinkDialog, ACommandNamingAFrameListensToItOnceAndAnUnknownNameChangesNothing)
{
    // 0 and not -1: the bridge answers an unknown name instead of staying silent.
    EXPECT_EQ(Command("F9"), 0);
    EXPECT_EQ(software.Listeners("F1") + software.Listeners("F2"), 0u);

    EXPECT_EQ(Command("F1"), 1);
    EXPECT_TRUE(FrameState("F1").listening);
    EXPECT_EQ(software.Listeners("F1"), 1u);

    // Listening already: true, without a second registration or a refresh.
    const int reads = software.reads;
    EXPECT_EQ(Command("F1"), 1);
    EXPECT_EQ(software.Listeners("F1"), 1u);
    EXPECT_EQ(software.reads, reads);
}

// The operator stops a frame the surveying software goes on sending: the bridge says so and the frame
// stays listening, its events still arriving; once the software lets it go, it stops.
TEST_F(SurveylinkDialog, AFrameTheSoftwareDoesNotLetGoStaysListening)
{
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(dialog.ListenByName("F1"));
    software.keepsSending = true;
    dialog.GetFramesList().ClickByOperator(0);
    // The answer is prepared before the click, because the message box comes up while the click is
    // being handled.
    job.host.AnswerMessageBox(IDOK, "Error register frame.");
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_STOP_SELECTED));
    EXPECT_TRUE(FrameState("F1").listening);
    EXPECT_EQ(software.Listeners("F1"), 1u);
    // Button 5 measures a single point, so p1 is the proof that events still arrive after the
    // refused stop.
    software.Press("F1", 5);
    ASSERT_TRUE(RunUntil([this] { return Point("p1") != nullptr; }));

    software.keepsSending = false;
    dialog.GetFramesList().ClickByOperator(0);
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_STOP_SELECTED));
    EXPECT_FALSE(FrameState("F1").listening);
    EXPECT_EQ(software.Listeners("F1"), 0u);
    // The one message belongs to the refused stop; the second stop raised none.
    EXPECT_EQ(job.host.MessageTexts().size(), 1u);
}

TEST_F(SurveylinkDialog, AFrameThatLeavesAndComesBackIsListedNotListeningAndThenListensOnce)
{
    ASSERT_TRUE(dialog.ListenByName("F1"));
    // Row 1 is F2, which stays in the network throughout, so its check mark has to live through
    // both refreshes.
    dialog.GetFramesList().ToggleCheckByOperator(1);

    software.Remove("F1");
    // The dialog learns that F1 is gone by reading the network again. This also has to drop the
    // registration, or F1 would be heard twice after its return.
    dialog.ListTransmitters();
    EXPECT_FALSE(dialog.GetFrames().Contains("F1"));
    EXPECT_EQ(software.Listeners("F1"), 0u);

    software.Restore();
    dialog.ListTransmitters();
    ASSERT_EQ(dialog.GetFrames().GetSize(), 2u);
    EXPECT_FALSE(FrameState("F1").listening);
    EXPECT_TRUE(FrameState("F2").checked) << "the check box survives the refresh";

    // Its trigger measures one point, not one per registration it ever had.
    ASSERT_TRUE(dialog.ListenByName("F1"));
    // By name and not by row, since F1 now comes after F2 in the network.
    EXPECT_EQ(software.Listeners("F1"), 1u);
    software.Press("F1", 5);
    ASSERT_TRUE(RunUntil([this] { return Point("p1") != nullptr; }));
    // Gives a surplus second point the chance to arrive; without it the check of the target could
    // pass too early.
    Deliver();
    EXPECT_EQ(TargetField(), "p2");
    EXPECT_EQ(*Point("p1")->GetPosition(), Vector(12, 24, 36));
}

TEST_F(SurveylinkDialog, TheMainProgramsModeMeasureCommandsAndPlanStepsMeasureTheCheckedFrames)
{
    auto setMode = [this](const char* name) {
        VXIPSetMeasMode mode;
        mode.m_mode = name;
        if (!network->GetQuickSock().SendPacket(mode))
            return -1;
        std::unique_ptr<VXIPSetMeasMode> answer = Answer<VXIPSetMeasMode>(RUNTIME_CLASS(VXIPSetMeasMode));
        return answer ? int(answer->m_success) : -1;
    };
    // Checking is enough: F1 is measured here without ever having been listened to.
    dialog.GetFramesList().ToggleCheckByOperator(0);
    EXPECT_EQ(Command("Measure 3D"), 1);
    ASSERT_TRUE(RunUntil([this] { return Point("p1") != nullptr; }));
    EXPECT_EQ(*Point("p1")->GetPosition(), Vector(12, 24, 36));

    // Back in the measurement mode the measure button measures again instead of streaming.
    ASSERT_EQ(setMode("updates"), 1);
    ASSERT_EQ(setMode("Measurement"), 1);
    EXPECT_FALSE(bridge.streamMode);
    // Answered with 0, while -1 would mean no answer at all.
    ASSERT_EQ(setMode("sweep"), 0);
    EXPECT_FALSE(bridge.streamMode) << "an unknown mode changes nothing";
    ASSERT_TRUE(PressMeasureButton());
    ASSERT_TRUE(RunUntil([this] { return Point("p2") != nullptr; }));

    // A plan step's command reports the step when it is done.
    VXPPMachineCommand measure;
    measure.m_command = "Measure 3D";
    // The step marker must go first, as it is the packet after it that reports for step 7. Two
    // answers follow, the command's own and then the step's outcome.
    ASSERT_TRUE(network->GetQuickSock().SendPendingStep(7) && network->GetQuickSock().SendPacket(measure));
    ASSERT_TRUE(Answer<VXPPMachineCommand>(RUNTIME_CLASS(VXPPMachineCommand)));
    std::unique_ptr<MPResult> outcome = Answer<MPResult>(RUNTIME_CLASS(MPResult));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->GetStepIndex(), 7);
    EXPECT_EQ(outcome->GetStatus(), MPResult::kSuccessful);
    ASSERT_TRUE(RunUntil([this] { return Point("p3") != nullptr; }));
}

TEST_F(SurveylinkDialog, AReleasedMeasureButtonStopsTheStreamAndMeasuresNothing)
{
    ASSERT_TRUE(dialog.ListenByName("F1"));
    // The check box and the selection serve different ends: the stream takes the selected row, the
    // measurement the checked frames. F1 needs both here.
    dialog.GetFramesList().ToggleCheckByOperator(0);
    dialog.GetFramesList().ClickByOperator(0);
    dialog.ToggleStream6D();
    ASSERT_TRUE(FrameState("F1").streaming);

    // The main program releases the button when a wait ends; then a press measures as usual.
    VXIPHitMeasureButton release;
    release.m_value = 0;
    ASSERT_TRUE(network->GetQuickSock().SendPacket(release));
    ASSERT_TRUE(RunUntil([this] { return !dialog.IsAnyFrameActive(); }));
    // The second release finds nothing streaming and must not be taken for a press. The press
    // after it measures p1; had the release measured as well, there would be a p2.
    ASSERT_TRUE(network->GetQuickSock().SendPacket(release));
    ASSERT_TRUE(PressMeasureButton());
    ASSERT_TRUE(RunUntil([this] { return Point("p1") != nullptr; }));
    Deliver();
    EXPECT_EQ(Point("p2"), nullptr) << "only the press measured";
    EXPECT_EQ(TargetField(), "p2");
}

TEST_F(SurveylinkDialog, TheUdpDataStreamButtonSendsEveryRelayedPoseAndPointAsADatagram)
{
    // The listener of the stream: a datagram socket on loopback.
    const int listener = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0, so the system picks a free one; getsockname then reads it back for the
    // destination typed into the dialog.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // Five seconds at most for each datagram, so that a missing one fails the test instead of
    // blocking it for good.
    const timeval wait{5, 0};
    ::setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // Each call takes one datagram and gives an empty string on a timeout or an error, which then
    // fails the comparison that follows.
    auto next = [listener] {
        char buffer[512];
        const ssize_t received = ::recv(listener, buffer, sizeof buffer, 0);
        return received > 0 ? std::string(buffer, std::size_t(received)) : std::string();
    };

    const std::string destination = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Prepared before the button is clicked, since the question is modal and is answered inside
    // that click. The destination is captured by reference and is still alive then.
    job.host.AnswerModal<DAskUser>([&](DAskUser& ask) {
        platform::UserActions::Type(ask, olmarek::IDC_ASK_VALUE, destination.c_str());
        platform::UserActions::Click(ask, IDOK);
    });
    dialog.ShowWindow(SW_SHOW);
    platform::UserActions::Click(dialog, IDC_UDP_STREAM);
    EXPECT_EQ(bridge.m_udpDestination, destination.c_str());

    // A streamed update, then a 3-D point of the checked frame: (1, 2, 3) feet, level.
    ASSERT_TRUE(dialog.ListenByName("F1"));
    dialog.GetFramesList().ToggleCheckByOperator(0);
    dialog.GetFramesList().ClickByOperator(0);
    dialog.ToggleStream6D();
    software.Move("F1", {1, 2, 3, 0, 0, 0});
    Deliver();
    const std::string pose = next();
    double values[6] = {};
    // All six numbers must parse; the pose text is printed when they do not. The expected values
    // are feet times 12 for the position and three zero angles.
    ASSERT_EQ(std::sscanf(pose.c_str(), "6D %lf %lf %lf %lf %lf %lf", &values[0], &values[1], &values[2], &values[3],
                          &values[4], &values[5]),
              6)
        << pose;
    const double expected[6] = {12, 24, 36, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(values[i] + 0.0, expected[i]) << pose;
    // The stream is ended first so that the next datagram can only be the point. Its text is
    // compared whole, including the six decimals.
    dialog.GetFrames().StopAll();
    dialog.Measure3D();
    EXPECT_EQ(next(), "3D 12.000000 24.000000 36.000000");
    ::close(listener);
}
