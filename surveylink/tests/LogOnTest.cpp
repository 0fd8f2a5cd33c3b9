// The log-on dialog through the instrument object's LogOn.
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "surveylink/DLogOn.h"
#include "surveylink/Surveylink.h"
#include "surveylink/SurveylinkResources.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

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

} // namespace
