// Remote viewing: a viewer on the network lists the program's viewable windows under the job's title,
// chooses one and receives its picture; windows register for exactly their lifetime, and the server
// listens only while remote viewing is on, which it is not by default. It takes viewers on loopback
// from this machine only, until "Remote Client Addresses" names other machines. Requests are small: a
// long one drops the viewer. Instrument links listen where the servers do.
#include "StartedApp.h"

#include "app/remote/ListenForSniffer.h"
#include "app/remote/Portal.h"
#include "app/remote/RemoteVXDialogServerWrapper.h"
#include "app/remote/ServerLog.h"
#include "document/CTDoc.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstConnectionListeningSocket.h"
#include "instruments/Instrument.h"
#include "olmarek/CDibSection.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/remote/CImagePacker.h"
#include "platform/settings/SettingsStore.h"
#include "testsupport/app/LoopbackConnections.h"
#include "testsupport/app/RemoteTestPeers.h"
#include "testsupport/app/AddedInstrument.h"

#include <map>
#include <memory>
#include <vector>
#include <utility>

namespace
{

using namespace remoteview;

// A window of the program whose picture is a small known image.
class PaintedWindow : public RemoteVXWndViewable
{
public:
    std::unique_ptr<CImagePacker> GetImage() override
    {
        if (!painted)
            return nullptr;
        CDibSection image;
        image.Create(3, 2);
        image.SetPixel(0, 0, RGB(255, 0, 0));
        image.SetPixel(2, 1, RGB(0, 0, 255));
        auto packer = std::make_unique<CImagePacker>();
        packer->PackFromImage(image, CRect(0, 0, 3, 2));
        return packer;
    }
    bool painted = true;
};

class RemoteView : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        app.SetRemoteViewable(true);
    }
    UINT Port() const { return app.GetRemoteViewServer().GetListeningPort(); }

    struct WindowList
    {
        CString title;
        std::map<std::string, DWORD> ids; // name -> id
    };
    static WindowList ListOf(RemoteViewPeer& viewer)
    {
        WindowList list;
        const std::optional<Frame> reply = viewer.Ask(kWindowListRequest);
        EXPECT_TRUE(reply && reply->type == kWindowList);
        if (!reply)
            return list;
        PayloadReader reader(reply->payload);
        DWORD count = 0;
        EXPECT_TRUE(reader.GetText(list.title) && reader.GetDword(count));
        for (DWORD i = 0; i < count; ++i) {
            DWORD id = 0;
            CString name;
            EXPECT_TRUE(reader.GetDword(id) && reader.GetText(name));
            list.ids[name.str()] = id;
        }
        return list;
    }
    static std::vector<BYTE> Id(DWORD id)
    {
        std::vector<BYTE> payload;
        PutDword(payload, id);
        return payload;
    }
};

TEST_F(RemoteView, AViewerListsTheWindowsChoosesOneAndReceivesItsPicture)
{
    Job().SetTitle("Bracket.dov");
    PaintedWindow window;
    window.StartRemoteViewing(nullptr, "Watch Window");
    ASSERT_NE(Port(), 0u);
    RemoteViewPeer viewer(Port());
    ASSERT_TRUE(viewer.IsConnected());

    const WindowList list = ListOf(viewer);
    EXPECT_EQ(list.title, "Bracket.dov");
    ASSERT_EQ(list.ids.count("Watch Window"), 1u);
    EXPECT_EQ(list.ids.count("Application Window"), 1u);

    // An id nobody has is refused; the picture then is none.
    std::optional<Frame> reply = viewer.Ask(kWindowSelection, Id(0xDEAD));
    ASSERT_TRUE(reply && reply->type == kSelectionReply);
    EXPECT_EQ(reply->payload, (std::vector<BYTE>{0xAD, 0xDE, 0, 0, 0, 0, 0, 0}));
    reply = viewer.Ask(kScreenShotRequest);
    EXPECT_TRUE(reply && reply->type == kNoImage);

    const DWORD id = list.ids.at("Watch Window");
    reply = viewer.Ask(kWindowSelection, Id(id));
    ASSERT_TRUE(reply && reply->type == kSelectionReply);
    PayloadReader selection(reply->payload);
    DWORD selectedId = 0, selected = 0;
    ASSERT_TRUE(selection.GetDword(selectedId) && selection.GetDword(selected));
    EXPECT_EQ(selectedId, id);
    EXPECT_EQ(selected, 1u);

    reply = viewer.Ask(kScreenShotRequest);
    ASSERT_TRUE(reply && reply->type == kImage);
    PayloadReader image(reply->payload);
    DWORD imageId = 0;
    ASSERT_TRUE(image.GetDword(imageId));
    EXPECT_EQ(imageId, id);
    CDibSection picture;
    ASSERT_TRUE(CImagePacker::Unpack(image.Rest(), picture));
    EXPECT_EQ(picture.GetWidth(), 3);
    EXPECT_EQ(picture.GetHeight(), 2);
    EXPECT_EQ(picture.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(picture.GetPixel(2, 1), RGB(0, 0, 255));
    EXPECT_EQ(picture.GetPixel(1, 0), RGB(255, 255, 255));

    window.painted = false;
    reply = viewer.Ask(kScreenShotRequest);
    EXPECT_TRUE(reply && reply->type == kNoImage) << "no picture: a reply without one, nothing else";
}

// The local address a server's listener took.
CString ListeningAddress(const CAsyncSocket& listener)
{
    CString address;
    UINT port = 0;
    EXPECT_TRUE(listener.GetSockName(address, port));
    return address;
}

class RemoteViewDefaults : public StartedApp
{
};

TEST_F(RemoteViewDefaults, AreOffAndOnceOnServeLoopbackAndThisMachineOnly)
{
    EXPECT_FALSE(app.GetRemoteViewable());
    EXPECT_FALSE(app.GetRemoteViewServer().IsListening());
    EXPECT_EQ(app.GetRemoteMonitor(), nullptr);
    EXPECT_EQ(ListeningAddress(*app.GetPortal()->GetListener()), "127.0.0.1");

    Job().SetTitle("Secret Bracket.dov");
    app.SetRemoteViewable(true);
    const UINT port = app.GetRemoteViewServer().GetListeningPort();
    ASSERT_NE(port, 0u);
    EXPECT_EQ(ListeningAddress(*app.GetRemoteMonitor()), "127.0.0.1");

    // Every address of the loopback network is this machine.
    RemoteViewPeer otherLoopback(port, "127.0.0.2");
    const std::optional<Frame> loopbackReply = otherLoopback.Ask(kWindowListRequest);
    EXPECT_TRUE(loopbackReply && loopbackReply->type == kWindowList);

    RemoteViewPeer here(port, "127.0.0.1");
    const std::optional<Frame> reply = here.Ask(kWindowListRequest);
    ASSERT_TRUE(reply && reply->type == kWindowList);
}

// Remote viewing on, for the listed client addresses.
void AllowRemoteViewing(const char* addresses)
{
    platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
    settings.WriteProfileInt("Networking", "Remote Viewable", 1);
    settings.WriteProfileString("Networking", "Remote Client Addresses", addresses);
}

// The operator names another machine: the servers listen on every address.
class RemoteViewOpened : public StartedApp
{
protected:
    RemoteViewOpened()
    {
        AllowRemoteViewing("192.0.2.44");
    }
};

TEST_F(RemoteViewOpened, ListensOnEveryAddressForTheListedMachine)
{
    ASSERT_TRUE(app.GetRemoteViewable());
    EXPECT_EQ(ListeningAddress(*app.GetPortal()->GetListener()), "0.0.0.0");
    EXPECT_EQ(ListeningAddress(*app.GetRemoteMonitor()), "0.0.0.0");
    Job().SetTitle("Bracket.dov");
    RemoteViewPeer here(app.GetRemoteViewServer().GetListeningPort(), "127.0.0.1");
    const std::optional<Frame> reply = here.Ask(kWindowListRequest);
    ASSERT_TRUE(reply && reply->type == kWindowList);
    CString title;
    EXPECT_TRUE(PayloadReader(reply->payload).GetText(title));
    EXPECT_EQ(title, "Bracket.dov");
}

// Another address of the loopback network names this machine: the servers stay on the loopback address.
class RemoteViewOtherLoopback : public StartedApp
{
protected:
    RemoteViewOtherLoopback()
    {
        AllowRemoteViewing("127.0.0.2");
    }
};

TEST_F(RemoteViewOtherLoopback, KeepsTheServersOnTheLoopbackAddress)
{
    ASSERT_TRUE(app.GetRemoteViewable());
    EXPECT_EQ(ListeningAddress(*app.GetPortal()->GetListener()), "127.0.0.1");
    EXPECT_EQ(ListeningAddress(*app.GetRemoteMonitor()), "127.0.0.1");
    RemoteViewPeer listed(app.GetRemoteViewServer().GetListeningPort(), "127.0.0.2");
    const std::optional<Frame> reply = listed.Ask(kWindowListRequest);
    EXPECT_TRUE(reply && reply->type == kWindowList);
}

// Entries that name no machine's IPv4 address open nothing to the network; each is named at start-up.
class RemoteViewMistyped : public StartedApp
{
protected:
    static constexpr const char* kEntries[] = {"localhost", "*", "0.0.0.0/0", "0.0.0.0", "gauge-pc", "10.0.0.300"};
    RemoteViewMistyped()
    {
        CString entries;
        for (const char* entry : kEntries)
            entries += CString(entry) + ", ";
        AllowRemoteViewing((entries + "127.0.0.1").GetString());
    }
};

TEST_F(RemoteViewMistyped, ListensOnThisMachineOnlyAndNamesEachRefusedEntry)
{
    EXPECT_EQ(ListeningAddress(*app.GetPortal()->GetListener()), "127.0.0.1");
    EXPECT_EQ(ListeningAddress(*app.GetRemoteMonitor()), "127.0.0.1");
    const LogWrapper& log = app.GetServerLog().GetEntries();
    CString said;
    for (int i = 0; i < log.GetCount(); ++i)
        if (log.GetEntry(i).GetTitle().Find("\"Remote Client Addresses\" of [Networking] ignores") >= 0)
            said = log.GetEntry(i).GetTitle();
    for (const char* entry : kEntries)
        EXPECT_GE(said.Find(CString("\"") + entry + "\""), 0) << entry << " in: " << said;
    EXPECT_LT(said.Find("127.0.0.1"), 0) << said;
}

// Eight viewers that stay and keep asking, from one address or from eight, keep no one out: a ninth
// from this machine takes the place of the one silent longest, and the other seven are still served.
TEST_F(RemoteView, ViewersThatStayKeepNoNewViewerOut)
{
    for (const bool oneAddress : {true, false}) {
        SCOPED_TRACE(oneAddress ? "one address" : "eight addresses");
        std::vector<std::unique_ptr<RemoteViewPeer>> viewers;
        for (int i = 0; i < 8; ++i) {
            const std::string from = "127.0.0." + std::to_string(oneAddress ? 1 : 2 + i);
            viewers.push_back(std::make_unique<RemoteViewPeer>(Port(), from.c_str()));
            ListOf(*viewers.back()); // accepted and answered
        }
        RemoteViewPeer ninth(Port(), "127.0.0.1");
        EXPECT_EQ(ListOf(ninth).title, "Untitled");
        EXPECT_TRUE(viewers.front()->WasClosed());
        for (std::size_t i = 1; i < viewers.size(); ++i)
            EXPECT_EQ(ListOf(*viewers[i]).title, "Untitled") << i;
    }
}

// Viewers of one address that keep asking do not hold every place: a viewer from another address takes
// the place of the one of them silent longest, until the two addresses hold as many places; then the
// newcomer's own address gives one up.
TEST_F(RemoteView, OneAddressDoesNotHoldEveryPlace)
{
    std::vector<std::unique_ptr<RemoteViewPeer>> viewers;
    for (int i = 0; i < 8; ++i) {
        viewers.push_back(std::make_unique<RemoteViewPeer>(Port(), "127.0.0.1"));
        ListOf(*viewers.back());
    }
    for (int i = 1; i < 8; ++i)
        ListOf(*viewers[std::size_t(i)]); // every one heard since the first
    std::vector<std::unique_ptr<RemoteViewPeer>> others;
    for (int i = 0; i < 4; ++i) {
        others.push_back(std::make_unique<RemoteViewPeer>(Port(), "127.0.0.2"));
        const std::optional<Frame> reply = others.back()->Ask(kWindowListRequest);
        EXPECT_TRUE(reply && reply->type == kWindowList) << i;
        EXPECT_TRUE(viewers[std::size_t(i)]->WasClosed()) << "the one silent longest gave its place, " << i;
    }
    RemoteViewPeer fifth(Port(), "127.0.0.2");
    EXPECT_EQ(ListOf(fifth).title, "Untitled");
    EXPECT_TRUE(others.front()->WasClosed()) << "four places each: the newcomer's address gives one up";
    EXPECT_EQ(ListOf(*viewers[4]).title, "Untitled");
}

// With every place taken by viewers silent past the time-out ("Remote View Idle Seconds"), a new
// viewer takes the place of the one silent longest.
class RemoteViewNoPatience : public StartedApp
{
protected:
    RemoteViewNoPatience()
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileInt("Networking", "Remote Viewable", 1);
        settings.WriteProfileInt("Networking", "Remote View Idle Seconds", 0);
    }
};

TEST_F(RemoteViewNoPatience, ANewViewerTakesThePlaceOfTheOneSilentLongest)
{
    const UINT port = app.GetRemoteViewServer().GetListeningPort();
    std::vector<std::unique_ptr<RemoteViewPeer>> viewers;
    for (int i = 0; i < 8; ++i) {
        viewers.push_back(std::make_unique<RemoteViewPeer>(port));
        RemoteViewPeer& viewer = *viewers.back();
        const std::optional<Frame> reply = viewer.Ask(kWindowListRequest);
        ASSERT_TRUE(reply && reply->type == kWindowList) << i;
    }
    RemoteViewPeer ninth(port);
    const std::optional<Frame> reply = ninth.Ask(kWindowListRequest);
    EXPECT_TRUE(reply && reply->type == kWindowList) << "the ninth viewer is served";
    EXPECT_TRUE(viewers.front()->WasClosed()) << "the viewer silent longest gave its place";
}

// Connections that come while the program is busy wait in the system's queue for the remote view
// and the remote monitor alike.
TEST_F(RemoteView, ABurstOfConnectionsIsQueuedWhileTheProgramIsBusy)
{
    CString address;
    UINT monitorPort = 0;
    ASSERT_TRUE(app.GetRemoteMonitor()->GetSockName(address, monitorPort));
    for (const UINT port : {Port(), monitorPort})
        EXPECT_EQ(QueuedConnections(port, 64), 64) << port; // the loop does not run: nothing is accepted
}

TEST_F(RemoteView, WithoutAJobViewersSeeUntitled)
{
    CTDoc& job = Job();
    SetCurrentDoc(nullptr);
    RemoteViewPeer viewer(Port());
    const CString title = ListOf(viewer).title;
    SetCurrentDoc(&job);
    EXPECT_EQ(title, "Untitled");
}

TEST_F(RemoteView, WindowsAreListedForExactlyTheirLifetimeWhetherOrNotTheServerListens)
{
    app.SetRemoteViewable(false);
    EXPECT_FALSE(app.GetRemoteViewServer().IsListening());
    auto window = std::make_unique<PaintedWindow>();
    window->StartRemoteViewing(nullptr, "Hover");
    EXPECT_FALSE(window->SetupListener()) << "viewers reach it through its server's listener";
    app.SetRemoteViewable(true);
    ASSERT_TRUE(app.GetRemoteViewServer().IsListening());
    EXPECT_TRUE(window->SetupListener());

    RemoteViewPeer viewer(Port());
    const DWORD id = ListOf(viewer).ids.at("Hover");
    ASSERT_TRUE(viewer.Ask(kWindowSelection, Id(id)).has_value());
    window.reset();
    EXPECT_EQ(ListOf(viewer).ids.count("Hover"), 0u);
    const std::optional<Frame> reply = viewer.Ask(kScreenShotRequest);
    EXPECT_TRUE(reply && reply->type == kNoImage) << "the chosen window is gone";

    const UINT port = Port();
    app.SetRemoteViewable(false);
    EXPECT_TRUE(viewer.WasClosed()) << "switching off drops the viewers";
    EXPECT_FALSE(RemoteViewPeer(port).IsConnected());
}

TEST_F(RemoteView, ALongRequestDropsTheViewerAndUnknownOnesAreIgnored)
{
    RemoteViewPeer viewer(Port());
    viewer.Send(99);
    EXPECT_EQ(ListOf(viewer).title, Job().GetTitle()) << "an unknown request is passed over";
    viewer.Send(kWindowSelection, std::vector<BYTE>(kMaxRequestPayload + 1, 0));
    EXPECT_TRUE(viewer.WasClosed());

    RemoteViewPeer next(Port());
    EXPECT_EQ(ListOf(next).title, Job().GetTitle()) << "the server serves on";
}

// With timed updates on, a changed picture goes to the viewer unasked, once it acknowledged the last.
TEST_F(RemoteView, TimedUpdatesSendAChangedPictureToAViewerThatAcknowledged)
{
    PaintedWindow window;
    window.StartRemoteViewing(nullptr, "Grid Report");
    RemoteViewPeer viewer(Port());
    const DWORD id = ListOf(viewer).ids.at("Grid Report");
    ASSERT_TRUE(viewer.Ask(kWindowSelection, Id(id)).has_value());
    window.SetRemoteTimerUpdates(20);

    window.SignalRemoteUpdate();
    std::optional<Frame> pushed = viewer.Receive();
    ASSERT_TRUE(pushed && pushed->type == kImage);
    window.SignalRemoteUpdate();
    EXPECT_FALSE(viewer.Receive(std::chrono::milliseconds(300)).has_value()) << "no acknowledgement yet";
    viewer.Send(kScreenShotAck);
    pushed = viewer.Receive();
    EXPECT_TRUE(pushed && pushed->type == kImage);
    EXPECT_FALSE(viewer.Receive(std::chrono::milliseconds(300)).has_value()) << "nothing changed since";
}

// The instrument link listens where the servers do.
class InstrumentLinkAddress : public StartedApp
{
protected:
    InstrumentLinkAddress()
    {
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst",
                             "10\n39\nStand\n0\n3\n6\nOld Tracker\n0 0 0 0\n0\nEND\n");
    }
    // The local address the listening socket of a newly added tracker took, and the host its interface
    // program is told.
    std::pair<CString, CString> AddedTrackerAddresses()
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = AddedInstrument(*GetCurrentDoc(), options);
        EXPECT_TRUE(tracker);
        if (!tracker)
            return {};
        CString address;
        UINT port = 0;
        EXPECT_TRUE(tracker->GetListeningSocket().GetSockName(address, port));
        return {address, tracker->GetListeningHost()};
    }
};

class InstrumentLinkOpened : public InstrumentLinkAddress
{
protected:
    InstrumentLinkOpened()
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileString("Networking", "Remote Client Addresses", "192.0.2.44");
    }
};

TEST_F(InstrumentLinkAddress, IsLoopbackByDefault)
{
    EXPECT_EQ(AddedTrackerAddresses(), std::make_pair(CString("127.0.0.1"), CString("127.0.0.1")));
}

TEST_F(InstrumentLinkOpened, IsEveryAddressWhenTheSettingsNameOtherMachines)
{
    EXPECT_EQ(AddedTrackerAddresses(), std::make_pair(CString("0.0.0.0"), CString(GetMyIP())));
}

} // namespace
