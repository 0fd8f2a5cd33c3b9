// The log-on dialog through the instrument object's LogOn, and the connection loop around it.
#include "olmarek/net/CBrowseableDevice.h"
#include "olmarek/net/GetMyIP.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "surveylink/CAboutDlg.h"
#include "surveylink/DLogOn.h"
#include "surveylink/Surveylink.h"
#include "surveylink/SurveylinkResources.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

TEST(SurveylinkLogOn, WithoutAPickOkIsRefusedBeforeTheAddressIsReadAndCancelChangesNothing)
{
    platform::testing::ScriptedUi ui;
    Surveylink instrument;
    ui.AnswerModal<DLogOn>([](DLogOn& dialog) {
        // A well-formed address is typed on purpose: the refusal below must come from the missing
        // pick, and the text must not reach the instrument.
        platform::UserActions::Type(dialog, IDC_DIDERIRE_ADDRESS, "10.0.0.9");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    // Registered before LogOn as well, because the box appears while the log-on dialog is still
    // running.
    ui.AnswerMessageBox(IDOK, "Please Select a valid VX to connect to.");
    EXPECT_FALSE(instrument.LogOn());
    // Cancel leaves the default address and an empty host, although an address had been typed.
    EXPECT_EQ(instrument.diderireAddress.ToString(), "127.0.0.1");
    EXPECT_TRUE(instrument.m_host.IsEmpty());
}

// The log-on dialog and the About box show the program's icon; the help button is a picture of icon 235.
TEST(SurveylinkLogOn, TheLogOnAndAboutWindowsCarryTheirIcons)
{
    platform::testing::ScriptedUi ui;
    Surveylink instrument;
    ui.AnswerModal<DLogOn>([](DLogOn& dialog) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dialog.GetIcon(FALSE)), std::uintptr_t(128));
        CWnd& help = platform::UserActions::Control(dialog, IDC_LOGON_HELP);
        EXPECT_NE(help.GetStyle() & BS_ICON, 0u);
        // The cast to a reference throws if the control is not a button, so a wrong control type
        // fails the test too.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dynamic_cast<CButton&>(help).GetIcon()), std::uintptr_t(235));
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(instrument.LogOn());

    CAboutDlg about;
    ui.AnswerModal<CAboutDlg>([](CAboutDlg& dialog) {
        CString version;
        dialog.GetDlgItemText(IDC_VERSION, version);
        EXPECT_EQ(version, CString("Version 2009.06.02"));
        auto* icon = dynamic_cast<CStatic*>(&platform::UserActions::Control(dialog, IDC_ABOUT_ICON));
        // The pointer cast gives null for another control type, and the lines below dereference
        // it.
        ASSERT_NE(icon, nullptr);
        // The mask keeps the control's type bits and drops the other style flags, which may be set
        // as well.
        EXPECT_EQ(icon->GetStyle() & SS_TYPEMASK, DWORD(SS_ICON));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(icon->GetIcon()), std::uintptr_t(128));
        dialog.EndDialog(IDOK);
    });
    about.DoModal();
}

// A running main program's instrument, announced on a browse port of the test's own.
class AnnouncedInstrument : public CBrowseableDevice
{
public:
    AnnouncedInstrument(short code, const char* job, UINT port) : m_code(code), m_job(job), m_port(port) {}
    // Only the code, port and description vary between instances. The code is what sets a usable
    // instrument (88) apart from another kind (43) in the tree test.
    void GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag,
                       CString& description) override
    {
        category = 2;
        code = m_code;
        kind = "Survey Network";
        port = m_port;
        flag = 1;
        description = m_job;
    }

private:
    short m_code;
    CString m_job;
    UINT m_port;
};

// Gets an unused port from the system by binding a socket and reading back the number it was
// given. The socket is closed before returning, so the browsing code can bind that port itself.
UINT FreeUdpPort()
{
    const int handle = ::socket(AF_INET, SOCK_DGRAM, 0);
    // Zeroed, so the port is 0, which asks the system to choose one.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local);
    socklen_t size = sizeof local;
    ::getsockname(handle, reinterpret_cast<sockaddr*>(&local), &size);
    ::close(handle);
    // The socket address holds the port in network byte order.
    return ntohs(local.sin_port);
}

// Joins the instruments' texts, one to a line. The tree has two levels, groups and the instruments
// below them, and the group names are left out.
CString TreeText(CTreeCtrl& tree)
{
    CString all;
    for (HTREEITEM group = tree.GetRootItem(); group; group = tree.GetNextSiblingItem(group))
        for (HTREEITEM item = tree.GetChildItem(group); item; item = tree.GetNextSiblingItem(item))
            all += tree.GetItemText(item) + "\n";
    return all;
}

TEST(SurveylinkLogOn, TheTreeListsTheRunningInstrumentsAndOnlyAnIndoorGpsOneIsTaken)
{
    // The browse port is a static setting shared by the whole process, so it is changed before any
    // instrument exists and put back at the end.
    CBrowseableDevice::SetBrowsePort(FreeUdpPort());
    {
        AnnouncedInstrument network(88, "Hull job", 5000);
        AnnouncedInstrument tracker(43, "Tracker job", 5100);
        platform::testing::ScriptedUi ui;
        Surveylink instrument;
        instrument.m_host = GetMyIP();
        instrument.m_pickName = "Hull job";
        // An outdated port on purpose: after the log-on it must have become the announced 5000.
        instrument.m_port = 4000;
        ui.AnswerModal<DLogOn>([](DLogOn& dialog) {
            auto* tree = static_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_INSTANCE_TREE));
            // Answers arrive while the event loop runs and in no fixed order, so the test waits
            // until both are listed before it selects anything.
            ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
                [&] { return TreeText(*tree).Find("Tracker job") >= 0 && TreeText(*tree).Find("Hull job") >= 0; },
                std::chrono::seconds(5)));
            // Another kind of instrument is listed but is no pick.
            for (HTREEITEM group = tree->GetRootItem(); group; group = tree->GetNextSiblingItem(group))
                for (HTREEITEM item = tree->GetChildItem(group); item; item = tree->GetNextSiblingItem(item))
                    if (tree->GetItemText(item).Find("Tracker job") >= 0)
                        tree->SelectItem(item);
            // The tracker is selected but has the wrong code, so this click brings the first
            // message box and the dialog stays open.
            platform::UserActions::Click(dialog, IDOK);
            EXPECT_FALSE(dialog.HasEnded());
            for (HTREEITEM group = tree->GetRootItem(); group; group = tree->GetNextSiblingItem(group))
                for (HTREEITEM item = tree->GetChildItem(group); item; item = tree->GetNextSiblingItem(item))
                    if (tree->GetItemText(item).Find("Hull job") >= 0)
                        tree->SelectItem(item);
            // The pick is valid now, but 300 is above the 255 an octet can hold, so the second
            // message box appears.
            platform::UserActions::Type(dialog, IDC_DIDERIRE_ADDRESS, "300.0.0.1");
            platform::UserActions::Click(dialog, IDOK);
            EXPECT_FALSE(dialog.HasEnded()) << "not an address";
            platform::UserActions::Type(dialog, IDC_DIDERIRE_ADDRESS, "192.168.5.7");
            // The third OK has a valid pick and a valid address, so it ends the dialog without a
            // message.
            platform::UserActions::Click(dialog, IDOK);
        });
        // The boxes are answered in the order of the clicks that raise them: the wrong pick first,
        // then the bad address.
        ui.AnswerMessageBox(IDOK, "Please Select a valid VX to connect to.");
        ui.AnswerMessageBox(IDOK, "four numbers");
        EXPECT_TRUE(instrument.LogOn());
        EXPECT_EQ(instrument.diderireAddress.ToString(), "192.168.5.7");
        EXPECT_EQ(instrument.m_host, GetMyIP());
        EXPECT_EQ(instrument.m_pickName, "Hull job");
        EXPECT_EQ(instrument.m_port, 5000u) << "the port the instrument listens on now";
    }
    // Runs after the inner block has destroyed the instruments and the log-on objects, so none of
    // them is left when the port changes back.
    CBrowseableDevice::SetBrowsePort(CBrowseableDevice::kDefaultBrowsePort);
}

TEST(SurveylinkLogOn, TheLastPickIsSelectedWhenItAnswers)
{
    CBrowseableDevice::SetBrowsePort(FreeUdpPort());
    {
        AnnouncedInstrument network(88, "Hull job", 5000);
        platform::testing::ScriptedUi ui;
        Surveylink instrument;
        // Host and name identify the remembered pick. The port is not set, so the match cannot
        // depend on it.
        instrument.m_host = GetMyIP();
        instrument.m_pickName = "Hull job";
        ui.AnswerModal<DLogOn>([](DLogOn& dialog) {
            auto* tree = static_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_INSTANCE_TREE));
            // The test selects nothing itself; a selection can only come from the dialog, once the
            // instrument's answer has reached the tree.
            ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return tree->GetSelectedItem() != nullptr; },
                                                            std::chrono::seconds(5)));
            platform::UserActions::Click(dialog, IDOK);
        });
        EXPECT_TRUE(instrument.LogOn());
        EXPECT_EQ(instrument.m_port, 5000u);
    }
    CBrowseableDevice::SetBrowsePort(CBrowseableDevice::kDefaultBrowsePort);
}

TEST(SurveylinkLogOn, WithACommandLineAddressEachYesRetriesItWithoutTheLogOnAndNoGivesUp)
{
    // A port that refuses: bound, never listening.
    int refusing = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 again lets the system choose; getsockname below reads the number back. With no
    // listener behind it, a connection to the port is refused at once instead of waiting for a
    // timeout.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(refusing, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(refusing, reinterpret_cast<sockaddr*>(&address), &length), 0);

    platform::testing::ScriptedUi ui;
    Surveylink instrument;
    // With this flag set the connection goes straight to the given host and port.
    instrument.m_commandLineInfo.addressGiven = true;
    instrument.m_commandLineInfo.host = "127.0.0.1";
    instrument.m_commandLineInfo.port = ntohs(address.sin_port);
    // A log-on dialog would be an unexpected prompt.
    ui.AnswerMessageBox(IDYES, "Could not connect to Veltrane.  Try Again?")
        .AnswerMessageBox(IDYES, "Try Again?")
        .AnswerMessageBox(IDNO, "Try Again?");
    // Three answers stand for three failed attempts: the first one and one after each Yes. The No
    // after the third makes the call return false.
    EXPECT_FALSE(instrument.ConnectToMainProgram());
    EXPECT_EQ(instrument.m_host, "127.0.0.1");
    EXPECT_EQ(instrument.m_port, UINT(ntohs(address.sin_port)));
    // Giving up ends the program's loop.
    platform::EventLoop& loop = platform::EventLoop::Get();
    // The event loop is a single object that later tests in the process use too, so the quit
    // request must not be left pending.
    EXPECT_TRUE(loop.IsQuitting());
    // The quit is already requested, so Run returns instead of waiting for events.
    loop.Run();
    ::close(refusing);
}

} // namespace
