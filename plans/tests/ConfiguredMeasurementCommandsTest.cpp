// "Configure and Measure" on the simulated tracker: a step measured at once in its mode, with or without
// waiting for the interface program's report, or made the names of the next measurement.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ConfiguredMeasurementCommandsTest
{

class ConfiguredMeasurementCommands : public CommandRun
{
protected:
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }
    std::string Named(const char* name) { return std::string(Active().GetName().GetString()) + "::" + name; }

    bool Measured(const char* group, const char* point, Vector& position)
    {
        return document.FindTarget(Active().GetName(), group, point, &position);
    }
};

TEST_F(ConfiguredMeasurementCommands, StepsAreMeasuredInTheirModeOrNameTheNextMeasurement)
{
    SetSimulatorTargets("T1 1 2 3\nT2 4 5 6\n");
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Tracker"});                                       // 0
    AddStepWithTexts(plan, 6101, {"0", Named("G::T1").c_str(), "", "TRUE", "FALSE"});      // 1: no link
    AddStepWithTexts(plan, 6101, {"0", Named("G::T1").c_str(), "", "TRUE", "TRUE"});       // 2: no link
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});                                          // 3
    AddStepWithTexts(plan, 6101, {"0", Named("G::T2").c_str(), "Fine", "TRUE", "TRUE"});   // 4
    AddStepWithTexts(plan, 6101, {"0", Named("G::T1").c_str(), "Fast", "TRUE", "FALSE"});  // 5: at once
    AddStepWithTexts(plan, 6101, {"0", Named("G::X9").c_str(), "Turbo", "TRUE", "TRUE"});  // 6: refused
    AddStepWithTexts(plan, 6101, {"0", Named("Next::Here").c_str(), "", "FALSE", "TRUE"}); // 7
    AddStepWithTexts(plan, 2617, {"0"});                                                   // 8: measured as Here
    AddStepWithTexts(plan, 6101, {"4", Named("G::T1").c_str(), "", "TRUE", "FALSE"});      // 9
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> statuses = {2, 3, 3, 2, 2, 2, 3, 2, 2, 3};
    for (int i = 0; i < int(statuses.size()); ++i)
        EXPECT_EQ(Status(plan, i), statuses[size_t(i)]) << "step " << i;
    // The simulator's targets are in the tracker's frame; the job has them where its placement puts them.
    const double units = document.InchesToUnitsFactor();
    ASSERT_EQ(Active().GetInstruments().GetSize(), 1u);
    const Transform& tracker = Active().GetInstruments().GetAt(0ul)->GetPlacement();
    Vector position;
    ASSERT_TRUE(Measured("G", "T2", position));
    EXPECT_NEAR(position.Distance(tracker * (Vector(4, 5, 6) * units)), 0.0, 1e-9);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return Measured("G", "T1", position); },
                                                    std::chrono::seconds(10)));
    EXPECT_NEAR(position.Distance(tracker * (Vector(1, 2, 3) * units)), 0.0, 1e-9);
    EXPECT_FALSE(Measured("G", "X9", position));
    EXPECT_TRUE(Measured("Next", "Here", position));
    EXPECT_TRUE(Log(150).empty());
}

} // namespace ConfiguredMeasurementCommandsTest
