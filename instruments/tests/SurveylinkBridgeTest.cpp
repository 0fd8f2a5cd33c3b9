// The indoor GPS chain end to end: the surveying software simulator, the Surveylink bridge and the
// instrument of the job, on loopback.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/NetworkElementList.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/StopNow.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPSetMeasMode.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/paths/AppFolders.h"
#include "platform/process/Process.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UserActions.h"
#include "surveylink/CAboutDlg.h"
#include "surveylink/CSurveylinkDlg.h"
#include "surveylink/Surveylink.h"
#include "surveylink/SurveylinkResources.h"
#include "surveylink/diderire/DiderireSocketClient.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace
{

// Two frames (feet, radians): F1 pitched by 90 degrees, F2 level; two transmitters.
const char* const kNetwork = "frame F1 1 2 3 0 1.5707963267948966 0 uncertainty 0.001\n"
                             "frame F2 -1 0 0.5 0 0 0\n"
                             "transmitter T1 0 0 10 0 0 0 error 0.001\n"
                             "transmitter T2 20 0 10 0 0 0\n";

class SurveylinkBridge : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* program : {"Surveylink", "diderire_simulator"})
            ASSERT_TRUE(std::filesystem::exists(ProgramPath(program))) << program << " is missing";
        network = &job.AddSurveyNetwork();
        ASSERT_NE(network->GetListeningPort(), 0u);
    }

    // A failed test leaves no program behind.
    void TearDown() override
    {
        for (platform::Process* program : {&bridge, &software})
            if (program->IsRunning())
                program->Terminate();
    }

    // The simulator with the network and the steps; its port, once it listens.
    void StartSoftware(const std::string& steps)
    {
        std::ofstream(scratch / "network.txt") << kNetwork << steps;
        std::string error;
        ASSERT_TRUE(software.Start(ProgramPath("diderire_simulator"),
                                   {"--port", "0", "--port-file", scratch / "port", "--script", scratch / "network.txt",
                                    "--update-interval", "100"},
                                   "", &error))
            << error;
        // The simulator writes its port once it listens.
        for (int wait = 0; wait < 1000 && !std::filesystem::exists(scratch / "port"); ++wait)
            std::this_thread::sleep_for(10ms);
        std::ifstream(scratch / "port") >> softwarePort;
        ASSERT_NE(softwarePort, 0);
    }

    bool Linked()
    {
        return RunUntil([this] {
            return network->IsInterfaceConnected() && network->GetQuickSock().GetDestinationAddress().IsSet();
        });
    }

    Target* Point(const char* group, const char* name)
    {
        TargetRef point;
        if (!job.doc.GetDatabase().FindTarget("", group, name, point))
            return nullptr;
        return job.doc.GetDatabase().GetTarget(point);
    }

    Frame* FrameNamed(const char* name)
    {
        CollectionBlobs& objects = job.ActiveCollection().GetBlobs();
        BlobIndex found;
        if (!objects.FindByName(name, found, RUNTIME_CLASS(Frame)))
            return nullptr;
        return static_cast<Frame*>(objects.GetAt(found));
    }

    // The last record's info lines.
    CStringArray& LastInfo()
    {
        InstrumentMeasurementArray& records = network->GetMeasurements();
        return records.GetAt(records.GetSize() - 1)->GetInfoLines();
    }

    // The bridge object inside the test, linked to the network device as its interface program.
    bool LinkInProcess(Surveylink& bridge)
    {
        bridge.m_host = network->GetListeningHost();
        bridge.m_port = network->GetListeningPort();
        network->ExpectInterface([] { return true; }); // the bridge runs inside the test
        const BOOL connected = bridge.ConnectToVX();
        if (!connected || !bridge.ActivateInstQuickSock())
            return false;
        bridge.SignalInterfaceReady();
        return Linked();
    }

    // The main dialog on a client of the running surveying software.
    void ConnectClient(diderire::DiderireSocketClient& client)
    {
        client.SetServerAddress("tcp://127.0.0.1:" + CString(std::to_string(softwarePort).c_str()) +
                                "/DiderirePublicInterface");
        ASSERT_TRUE(client.Connect(""));
    }

    // An answer of the class from the bridge.
    template <class T> std::unique_ptr<T> Answer(const CRuntimeClass* cls)
    {
        return std::unique_ptr<T>(static_cast<T*>(network->GetQuickSock().WaitForQuickSockPacket(cls, 10.0, 0)));
    }

    InstrumentTestJob job;
    XYZNetworkDevice* network = nullptr;
    ScratchFolder scratch;
    platform::Process software;
    platform::Process bridge;
    int softwarePort = 0;
};

void ExpectPose(const Transform& pose, const double expected[4][4])
{
    double m[4][4];
    pose.Get(m);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(m[i][j], expected[i][j], 1e-9) << "row " << i << " column " << j;
}

} // namespace

TEST_F(SurveylinkBridge, TheBridgeRelaysMovesAndTriggersIntoTheJobAndEndsCleanlyWhenTheSoftwareGoes)
{
    StartSoftware("wait-listen F1\nsleep 300\nmove F1 2 4 6 0 1.5707963267948966 0\nsleep 500\nbutton F1 5\n");
    // The instrument starts the program of its type code from the program folder and waits for its
    // ready report; the program runs headless, against the simulator's port.
    ScratchFolder home(true);
    setenv("VELTRANE_PROGRAM_DIR", std::filesystem::path(ProgramPath("Surveylink")).parent_path().c_str(), 1);
    setenv("SURVEYLINK_DIDERIRE_PORT", std::to_string(softwarePort).c_str(), 1);
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    const std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The wait for the ready report has no limit of its own; a stop ends it should the program not come.
    UINT_PTR guard = platform::EventLoop::Get().SetTimer(nullptr, 0, 20000, [] { StopNow = 1; });
    const int launched = network->LaunchInterface(true, false, "");
    platform::EventLoop::Get().KillTimer(nullptr, guard);
    StopNow = 0;
    for (const auto& [name, value] : {std::pair{"DISPLAY", display}, std::pair{"WAYLAND_DISPLAY", wayland}})
        if (!value.empty())
            setenv(name, value.c_str(), 1);
    unsetenv("SURVEYLINK_DIDERIRE_PORT");
    unsetenv("VELTRANE_PROGRAM_DIR");
    ASSERT_EQ(launched, 1);
    ASSERT_TRUE(Linked());

    // The transmitter network arrives in inches.
    ASSERT_TRUE(RunUntil([this] { return network->GetNetworkElements().GetSize() == 2; }));
    EXPECT_EQ(network->GetNetworkElements().GetAt(1ul)->GetTransform().GetTranslation(), Vector(240, 0, 120));

    VXIPSetMeasMode mode;
    mode.m_mode = "sweep";
    ASSERT_TRUE(network->GetQuickSock().SendPacket(mode));
    std::unique_ptr<VXIPSetMeasMode> modeAnswer = Answer<VXIPSetMeasMode>(RUNTIME_CLASS(VXIPSetMeasMode));
    ASSERT_TRUE(modeAnswer);
    EXPECT_EQ(modeAnswer->m_success, 0) << "not a mode of the bridge";

    VXIPGroupTarget names;
    names.m_group = "Bridge";
    names.m_target = "B1";
    ASSERT_TRUE(network->GetQuickSock().SendPacket(names));
    VXPPMachineCommand listen;
    listen.m_command = "F1";
    ASSERT_TRUE(network->GetQuickSock().SendPacket(listen));
    std::unique_ptr<VXPPMachineCommand> listening = Answer<VXPPMachineCommand>(RUNTIME_CLASS(VXPPMachineCommand));
    ASSERT_TRUE(listening);
    EXPECT_EQ(listening->m_success, 1);

    // The frame moves, then its trigger measures where it is now: (2, 4, 6) feet.
    ASSERT_TRUE(RunUntil([this] { return Point("Bridge", "B1") != nullptr; }));
    EXPECT_EQ(*Point("Bridge", "B1")->GetPosition(), Vector(24, 48, 72));
    ASSERT_EQ(LastInfo().GetSize(), 1);
    EXPECT_EQ(LastInfo()[0], "F1");
    // The probe's axis is the pose's Z axis: pitched by 90 degrees it points along -X.
    const ProbingDirection& probing =
        network->GetMeasurements().GetAt(network->GetMeasurements().GetSize() - 1)->GetProbingDirection();
    ASSERT_TRUE(probing.IsValid());
    EXPECT_NEAR(probing.GetDirection().Distance(Vector(-1, 0, 0)), 0.0, 1e-9);
    const unsigned long records = network->GetMeasurements().GetSize();

    // A plan's measure step is answered with its step by the program: the plan goes on.
    VXIPHitMeasureButton press;
    press.m_value = 1;
    ASSERT_TRUE(network->GetQuickSock().SendPendingStep(9) && network->GetQuickSock().SendPacket(press));
    std::unique_ptr<MPResult> step = Answer<MPResult>(RUNTIME_CLASS(MPResult));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->GetStepIndex(), 9);
    EXPECT_EQ(step->GetStatus(), MPResult::kSuccessful);
    EXPECT_EQ(network->GetMeasurements().GetSize(), records) << "no frame is checked";

    // The software goes away mid-run: the bridge ends, the instrument is disconnected, nothing is lost.
    software.Kill(SIGKILL);
    ASSERT_TRUE(RunUntil([this] { return !network->IsInterfaceConnected(); }));
    EXPECT_EQ(network->GetMeasurements().GetSize(), records);
    EXPECT_EQ(*Point("Bridge", "B1")->GetPosition(), Vector(24, 48, 72));
}

TEST_F(SurveylinkBridge, WhenVeltraneGoesTheBridgeEndsAndWritesItsSettings)
{
    StartSoftware("");
    std::vector<std::string> args = CAppLauncher::SplitArguments(network->GetInterfaceCommandLine(false, ""));
    args.push_back("--headless");
    setenv("SURVEYLINK_DIDERIRE_PORT", std::to_string(softwarePort).c_str(), 1);
    network->ExpectInterface([this] { return bridge.IsRunning(); });
    ScratchFolder home(true);
    std::string error;
    bool started = bridge.Start(ProgramPath("Surveylink"), args, "", &error);
    unsetenv("SURVEYLINK_DIDERIRE_PORT");
    ASSERT_TRUE(started) << error;
    ASSERT_TRUE(Linked());
    const std::string settings = platform::AppFolderPath(platform::AppFolder::Persistence).GetString() +
                                 std::string("SurveylinkSettings.bin");
    EXPECT_FALSE(std::filesystem::exists(settings));

    network->CloseInterfaceLink();
    ASSERT_TRUE(bridge.Wait(15000));
    EXPECT_EQ(bridge.GetExitCode(), 0);
    ASSERT_TRUE(std::filesystem::exists(settings));
    Surveylink stored;
    CFile file(settings.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    stored.Serialize(ar);
    EXPECT_EQ(stored.m_port, network->GetListeningPort());
    EXPECT_EQ(stored.targetName, "p1");
}

// A bridge that the operator started himself, not the instrument, links all the same; it ends when
// the instrument closes the link.
TEST_F(SurveylinkBridge, ABridgeStartedByHandIsTakenAsTheInterface)
{
    StartSoftware("");
    std::vector<std::string> args = CAppLauncher::SplitArguments(network->GetInterfaceCommandLine(false, ""));
    args.push_back("--headless");
    setenv("SURVEYLINK_DIDERIRE_PORT", std::to_string(softwarePort).c_str(), 1);
    ScratchFolder home(true);
    std::string error;
    bool started = bridge.Start(ProgramPath("Surveylink"), args, "", &error);
    unsetenv("SURVEYLINK_DIDERIRE_PORT");
    ASSERT_TRUE(started) << error;
    ASSERT_TRUE(Linked());
    network->CloseInterfaceLink();
    ASSERT_TRUE(bridge.Wait(15000));
    EXPECT_EQ(bridge.GetExitCode(), 0);
}

TEST_F(SurveylinkBridge, CheckedFramesMeasureAs6DFramesAnd3DPointsEachUnderItsOwnName)
{
    StartSoftware("");
    Surveylink bridge;
    ASSERT_TRUE(LinkInProcess(bridge));
    diderire::DiderireSocketClient client;
    ConnectClient(client);
    CSurveylinkDlg dialog(bridge, client);
    ASSERT_TRUE(dialog.Create(IDD_SURVEYLINK_DIALOG));
    job.app.m_pMainWnd = &dialog;
    ASSERT_EQ(dialog.GetFrames().GetSize(), 2u);

    // With nothing checked the discrete measurements send nothing.
    VXPPMachineCommand measure6D;
    measure6D.m_command = "Measure 6D";
    ASSERT_TRUE(network->GetQuickSock().SendPacket(measure6D));
    ASSERT_TRUE(Answer<VXPPMachineCommand>(RUNTIME_CLASS(VXPPMachineCommand)));
    EXPECT_EQ(FrameNamed("F1-p1"), nullptr);

    dialog.GetFramesList().ToggleCheckByOperator(0);
    dialog.GetFramesList().ToggleCheckByOperator(1);
    // The 6-D measurements store the target and collection fields but not the group's.
    const CString group = bridge.groupName;
    dialog.GetDlgItem(IDC_GROUP)->SetWindowText("Other");
    ASSERT_TRUE(network->GetQuickSock().SendPacket(measure6D));
    ASSERT_TRUE(Answer<VXPPMachineCommand>(RUNTIME_CLASS(VXPPMachineCommand)));
    ASSERT_TRUE(RunUntil([this] { return FrameNamed("F2-p2") != nullptr; }));
    ASSERT_TRUE(FrameNamed("F1-p1"));
    EXPECT_EQ(bridge.groupName, group);
    EXPECT_EQ(bridge.targetName, "p2") << "the field as it was before the second frame's measurement";
    dialog.GetDlgItem(IDC_GROUP)->SetWindowText(group);
    // F1 at (1, 2, 3) feet pitched by 90 degrees: rows (0, 0, -1), (0, 1, 0), (1, 0, 0).
    const double f1[4][4] = {{0, 0, -1, 12}, {0, 1, 0, 24}, {1, 0, 0, 36}, {0, 0, 0, 1}};
    ExpectPose(FrameNamed("F1-p1")->GetTransform(), f1);
    const double f2[4][4] = {{1, 0, 0, -12}, {0, 1, 0, 0}, {0, 0, 1, 6}, {0, 0, 0, 1}};
    ExpectPose(FrameNamed("F2-p2")->GetTransform(), f2);

    // One names list for the run: the second point carries the names of both checked frames.
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MEASURE_3D));
    ASSERT_TRUE(RunUntil([this] { return Point("Main", "p4") != nullptr; }));
    EXPECT_EQ(*Point("Main", "p3")->GetPosition(), Vector(12, 24, 36));
    EXPECT_EQ(*Point("Main", "p4")->GetPosition(), Vector(-12, 0, 6));
    ASSERT_EQ(LastInfo().GetSize(), 2);
    EXPECT_EQ(LastInfo()[0], "F1");
    EXPECT_EQ(LastInfo()[1], "F2");

    // Veltrane's measure button measures the checked frames in the measurement mode and is answered.
    VXIPHitMeasureButton press;
    press.m_value = 1;
    ASSERT_TRUE(network->GetQuickSock().SendPacket(press));
    std::unique_ptr<MPResult> done = Answer<MPResult>(RUNTIME_CLASS(MPResult));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->GetStatus(), MPResult::kSuccessful);
    ASSERT_TRUE(RunUntil([this] { return Point("Main", "p6") != nullptr; }));

    // Streaming the selected frame, once listened to, makes its pose the instrument's live frame.
    dialog.GetFramesList().ClickByOperator(0);
    dialog.OnListenToSelected();
    // The refresh after listening rebuilds the rows, so the frame is picked again to stream it.
    EXPECT_EQ(dialog.GetFramesList().GetSelectedFrame(), nullptr);
    dialog.GetFramesList().ClickByOperator(0);
    dialog.ToggleStream6D();
    ASSERT_TRUE(RunUntil([this] { return network->GetLive6DTransform().GetTranslation() == Vector(12, 24, 36); }));
    EXPECT_TRUE(network->IsLive6DFrameValid());
    ExpectPose(network->GetLive6DTransform(), f1);
    EXPECT_EQ(FrameNamed("F1-p7"), nullptr) << "a live frame is no measurement";

    // The software goes away: the dialog ends as a communication failure; the job keeps everything.
    software.Kill(SIGKILL);
    ASSERT_TRUE(RunUntil([&] { return dialog.HasEnded(); }));
    EXPECT_EQ(dialog.GetEndResult(), CSurveylinkDlg::kCommunicationFailed);
    dialog.DestroyWindow();
    job.app.m_pMainWnd = nullptr;
    EXPECT_TRUE(FrameNamed("F1-p1") && Point("Main", "p4"));
}

TEST_F(SurveylinkBridge, TheMainDialogsPictureButtonsSystemMenuGroupListAndDocking)
{
    StartSoftware("");
    Surveylink bridge;
    ASSERT_TRUE(LinkInProcess(bridge));
    diderire::DiderireSocketClient client;
    ConnectClient(client);
    CSurveylinkDlg dialog(bridge, client);
    ASSERT_TRUE(dialog.Create(IDD_SURVEYLINK_DIALOG));
    dialog.ShowWindow(SW_SHOW);
    job.app.m_pMainWnd = &dialog;
    EXPECT_FALSE(dialog.GetDlgItem(IDC_DEFAULT)->IsWindowVisible()) << "the default button is hidden";

    // A left click steps a name on, a right click back.
    dialog.SetDlgItemText(IDC_TARGET, "p5");
    dialog.GetDlgItem(IDC_TARGET_INC)->SendMessage(WM_RBUTTONUP);
    CString text;
    dialog.GetDlgItemText(IDC_TARGET, text);
    EXPECT_EQ(text, "p4");
    platform::UserActions::Click(dialog, IDC_TARGET_INC);
    dialog.GetDlgItemText(IDC_TARGET, text);
    EXPECT_EQ(text, "p5");
    auto* group = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_GROUP));
    ASSERT_NE(group, nullptr);
    group->SetWindowText("G3");
    dialog.GetDlgItem(IDC_GROUP_INC)->SendMessage(WM_RBUTTONUP);
    group->GetWindowText(text);
    EXPECT_EQ(text, "G2");

    // The About box is an entry of the system menu.
    CMenu* systemMenu = dialog.GetSystemMenu(FALSE);
    const int last = systemMenu->GetMenuItemCount() - 1;
    ASSERT_GE(last, 1);
    CString entry;
    systemMenu->GetMenuString(UINT(last), entry, MF_BYPOSITION);
    EXPECT_EQ(entry, "&About Surveylink...");
    EXPECT_EQ(systemMenu->GetMenuItemID(last), IDM_ABOUTBOX);
    bool aboutShown = false;
    job.host.AnswerModal<CAboutDlg>([&](CAboutDlg& about) {
        aboutShown = true;
        platform::UserActions::Click(about, IDOK);
    });
    dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
    EXPECT_TRUE(aboutShown);

    // Opening the group list asks Veltrane for the active collection's point groups; the typed name stays.
    job.ActiveCollection().GetBlobs().FindOrCreateGroup("Hull", false);
    group->ShowDropDown(TRUE);
    ASSERT_EQ(group->GetCount(), 1);
    group->GetLBText(0, text);
    EXPECT_EQ(text, "Hull");
    group->GetWindowText(text);
    EXPECT_EQ(text, "G2");
    group->ShowDropDown(FALSE);

    // Docked, the window takes the place Veltrane gives it; undocked, it stays where it is.
    EXPECT_TRUE(dialog.GetDlgItem(IDC_DOCKING)->IsWindowEnabled());
    platform::UserActions::Click(dialog, IDC_DOCKING);
    ASSERT_TRUE(bridge.GetDockWrapper().IsDocked());
    ASSERT_TRUE(network->GetQuickSock().SendWindowPos(0, 300, 200, 150, 400, 0));
    CRect placed;
    ASSERT_TRUE(RunUntil([&] {
        dialog.GetWindowRect(&placed);
        return placed.left == 300 && placed.top == 178;
    }));
    EXPECT_EQ(placed.Width(), 150);
    EXPECT_EQ(placed.Height(), 400);
    platform::UserActions::Click(dialog, IDC_DOCKING);
    EXPECT_FALSE(bridge.GetDockWrapper().IsDocked());
    ASSERT_TRUE(network->GetQuickSock().SendWindowPos(0, 10, 100, 150, 400, 0));
    ASSERT_TRUE(network->GetQuickSock().SendWindowState(SW_HIDE));
    ASSERT_TRUE(network->GetQuickSock().SendGroupTarget("Hull", "h1"));
    ASSERT_TRUE(RunUntil([&] {
        dialog.GetDlgItemText(IDC_TARGET, text);
        return text == "h1";
    }));
    dialog.GetWindowRect(&placed);
    EXPECT_EQ(placed.left, 300);
    EXPECT_TRUE(dialog.IsWindowVisible());

    dialog.DestroyWindow();
    job.app.m_pMainWnd = nullptr;
}
