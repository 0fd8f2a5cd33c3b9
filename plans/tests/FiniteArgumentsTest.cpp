// Numbers that are no numbers: a NaN or an infinity in a numeric argument of a command that would write
// it into the job (an instrument's placement, scale or time-out, a constructed or moved object) fails the
// step, naming the argument, and leaves the job as it was; finite numbers of any size are taken.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/TargetRef.h"
#include "olmarek/ScalingTransform.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "testsupport/app/AddedInstrument.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace finite_arguments_test
{

constexpr LONG kSuccess = 2, kFailure = 3;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Puts the number into the argument's own value: a double as it is, one coordinate of a vector, one
// entry of a transform's matrix.
void Poison(MPStep& step, int argument, double bad)
{
    MPArgReturn* value = step.GetArgumentAt(argument)->GetOwnValue();
    if (auto* number = ValueAs<MPArgReturnDouble>(value))
        number->m_value = bad;
    else if (auto* vector = ValueAs<MPArgReturnVector>(value))
        vector->m_value.y = bad;
    else if (auto* transform = ValueAs<MPArgReturnTransform>(value)) {
        double m[4][4];
        transform->m_value.Get(m);
        m[0][3] = bad;
        transform->m_value.Set(m);
    } else if (auto* op = ValueAs<MPArgReturnWorldTransformOperator>(value)) {
        double m[4][4];
        op->m_value.Get(m);
        m[1][1] = bad;
        op->m_value.Set(m);
    } else
        ADD_FAILURE() << "argument " << argument << " holds no number";
}

class FiniteArguments : public CommandRun
{
protected:
    FiniteArguments()
    {
        Part().SetName("Part");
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
        placement.SetTranslationRotation(Vector(10, 20, 30), Vector(0, 0, 30));
        frame->SetTransform(placement);
        Part().GetBlobs().Add(frame);
        auto* ball = new Ball;
        ball->SetName("Ball");
        Part().GetBlobs().Add(ball);

        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        EXPECT_NE(tracker, nullptr);
        placement.SetTranslationRotation(Vector(100, -50, 20), Vector(0, 0, 30));
        tracker->SetPlacement(placement);
        tracker->SetScaleFactor(1.00001);
        // A point the tracker measured: it follows every change of the tracker.
        auto* shots = dynamic_cast<Container*>(Part().GetBlobs().GetAt(Part().GetBlobs().FindOrCreateGroup("Shots", true)));
        shots->AddTarget(Vector(12, 34, -56), "S1", 0.0);
        TargetRef shot;
        EXPECT_TRUE(document.FindTarget("Part", "Shots", "S1", nullptr, &shot));
        tracker->FabricateMeasurement(shot);
    }

    Collection& Part() { return *document.GetDatabase().GetActiveCollection(); }

    // The job's collection as it would be stored: its objects, instruments and measurements.
    RecordBytes StoredJob() { return Store(Part()); }

    MPStep& AddStep(MPWrapper& plan, int command, const std::vector<const char*>& texts)
    {
        const bool hidden = command == 2725 || command == 2726 || command == 2727;
        MPStep& step = hidden ? AddHiddenCommandStep(plan, command) : AddCommandStep(plan, command);
        for (size_t i = 0; i < texts.size(); ++i) {
            MPArguement& argument = *step.GetArgumentAt(int(i));
            if (*texts[i] && !TakeText(argument, texts[i])) {
                EXPECT_TRUE(argument.SetChoice(texts[i])) << command << " " << texts[i];
            }
        }
        return step;
    }

    Instrument* tracker = nullptr;
};

struct Case {
    int command;
    std::vector<const char*> texts; // valid values of the arguments, in order
    std::vector<const char*> objects; // entries of a list of objects (argument 0)
    int argument;                   // the one that gets the number
    double bad;
    const char* label;
};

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
    };
    return cases;
}

TEST_F(FiniteArguments, ANumberThatIsNotFiniteFailsItsStepNamingTheArgumentAndChangesNothing)
{
    const RecordBytes before = StoredJob();
    const Transform placement = tracker->GetPlacement();
    const double timeout = tracker->GetResponseTimeout();
    MPWrapper& plan = NewCurrentPlan();
    std::vector<std::string> expected;
    for (const Case& c : Cases()) {
        MPStep& step = AddStep(plan, c.command, c.texts);
        for (const char* object : c.objects) {
            if (c.command == 2739)
                AddListEntry<MPCollectionInstrumentIDArguement>(step, 0, object);
            else
                AddListEntry<MPCollectionObjectNameArguement>(step, 0, object);
        }
        Poison(step, c.argument, c.bad);
        expected.push_back(std::string(c.label) + ": Not a finite number");
    }
    // A number reached by reference: the plan's own 0 / 0 is NaN (stored by the math step), then a radius.
    AddStepWithTexts(plan, 2926, {"0", "/", "0"});
    MPStep& byReference = AddStep(plan, 341, {"Part::S2", "0, 0, 0", "1"});
    ASSERT_TRUE(byReference.GetArgumentAt(2)->SetReference(plan.GetStepCount() - 2, 3));
    expected.push_back("Sphere Radius: Not a finite number");
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < Cases().size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), kFailure) << Cases()[i].command << " " << Cases()[i].label;
    EXPECT_EQ(Status(plan, int(Cases().size())), kSuccess);
    EXPECT_EQ(Status(plan, int(Cases().size()) + 1), kFailure);
    EXPECT_EQ(Log(150), expected);
    EXPECT_TRUE(StoredJob() == before) << "the job changed";
    EXPECT_EQ(tracker->GetPlacement().Get(0, 3), placement.Get(0, 3));
    EXPECT_EQ(tracker->GetScaleFactor(), 1.00001);
    EXPECT_EQ(tracker->GetResponseTimeout(), timeout);
}

// The same steps with finite numbers, however large, do their work: the sizes are not checked here.
TEST_F(FiniteArguments, FiniteNumbersOfAnySizeAreTaken)
{
    const RecordBytes before = StoredJob();
    MPWrapper& plan = NewCurrentPlan();
    AddStep(plan, 341, {"Part::S1", "1, 2, 3", "1e308"});
    AddStep(plan, 331, {"Part::C1", "1, 2, 3", "0, 0, 1", "-1e300"});
    AddStep(plan, 2520, {"Part::G::P9", "1e300, 2, 3"});
    AddStep(plan, 2673, {"0", "4294967"});
    AddStep(plan, 5023, {"0", "2"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << "step " << i;
    EXPECT_EQ(tracker->GetResponseTimeout(), 4294967.0);
    EXPECT_DOUBLE_EQ(tracker->GetScaleFactor(), 2.0);
    EXPECT_FALSE(StoredJob() == before);
    BlobIndex found;
    EXPECT_TRUE(Part().GetBlobs().FindByName("S1", found, nullptr));
    EXPECT_TRUE(Part().GetBlobs().FindByName("C1", found, nullptr));
}

// Finite numbers whose results overflow: the instrument's placement or scale, a moved object's points, a
// constructed object's world coordinates (the working frame is turned 30 degrees about Z). Each step
// fails naming the argument and the job is left as it was.
TEST_F(FiniteArguments, AResultThatOverflowsFailsItsStepNamingTheArgumentAndChangesNothing)
{
    auto* far = new Container;
    far->SetName("Far");
    far->AddTarget(Vector(1e308, 0, 0), "Q1", 0.0);
    Part().GetBlobs().Add(far);
    BlobIndex frame;
    ASSERT_TRUE(Part().GetBlobs().FindByName("F", frame, nullptr));
    ASSERT_TRUE(document.SetWorkingFrame(Part().GetBlobs().GetAt(frame)->GetRef()));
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
            OwnValue<MPArgReturnWorldTransformOperator>(plan, plan.GetStepCount() - 1, 1).m_value =
                ScalingTransform(far1e308, 1.0);
            break;
        case 2738:
        case 2739:
            OwnValue<MPArgReturnWorldTransformOperator>(plan, plan.GetStepCount() - 1, 1).m_value =
                ScalingTransform(far1e308, 1e306);
            if (s.command == 2739)
                AddListEntry<MPCollectionInstrumentIDArguement>(step, 0, "::0");
            break;
        case 2730:
        case 2499:
            OwnValue<MPArgReturnTransform>(plan, plan.GetStepCount() - 1, 1).m_value = diagonal;
            break;
        case 2728:
        case 2729:
        case 2737:
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, "Part::Far");
            if (s.command == 2729)
                OwnValue<MPArgReturnWorldTransformOperator>(plan, plan.GetStepCount() - 1, 1).m_value =
                    ScalingTransform(far1e308, 1.0);
            if (s.command == 2737)
                OwnValue<MPArgReturnTransform>(plan, plan.GetStepCount() - 1, 1).m_value = far1e308;
            break;
        case 2831:
            AddListEntry<MPPointNameArguement>(step, 0, "Part::G::P1");
            break;
        }
        expected.push_back(std::string(s.label) + ": The result overflows");
    }
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), kFailure) << steps[i].command;
    EXPECT_EQ(Log(150), expected);
    EXPECT_TRUE(StoredJob() == before) << "the job changed";
}

} // namespace finite_arguments_test
