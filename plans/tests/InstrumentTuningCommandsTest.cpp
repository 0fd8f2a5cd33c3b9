// Plan steps that read and set the link time-out, the weather readings of the simulated tracker's
// interface program, and the scale factor, whose change moves the instrument and its measured points.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InstrumentTuningCommandsTest
{

// Setting and reading are checked in pairs: a step that changes a value is followed by one that
// reads it back, so a refused change shows as the old value still in place.
class InstrumentTuningCommands : public CommandRun
{
protected:
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    Instrument& AddTracker(const Transform& placement)
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        EXPECT_NE(tracker, nullptr);
        tracker->SetPlacement(placement);
        return *tracker;
    }

    // The plan commands' own lines in the instrument log; the instrument logs every change of its
    // scale factor itself ("Set Instrument Scale Factor: ..."), which is left out here.
    std::vector<std::string> InstrumentLog(Instrument& instrument, int significance)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < instrument.GetLog().GetCount(); ++i) {
            const LogEntry& entry = instrument.GetLog().GetEntry(i);
            if (entry.GetSignificance() == significance && entry.GetTitle().Find("Set Instrument Scale Factor") != 0)
                titles.emplace_back(entry.GetTitle().GetString());
        }
        return titles;
    }

    // Reads a number that a step returned. The argument must be one that the command keeps as a
    // MPArgReturnDouble.
    static double Real(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnDouble>(plan, step, argument).m_value;
    }

    void ExpectStatuses(MPWrapper& plan, const std::vector<LONG>& expected)
    {
        for (int i = 0; i < int(expected.size()); ++i)
            EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    }
};

TEST_F(InstrumentTuningCommands, ResponseTimeoutTakesZeroToTheLimitAndRefusesOthers)
{
    AddTracker(Transform());
    struct Case {
        const char* seconds;
        LONG status;
        double readBack;
    };
    // Both ends of the range are accepted, and half a second past the upper end is refused. After
    // a refusal the value read back is still the 4294967 set before it, and 12.5 shows that
    // fractions are kept.
    const std::vector<Case> cases = {
        {"0", 2, 0.0}, {"4294967", 2, 4294967.0}, {"-1", 3, 4294967.0}, {"4294967.5", 3, 4294967.0}, {"12.5", 2, 12.5}};
    MPWrapper& plan = NewCurrentPlan();
    // Case i takes step 2i to set the time-out and step 2i + 1 to read it, so the five cases fill
    // steps 0 to 9.
    for (const Case& c : cases) {
        AddStepWithTexts(plan, 2673, {"0", c.seconds});
        AddStepWithTexts(plan, 2672, {"0"});
    }
    // Step 10 reads from instrument 3, which does not exist, and gives the last of the three log
    // lines.
    AddStepWithTexts(plan, 2672, {"3"});
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Status(plan, int(2 * i)), cases[i].status) << cases[i].seconds;
        EXPECT_EQ(Status(plan, int(2 * i + 1)), 2);
        // Exact comparison is possible because each of these values has an exact representation as
        // a double.
        EXPECT_EQ(Real(plan, int(2 * i + 1), 1), cases[i].readBack) << cases[i].seconds;
    }
    EXPECT_EQ(Status(plan, int(2 * cases.size())), 3);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Invalid Network Response Timeout Specified for Instrument",
                                                  "Invalid Network Response Timeout Specified for Instrument",
                                                  "Unable to locate Inst 3"}));
}

TEST_F(InstrumentTuningCommands, WeatherGoesToTheInterfaceProgramAndComesBack)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Tracker"});                 // 0
    AddStepWithTexts(plan, 5010, {"0"});                             // 1: no interface program yet
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});                    // 2
    AddStepWithTexts(plan, 5010, {"0"});                             // 3: the station's readings
    AddStepWithTexts(plan, 5015, {"0", "70.25", "750.5", "40", "FALSE"}); // 4
    AddStepWithTexts(plan, 5010, {"0"});                             // 5
    // With the automatic flag set, the 1, 2 and 3 are ignored, and step 7 must read the same
    // values as step 3.
    AddStepWithTexts(plan, 5015, {"0", "1", "2", "3", "TRUE"});      // 6: the station's readings again
    AddStepWithTexts(plan, 5010, {"0"});                             // 7
    // This one answer is for step 1, the single step that runs before the interface program is
    // started.
    ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    ASSERT_TRUE(RunPlan(plan));

    ExpectStatuses(plan, {2, 3, 2, 2, 2, 2, 2, 2});
    struct Expected {
        int step;
        double temperature, pressure, humidity;
        LONG automatic;
    };
    // The station has no hygrometer: no humidity reading is 0.
    for (const Expected& e : {Expected{3, 68.0, 760.0, 0.0, 1}, Expected{5, 70.25, 750.5, 40.0, 0},
                              Expected{7, 68.0, 760.0, 0.0, 1}}) {
        EXPECT_EQ(Real(plan, e.step, 1), e.temperature) << e.step;
        EXPECT_EQ(Real(plan, e.step, 2), e.pressure) << e.step;
        EXPECT_EQ(Real(plan, e.step, 3), e.humidity) << e.step;
        EXPECT_EQ(OwnValue<MPArgReturnBool>(plan, e.step, 4).m_value, e.automatic) << e.step;
    }
}

TEST_F(InstrumentTuningCommands, ScaleFactorScalesThePositionAndTheMeasuredPointsAboutTheOrigin)
{
    Transform placement;
    placement.SetRotation(0.0, 0.0, 30.0);
    placement.SetTranslation(Vector(100.0, -50.0, 20.0));
    Instrument& tracker = AddTracker(placement);
    // Set before the point is made, so the starting factor is not part of any ratio below:
    // position and point are taken as they stand at 1.00001.
    tracker.SetScaleFactor(1.00001);
    CollectionBlobs& blobs = Active().GetBlobs();
    auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Shots", true)));
    const Vector at(12.0, 34.0, -56.0);
    group->AddTarget(at, "S1", 0.0);
    TargetRef shot;
    ASSERT_TRUE(document.FindTarget(Active().GetName(), "Shots", "S1", nullptr, &shot));
    // Ties the point to the tracker by a measurement, so it has to follow when the scale factor
    // moves the instrument.
    tracker.FabricateMeasurement(shot);

    struct Case {
        int command;
        const char* value;
        double ratio;     // of the position, by hand
        const char* logged; // nullptr: nothing logged
    };
    const double start = 1.00001;
    // Command 5023 sets the factor and 5020 multiplies it. From 1.00001 to 1.000015 is a ratio of
    // about 1.000005; the same value again changes nothing and logs nothing, as does multiplying
    // by 1. Multiplying by 2 then gives 2.00003, and the zero and the negative value leave it
    // there.
    const std::vector<Case> cases = {
        {5023, "1.000015", 1.000015 / start, "MP Set (absolute) Instrument Scale Factor: 1.000015000000"},
        {5023, "1.000015", 1.0, nullptr},
        {5020, "1.0", 1.0, nullptr},
        {5020, "2", 2.0, "MP Set (multiply) Instrument Scale Factor: 2.000000000000"},
        {5020, "0", 1.0, nullptr},   // refused
        {5023, "-1", 1.0, nullptr},  // refused
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases) {
        AddStepWithTexts(plan, c.command, {"0", c.value});
        AddStepWithTexts(plan, 5024, {"0"});
    }
    ASSERT_TRUE(RunPlan(plan));

    double factor = start;
    Vector origin = placement.GetTranslation(), point = at;
    std::vector<std::string> logged;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Judged by the first character alone, which suits the values above. A new case such as
        // "0.5" would be taken for a refused one here.
        const bool refused = c.value[0] == '0' || c.value[0] == '-';
        EXPECT_EQ(Status(plan, int(2 * i)), refused ? 3 : 2) << i;
        // The expectations build up from case to case as the plan does, with one ratio for the
        // factor, the instrument's position and the point. A refused or unchanged case has ratio
        // 1.
        factor *= c.ratio;
        origin = origin * c.ratio;
        point = point * c.ratio;
        EXPECT_NEAR(Real(plan, int(2 * i + 1), 1), factor, 1e-15) << i;
        if (c.logged)
            logged.emplace_back(c.logged);
    }
    EXPECT_NEAR(tracker.GetScaleFactor(), factor, 1e-15);
    EXPECT_NEAR(tracker.GetPlacement().GetTranslation().Distance(origin), 0.0, 1e-9);
    Vector measured;
    // The point is looked up again by name after the run, so the position compared is the one the
    // document now holds.
    ASSERT_TRUE(document.FindTarget(Active().GetName(), "Shots", "S1", &measured));
    EXPECT_NEAR(measured.Distance(point), 0.0, 1e-9);
    EXPECT_EQ(InstrumentLog(tracker, 150), logged);
}

// No tracker is added, and the first argument is the expansion coefficient where the other scale
// commands take an instrument. The result comes back in argument 3.
TEST_F(InstrumentTuningCommands, ThermalScaleFactorNeedsNoInstrument)
{
    struct Case {
        const char *cte, *initial, *final;
        double factor; // 1 + cte x (final - initial), degrees Fahrenheit
    };
    // The first case warms by 10 degrees: 6.5e-6 x 10 = 6.5e-5 above 1. The second cools by 22
    // degrees: 1.2e-5 x -22 = -2.64e-4, so the factor falls below 1. Equal temperatures give 1.
    const std::vector<Case> cases = {
        {"6.5e-6", "68", "78", 1.0 + 6.5e-5}, {"1.2e-5", "90", "68", 1.0 - 2.64e-4}, {"1e-5", "70", "70", 1.0}};
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases)
        AddStepWithTexts(plan, 5022, {c.cte, c.initial, c.final});
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Status(plan, int(i)), 2);
        EXPECT_NEAR(Real(plan, int(i), 3), cases[i].factor, 1e-15) << i;
    }
}

} // namespace InstrumentTuningCommandsTest
