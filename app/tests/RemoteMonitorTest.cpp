// Monitoring another running program: "Remote Monitor Options" chooses the source and refuses this
// program's own server; the download takes the served job (as it stood in memory) in place of the
// open one, and a download that fails leaves the open job as it was.
#include "StartedApp.h"

#include "app/CMainFrame.h"
#include "app/LastCommandWrapper.h"
#include "app/remote/DSniff.h"
#include "app/remote/ListenForSniffer.h"
#include "app/tests/MainFrameFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/display/PresetView.h"
#include "document/files/EmbeddedFile.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DAddInstrumentFancy.h"
#include "olmarek/net/CBrowseableDevice.h"
#include "olmarek/net/GetMyIP.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/app/RemoteTestPeers.h"
#include "testsupport/platform/TreeSearch.h"
#include "view/CTView.h"
#include "view/tests/ViewTestJob.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <random>
#include <regex>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

class RemoteMonitor : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        app.SetRemoteViewable(true);
        DSniff::s_bManualEntry = 0;
        DSniff::s_strManualComputer.Empty();
        DSniff::s_nManualPort = 800;
    }
    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        StartedApp::TearDown();
    }

    UINT ServerPort() const
    {
        CString address;
        UINT port = 0;
        EXPECT_TRUE(app.GetRemoteMonitor() && app.GetRemoteMonitor()->GetSockName(address, port));
        return port;
    }
    // What this program's remote-monitor server sends a monitoring program now.
    std::vector<BYTE> Served() const { return ReceiveFromServer(ServerPort()); }

    // The job file's bytes of the job as it stands.
    static std::vector<BYTE> JobBytes(CTDoc& job)
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &job;
        job.Serialize(ar);
        ar.Close();
        return file.Data();
    }

    bool DownloadFrom(UINT port)
    {
        Job().SetRemoteSource("127.0.0.1", "Bracket.dov", port);
        return Job().DownloadRemoteJob();
    }

    // Opens the dialog through the document, as the command does, with the script as the operator.
    bool Choose(std::function<void(DSniff&)> script)
    {
        host.AnswerModal<DSniff>(std::move(script));
        return Job().ChooseRemoteJob();
    }
};

// A port of this machine that a server just left.
UINT PortWithoutServer()
{
    return ReplayServer({}).GetPort();
}

// File > "Remote Monitor another Veltrane" from the main window: recorded for Repeat Command and
// logged under its menu chain whether the operator cancels the options or a job arrives.
class RemoteMonitorCommand : public RemoteMonitor
{
protected:
    void SetUp() override
    {
        RemoteMonitor::SetUp();
        LoadMainFrameOnJob(frame, &Job());
        ASSERT_NE(View(), nullptr);
        app.m_pMainWnd = &frame;
        View()->GetLastCommandWrapper().SetLastCommand(ID_VIEW_USER_OPTIONS);
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        RemoteMonitor::TearDown();
    }
    CTView* View() { return dynamic_cast<CTView*>(frame.GetActiveView()); }
    void Command() { frame.SendMessage(WM_COMMAND, ID_FILE_REMOTE_MONITOR, 0); }
    UINT Recorded() { return View()->GetLastCommandWrapper().GetLastCommand(); }
    // The job log's lines from the index on, with their significance.
    std::vector<std::pair<std::string, int>> LinesFrom(int first) const
    {
        std::vector<std::pair<std::string, int>> lines;
        for (int i = first; i < Job().GetJobLog().GetCount(); ++i) {
            const LogEntry& line = Job().GetJobLog().GetEntry(i);
            lines.emplace_back(line.GetTitle().GetString(), int(line.GetSignificance()));
        }
        return lines;
    }

    const std::pair<std::string, int> commandLine{"Command: File->Remote Monitor another Veltrane", 50};
    CMainFrame frame;
};

TEST_F(RemoteMonitorCommand, ACancelledChoiceIsRecordedAndLogged)
{
    const int before = Job().GetJobLog().GetCount();
    host.AnswerModal<DSniff>([](DSniff& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    Command();
    EXPECT_EQ(LinesFrom(before), std::vector{commandLine});
    EXPECT_EQ(Recorded(), UINT(ID_FILE_REMOTE_MONITOR));
    EXPECT_FALSE(Job().IsRemoteMonitored());
}

// The line is written after the download, so the job now shown keeps it after its own log.
// An instrument added to a job received from another program is in the job but not linked: the
// copy is only watched, its instruments measure in the program that serves it.
class RemoteMonitorAdding : public RemoteMonitorCommand
{
protected:
    RemoteMonitorAdding()
    {
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst",
                             "10\n39\nStand\n0\n3\n42\nVantage Tracker\n0 0 0 0\n0\nEND\n");
    }
    // The listening port of the instrument that Instruments > Add puts last in the active collection.
    UINT AddedPort()
    {
        host.AnswerModal<DAddInstrumentFancy>([](DAddInstrumentFancy& dialog) {
            auto* tree = dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_ADD_INSTRUMENT_TREE));
            tree->SelectItem(platform::testing::FindLabel(*tree, "Vantage Tracker"));
            platform::UserActions::Click(dialog, IDOK);
        });
        frame.SendMessage(WM_COMMAND, ID_INSTRUMENT_ADD, 0);
        const CollectionInstruments& instruments = Job().GetDatabase().GetActiveCollection()->GetInstruments();
        EXPECT_GT(instruments.GetSize(), 0u);
        return instruments.GetSize() ? instruments.GetAt(instruments.GetSize() - 1)->GetListeningPort() : UINT(-1);
    }
};

TEST_F(RemoteMonitorAdding, AnInstrumentAddedToAReceivedJobDoesNotListen)
{
    EXPECT_NE(AddedPort(), 0u);
    ReplayServer source(Served());
    ASSERT_TRUE(DownloadFrom(source.GetPort()));
    ASSERT_TRUE(Job().IsRemoteMonitored());
    EXPECT_EQ(AddedPort(), 0u);
}

TEST_F(RemoteMonitorCommand, ADownloadedJobCarriesTheCommandLine)
{
    Job().AddLogEntry("Served job", LogEntry::eStep);
    ReplayServer source(Served());
    Job().AddLogEntry("Only here", LogEntry::eStep);
    const int served = Job().GetJobLog().GetCount() - 1;
    host.AnswerModal<DSniff>([&](DSniff& dialog) {
        platform::UserActions::Click(dialog, IDC_SNIFF_MANUAL_ENTRY);
        platform::UserActions::Type(dialog, IDC_SNIFF_MANUAL_COMPUTER, "127.0.0.1");
        platform::UserActions::Type(dialog, IDC_SNIFF_MANUAL_PORT, CString(std::to_string(source.GetPort()).c_str()));
        platform::UserActions::Click(dialog, IDOK);
    });
    Command();
    ASSERT_TRUE(Job().IsRemoteMonitored());
    EXPECT_FALSE(LogHas(Job(), "Only here"));
    ASSERT_EQ(Job().GetJobLog().GetCount(), served + 1);
    EXPECT_TRUE(LogHas(Job(), "Served job"));
    EXPECT_EQ(LinesFrom(served), std::vector{commandLine});
    EXPECT_EQ(Recorded(), UINT(ID_FILE_REMOTE_MONITOR));
}

// In a child process: remote viewing switched on while no descriptor can be made; 0 when no server
// runs, the job is not announced and remote viewing is on.
int SwitchOnWithoutDescriptors(CTApp& app)
{
    app.SetRemoteViewable(false);
    const int lowest = ::dup(0); // every descriptor the limit allows is open from here on
    ::close(lowest);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(lowest);
    if (lowest < 0 || ::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 2;
    app.SetRemoteViewable(true);
    return app.GetRemoteViewable() && !app.GetRemoteMonitor() && !app.GetNetworkAnnouncement() ? 0 : 1;
}

// A server that can take no port does not run and the job is not announced on port 0; remote
// viewing is on all the same.
TEST_F(RemoteMonitor, NoServerRunsWhereNoPortCanBeTaken)
{
    EXPECT_EXIT(std::_Exit(SwitchOnWithoutDescriptors(app)), testing::ExitedWithCode(0), "");
}

TEST_F(RemoteMonitor, TheDownloadedJobIsTheServedJobWithItsUnsavedChanges)
{
    Job().AddLogEntry("A change not saved", LogEntry::eStep);
    const std::filesystem::path local = home / "Local.dov";
    ASSERT_TRUE(Job().SaveTo(local.c_str()));
    ASSERT_TRUE(Job().OnOpenDocument(local.c_str())); // an opened job records that its plans were checked
    Job().AddLogEntry("Changed after saving", LogEntry::eStep);
    const std::vector<BYTE> served = Served();
    ASSERT_FALSE(served.empty());
    const std::vector<BYTE> sent = JobBytes(Job());
    Job().AddLogEntry("Changed after the send", LogEntry::eStep);

    ReplayServer source(served);
    ASSERT_TRUE(DownloadFrom(source.GetPort()));
    EXPECT_EQ(JobBytes(Job()), sent);
    EXPECT_TRUE(LogHas(Job(), "Changed after saving"));
    EXPECT_FALSE(LogHas(Job(), "Changed after the send"));
    EXPECT_TRUE(Job().IsRemoteMonitored());
    EXPECT_TRUE(std::regex_match(Job().GetRemoteDownloadTime().str(), std::regex("\\d\\d:\\d\\d:\\d\\d")))
        << Job().GetRemoteDownloadTime();
    EXPECT_TRUE(Job().GetPathName().IsEmpty()) << "a save must not overwrite the local job's file";
    EXPECT_FALSE(Job().IsModified());

    // Opening a job file ends the monitoring stamp.
    ASSERT_TRUE(Job().OnOpenDocument(local.c_str()));
    EXPECT_FALSE(Job().IsRemoteMonitored());
    EXPECT_FALSE(LogHas(Job(), "Changed after saving"));
}

// The view of a downloaded job carries the red time of the download top left and bottom right.
TEST_F(RemoteMonitor, TheViewOfADownloadedJobIsStamped)
{
    ViewTestJob shown;
    shown.view.OnInitialUpdate();
    const CPoint topLeft(30, 11), bottomRight(200 - 31, 150 - 12);
    shown.view.Render();
    EXPECT_EQ(shown.ReddishPixels(topLeft, 12), 0);
    EXPECT_EQ(shown.ReddishPixels(bottomRight, 12), 0);

    ReplayServer source(Served());
    shown.document.SetRemoteSource("127.0.0.1", "Bracket.dov", source.GetPort());
    ASSERT_TRUE(shown.document.DownloadRemoteJob());
    shown.view.Render();
    EXPECT_GT(shown.ReddishPixels(topLeft, 12), 0);
    EXPECT_GT(shown.ReddishPixels(bottomRight, 12), 0);
}

// The download itself shows the downloaded job as its stored view has it.
TEST_F(RemoteMonitor, TheDownloadAppliesTheJobsStoredView)
{
    Job().m_pHomeView->m_rotation = Vector(10, 20, 30);
    ViewTestJob shown;
    shown.view.OnInitialUpdate();
    ASSERT_GT(shown.view.GetRotationAngles().Distance(Vector(10, 20, 30)), 1.0);
    ReplayServer source(Served());
    shown.document.SetRemoteSource("127.0.0.1", "Bracket.dov", source.GetPort());
    ASSERT_TRUE(shown.document.DownloadRemoteJob());
    EXPECT_NEAR(shown.view.GetRotationAngles().Distance(Vector(10, 20, 30)), 0.0, 1e-9);
}

TEST_F(RemoteMonitor, DownloadingAgainReplacesTheWholeJob)
{
    Job().AddLogEntry("Only in the first", LogEntry::eStep);
    ReplayServer first(Served());
    app.OnFileNew();
    Job().AddLogEntry("Only in the second", LogEntry::eStep);
    ReplayServer second(Served());

    ASSERT_TRUE(DownloadFrom(first.GetPort()));
    EXPECT_TRUE(LogHas(Job(), "Only in the first"));
    ASSERT_TRUE(DownloadFrom(second.GetPort()));
    EXPECT_TRUE(LogHas(Job(), "Only in the second"));
    EXPECT_FALSE(LogHas(Job(), "Only in the first"));
}

// Connections that connect and close before they are served cost no packing of the job: only the
// monitoring program that stays receives it, and only its request is logged.
TEST_F(RemoteMonitor, ConnectionsThatGoBeforeTheyAreServedAreNotPacked)
{
    const int lines = Job().GetJobLog().GetCount();
    for (int i = 0; i < 10; ++i) {
        const int handle = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(std::uint16_t(ServerPort()));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(handle, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
        ::close(handle);
    }
    Job().AddLogEntry("The served job", LogEntry::eStep);
    ReplayServer source(Served());
    int requests = 0;
    for (int i = lines; i < Job().GetJobLog().GetCount(); ++i)
        requests += Job().GetJobLog().GetEntry(i).GetTitle() == "Processing Remote Monitor Request.";
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(DownloadFrom(source.GetPort()));
    EXPECT_TRUE(LogHas(Job(), "The served job"));
}

// A job far larger than what the system keeps on its way to a connection that reads nothing.
class RemoteMonitorLargeJob : public RemoteMonitor
{
protected:
    void SetUp() override
    {
        RemoteMonitor::SetUp();
        std::mt19937 random(7);
        for (BYTE& byte : noise)
            byte = BYTE(random());
        Job().GetDatabase().GetAt(0)->GetEmbeddedFiles().AddContent("large.bin", noise);
    }
    // Whether the bytes, downloaded, are the whole job.
    bool IsWholeJob(std::vector<BYTE> bytes)
    {
        ReplayServer source(std::move(bytes));
        EmbeddedFileIndex received;
        return DownloadFrom(source.GetPort()) &&
               Job().GetDatabase().GetAt(0)->GetEmbeddedFiles().FindByName("large.bin", received) &&
               Job().GetDatabase().GetAt(0)->GetEmbeddedFiles().GetAt(received)->GetContent() == noise;
    }

    std::vector<BYTE> noise = std::vector<BYTE>(std::size_t(16) << 20); // that no packing makes smaller
};

// A monitoring program that stays connected and reads nothing holds up neither the program nor another
// monitoring program; when it reads at last, it receives the whole job all the same.
TEST_F(RemoteMonitorLargeJob, AMonitorThatReadsNothingHoldsUpNoOne)
{
    SilentMonitor silent(ServerPort());
    ASSERT_GT(Served().size(), noise.size()); // accepted after the silent one
    EXPECT_TRUE(IsWholeJob(silent.ReceiveAll()));
}

// Monitoring programs that read nothing keep no other out: with eight of them, a ninth is served and
// the one that has taken nothing for longest is let go.
TEST_F(RemoteMonitorLargeJob, MonitorsThatReadNothingKeepNoOneOut)
{
    std::vector<std::unique_ptr<SilentMonitor>> silent;
    for (int i = 0; i < 8; ++i)
        silent.push_back(std::make_unique<SilentMonitor>(ServerPort()));
    EXPECT_TRUE(IsWholeJob(Served()));
    EXPECT_LT(silent.front()->ReceiveAll().size(), noise.size()) << "let go before the end";
    EXPECT_TRUE(IsWholeJob(silent.back()->ReceiveAll()));
}

TEST_F(RemoteMonitor, AFailedDownloadLeavesTheOpenJobAsItWas)
{
    const std::vector<BYTE> served = Served();
    ASSERT_GT(served.size(), 64u);
    std::vector<BYTE> damaged = served;
    for (std::size_t i = served.size() / 2; i < served.size() / 2 + 8; ++i)
        damaged[i] ^= 0x5A;
    // A memory file that claims far more than any job the stream may bring.
    const std::vector<BYTE> hugeCount{0xF0, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4};
    const struct
    {
        const char* what;
        std::optional<std::vector<BYTE>> bytes; // none: no server at all
        const char* message;
    } cases[] = {
        {"no server", std::nullopt, "Could not Connect to server!"},
        {"closed without sending", std::vector<BYTE>{}, "Error while attempting to Remote Monitor another VX."},
        {"cut off halfway", std::vector<BYTE>(served.begin(), served.begin() + std::ptrdiff_t(served.size() / 2)),
         "Error while attempting to Remote Monitor another VX."},
        {"damaged on the way", damaged, "Error while attempting to Remote Monitor another VX."},
        {"an oversized count", hugeCount, "Error while attempting to Remote Monitor another VX."},
    };
    Job().AddLogEntry("The open job", LogEntry::eStep);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::optional<ReplayServer> source;
        if (each.bytes)
            source.emplace(*each.bytes);
        host.AnswerMessageBox(IDOK, each.message);
        EXPECT_FALSE(DownloadFrom(source ? source->GetPort() : PortWithoutServer()));
        EXPECT_TRUE(LogHas(Job(), "The open job"));
        EXPECT_FALSE(Job().IsRemoteMonitored());
    }
}

TEST_F(RemoteMonitor, TheOptionsRefuseThisProgramAndNoChoiceAndKeepTheManualEntry)
{
    Job().SetRemoteSource("10.1.1.9", "Old.dov", 800);
    // Nothing chosen in the tree: asked again; Cancel keeps the source.
    EXPECT_FALSE(Choose([&](DSniff& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Remote Monitor Options");
        host.AnswerMessageBox(IDOK, "Please select a valid VX job to monitor.");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDCANCEL);
    }));
    EXPECT_EQ(Job().GetRemoteHost(), "10.1.1.9");

    // This machine's address with this program's port is itself; another port is another program.
    const CString self = GetMyIP();
    EXPECT_TRUE(Choose([&](DSniff& dialog) {
        platform::UserActions::Click(dialog, IDC_SNIFF_MANUAL_ENTRY);
        platform::UserActions::Type(dialog, IDC_SNIFF_MANUAL_COMPUTER, self);
        platform::UserActions::Type(dialog, IDC_SNIFF_MANUAL_PORT, CString(std::to_string(ServerPort()).c_str()));
        host.AnswerMessageBox(IDOK, "Sorry, you cannot remote monitor yourself!");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        // The same port plus 65536 would be truncated onto it: a typed port must be a port.
        for (const char* port : {"0", "65536", "65536800"}) {
            platform::UserActions::Type(dialog, IDC_SNIFF_MANUAL_PORT, port);
            host.AnswerMessageBox(IDOK, "Please enter an integer between 1 and 65535.");
            platform::UserActions::Click(dialog, IDOK);
            EXPECT_FALSE(dialog.HasEnded()) << port;
        }
        platform::UserActions::Type(dialog, IDC_SNIFF_MANUAL_PORT, CString(std::to_string(ServerPort() + 1).c_str()));
        platform::UserActions::Click(dialog, IDOK);
    }));
    EXPECT_EQ(Job().GetRemoteHost(), self);
    EXPECT_EQ(Job().GetRemotePort(), ServerPort() + 1);

    // The manual entry is kept for the next opening.
    EXPECT_TRUE(Choose([&](DSniff& dialog) {
        CString computer;
        platform::UserActions::Control(dialog, IDC_SNIFF_MANUAL_COMPUTER).GetWindowText(computer);
        EXPECT_EQ(computer, self);
        platform::UserActions::Click(dialog, IDOK);
    }));
}

// This job announces itself, so the tree lists it; choosing it is choosing this program.
TEST_F(RemoteMonitor, ThisJobPickedFromTheTreeIsRefused)
{
    CBrowseableDevice::SetBrowsePort(FreeBrowsePort());
    Job().SetTitle("Bracket.dov");
    EXPECT_FALSE(Choose([&](DSniff& dialog) {
        auto& tree = dynamic_cast<CTreeCtrl&>(platform::UserActions::Control(dialog, IDC_SNIFF_TREE));
        HTREEITEM job = nullptr;
        platform::EventLoop::Get().RunUntil(
            [&] {
                for (HTREEITEM kind = tree.GetRootItem(); kind && !job; kind = tree.GetNextSiblingItem(kind))
                    job = tree.GetChildItem(kind);
                return job != nullptr;
            },
            std::chrono::seconds(3));
        ASSERT_NE(job, nullptr) << "the announcement is listed";
        EXPECT_EQ(tree.GetItemText(job).str().rfind("Bracket.dov (", 0), 0u) << tree.GetItemText(job);
        tree.SelectItem(job);
        host.AnswerMessageBox(IDOK, "Sorry, you cannot remote monitor yourself!");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDCANCEL);
    }));
}

} // namespace
