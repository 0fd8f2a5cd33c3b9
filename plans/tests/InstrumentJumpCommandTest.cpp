// "Jump Instrument To New Location": the simulated tracker's interface program moves its link over to a
// new instrument of the same model standing 25 inches along the old one's X axis.
#include "CommandRunFixture.h"
#include "document/Collection.h"
#include "document/CollectionInstruments.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPWeatherWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InstrumentJumpCommandTest
{

class InstrumentJumpCommand : public CommandRun
{
protected:
    Instrument& AddTracker(const Transform& placement)
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = document.AddInstrument(options, nullptr, &placement, false);
        EXPECT_NE(tracker, nullptr);
        return *tracker;
    }

    CollectionInstruments& Instruments() { return document.GetDatabase().GetActiveCollection()->GetInstruments(); }
};

TEST_F(InstrumentJumpCommand, TheInterfaceProgramMovesToTheNewStationAndThePreviousOneIsHidden)
{
    AddTracker(Transform()); // 0: never connected
    Transform placement;
    placement.SetRotation(0.0, 0.0, 90.0);
    placement.SetTranslation(Vector(100.0, 20.0, 5.0));
    AddTracker(placement); // 1
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2602, {"1", "FALSE"}); // 0
    AddStepWithTexts(plan, 2674, {"0", "FALSE"}); // 1: not live
    AddStepWithTexts(plan, 2674, {"1", "TRUE"});  // 2: instrument 2 takes over
    AddStepWithTexts(plan, 2674, {"7", "FALSE"}); // 3
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> statuses = {2, 3, 2, 3};
    for (int i = 0; i < int(statuses.size()); ++i)
        EXPECT_EQ(Status(plan, i), statuses[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Instrument 0 not a LIVE instrument.", "Unable to locate Inst 7"}));

    ASSERT_EQ(Instruments().GetSize(), 3ul);
    Instrument& previous = *Instruments().GetAt(1);
    Instrument& jumped = *Instruments().GetAt(2);
    EXPECT_FALSE(previous.IsShown());
    EXPECT_TRUE(jumped.IsShown());
    EXPECT_EQ(jumped.GetTypeCode(), previous.GetTypeCode());
    // Turned 90 degrees about Z, the old station's X axis is the world's Y axis.
    EXPECT_NEAR(jumped.GetPlacement().GetTranslation().Distance(Vector(100.0, 45.0, 5.0)), 0.0, 1e-9);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(jumped.GetPlacement().Get(row, column), placement.Get(row, column));

    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] {
            // The program's first batch to the new instrument says where it listens.
            return jumped.IsInterfaceConnected() && jumped.GetQuickSock().GetDestinationAddress().GetPort() != 0 &&
                   !previous.IsInterfaceConnected();
        },
        std::chrono::seconds(10)));
    // The program answers the new instrument's requests.
    VXIPWeatherWrap weather;
    ASSERT_EQ(jumped.RequestWeather(weather, 10.0), MPResult::kSuccessful);
    double temperature = 0.0;
    EXPECT_TRUE(weather.m_weather.GetTemperature(temperature));
    EXPECT_EQ(temperature, 68.0);
}

} // namespace InstrumentJumpCommandTest
