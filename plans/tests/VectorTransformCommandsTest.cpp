// The plan's vector and transform commands run by the engine: vectors and transforms made from
// numbers and taken apart, vector arithmetic, Euler angles and an object's working placement.
#include "RunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Circle.h"
#include "olmarek/LogEntry.h"
#include "plans/arguments/MPGeometryArguements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vector_transform_commands_test
{

// Runs one plan command at a time through the engine and compares what it leaves in its step's
// arguments with hand-worked values. RunStep builds a fresh plan of the command and a breakpoint
// step, lets a callback fill the inputs and runs until the plan stops. The accessors return
// references into step 0, so the same call writes an input before the run and reads a result after
// it. The next RunStep finishes the previous plan, so the tests read or copy its results first.
class VectorTransformCommands : public RunEngine
{
protected:
    // RunStep finishes only the plan before its own, so the last plan of a test is still stopped
    // at its breakpoint here.
    ~VectorTransformCommands() override
    {
        if (MPWrapper* plan = app.GetCurrentMP())
            plan->Finish();
    }

    // One step of the command, its arguments set by the caller, then a step the run stops before.
    MPWrapper& RunStep(int commandId, const std::function<void(MPWrapper&)>& set)
    {
        if (MPWrapper* old = app.GetCurrentMP())
            old->Finish();
        MPWrapper& plan = NewCurrentPlan();
        // Some commands below are meant to be refused with status 3, and the run must still reach
        // the breakpoint after them.
        plan.m_haltMode = MPWrapper::neverHalt;
        AddCommandStep(plan, commandId);
        set(plan);
        // Stopping at step 1 leaves step 0 done and the plan current, so its status and arguments
        // can still be read.
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.Run(1);
        EXPECT_TRUE(RunUntilStopped(plan));
        return plan;
    }

    // The index counts inputs and results together: for 3210, 0 and 1 are the operands and 2 is
    // the sum.
    static Vector& VectorAt(MPWrapper& plan, int argument) { return OwnValue<MPArgReturnVector>(plan, 0, argument).m_value; }
    static double& DoubleAt(MPWrapper& plan, int argument) { return OwnValue<MPArgReturnDouble>(plan, 0, argument).m_value; }
    static Transform& TransformAt(MPWrapper& plan, int argument)
    {
        return OwnValue<MPArgReturnTransform>(plan, 0, argument).m_value;
    }
    // The tests expect 2 from a command that did its work and 3 from one that refused.
    static LONG Status(MPWrapper& plan) { return plan.GetStepAt(0)->m_status; }
};

void ExpectNear(const Vector& actual, const Vector& expected, const std::string& label)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-12) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-12) << label;
}

// Compares only the 3x3 part, so transforms with different translations pass. Matrices are
// compared because different angle triples can give the same rotation.
void ExpectSameRotation(const Transform& a, const Transform& b)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(a.Get(row, column), b.Get(row, column), 1e-12) << row << column;
}

TEST_F(VectorTransformCommands, VectorArithmetic)
{
    // The rows for 3211 and 3213 also pin the operand order: 5 - 1 = 4, and swapping the cross
    // product's operands turns z from 1 to -1.
    const struct {
        int command;
        Vector first, second;
        Vector result;
    } vectors[] = {
        {3210, {1, 2, 3}, {4, 5, 6}, {5, 7, 9}},  {3211, {5, 5, 5}, {1, 2, 3}, {4, 3, 2}},
        {3213, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {3213, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& c : vectors) {
        MPWrapper& plan = RunStep(c.command, [&](MPWrapper& p) {
            VectorAt(p, 0) = c.first;
            VectorAt(p, 1) = c.second;
        });
        EXPECT_EQ(Status(plan), 2) << c.command;
        ExpectNear(VectorAt(plan, 2), c.result, std::to_string(c.command));
    }

    MPWrapper& dot = RunStep(3212, [](MPWrapper& p) {
        VectorAt(p, 0) = Vector(1, 2, 3);
        VectorAt(p, 1) = Vector(4, 5, 6);
    });
    // 1*4 + 2*5 + 3*6 = 32.
    EXPECT_DOUBLE_EQ(DoubleAt(dot, 2), 32.0);
    MPWrapper& scaled = RunStep(3214, [](MPWrapper& p) {
        VectorAt(p, 0) = Vector(1, -2, 3);
        DoubleAt(p, 1) = 2;
    });
    ExpectNear(VectorAt(scaled, 2), Vector(2, -4, 6), "3214");
    // With a single input the result moves up to argument 1: sqrt(9 + 16) = 5.
    MPWrapper& length = RunStep(3216, [](MPWrapper& p) { VectorAt(p, 0) = Vector(3, 4, 0); });
    EXPECT_DOUBLE_EQ(DoubleAt(length, 1), 5.0);
    // Two command numbers are held to the same behaviour, edge cases included.
    for (int command : {3215, 1024}) {
        MPWrapper& unit = RunStep(command, [](MPWrapper& p) { VectorAt(p, 0) = Vector(0, 0, 5); });
        ExpectNear(VectorAt(unit, 1), Vector(0, 0, 1), std::to_string(command));
        ExpectNear(VectorAt(unit, 0), Vector(0, 0, 5), "the input stays");
        // The zero vector normalises to itself.
        MPWrapper& zero = RunStep(command, [](MPWrapper& p) {
            VectorAt(p, 0) = Vector(0, 0, 0);
            // A result filled beforehand tells a zero that was written from an argument that was
            // left alone.
            VectorAt(p, 1) = Vector(7, 7, 7);
        });
        EXPECT_EQ(Status(zero), 2) << command;
        ExpectNear(VectorAt(zero, 1), Vector(0, 0, 0), "the zero vector");
        // One whose length overflows would come back as it was, no unit vector: refused.
        MPWrapper& huge = RunStep(command, [](MPWrapper& p) {
            // The square of 1e200 is 1e400, above the largest double of about 1.8e308, so the sum
            // of squares becomes infinite.
            VectorAt(p, 0) = Vector(1e200, 1e200, 0);
            VectorAt(p, 1) = Vector(7, 7, 7);
        });
        EXPECT_EQ(Status(huge), 3) << command;
        ExpectNear(VectorAt(huge, 1), Vector(7, 7, 7), "the result stays");
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(Log(LogEntry::eDataChange).empty());
        EXPECT_EQ(Log(LogEntry::eDataChange).back(), "The vector (1e+200, 1e+200, 0) is too long to normalize.");
    }
    MPWrapper& parts = RunStep(3075, [](MPWrapper& p) { VectorAt(p, 0) = Vector(1.5, -2, 0); });
    ExpectNear(Vector(DoubleAt(parts, 1), DoubleAt(parts, 2), DoubleAt(parts, 3)), Vector(1.5, -2, 0), "3075");
    MPWrapper& made = RunStep(1022, [](MPWrapper& p) {
        DoubleAt(p, 0) = 1.5;
        DoubleAt(p, 1) = -2;
        DoubleAt(p, 2) = 7;
    });
    ExpectNear(VectorAt(made, 3), Vector(1.5, -2, 7), "1022");
}

// A transform made from numbers gives the same numbers back, as doubles and as vectors.
TEST_F(VectorTransformCommands, TransformsAreMadeFromNumbersAndTakenApart)
{
    // In argument order: the translation's x, y and z, then the three rotation angles. The made
    // transform follows at argument 6.
    const double numbers[6] = {1, 2, 3, 0.1, -0.2, 0.3};
    MPWrapper& made = RunStep(1015, [&](MPWrapper& p) {
        for (int i = 0; i < 6; ++i)
            DoubleAt(p, i) = numbers[i];
    });
    ASSERT_EQ(Status(made), 2);
    // A copy, since the runs below finish the plan that holds the original.
    const Transform transform = TransformAt(made, 6);
    ExpectNear(transform.GetTranslation(), Vector(1, 2, 3), "translation");
    Transform expected;
    expected.SetRotation(Vector(0.1, -0.2, 0.3));
    // Setting the same angles directly on a Transform ties the command to the angle convention of
    // SetRotation.
    ExpectSameRotation(transform, expected);

    MPWrapper& doubles = RunStep(3071, [&](MPWrapper& p) { TransformAt(p, 0) = transform; });
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(DoubleAt(doubles, 1 + i), numbers[i], 1e-12) << i;
    MPWrapper& vectors = RunStep(3070, [&](MPWrapper& p) { TransformAt(p, 0) = transform; });
    ExpectNear(VectorAt(vectors, 1), Vector(1, 2, 3), "position");
    ExpectNear(VectorAt(vectors, 2), Vector(0.1, -0.2, 0.3), "orientation");

    // The angle arguments 3 to 5 are left unset and must count as zero, which gives the identity
    // rotation.
    MPWrapper& zero = RunStep(1015, [](MPWrapper& p) {
        DoubleAt(p, 0) = 1;
        DoubleAt(p, 1) = 2;
        DoubleAt(p, 2) = 3;
    });
    ExpectSameRotation(TransformAt(zero, 6), Transform());
}

// A world transform operator's angles are those of its rotation, its scale taken apart.
TEST_F(VectorTransformCommands, WorldOperatorsGiveTheirScale)
{
    Transform rigid;
    rigid.SetRotation(Vector(0.2, 0.1, -0.4));
    rigid.SetTranslation(4, 5, 6);
    // The tolerance of 1e-12 exposes even this small scale if it leaks: a position x multiplied by
    // it would be 4.0004, not 4.
    const ScalingTransform motion(rigid, 1.0001);
    MPWrapper& vectors = RunStep(3072, [&](MPWrapper& p) {
        OwnValue<MPArgReturnWorldTransformOperator>(p, 0, 0).m_value = motion;
    });
    ASSERT_EQ(Status(vectors), 2);
    ExpectNear(VectorAt(vectors, 1), Vector(4, 5, 6), "position");
    ExpectNear(VectorAt(vectors, 2), Vector(0.2, 0.1, -0.4), "orientation");
    EXPECT_NEAR(DoubleAt(vectors, 3), 1.0001, 1e-12);
    MPWrapper& doubles = RunStep(3073, [&](MPWrapper& p) {
        OwnValue<MPArgReturnWorldTransformOperator>(p, 0, 0).m_value = motion;
    });
    // The same parts as 3072 gives, spread over arguments 1 to 7: position, angles, scale.
    const double expected[7] = {4, 5, 6, 0.2, 0.1, -0.4, 1.0001};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(DoubleAt(doubles, 1 + i), expected[i], 1e-12) << i;
}

// Get then set in one Euler order gives the input's rotation back; the translation is dropped.
TEST_F(VectorTransformCommands, EulerAnglesKeepTheRotationAndDropTheTranslation)
{
    Transform input;
    input.SetRotation(Vector(0.3, -0.5, 1.1));
    input.SetTranslation(10, 20, 30);
    // The result is compared as a rotation, so each order may use its own angles as long as taking
    // them and applying them agree.
    for (const char* order : {"XYZ", "ZYX", "ZYZ"}) {
        MPWrapper& plan = RunStep(3077, [&](MPWrapper& p) {
            TransformAt(p, 0) = input;
            EXPECT_TRUE(p.GetStepAt(0)->GetArgumentAt(1)->SetChoice(order));
        });
        ASSERT_EQ(Status(plan), 2) << order;
        ExpectSameRotation(TransformAt(plan, 2), input);
        ExpectNear(TransformAt(plan, 2).GetTranslation(), Vector(0, 0, 0), order);
    }
    // A recognisable old result, to show that a refused order leaves argument 2 untouched.
    Transform old;
    old.SetTranslation(7, 7, 7);
    MPWrapper& unknown = RunStep(3077, [&](MPWrapper& p) {
        TransformAt(p, 0) = input;
        // Written straight into the value instead of through SetChoice, so the command itself
        // meets an order outside the three above.
        OwnValue<MPArgReturnString>(p, 0, 1).m_value = "YXZ";
        TransformAt(p, 2) = old;
    });
    EXPECT_EQ(Status(unknown), 3);
    ExpectNear(TransformAt(unknown, 2).GetTranslation(), Vector(7, 7, 7), "kept");
    // This refusal shows only in the status, unlike that of the overlong vector, which also logs a
    // reason.
    EXPECT_TRUE(Log(LogEntry::eDataChange).empty());
}

// The test sets no working frame, so the placement must come back exactly as it was given to the
// circle.
TEST_F(VectorTransformCommands, AnObjectsPlacementIsReadInTheWorkingFrame)
{
    CollectionArray& database = document.GetDatabase();
    database.CreateDefaultCollection();
    auto* circle = new Circle;
    circle->SetName("C1");
    Transform placement;
    placement.SetRotation(Vector(0, 0, 0.5));
    placement.SetTranslation(1, 2, 3);
    circle->SetTransform(placement);
    database.GetCollection(database.FindOrCreateCollection("Part"))->GetBlobs().Add(circle);

    MPWrapper& any = RunStep(3074, [](MPWrapper& p) {
        OwnValue<MPArgReturnCollectionObjectName>(p, 0, 0).m_value.SetFromText("Part::C1::Any", true);
    });
    ASSERT_EQ(Status(any), 2);
    ExpectNear(TransformAt(any, 1).GetTranslation(), Vector(1, 2, 3), "working is world");
    ExpectSameRotation(TransformAt(any, 1), placement);
    // The collection and name still match, but the last part asks for a plane and C1 is a circle,
    // so the lookup must fail.
    MPWrapper& plane = RunStep(3074, [](MPWrapper& p) {
        OwnValue<MPArgReturnCollectionObjectName>(p, 0, 0).m_value.SetFromText("Part::C1::Plane", true);
    });
    EXPECT_EQ(Status(plane), 3);
    EXPECT_EQ(Log(LogEntry::eDataChange), (std::vector<std::string>{"Object not found"}));
}

} // namespace vector_transform_commands_test
