// "VX Network" and remote viewing: the browser lists this job's announcement and other programs that
// answer the network browse, refreshes, starts Orbilon or says it is not there; the remote-monitor
// server hands a connected client the job as it stands in memory.
#include "StartedApp.h"

#include "app/DNetworkBrowser.h"
#include "app/remote/ListenForSniffer.h"
#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "olmarek/net/CBrowseableDevice.h"
#include "olmarek/net/GetMyIP.h"
#include "platform/archive/CArchive.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/app/RemoteTestPeers.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

using namespace std::chrono_literals;

// A surveying instrument's program on this machine: it shares the browse port and answers queries.
class InstrumentPeer
{
public:
    // Opens a UDP socket on the given port and leaves the outcome in `bound`, since a constructor
    // has no result to return; the test asserts it before relying on the peer.
    explicit InstrumentPeer(UINT port)
    {
        // Non-blocking because Answer() runs inside the event loop's condition: with no query
        // waiting, recvfrom must return -1 at once instead of stalling the loop that also drives
        // the dialog.
        m_handle = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        int on = 1;
        // Has to be set before bind; it lets this socket share the browse port with another UDP
        // socket that sets the same option.
        setsockopt(m_handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Zero initialisation leaves the address at INADDR_ANY, so queries reach the peer through
        // whichever local interface they come in.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(uint16_t(port));
        bound = bind(m_handle, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    }
    ~InstrumentPeer() { close(m_handle); }
    // Answers each query that has arrived; the number answered.
    int Answer()
    {
        // The browser shows `kind` as the parent item and the description with host and port below
        // it, so these values end up as "Laser Tracker: Tracker 1 (<own IP>:5000)" in the test's
        // expectation.
        BrowseInfo info;
        info.category = 5;
        info.code = 120;
        info.kind = "Laser Tracker";
        info.port = 5000;
        info.description = "Tracker 1";
        int answered = 0;
        char data[256];
        sockaddr_in from{};
        socklen_t size = sizeof from;
        // Drains the datagrams that are queued now; -1 for an empty queue ends the loop.
        for (ssize_t length;
             (length = recvfrom(m_handle, data, sizeof data, 0, reinterpret_cast<sockaddr*>(&from), &size)) > 0;) {
            // The port is shared, so a datagram need not be a query; what does not parse is
            // skipped and not counted.
            const std::optional<unsigned> query = browse_message::ParseQuery(data, int(length));
            if (!query)
                continue;
            // The parsed query value goes into the answer, which ties the reply to the query that
            // asked for it.
            const CString answer = browse_message::Answer(info, *query);
            // Goes back to the sender's own address and port as recvfrom reported them, not to the
            // shared browse port.
            sendto(m_handle, answer.GetString(), std::size_t(answer.GetLength()), 0, reinterpret_cast<sockaddr*>(&from),
                   size);
            ++answered;
        }
        return answered;
    }

    bool bound = false;

private:
    int m_handle = -1;
};

// Runs the started program with a browse port of its own and a job titled "Bracket.dov" that is
// announced for remote viewing.
class NetworkBrowser : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        // Turns a complaint of the scripted host into a non-fatal test failure, so the script
        // carries on and the dialog can still be closed.
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        // A free port keeps other programs, or another test run on this machine, from adding
        // devices to the list; the peer reads the same number back through GetBrowsePort().
        CBrowseableDevice::SetBrowsePort(FreeBrowsePort());
        Job().SetTitle("Bracket.dov");
        app.SetRemoteViewable(true); // the job is announced only while remote viewing is on
    }
    void TearDown() override
    {
        // An answer left over means that an expected dialog or message did not appear; checked
        // while the program is still up.
        host.VerifyAllAnswersUsed();
        StartedApp::TearDown();
    }

    static CTreeCtrl& Tree(DNetworkBrowser& dialog)
    {
        // The cast to a reference throws std::bad_cast if the control is not a tree, which fails
        // the test instead of working on a wrong object.
        return dynamic_cast<CTreeCtrl&>(platform::UserActions::Control(dialog, IDC_NETWORK_BROWSER_TREE));
    }
    // The texts of the tree's devices once it holds the count (or after a while), while the peer
    // answers.
    static std::vector<std::string> Devices(CTreeCtrl& tree, std::size_t count, InstrumentPeer* peer = nullptr,
                                            std::chrono::milliseconds wait = 3s)
    {
        std::vector<std::string> devices;
        // The condition does the work while the loop runs: it lets the peer answer, then rereads
        // the whole tree. Peer, dialog and test therefore share one thread. On a timeout the last
        // reading is returned, so a failed comparison shows what was found.
        platform::EventLoop::Get().RunUntil(
            [&] {
                if (peer)
                    peer->Answer();
                // Without this, devices seen in an earlier pass would be counted again.
                devices.clear();
                // Two levels: root items are the kinds, their children the devices, joined as
                // "kind: device".
                for (HTREEITEM kind = tree.GetRootItem(); kind; kind = tree.GetNextSiblingItem(kind))
                    for (HTREEITEM item = tree.GetChildItem(kind); item; item = tree.GetNextSiblingItem(item))
                        devices.push_back(tree.GetItemText(kind).str() + ": " + tree.GetItemText(item).str());
                return devices.size() >= count;
            },
            wait);
        return devices;
    }
    // Builds the expected entry from the port the server really listens on. The title is fixed, so
    // after a rename only the part from the bracket on still applies.
    std::string ThisJob() const
    {
        CString address;
        UINT port = 0;
        EXPECT_TRUE(app.GetRemoteMonitor() && app.GetRemoteMonitor()->GetSockName(address, port));
        return "Remote Monitor: Bracket.dov (" + GetMyIP().str() + ":" + std::to_string(port) + ")";
    }
    // The script is queued first because the command runs the dialog modally and returns after the
    // script has closed it.
    void Browse(std::function<void(DNetworkBrowser&)> script)
    {
        host.AnswerModal<DNetworkBrowser>(std::move(script));
        ASSERT_TRUE(app.OnCmdMsg(ID_INSTRUMENT_VX_NETWORK, 0, nullptr, nullptr));
    }
};

TEST_F(NetworkBrowser, ListsThisJobAndOtherProgramsAndRefreshes)
{
    ASSERT_TRUE(app.GetRemoteViewable());
    InstrumentPeer tracker(CBrowseableDevice::GetBrowsePort());
    ASSERT_TRUE(tracker.bound);
    const std::string trackerText = "Laser Tracker: Tracker 1 (" + GetMyIP().str() + ":5000)";
    Browse([&](DNetworkBrowser& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "VX Network Browser");
        EXPECT_EQ(Devices(Tree(dialog), 2, &tracker), (std::vector<std::string>{trackerText, ThisJob()}));

        // Changed after the list was filled, so the new title can appear only if the program is
        // asked again.
        Job().SetTitle("Renamed.dov");
        platform::UserActions::Click(dialog, IDC_NETWORK_BROWSER_REFRESH);
        const std::vector<std::string> refreshed = Devices(Tree(dialog), 2, &tracker);
        EXPECT_EQ(refreshed.size(), 2u);
        // Takes what follows the "(" of ThisJob(), that is address, port and closing bracket, and
        // puts the new title before it.
        EXPECT_NE(std::find(refreshed.begin(), refreshed.end(),
                            "Remote Monitor: Renamed.dov (" + ThisJob().substr(ThisJob().find('(') + 1)),
                  refreshed.end())
            << "the refresh asks again";
        platform::UserActions::Click(dialog, IDOK);
    });
}

TEST_F(NetworkBrowser, RemoteViewingOffEndsTheServerAndTheAnnouncement)
{
    app.SetRemoteViewable(false);
    EXPECT_FALSE(app.GetRemoteViewable());
    EXPECT_EQ(app.GetRemoteMonitor(), nullptr);
    Browse([&](DNetworkBrowser& dialog) {
        // With nothing expected, the whole wait is spent before the list counts as empty; hence
        // 300 ms instead of the default 3 s.
        EXPECT_TRUE(Devices(Tree(dialog), 1, nullptr, 300ms).empty());
        platform::UserActions::Click(dialog, IDCANCEL);
    });

    app.SetRemoteViewable(true);
    ASSERT_NE(app.GetRemoteMonitor(), nullptr);
    Browse([&](DNetworkBrowser& dialog) {
        // ThisJob() asks the current server for its port, so the expectation holds even if the
        // restarted one listens on another.
        EXPECT_EQ(Devices(Tree(dialog), 1), std::vector<std::string>{ThisJob()});
        platform::UserActions::Click(dialog, IDOK);
    });
}

TEST_F(NetworkBrowser, OrbilonIsStartedOrTheOperatorIsToldItIsNotThere)
{
    // Copied into a string at once, because setenv may invalidate the pointer; it is null when
    // PATH is unset.
    const char* const oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    // PATH is narrowed to this empty folder, so a program installed on the machine cannot be found
    // in the first half.
    const std::filesystem::path programs = home / "bin";
    std::filesystem::create_directories(programs);
    ::setenv("PATH", programs.c_str(), 1);

    Browse([&](DNetworkBrowser& dialog) {
        // Queued before the click, since the message box opens and is answered within it.
        host.AnswerMessageBox(IDOK, "\"Orbilon.exe\" not found.");
        platform::UserActions::Click(dialog, IDC_NETWORK_BROWSER_ORBILON);
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    ASSERT_FALSE(host.Prompts().empty());
    // The icon is a field of several bits: MB_ICONWARNING is 0x30, error 0x10 and question 0x20.
    // Comparing the masked value with the whole constant rules those two out, where a test for
    // non-zero would not.
    EXPECT_EQ(host.Prompts().back().type & MB_ICONWARNING, UINT(MB_ICONWARNING));

    const std::filesystem::path started = home / "orbilon-started";
    ScratchFolder::Write(programs / "Orbilon", "#!/bin/sh\necho started > \"" + started.string() + "\"\n");
    std::filesystem::permissions(programs / "Orbilon", std::filesystem::perms::owner_all);
    Browse([&](DNetworkBrowser& dialog) {
        platform::UserActions::Click(dialog, IDC_NETWORK_BROWSER_ORBILON);
        platform::UserActions::Click(dialog, IDOK);
    });
    ::setenv("PATH", savedPath.c_str(), 1);
    // The program runs as a separate process, so its file may appear late; polls for up to 300 x
    // 10 ms = 3 s.
    for (int i = 0; i < 300 && !std::filesystem::exists(started); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(std::filesystem::exists(started));
}

TEST_F(NetworkBrowser, TheRemoteMonitorServerSendsTheJobAsItStandsInMemory)
{
    // Not saved to disk, so finding it in the received job proves that the server sends the job in
    // memory.
    Job().AddLogEntry("A change not saved", LogEntry::eStep);
    CString address;
    UINT port = 0;
    ASSERT_TRUE(app.GetRemoteMonitor()->GetSockName(address, port));
    const std::vector<BYTE> received = ReceiveFromServer(port);
    ASSERT_FALSE(received.empty());
    EXPECT_TRUE(LogHas(Job(), "Processing Remote Monitor Request."));

    // Read back in reverse: the compressed memory file, the job's memory file, the job.
    CMemFileSer wire;
    wire.Attach(received);
    CMemFileSer compressed;
    {
        CArchive ar(&wire, CArchive::load);
        ar >> compressed;
    }
    CMemFileSer packed;
    {
        // The compressor reads through `compressed`, and the archive through the compressor.
        // Declared in this order, the archive is destroyed first, while what it reads from still
        // exists.
        CFileCompressor compressor(&compressed);
        CArchive ar(&compressor, CArchive::load);
        ar >> packed;
    }
    CTDoc monitored;
    CArchive ar(&packed, CArchive::load);
    // Set before Serialize, as in the framework's own document loading, so that objects being read
    // can find their document through the archive.
    ar.m_pDocument = &monitored;
    monitored.Serialize(ar);
    EXPECT_TRUE(LogHas(monitored, "A change not saved"));
    // The request's log entry is in the sent copy too, so the server logs before it packs the job.
    EXPECT_TRUE(LogHas(monitored, "Processing Remote Monitor Request."));
}

} // namespace
