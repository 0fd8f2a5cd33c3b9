// "Evaluate Feature Check": a plan evaluates the job's checks and reads the outcome from the step's
// results; a failing check is still a successful step.
#include "CommandRunFixture.h"
#include "gdt/tests/MeasuredPlate.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Runs plans of evaluation steps against checks on a measured plate and compares what each step
// hands back with figures worked out from the plate's known deviations. The constructor puts three
// checks in the job, and the tests add others before they build a plan. EvaluateStep appends a
// step naming one check, RunPlan carries out the plan, and only then does Results read the outcome
// from that step's own arguments. Step status and check status are separate: a check that reads
// FAILED still leaves its step at 2, while a name that finds no check gives 3.
class FeatureCheckCommands : public CommandRun
{
protected:
    FeatureCheckCommands() : plate(document), a(plate.AddDatum("A")), b(plate.AddDatum("B")), c(plate.AddDatum("C"))
    {
        // Two zones on either side of the 0.3 that the worst bore needs, so one set of
        // measurements gives both a failure and a pass.
        plate.AddPositionCheck("Tight", 0.25, {a, b, c});
        plate.AddPositionCheck("Loose", 0.35, {a, b, c});
        // A bare base-class check has nothing to measure: its step still counts as evaluated, but
        // reads INCOMPLETE with four zeros.
        auto* plain = new FeatureCheckBase;
        plain->SetName("Plain");
        plate.collection->GetFeatureChecks().Add(plain);
    }

    void EvaluateStep(MPWrapper& plan, const char* check) { SetText(AddCommandStep(plan, 2876), 0, check); }

    struct Outcome {
        LONG evaluated;
        CString status;
        double values[4];
    };
    // Argument 0 holds the check's name, so results start at 1: the evaluated flag, the status
    // text, then values[0] to values[3] from arguments 3 to 6.
    static Outcome Results(MPWrapper& plan, int step)
    {
        Outcome outcome{
            OwnValue<MPArgReturnBool>(plan, step, 1).m_value, OwnValue<MPArgReturnString>(plan, step, 2).m_value, {}};
        for (int i = 0; i < 4; ++i)
            outcome.values[i] = OwnValue<MPArgReturnDouble>(plan, step, 3 + i).m_value;
        return outcome;
    }

    // Must stay declared before a, b and c: members initialise in declaration order, and those
    // pointers come from plate.AddDatum.
    MeasuredPlate plate;
    DatumBase *a, *b, *c;
};

TEST_F(FeatureCheckCommands, APlanEvaluatesChecksAndReadsTheirOutcome)
{
    MPWrapper& plan = NewCurrentPlan();
    EvaluateStep(plan, "::Tight");
    EvaluateStep(plan, "::Loose");
    EvaluateStep(plan, "::Plain");
    EvaluateStep(plan, "::Nowhere");
    ASSERT_TRUE(RunPlan(plan));

    struct Expected {
        LONG status;
        LONG evaluated;
        const char* text;
        double values[4];
    };
    // The worst bore's axis lies 0.15 off: 0.025 beyond the radius of the zone of 0.25, 0.025 inside
    // that of the zone of 0.35.
    const Expected expected[] = {{2, 1, "FAILED", {0.3, 0.025, 0, 0}},
                                 {2, 1, "PASSED", {0.3, -0.025, 0, 0}},
                                 {2, 1, "INCOMPLETE", {0, 0, 0, 0}}};
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(Status(plan, step), expected[step].status) << step;
        const Outcome outcome = Results(plan, step);
        // Compared as truth values, so any nonzero flag counts as evaluated.
        EXPECT_EQ(outcome.evaluated != 0, expected[step].evaluated != 0) << step;
        EXPECT_EQ(outcome.status, CString(expected[step].text)) << step;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(outcome.values[i], expected[step].values[i], 1e-6) << step << " " << i;
    }
    // The unknown name fails its own step, yet RunPlan still returned true. Its message is the
    // sole entry, so the FAILED check before it logged nothing here.
    EXPECT_EQ(Status(plan, 3), 3);
    EXPECT_EQ(Log(150), std::vector<std::string>{"Feature Nowhere Not Found"});
}

TEST_F(FeatureCheckCommands, AFlatnessCheckIsEvaluatedThroughTheSameStep)
{
    plate.AddFlatnessCheck("Flat A", 0.01, "A");
    MPWrapper& plan = NewCurrentPlan();
    EvaluateStep(plan, "::Flat A");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    const Outcome outcome = Results(plan, 0);
    EXPECT_NE(outcome.evaluated, 0);
    EXPECT_EQ(outcome.status, CString("PASSED"));
    EXPECT_NEAR(outcome.values[0], 0.0, 1e-9) << "the measured face is flat";
}

TEST_F(FeatureCheckCommands, AnOrientationCheckIsEvaluatedInItsDatumFrame)
{
    plate.AddOrientationCheck<GDTCheckPerpendicularity>("Square", 0.04, Zone::Cylindrical, a,
                                                        plate.MeasureLeaningBore(0.005));
    MPWrapper& plan = NewCurrentPlan();
    EvaluateStep(plan, "::Square");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    const Outcome outcome = Results(plan, 0);
    EXPECT_NE(outcome.evaluated, 0);
    EXPECT_EQ(outcome.status, CString("FAILED"));
    EXPECT_NEAR(outcome.values[0], 0.05, 1e-6) << "ten along the axis at 0.005 per unit";
    // The excess here is the full width, 0.05 - 0.04 = 0.01, whereas a position check reports it
    // in radius, (0.3 - 0.25) / 2 = 0.025.
    EXPECT_NEAR(outcome.values[1], 0.01, 1e-6);
}

TEST_F(FeatureCheckCommands, APositionAtMaximumMaterialEvaluatesWithTheBonusOfItsDiameterCheck)
{
    // The fourth bore, 0.15 off its true position and measured 10.08 across, with a diameter check of
    // 10.0 to 10.1: a bonus of 0.08 widens the zone of 0.25 to 0.33, which the position of 0.3 clears
    // by 0.015 in radius.
    plate.AddPositionCheckOfBores("AtMMC", 0.25, {a, b, c}, {3})->GetMaterialModifier().SetKind(1);
    // The index 3 must match the bore of the position check, since the bonus comes from that
    // bore's size.
    plate.AddDiameterCheck("Dia4", 10.0, 10.1, 3);
    MPWrapper& plan = NewCurrentPlan();
    // The position step runs before the diameter step, so its bonus cannot depend on an earlier
    // step having evaluated Dia4.
    EvaluateStep(plan, "::AtMMC");
    EvaluateStep(plan, "::Dia4");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), 2);
    const Outcome position = Results(plan, 0);
    EXPECT_NE(position.evaluated, 0);
    EXPECT_EQ(position.status, CString("PASSED"));
    EXPECT_NEAR(position.values[0], 0.3, 1e-6);
    EXPECT_NEAR(position.values[1], -0.015, 1e-6);
    const Outcome diameter = Results(plan, 1);
    EXPECT_EQ(diameter.status, CString("PASSED"));
    EXPECT_NEAR(diameter.values[0], 10.08, 1e-6);
    // 10.08 - 10.1 = -0.02, measured from the upper limit; the lower one is 0.08 away. Negative
    // means inside.
    EXPECT_NEAR(diameter.values[1], -0.02, 1e-6);
}

TEST_F(FeatureCheckCommands, AnInchJobGivesTheSamePositionsAndBonusInInches)
{
    plate.AddPositionCheckOfBores("AtMMC", 0.25, {a, b, c}, {3})->GetMaterialModifier().SetKind(1);
    plate.AddDiameterCheck("Dia4", 10.0, 10.1, 3);
    platform::testing::ScriptedUi ui;
    // The answer has to be queued before ConvertModelUnits, which asks for confirmation.
    ui.AnswerMessageBox(IDYES, "from Millimeters to Inches");
    // Converting after the checks exist means their tolerances must change along with the
    // geometry: 0.3 mm is about 0.0118 inches, which would pass a zone left at 0.25.
    ASSERT_TRUE(document.ConvertModelUnits(4));
    MPWrapper& plan = NewCurrentPlan();
    EvaluateStep(plan, "::Tight");
    // Dia4 gets no step in this plan, yet the bonus must still apply: without it, 0.3 would fail
    // the zone of 0.25.
    EvaluateStep(plan, "::AtMMC");
    ASSERT_TRUE(RunPlan(plan));

    const Outcome tight = Results(plan, 0);
    EXPECT_EQ(tight.status, CString("FAILED"));
    EXPECT_NEAR(tight.values[0] * 25.4, 0.3, 1e-6);
    EXPECT_NEAR(tight.values[1] * 25.4, 0.025, 1e-6);
    const Outcome atMaximumMaterial = Results(plan, 1);
    EXPECT_EQ(atMaximumMaterial.status, CString("PASSED"));
    EXPECT_NEAR(atMaximumMaterial.values[0] * 25.4, 0.3, 1e-6);
    EXPECT_NEAR(atMaximumMaterial.values[1] * 25.4, -0.015, 1e-6);
}

TEST_F(FeatureCheckCommands, ADistanceCheckIsEvaluatedFromItsOriginBore)
{
    // Bore 2 lies 40.03 along x and -0.04 along y from bore 1's measured axis.
    plate.AddBoreDistanceCheck("Pitch", 39.95, 40.02, 0, 1);
    MPWrapper& plan = NewCurrentPlan();
    EvaluateStep(plan, "::Pitch");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    const Outcome outcome = Results(plan, 0);
    EXPECT_NE(outcome.evaluated, 0);
    EXPECT_EQ(outcome.status, CString("FAILED"));
    // About 40.03002, so the 1e-6 tolerance tells the true distance from the x offset alone,
    // 40.03. The excess over 40.02 is then about 0.01002.
    EXPECT_NEAR(outcome.values[0], std::hypot(40.03, 0.04), 1e-6);
    EXPECT_NEAR(outcome.values[1], std::hypot(40.03, 0.04) - 40.02, 1e-6);
}

} // namespace
