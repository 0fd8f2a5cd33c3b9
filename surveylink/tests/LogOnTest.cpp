// The log-on dialog through the instrument object's LogOn, and the connection loop around it.
#include "platform/loop/EventLoop.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "surveylink/DLogOn.h"
#include "surveylink/Surveylink.h"
#include "surveylink/SurveylinkResources.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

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
        platform::UserActions::Type(dialog, IDC_DIDERIRE_ADDRESS, "10.0.0.9");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    ui.AnswerMessageBox(IDOK, "Please Select a valid VX to connect to.");
    EXPECT_FALSE(instrument.LogOn());
    EXPECT_EQ(instrument.diderireAddress.ToString(), "127.0.0.1");
    EXPECT_TRUE(instrument.m_host.IsEmpty());
}

TEST(SurveylinkLogOn, TheLastPickIsOfferedAndOkTakesItWithTheAddress)
{
    platform::testing::ScriptedUi ui;
    Surveylink instrument;
    instrument.m_host = "10.1.1.1";
    instrument.m_pickName = "Hull job";
    instrument.m_port = 5000;
    ui.AnswerModal<DLogOn>([](DLogOn& dialog) {
        platform::UserActions::Type(dialog, IDC_DIDERIRE_ADDRESS, "300.0.0.1");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded()) << "not an address";
        platform::UserActions::Type(dialog, IDC_DIDERIRE_ADDRESS, "192.168.5.7");
        platform::UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "four numbers");
    EXPECT_TRUE(instrument.LogOn());
    EXPECT_EQ(instrument.diderireAddress.ToString(), "192.168.5.7");
    EXPECT_EQ(instrument.m_host, "10.1.1.1");
    EXPECT_EQ(instrument.m_port, 5000u);
}

TEST(SurveylinkLogOn, WithACommandLineAddressEachYesRetriesItWithoutTheLogOnAndNoGivesUp)
{
    // A port that refuses: bound, never listening.
    int refusing = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(refusing, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(refusing, reinterpret_cast<sockaddr*>(&address), &length), 0);

    platform::testing::ScriptedUi ui;
    Surveylink instrument;
    instrument.m_commandLineInfo.addressGiven = true;
    instrument.m_commandLineInfo.host = "127.0.0.1";
    instrument.m_commandLineInfo.port = ntohs(address.sin_port);
    // A log-on dialog would be an unexpected prompt.
    ui.AnswerMessageBox(IDYES, "Could not connect to Veltrane.  Try Again?")
        .AnswerMessageBox(IDYES, "Try Again?")
        .AnswerMessageBox(IDNO, "Try Again?");
    EXPECT_FALSE(instrument.ConnectToMainProgram());
    EXPECT_EQ(instrument.m_host, "127.0.0.1");
    EXPECT_EQ(instrument.m_port, UINT(ntohs(address.sin_port)));
    // Giving up ends the program's loop.
    platform::EventLoop& loop = platform::EventLoop::Get();
    EXPECT_TRUE(loop.IsQuitting());
    loop.Run();
    ::close(refusing);
}

} // namespace
