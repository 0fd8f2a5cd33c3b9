// Numbers that are no numbers: a NaN or an infinity in a numeric argument of any step (a real, a vector, a
// transform, a tolerance or fit record, a value handed on by another step) fails the step, naming the
// argument, and leaves the job as it was; only the scalar math and comparisons take IEEE numbers as they
// come. A position or placement a command computes fails its step when it overflows or lies farther than
// 1e12 mm from the origin; sizes of any magnitude are taken.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/TargetRef.h"
#include "olmarek/ScalingTransform.h"
#include "plans/arguments/MPArgReturnDoubleList.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/arguments/MPVectorToleranceArgument.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipWrapper.h"
#include "testsupport/app/AddedInstrument.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace finite_arguments_test
{

// Step statuses as Status() returns them. A step the run never reached keeps 0, which the scalar
// math test relies on for the step its comparison jumps over.
constexpr LONG kSuccess = 2, kFailure = 3;
// NaN compares unequal even to itself, so the tests never compare a value with it. They look at
// step statuses, log lines and HoldsFiniteNumbers() instead.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Puts the number into the argument's own value: a double as it is, one coordinate of a vector, one
// entry of a transform's matrix.
void Poison(MPStep& step, int argument, double bad)
{
    // Writes straight into the stored value and so goes round the reading of texts. The argument
    // must hold its own value: one that refers to another step's result has to be given its bad
    // number at the source.
    MPArgReturn* value = step.GetArgumentAt(argument)->GetOwnValue();
    if (auto* number = ValueAs<MPArgReturnDouble>(value))
        number->m_value = bad;
    else if (auto* vector = ValueAs<MPArgReturnVector>(value))
        vector->m_value.y = bad;
    else if (auto* transform = ValueAs<MPArgReturnTransform>(value)) {
        // The matrix is copied out, changed and set back whole. Entry [0][3] is the x translation,
        // so here the bad number sits in the position part.
        double m[4][4];
        transform->m_value.Get(m);
        m[0][3] = bad;
        transform->m_value.Set(m);
    } else if (auto* op = ValueAs<MPArgReturnWorldTransformOperator>(value)) {
        // For the operator the bad number goes to the diagonal entry [1][1], in the part that
        // turns and scales, so a check that looked at translations alone would miss it.
        double m[4][4];
        op->m_value.Get(m);
        m[1][1] = bad;
        op->m_value.Set(m);
    } else if (auto* tolerance = ValueAs<MPArgReturnToleranceScalarOptions>(value))
        tolerance->m_value.m_dHigh = bad;
    else if (auto* constraint = ValueAs<MPArgReturnFitConstaintScalarOptions>(value))
        constraint->m_value.m_dLow = bad;
    else
        ADD_FAILURE() << "argument " << argument << " holds no number";
}

// Builds a small job in which each kind of command under test finds something to work on, and
// offers StoredJob() to show whether a run changed it. GoogleTest makes a new fixture for each
// test, so a run that does alter the job cannot disturb the next test.
class FiniteArguments : public CommandRun
{
protected:
    // Problems in here are reported with EXPECT because the ASSERT macros return from the
    // function, which a constructor does not allow. A test therefore still starts after a failed
    // setup.
    FiniteArguments()
    {
        // The first half of every "Part::..." name in the tables below; with another name those
        // steps would fail for a reason of their own and log other lines.
        Part().SetName("Part");
        // P1 to P4 exist from the start. The names P7, P8 and P9 in the tables are free, so the
        // steps that use them would have to make new points.
        auto* group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        group->AddTarget(Vector(4, -6, 8), "P2", 0.0);
        group->AddTarget(Vector(-2, 5, -1), "P3", 0.0);
        group->AddTarget(Vector(3, 3, 7), "P4", 0.0);
        Part().GetBlobs().Add(group);
        auto* frame = new Frame;
        frame->SetName("F");
        Transform placement;
        // The 30 degree turn matters to the overflow test, which makes F the working frame:
        // 1.5e308 in both x and y fits a double, but turned it gives y = 1.5e308 * (0.5 + 0.866) =
        // 2.05e308, above the largest double of about 1.8e308.
        placement.SetTranslationRotation(Vector(10, 20, 30), Vector(0, 0, 30));
        frame->SetTransform(placement);
        Part().GetBlobs().Add(frame);
        auto* ball = new Ball;
        ball->SetName("Ball");
        Part().GetBlobs().Add(ball);
        // Two lines and the direction relationship between them.
        BlobRef lines[2];
        // LA runs along Z through the origin and LB along X through (0, 5, 3). They are at right
        // angles, and their common perpendicular runs along Y with length 5, so both the angle and
        // the perpendicular length of the relationship are well defined.
        const Vector origins[2] = {Vector(0, 0, 0), Vector(0, 5, 3)}, axes[2] = {Vector(0, 0, 1), Vector(1, 0, 0)};
        for (int i = 0; i < 2; ++i) {
            auto* line = new Line;
            line->SetName(i ? "LB" : "LA");
            Transform along;
            along.Set(origins[i], axes[i]);
            line->SetTransform(along);
            Part().GetBlobs().Add(line);
            lines[i] = line->GetRef();
        }
        // Hands the new relationship back through direction, which the tests use later to read its
        // fit weight.
        EXPECT_GE(document.AddObjectToObjectDirectionRel("Part", "Dir", lines[0], lines[1], &direction), 0);
        EXPECT_NE(direction, nullptr);

        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        EXPECT_NE(tracker, nullptr);
        placement.SetTranslationRotation(Vector(100, -50, 20), Vector(0, 0, 30));
        tracker->SetPlacement(placement);
        // Neither 1 nor a round number, so a step that reset the scale to 1 or multiplied it would
        // show up in the exact comparisons with 1.00001.
        tracker->SetScaleFactor(1.00001);
        // A point the tracker measured: it follows every change of the tracker.
        auto* shots = dynamic_cast<Container*>(Part().GetBlobs().GetAt(Part().GetBlobs().FindOrCreateGroup("Shots", true)));
        shots->AddTarget(Vector(12, 34, -56), "S1", 0.0);
        TargetRef shot;
        // Looks the point up again to get the reference that FabricateMeasurement needs to tie a
        // measurement to it.
        EXPECT_TRUE(document.FindTarget("Part", "Shots", "S1", nullptr, &shot));
        tracker->FabricateMeasurement(shot);
    }

    Collection& Part() { return *document.GetDatabase().GetActiveCollection(); }

    // The job's collection as it would be stored: its objects, instruments and measurements.
    RecordBytes StoredJob() { return Store(Part()); }

    // Adds a step and fills its arguments from the front. An empty text leaves its argument
    // untouched, for a list, a transform or a reference that the caller puts in afterwards;
    // arguments beyond the end of texts are left alone too.
    MPStep& AddStep(MPWrapper& plan, int command, const std::vector<const char*>& texts)
    {
        // These three commands have to be added through the other helper; the caller need not know
        // which way a step was made.
        const bool hidden = command == 2725 || command == 2726 || command == 2727;
        MPStep& step = hidden ? AddHiddenCommandStep(plan, command) : AddCommandStep(plan, command);
        for (size_t i = 0; i < texts.size(); ++i) {
            MPArguement& argument = *step.GetArgumentAt(int(i));
            // A text is first offered as a plain value, and only when it is refused is it tried as
            // one of the argument's choices. If both refuse it, the failure names the command and
            // text and the loop carries on with the next argument.
            if (*texts[i] && !TakeText(argument, texts[i])) {
                EXPECT_TRUE(argument.SetChoice(texts[i])) << command << " " << texts[i];
            }
        }
        return step;
    }

    // Set once by the constructor and not deleted by the fixture; the tests use them to look at
    // live state besides the stored record.
    Instrument* tracker = nullptr;
    ObjectToObjectDirectionRel* direction = nullptr;
};

// One step that is valid except for a single number, so its failure can only come from that
// number.
struct Case {
    int command;
    std::vector<const char*> texts; // valid values of the arguments, in order
    // Left empty for commands that take no such list. For command 2739 the entries are instrument
    // ids such as "::0" and not object names.
    std::vector<const char*> objects; // entries of a list of objects (argument 0)
    int argument;                   // the one that gets the number
    double bad;
    // The argument's name exactly as the log shows it; the expected line is this text followed by
    // ": Not a finite number".
    const char* label;
};

// The table is built on the first call and then reused, so the loop that adds the steps and the
// loop that checks them see the same order: entry i is step i of the plan.
const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {331, {"Part::C1", "1, 2, 3", "0, 0, 1", "2"}, {}, 3, kNaN, "Circle Radius"},
        {331, {"Part::C1", "1, 2, 3", "0, 0, 1", "2"}, {}, 1, kInf, "Circle Center (in working coordinates)"},
        {341, {"Part::S1", "1, 2, 3", "4"}, {}, 2, -kInf, "Sphere Radius"},
        {352, {"Part::PL1", "0, 0, 0", "0, 0, 1", "10"}, {}, 2, kNaN, "Plane Normal (in working coordinates)"},
        {354, {"Part::PL2", "Part::Ball", "Part::G::P1", "10"}, {}, 3, kInf, "Plane Edge Dimension"},
        {1070, {"", "V1", "0, 0, 0", "1, 0, 0", "FALSE"}, {}, 3, kNaN, "'Delta' in Working Coordinates"},
        {1071, {"", "V2", "0, 0, 0", "1, 0, 0", "5"}, {}, 4, kNaN, "Signed Magnitude"},
        {2499, {"Part::F2"}, {}, 1, kInf, "Transform in Working Coordinates"},
        {2520, {"Part::G::P9", "1, 2, 3"}, {}, 1, kNaN, "Working Coordinates"},
        {2571, {"Part::CY", "0, 0, 0", "0, 0, 1", "2", "10"}, {}, 4, kInf, "Cylinder Length"},
        {2725, {}, {"Part::G"}, 1, kNaN, "Delta Transform"},
        {2727, {}, {"Part::G"}, 1, kInf, "Delta Transform"},
        {2728, {}, {"Part::G"}, 1, kNaN, "Delta Translation"},
        {2729, {}, {"Part::G"}, 1, kNaN, "Delta Transform"},
        {2737, {}, {"Part::G"}, 1, kInf, "Delta Transform"},
        {2829, {"Part::G", "", "0.0000065", "68", "100", "Part::G2"}, {}, 4, kInf, "Final Temperature (F)"},
        {2831, {"", "Part::G3", "1, 0, 0"}, {}, 2, kNaN, "Shift Vector"},
        {2832, {"Part::Ball", "", "Part::G4", "1", "2", "3"}, {}, 4, kNaN, "Theta Shift (degrees)"},
        {2870, {"Part::G", "Part::G::P4", "Part::G::P8", "1"}, {}, 3, kNaN, "Additional Material Thickness"},
        {2871, {"Part::G", "Part::G", "Part::G::P7", "1"}, {}, 3, kInf, "Additional Material Thickness"},
        {2673, {"0", "5"}, {}, 1, kNaN, "Timeout (secs)"},
        {2726, {"0", "", "1"}, {}, 1, kNaN, "Delta Transform"},
        {2726, {"0", "", "1.5"}, {}, 2, kInf, "Scale (optional)"},
        {2738, {"0", "", "TRUE"}, {}, 1, kInf, "Delta Transform"},
        {2739, {"", "", "TRUE"}, {"::0"}, 1, kNaN, "Delta Transform"},
        {2730, {"::0", "", "", "0"}, {}, 1, kNaN, "Destination Transform"},
        {5020, {"0", "2"}, {}, 1, kNaN, "Scale Factor"},
        {5023, {"0", "2"}, {}, 1, kInf, "Scale Factor"},
        // Steps no list named: a hidden point rod, relationships, their weight, limits and records, a delay.
        {2748, {"10", "15", "0.5"}, {}, 0, kNaN, "A to B (Target to Target) Distance"},
        {2748, {"10", "15", "0.5"}, {}, 2, -kInf, "A to B Inter-point Tolerance (0.0 for none)"},
        {2887, {"Part::Dir2", "Part::LA", "Part::LB", "90"}, {}, 3, kNaN, "Nominal Angle"},
        {2890, {"Part::Dir", "2"}, {}, 1, kNaN, "Weight"},
        {2902, {"0.25"}, {}, 0, kNaN, "+/- Tolerance"},
        {2884, {"TRUE", "1.5", "TRUE", "-1"}, {}, 1, kInf, "High Limit"},
        {2886, {"Part::Dir"}, {}, 1, kNaN, "Angle Between Vectors Tolerances"},
        {2885, {"Part::Dir"}, {}, 2, kNaN, "Mutual Perpendicular Length Fit Constraints"},
        {2750, {"0", "Seconds"}, {}, 0, kNaN, "Time to delay"},
    };
    return cases;
}

TEST_F(FiniteArguments, ANumberThatIsNotFiniteFailsItsStepNamingTheArgumentAndChangesNothing)
{
    // Taken before any step runs, and compared byte for byte at the end. It covers the collection
    // only.
    const RecordBytes before = StoredJob();
    const Transform placement = tracker->GetPlacement();
    const double timeout = tracker->GetResponseTimeout();
    // The rods belong to the document and not to the collection, so StoredJob() cannot show a new
    // one; their count is kept separately.
    const unsigned long rods = document.m_hiddenPointBars.GetSize();
    MPWrapper& plan = NewCurrentPlan();
    std::vector<std::string> expected;
    // All cases go into one plan. This also shows that a failing step does not end the run, as
    // every later step is expected to have its own status and log line.
    for (const Case& c : Cases()) {
        MPStep& step = AddStep(plan, c.command, c.texts);
        for (const char* object : c.objects) {
            // The list in argument 0 takes entries of one type: instrument ids for 2739, object
            // names for the other commands.
            if (c.command == 2739)
                AddListEntry<MPCollectionInstrumentIDArguement>(step, 0, object);
            else
                AddListEntry<MPCollectionObjectNameArguement>(step, 0, object);
        }
        // Must come after the texts, which put a valid number in the same place. In the first case
        // argument 3 is read as the radius 2 and then becomes NaN; the other way round the 2 would
        // wipe out the NaN.
        Poison(step, c.argument, c.bad);
        expected.push_back(std::string(c.label) + ": Not a finite number");
    }
    // Numbers reached by reference: the plan's own 0 / 0 is NaN (stored by the math step), then a radius and
    // a rod's distance; a fit constraint record with a NaN that a step commented out holds, then a
    // relationship's constraints.
    const int nan = plan.GetStepCount();
    // The quotient lands in argument 3 of this step, which is why the references below ask for
    // (nan, 3).
    AddStepWithTexts(plan, 2926, {"0", "/", "0"});
    // The text "1" is a valid radius of its own, so the failure expected here shows that the step
    // judges the number it refers to and not the one it holds.
    ASSERT_TRUE(AddStep(plan, 341, {"Part::S2", "0, 0, 0", "1"}).GetArgumentAt(2)->SetReference(nan, 3));
    ASSERT_TRUE(AddStep(plan, 2748, {"", "15", "0"}).GetArgumentAt(0)->SetReference(nan, 3));
    expected.push_back("Sphere Radius: Not a finite number");
    expected.push_back("A to B (Target to Target) Distance: Not a finite number");
    const int record = plan.GetStepCount();
    MPStep& held = AddStep(plan, 2884, {"TRUE", "1"});
    // Marked as commented out, so the run passes over it and the record put into argument 4 by
    // hand stays as it is until the next step reads it.
    held.m_rem = 1;
    OwnValue<MPArgReturnFitConstaintScalarOptions>(plan, record, 4).m_value.m_dHigh = kNaN;
    MPStep& constraints = AddStep(plan, 2885, {"Part::Dir"});
    ASSERT_TRUE(constraints.GetArgumentAt(1)->SetReference(record, 4));
    expected.push_back("Angle Between Vectors Fit Constraints: Not a finite number");
    // RunPlan reports that the run took place, not that the steps succeeded; it is true here
    // although nearly all of them fail.
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < Cases().size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), kFailure) << Cases()[i].command << " " << Cases()[i].label;
    // Making a NaN is no failure for the math step itself; the steps that take it as a radius or a
    // distance are the ones to fail.
    EXPECT_EQ(Status(plan, nan), kSuccess);
    EXPECT_EQ(Status(plan, nan + 1), kFailure);
    EXPECT_EQ(Status(plan, nan + 2), kFailure);
    EXPECT_EQ(Status(plan, record + 1), kFailure);
    // Compares the whole list in order, so a step that logged twice, or blamed a second argument,
    // would be noticed as well as one that logged nothing.
    EXPECT_EQ(Log(150), expected);
    EXPECT_TRUE(StoredJob() == before) << "the job changed";
    // Reads the live instrument as well as the stored bytes. Entry (0, 3) is the x translation,
    // and exact equality is right because the placement should not have been recomputed at all.
    EXPECT_EQ(tracker->GetPlacement().Get(0, 3), placement.Get(0, 3));
    EXPECT_EQ(tracker->GetScaleFactor(), 1.00001);
    EXPECT_EQ(tracker->GetResponseTimeout(), timeout);
    EXPECT_EQ(document.m_hiddenPointBars.GetSize(), rods) << "a rod was made";
    // 1.0 is the weight the relationship has when made, since the constructor sets none.
    EXPECT_EQ(direction->GetFitWeight(), 1.0);
}

// The same steps with finite numbers do their work: sizes of any magnitude, positions within the job's
// extent (the job is in inches: 3.9e10 in is 9.9e11 mm), a time-out, a scale, a weight, a delay whose
// negative time means none.
TEST_F(FiniteArguments, FiniteSizesOfAnyMagnitudeAndPositionsWithinTheExtentAreTaken)
{
    const RecordBytes before = StoredJob();
    MPWrapper& plan = NewCurrentPlan();
    // 1e308 is still below the largest double, about 1.8e308. It is a size and not a position, so
    // the limit of 1e12 mm does not apply to it.
    AddStep(plan, 341, {"Part::S1", "1, 2, 3", "1e308"});
    // The radius is negative as well as huge: the step is held to finite numbers, not to a sign or
    // a range.
    AddStep(plan, 331, {"Part::C1", "1, 2, 3", "0, 0, 1", "-1e300"});
    // Each large coordinate is 3.9e10 * 25.4 = 9.906e11 mm. The straight distance to the origin is
    // about 1.4e12 mm, so this step can succeed only if the limit is applied to each coordinate
    // and not to the length.
    AddStep(plan, 2520, {"Part::G::P9", "3.9e10, 2, -3.9e10"});
    AddStep(plan, 2673, {"0", "4294967"});
    AddStep(plan, 5023, {"0", "2"});
    AddStep(plan, 2890, {"Part::Dir", "1e300"});
    AddStep(plan, 2750, {"-1", "Seconds"});
    const int count = plan.GetStepCount();
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << "step " << i;
    EXPECT_EQ(tracker->GetResponseTimeout(), 4294967.0);
    // The scale was 1.00001 before, so a result of 2 means that the factor replaces the old one;
    // multiplying would give 2.00002. The comparison leaves room for rounding in the last digits.
    EXPECT_DOUBLE_EQ(tracker->GetScaleFactor(), 2.0);
    EXPECT_EQ(direction->GetFitWeight(), 1e300);
    // Also proves the tool the other tests lean on: StoredJob() does differ once steps have
    // changed the job, so equal bytes there mean something.
    EXPECT_FALSE(StoredJob() == before);
    BlobIndex found;
    EXPECT_TRUE(Part().GetBlobs().FindByName("S1", found, nullptr));
    EXPECT_TRUE(Part().GetBlobs().FindByName("C1", found, nullptr));
    Vector far;
    ASSERT_TRUE(document.FindTarget("Part", "G", "P9", &far));
    // No working frame is set in this test, so the coordinates are expected back exactly as typed.
    EXPECT_EQ(far, Vector(3.9e10, 2, -3.9e10));
}

// The scalar math and comparisons compute in IEEE doubles: an infinity handed on from a division by zero
// is taken by the next computation and a comparison; only a step that would write it into the job fails.
TEST_F(FiniteArguments, TheScalarMathTakesIEEENumbersAsTheyCome)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2926, {"1", "/", "0"});                                                  // 0: +inf
    ASSERT_TRUE(AddStepWithTexts(plan, 2926, {"", "-", "1"}).GetArgumentAt(0)->SetReference(0, 3)); // 1: +inf
    // This command has its result in argument 1, while 2926 has it in argument 3; the references
    // to step 2 below therefore use 1.
    ASSERT_TRUE(AddStepWithTexts(plan, 2928, {""}).GetArgumentAt(0)->SetReference(1, 3));           // 2: +inf
    // Arguments 3 and 4 are the steps to go on with when the comparison is true or false. Infinity
    // is greater than 1e308, so the run jumps to step 5.
    MPStep& compare = AddStepWithTexts(plan, 2920, {"", ">", "1e308", "5", "4"});                   // 3
    ASSERT_TRUE(compare.GetArgumentAt(0)->SetReference(2, 1));
    // Serves only as the step to be jumped over: had the comparison come out false, it would have
    // run and no longer have status 0.
    AddStepWithTexts(plan, 2926, {"0", "+", "0"});                                                     // 4: skipped
    // The same infinity that the math and the comparison accepted is refused here, because a
    // sphere with this radius would become part of the job.
    ASSERT_TRUE(AddStep(plan, 341, {"Part::S3", "0, 0, 0", ""}).GetArgumentAt(2)->SetReference(2, 1)); // 5
    ASSERT_TRUE(RunPlan(plan));
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(Status(plan, i), kSuccess) << "step " << i;
    // Unlike NaN, an infinity equals itself, so it can be compared directly.
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 2, 1).m_value, kInf);
    EXPECT_EQ(Status(plan, 4), 0) << "the comparison was true: the run went on at step 5";
    EXPECT_EQ(Status(plan, 5), kFailure);
    EXPECT_EQ(Log(150), std::vector<std::string>{"Sphere Radius: Not a finite number"});
}

// Finite numbers whose results overflow: the instrument's placement or scale, a moved object's points, a
// constructed object's world coordinates (the working frame is turned 30 degrees about Z). Each step
// fails naming the argument and the job is left as it was.
TEST_F(FiniteArguments, AResultThatOverflowsFailsItsStepNamingTheArgumentAndChangesNothing)
{
    auto* far = new Container;
    far->SetName("Far");
    // Put in directly and not by a command, so no limit stops it. Moving Q1 by another 1e308 along
    // x gives 2e308, which is infinite as a double; with the move turned by 30 degrees it is still
    // 1.87e308 and overflows too.
    far->AddTarget(Vector(1e308, 0, 0), "Q1", 0.0);
    Part().GetBlobs().Add(far);
    BlobIndex frame;
    ASSERT_TRUE(Part().GetBlobs().FindByName("F", frame, nullptr));
    ASSERT_TRUE(document.SetWorkingFrame(Part().GetBlobs().GetAt(frame)->GetRef()));
    // Taken only now, because the group Far and the working frame are preparations; an earlier
    // snapshot could differ from the final one without any step having done something.
    const RecordBytes before = StoredJob();

    Transform far1e308;
    far1e308.SetTranslation(Vector(1e308, 0, 0));
    Transform diagonal; // (1.5e308, 1.5e308, 0) turned by 30 degrees: y = 2.05e308
    diagonal.SetTranslation(Vector(1.5e308, 1.5e308, 0));
    struct Step {
        int command;
        std::vector<const char*> texts;
        const char* label;
    };
    // Every number here is finite by itself and passes the check for NaN and infinity; only the
    // result is too large. In the last entry, for example, the temperatures -1e308 and 1e308 are
    // 2e308 apart.
    const std::vector<Step> steps = {
        {5020, {"0", "1e308"}, "Scale Factor"},
        {5023, {"0", "1e308"}, "Scale Factor"},
        {2726, {"0", "", "1e306"}, "Delta Transform"},
        {2738, {"0", "", "TRUE"}, "Delta Transform"},
        {2739, {"", "", "TRUE"}, "Delta Transform"},
        {2730, {"::0", "", "Part::F", "0"}, "Destination Transform"},
        {2728, {"", "1e308, 0, 0"}, "Delta Translation"},
        {2729, {}, "Delta Transform"},
        {2737, {}, "Delta Transform"},
        {2520, {"Part::G::P9", "1.5e308, 1.5e308, 0"}, "Working Coordinates"},
        {341, {"Part::S1", "1.5e308, 1.5e308, 0", "1"}, "Sphere Center (in working coordinates)"},
        {2499, {"Part::F2"}, "Transform in Working Coordinates"},
        {1070, {"", "V1", "1.5e308, 1.5e308, 0", "1, 0, 0", "FALSE"}, "'Begin' in Working Coordinates"},
        {2831, {"", "Part::G3", "1.5e308, 1.5e308, 0"}, "Shift Vector"},
        {2829, {"Part::G", "F", "1", "-1e308", "1e308", "Part::G2"}, "Final Temperature (F)"},
    };
    MPWrapper& plan = NewCurrentPlan();
    std::vector<std::string> expected;
    for (const Step& s : steps) {
        MPStep& step = AddStep(plan, s.command, s.texts);
        switch (s.command) {
        case 2726:
            // The operator carries only the shift, with scale 1; the factor 1e306 comes from the
            // step's third text. The tracker's x of 100 times 1e306 is 1e308, and the shift brings
            // it to 2e308; shifting before scaling would give even more.
            OwnValue<MPArgReturnWorldTransformOperator>(plan, plan.GetStepCount() - 1, 1).m_value =
                ScalingTransform(far1e308, 1.0);
            break;
        case 2738:
        case 2739:
            // Here the factor is inside the operator itself, as the third text of these two
            // commands is a choice and not a scale.
            OwnValue<MPArgReturnWorldTransformOperator>(plan, plan.GetStepCount() - 1, 1).m_value =
                ScalingTransform(far1e308, 1e306);
            if (s.command == 2739)
                AddListEntry<MPCollectionInstrumentIDArguement>(step, 0, "::0");
            break;
        case 2730:
        case 2499:
            // 2730 names Part::F in its texts and 2499 works in the working frame. Both are the
            // frame F, so the same 30 degree turn makes the same transform overflow for both.
            OwnValue<MPArgReturnTransform>(plan, plan.GetStepCount() - 1, 1).m_value = diagonal;
            break;
        case 2728:
        case 2729:
        case 2737:
            // The three commands move the same group but take the shift in different forms: 2728
            // as a vector from its text, 2729 as an operator and 2737 as a plain transform.
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, "Part::Far");
            if (s.command == 2729)
                OwnValue<MPArgReturnWorldTransformOperator>(plan, plan.GetStepCount() - 1, 1).m_value =
                    ScalingTransform(far1e308, 1.0);
            if (s.command == 2737)
                OwnValue<MPArgReturnTransform>(plan, plan.GetStepCount() - 1, 1).m_value = far1e308;
            break;
        case 2831:
            // The point itself is small, (1, 2, 3); the overflow comes from turning the shift of
            // 1.5e308 in x and y out of the working frame.
            AddListEntry<MPPointNameArguement>(step, 0, "Part::G::P1");
            break;
        }
        // A different message from the one for a NaN or infinity that is passed in, so the log
        // tells a bad input from a result that grew too large.
        expected.push_back(std::string(s.label) + ": The result overflows");
    }
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), kFailure) << steps[i].command;
    EXPECT_EQ(Log(150), expected);
    EXPECT_TRUE(StoredJob() == before) << "the job changed";
}

// Finite numbers that place a point, an object, an instrument or a moved group farther than 1e12 mm from
// the origin (1e11 in is 2.54e12 mm): each step fails naming the argument, and the job is left as it was.
TEST_F(FiniteArguments, APositionBeyondTheJobsExtentFailsItsStepNamingTheArgumentAndChangesNothing)
{
    // A rod of this length may exist, being a size. Only the point worked out with it in step 2746
    // falls outside the extent. It is added before the snapshot and used through its index.
    const int rod = document.AddHiddenPointBar(10, 1e11, 0);
    const RecordBytes before = StoredJob();
    const Transform placement = tracker->GetPlacement();
    Transform far;
    far.SetTranslation(Vector(1e11, 0, 0));
    // Must be a named string that outlives the table: the table keeps only the pointer from
    // c_str(), and AddStep reads it later in the loop. A temporary string would be gone by then.
    const std::string rodIndex = std::to_string(rod);
    struct Step {
        int command;
        std::vector<const char*> texts;
        const char* label;
        const char* point = nullptr; // an entry of the point list
    };
    // Not every number here is a position. The index in 2746 is small and leads to the long rod,
    // and the factor 1e10 in 5023 turns distances of tens of inches into 1e11 in and more, where
    // the limit is about 3.94e10 in.
    const std::vector<Step> steps = {
        {2520, {"Part::G::P9", "1e11, 0, 0"}, "Working Coordinates"},
        {331, {"Part::C1", "0, 1e11, 0", "0, 0, 1", "2"}, "Circle Center (in working coordinates)"},
        {341, {"Part::S1", "0, 0, -1e11", "1"}, "Sphere Center (in working coordinates)"},
        {352, {"Part::PL1", "1e11, 1e11, 0", "0, 0, 1", "10"}, "Plane Center (in working coordinates)"},
        {2571, {"Part::CY", "1e11, 0, 0", "0, 0, 1", "2", "10"}, "Cylinder End Point (in working coordinates)"},
        {2499, {"Part::F2"}, "Transform in Working Coordinates"},
        {2831, {"", "Part::G3", "0, 0, 1e11"}, "Shift Vector", "Part::G::P1"},
        {2832, {"Part::Ball", "", "Part::G4", "1e11", "0", "0"}, "Radial Shift", "Part::G::P1"},
        {2870, {"Part::G", "Part::G::P4", "Part::G::P8", "1e11"}, "Additional Material Thickness"},
        {2871, {"Part::G", "Part::G", "Part::G::P7", "1e11"}, "Additional Material Thickness"},
        {2746, {"Part::G::P1", "Part::G::P2", rodIndex.c_str(), "FALSE", "Part::G::H1"}, "Hidden Point Rod Index"},
        {2727, {}, "Delta Transform"},
        {2737, {}, "Delta Transform"},
        {2728, {"", "1e11, 0, 0"}, "Delta Translation"},
        {2730, {"::0", "", "Part::F", "0"}, "Destination Transform"},
        {2726, {"0", "", "1"}, "Delta Transform"},
        {2739, {"", "", "FALSE"}, "Delta Transform"},
        {5023, {"0", "1e10"}, "Scale Factor"},
    };
    MPWrapper& plan = NewCurrentPlan();
    std::vector<std::string> expected;
    for (const Step& s : steps) {
        MPStep& step = AddStep(plan, s.command, s.texts);
        const int index = plan.GetStepCount() - 1;
        // The list of points is argument 0 for 2831 but argument 1 for 2832, whose argument 0 is
        // the ball.
        if (s.point)
            AddListEntry<MPPointNameArguement>(step, s.command == 2831 ? 0 : 1, s.point);
        switch (s.command) {
        case 2499:
        case 2727:
        case 2737:
        case 2730:
            // These four commands take a plain transform in argument 1; 2726 and 2739 below need
            // the operator type, which also carries a scale.
            OwnValue<MPArgReturnTransform>(plan, index, 1).m_value = far;
            // Of the four, only these two have a list of objects in argument 0; 2499 and 2730 have
            // got theirs from the texts. Group G starts well inside the extent, so it is the move
            // that takes its points out.
            if (s.command == 2727 || s.command == 2737)
                AddListEntry<MPCollectionObjectNameArguement>(step, 0, "Part::G");
            break;
        case 2728:
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, "Part::G");
            break;
        case 2726:
        case 2739:
            // Scale 1 keeps the sizes as they are and leaves the shift of 1e11 in as the only
            // cause of the failure.
            OwnValue<MPArgReturnWorldTransformOperator>(plan, index, 1).m_value = ScalingTransform(far, 1.0);
            if (s.command == 2739)
                AddListEntry<MPCollectionInstrumentIDArguement>(step, 0, "::0");
            break;
        }
        expected.push_back(std::string(s.label) + ": The result lies farther than 1e12 mm from the origin");
    }
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), kFailure) << steps[i].command;
    EXPECT_EQ(Log(150), expected);
    EXPECT_TRUE(StoredJob() == before) << "the job changed";
    EXPECT_EQ(tracker->GetPlacement().Get(0, 3), placement.Get(0, 3));
    EXPECT_EQ(tracker->GetScaleFactor(), 1.00001);
}

// The extent is 1e12 mm in whatever unit the job has: a point just inside it is made, one just beyond fails.
TEST_F(FiniteArguments, TheExtentIsOneMillionKilometresInTheJobsUnit)
{
    // 1e12 mm is 1e9 m, or 1e12 / 25.4 = 3.937e10 in. Each pair lies within about one percent of
    // its limit on either side, so a wrong conversion between units would show. The rows also use
    // different axes, one of them in the negative direction.
    const struct {
        BYTE unit;
        const char* inside;
        const char* beyond;
    } units[] = {{0, "0, 0, -9.9e8", "0, 0, -1.01e9"},
                 {2, "9.9e11, 0, 0", "1.01e12, 0, 0"},
                 {4, "0, 3.93e10, 0", "0, 3.95e10, 0"}};
    for (const auto& u : units) {
        // Set before the plan is run, as the same typed number is a different length in each unit.
        document.m_nUnits = u.unit;
        // All three rounds share one document, so the unit is made part of the group names;
        // otherwise a point from an earlier round could be found in place of this one.
        // std::to_string turns the BYTE into digits, as in "Near4".
        const std::string near = "Near" + std::to_string(u.unit), beyond = "Beyond" + std::to_string(u.unit);
        // A new plan for each unit, which is why the two steps are always numbers 0 and 1.
        MPWrapper& plan = NewCurrentPlan();
        // The joined string is a temporary, but it lives until the end of the whole statement, and
        // AddStep has read the text by then.
        AddStep(plan, 2520, {("Part::" + near + "::P").c_str(), u.inside});
        AddStep(plan, 2520, {("Part::" + beyond + "::P").c_str(), u.beyond});
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Status(plan, 0), kSuccess) << int(u.unit);
        EXPECT_EQ(Status(plan, 1), kFailure) << int(u.unit);
        EXPECT_TRUE(document.FindTarget("Part", near.c_str(), "P")) << int(u.unit);
        EXPECT_FALSE(document.FindTarget("Part", beyond.c_str(), "P")) << int(u.unit);
    }
}

// What a value holds, looked at number by number: every real, coordinate, matrix entry, limit, colour
// and size counts (a limit that is switched off too); a NaN or an infinity in any one of them is seen,
// a finite number of any size is not.
TEST(FiniteValues, EveryNumberAValueHoldsIsLookedAt)
{
    using Set = std::function<void(MPArgReturn&, double)>;
    // Describes one type of value: make returns a new one that holds finite numbers, and each
    // entry of numbers overwrites exactly one number in it. The setters cast without a check, so
    // they must be paired with the make of their own type.
    struct Kind {
        const char* name;
        std::function<MPArgReturn*()> make;
        std::vector<Set> numbers;
    };
    // Builds the setter for one matrix entry. Row and column are captured by value because the
    // setter is called long after this call has returned.
    const auto entry = [](int row, int col) {
        return [row, col](MPArgReturn& v, double x) {
            Transform& t = static_cast<MPArgReturnTransform&>(v).m_value;
            double m[4][4];
            t.Get(m);
            m[row][col] = x;
            t.Set(m);
        };
    };
    std::vector<Set> entries;
    // Counts through the three upper rows: i = 7 gives row 1, column 3, the y translation.
    for (int i = 0; i < 12; ++i) // the last row is always 0 0 0 1
        entries.push_back(entry(i / 4, i % 4));
    std::vector<Set> vectorLimits;
    // Four tolerances with a high and a low limit each make eight setters. Capturing i by value
    // gives each its own index; a reference would point to a loop variable that no longer exists.
    for (int i = 0; i < 4; ++i) {
        vectorLimits.push_back([i](MPArgReturn& v, double x) {
            static_cast<MPArgReturnVectorTolerance&>(v).m_value.m_tolerance[i].m_dHigh = x;
        });
        vectorLimits.push_back([i](MPArgReturn& v, double x) {
            static_cast<MPArgReturnVectorTolerance&>(v).m_value.m_tolerance[i].m_dLow = x;
        });
    }
    // The pointer passed in only tells the lambda which type to cast to; it is null and never
    // dereferenced. This lets three record types with the same two limits share one pair of
    // setters.
    const auto limits = [](auto* tag) {
        using Value = std::remove_pointer_t<decltype(tag)>;
        return std::vector<Set>{[](MPArgReturn& v, double x) { static_cast<Value&>(v).m_value.m_dHigh = x; },
                                [](MPArgReturn& v, double x) { static_cast<Value&>(v).m_value.m_dLow = x; }};
    };
    using Colors = MPArgReturnColorizationOptions;
    // Wraps a small function that sets one field, so that the cast to the colorization type is
    // written only once.
    const auto color = [](auto field) {
        return [field](MPArgReturn& v, double x) { field(static_cast<Colors&>(v).m_value, x); };
    };
    const std::vector<Kind> kinds = {
        {"double", [] { return new MPArgReturnDouble; }, {[](MPArgReturn& v, double x) {
             static_cast<MPArgReturnDouble&>(v).m_value = x;
         }}},
        {"double list",
         [] {
             // Two entries are needed because the setter spoils the second one; a check that
             // stopped after the first would be caught.
             auto* list = new MPArgReturnDoubleList;
             list->m_value.Add(1.0);
             list->m_value.Add(2.0);
             return list;
         },
         {[](MPArgReturn& v, double x) { static_cast<MPArgReturnDoubleList&>(v).m_value[1] = x; }}},
        {"vector",
         [] { return new MPArgReturnVector; },
         {[](MPArgReturn& v, double x) { static_cast<MPArgReturnVector&>(v).m_value.x = x; },
          [](MPArgReturn& v, double x) { static_cast<MPArgReturnVector&>(v).m_value.y = x; },
          [](MPArgReturn& v, double x) { static_cast<MPArgReturnVector&>(v).m_value.z = x; }}},
        {"transform", [] { return new MPArgReturnTransform; }, entries},
        {"world transform operator",
         [] { return new MPArgReturnWorldTransformOperator; },
         {[](MPArgReturn& v, double x) { static_cast<MPArgReturnWorldTransformOperator&>(v).m_value.InsertScale(x); }}},
        {"vector tolerance", [] { return new MPArgReturnVectorTolerance; }, vectorLimits},
        {"tolerance", [] { return new MPArgReturnToleranceScalarOptions; },
         limits((MPArgReturnToleranceScalarOptions*)nullptr)},
        {"fit constraint", [] { return new MPArgReturnFitConstaintScalarOptions; },
         limits((MPArgReturnFitConstaintScalarOptions*)nullptr)},
        {"outlier rejection", [] { return new MPArgReturnRejectionScalarOptions; },
         limits((MPArgReturnRejectionScalarOptions*)nullptr)},
        {"projection options",
         [] { return new MPArgReturnProjectionOptions; },
         {[](MPArgReturn& v, double x) { static_cast<MPArgReturnProjectionOptions&>(v).m_value.m_dExtraThickness = x; },
          [](MPArgReturn& v, double x) { static_cast<MPArgReturnProjectionOptions&>(v).m_value.m_dOverrideValue = x; },
          [](MPArgReturn& v, double x) { static_cast<MPArgReturnProjectionOptions&>(v).m_value.m_dTolerance = x; }}},
        {"colorization",
         [] { return new Colors; },
         {color([](MPColorizationOptions& o, double x) { o.m_colorOptions.m_dHighSaturation = x; }),
          color([](MPColorizationOptions& o, double x) { o.m_colorOptions.m_dLowSaturation = x; }),
          color([](MPColorizationOptions& o, double x) { o.m_colorOptions.m_dHighTolerance = x; }),
          color([](MPColorizationOptions& o, double x) { o.m_colorOptions.m_dLowTolerance = x; }),
          color([](MPColorizationOptions& o, double x) { o.m_colorOptions.m_highColor.y = x; }),
          color([](MPColorizationOptions& o, double x) { o.m_colorOptions.m_midColor.z = x; }),
          color([](MPColorizationOptions& o, double x) { o.m_colorOptions.m_lowColor.x = x; }),
          color([](MPColorizationOptions& o, double x) { o.m_displayOptions.m_dMagnification = x; }),
          color([](MPColorizationOptions& o, double x) { o.m_displayOptions.m_dBlotchSize = x; })}},
        {"decision list",
         [] {
             auto* list = new MPArgReturnDecisionList;
             // A new list has no items, and the setter writes to item 0, so one has to be put in
             // first.
             list->m_value.m_items.Add(new MPDecision);
             list->m_value.m_items[0].m_element.m_typeCode = 101;
             return list;
         },
         {[](MPArgReturn& v, double x) {
             static_cast<MPArgReturnDecisionList&>(v).m_value.m_items[0].m_element.m_double = x;
         }}},
        {"keyword list",
         [] {
             auto* list = new MPArgReturnHTMLAssocList;
             list->m_value.m_items.Add(new MPHTMLAssoc);
             list->m_value.m_items[0].m_value.m_typeCode = 101;
             return list;
         },
         {[](MPArgReturn& v, double x) {
             static_cast<MPArgReturnHTMLAssocList&>(v).m_value.m_items[0].m_value.m_double = x;
         }}},
    };
    for (const Kind& kind : kinds) {
        for (size_t n = 0; n < kind.numbers.size(); ++n) {
            for (double bad : {kNaN, kInf, -kInf}) {
                // A new value for each bad number. If one were reused, the NaN from the round
                // before would still be in it and hide a number that is not looked at.
                std::unique_ptr<MPArgReturn> value(kind.make());
                // Shows that the untouched value passes, so the refusal after the next line is due
                // to that one number.
                EXPECT_TRUE(value->HoldsFiniteNumbers()) << kind.name;
                kind.numbers[n](*value, bad);
                EXPECT_FALSE(value->HoldsFiniteNumbers()) << kind.name << " number " << n << " " << bad;
            }
            std::unique_ptr<MPArgReturn> large(kind.make());
            // Numbers have to be tested one by one for this to pass: a shortcut such as checking
            // the sum of squares would overflow at 1e308 and take a finite value for an infinite
            // one.
            kind.numbers[n](*large, 1e308);
            EXPECT_TRUE(large->HoldsFiniteNumbers()) << kind.name << " number " << n;
        }
    }
}

// A reference list holds the values its entries stand for now: an entry that refers to a NaN another step
// holds makes the list hold one; an entry that refers back to its own list adds nothing and ends.
TEST(FiniteValues, AListHoldsWhatItsEntriesStandFor)
{
    MPWrapper plan;
    AddCommandStep(plan, 1008); // Make a Double From an Integer: its result is argument 1
    OwnValue<MPArgReturnDouble>(plan, 0, 1).m_value = kNaN;
    MPStep& listed = AddCommandStep(plan, 2761); // Delete Objects: a list of object names
    MPArguement& list = *listed.GetArgumentAt(0);
    auto& entries = *static_cast<MPArgReturnArgList*>(list.GetOwnValue());
    const auto add = [&](int step, int argument) {
        // The entry gets its plan and its step before SetReference, since a reference is a pair of
        // step and argument numbers that mean something only within a plan.
        auto* entry = new MPDoubleArguement;
        entry->SetWrapper(&plan);
        entry->SetStep(&listed);
        EXPECT_TRUE(entry->SetReference(step, argument));
        entries.m_entries.Add(entry);
    };
    // The list is argument 0 of step 1, so this entry leads back to where it stands. Following it
    // blindly would never end.
    add(1, 0); // the list itself
    EXPECT_TRUE(list.GetValue()->HoldsFiniteNumbers());
    // The entry that refers to the list stays in front of this one, so the test also shows that
    // the loop it forms does not keep later entries from being looked at.
    add(0, 1);
    EXPECT_FALSE(list.GetValue()->HoldsFiniteNumbers());
    // Only the source changes, the list is not touched. That the answer turns to true shows that
    // entries are followed anew on each question and no old value is kept.
    OwnValue<MPArgReturnDouble>(plan, 0, 1).m_value = 1e308;
    EXPECT_TRUE(list.GetValue()->HoldsFiniteNumbers());
}

} // namespace finite_arguments_test
