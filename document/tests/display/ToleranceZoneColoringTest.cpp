// Tolerance colour zones: the zone of a value and their editing dialog.
#include "document/display/DToleranceZoneColoring.h"
#include "document/inspection/ToleranceColorZones.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

namespace
{
using platform::UserActions;

TEST(ToleranceColorZones, AValueFallsInTheHighestZoneItExceeds)
{
    const ToleranceColorZones zones;
    struct Case {
        double value;
        int zone;
    };
    // A value equal to a limit belongs to the zone below it: 0.02 gives zone 0 and 0.0201 zone 1.
    // The sign does not count, so -0.0201 is in zone 1 and -1.0 in zone 3.
    for (const Case& c : {Case{0.02, 0}, Case{0.0201, 1}, Case{-0.0201, 1}, Case{0.04, 1}, Case{0.06, 2},
                          Case{0.07, 3}, Case{-1.0, 3}}) {
        // Neither start value is ever expected, which proves that GetZone sets zone 0 and white
        // even when it returns false.
        int zone = -1;
        COLORREF colour = 0;
        EXPECT_EQ(zones.GetZone(c.value, zone, colour), c.zone != 0) << c.value;
        EXPECT_EQ(zone, c.zone) << c.value;
        // Zones count from 1 and m_color from 0; zone 3 has m_color[2].
        EXPECT_EQ(colour, c.zone ? zones.m_color[c.zone - 1] : RGB(255, 255, 255)) << c.value;
    }
}

TEST(ToleranceColorZones, TheDialogEditsACopyAndRefusesDecreasingLimits)
{
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    ToleranceColorZones zones;
    host.AnswerModal<DToleranceZoneColoring>([](DToleranceZoneColoring& dialog) {
        UserActions::Click(dialog, IDC_ZONE_SET_FROM_3); // from 0.3: 0.1, 0.15, 0.3
        // 0.05 lies below the first limit of 0.1, so OK only brings up the message. The dialog
        // stays open and needs the Cancel that follows.
        UserActions::Type(dialog, IDC_ZONE_2_LIMIT, "0.05");
        UserActions::Click(dialog, IDOK);
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerMessageBox(IDOK, "Tolerances must increase across zone 1, 2, and 3.");
    EXPECT_FALSE(zones.EditDialog(0.3));
    EXPECT_TRUE(zones == ToleranceColorZones());

    host.AnswerModal<DToleranceZoneColoring>([](DToleranceZoneColoring& dialog) {
        UserActions::Click(dialog, IDC_ZONE_SET_FROM_3);
        UserActions::Click(dialog, IDOK);
    });
    // The third limit is the given 0.3, the second half of it and the first a third of it.
    EXPECT_TRUE(zones.EditDialog(0.3));
    EXPECT_DOUBLE_EQ(zones.m_dThreshold[0], 0.1);
    EXPECT_DOUBLE_EQ(zones.m_dThreshold[1], 0.15);
    EXPECT_DOUBLE_EQ(zones.m_dThreshold[2], 0.3);

    // Restore Defaults brings back the default limits; equal limits pass.
    host.AnswerModal<DToleranceZoneColoring>([](DToleranceZoneColoring& dialog) {
        UserActions::Click(dialog, IDC_ZONE_DEFAULTS);
        // The same value as the first limit: only a decrease is refused.
        UserActions::Type(dialog, IDC_ZONE_2_LIMIT, "0.02");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(zones.EditDialog(0.3));
    EXPECT_DOUBLE_EQ(zones.m_dThreshold[1], 0.02);
    EXPECT_DOUBLE_EQ(zones.m_dThreshold[2], 0.06);
    host.VerifyAllAnswersUsed();
}

} // namespace
