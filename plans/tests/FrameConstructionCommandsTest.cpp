// Plan steps that construct frames: on an instrument's base and an object, from a working-frame
// transform, three planes, three points, the working Z axis clocked toward a point and a known point
// with two object directions; checked against frames built here from their definitions.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/values/MPNames.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace frame_construction_commands
{

constexpr LONG kSuccess = 2, kFailure = 3;

Vector Unit(Vector v)
{
    v.Normalize();
    return v;
}

// The part of v across the unit axis, made unit.
Vector Across(const Vector& v, const Vector& axis)
{
    return Unit(v - axis * v.Dot(axis));
}

// Completes a right-handed frame from two axes set by index.
void CompleteAxes(Vector axes[3], int first, int second)
{
    const int third = 3 - first - second;
    axes[third] = axes[(third + 1) % 3].Cross(axes[(third + 2) % 3]);
}

void ExpectVector(const Vector& actual, const Vector& expected, double tolerance = 1e-9)
{
    EXPECT_LT(actual.Distance(expected), tolerance)
        << actual.x << " " << actual.y << " " << actual.z << " for " << expected.x << " " << expected.y << " "
        << expected.z;
}

void ExpectFrame(const Frame* frame, const Vector axes[3], const Vector& origin, double tolerance = 1e-9)
{
    ASSERT_NE(frame, nullptr);
    Vector x, y, z;
    frame->GetTransform().GetAxes(x, y, z);
    ExpectVector(x, axes[0]);
    ExpectVector(y, axes[1]);
    ExpectVector(z, axes[2]);
    ExpectVector(frame->GetTransform().GetTranslation(), origin, tolerance);
}

// Solves the rows (a, b, c | d) by Cramer's rule.
Vector Solve(const Vector rows[3], const double rhs[3])
{
    auto det = [](const Vector& a, const Vector& b, const Vector& c) { return a.Dot(b.Cross(c)); };
    const Vector c0(rows[0].x, rows[1].x, rows[2].x), c1(rows[0].y, rows[1].y, rows[2].y),
        c2(rows[0].z, rows[1].z, rows[2].z), r(rhs[0], rhs[1], rhs[2]);
    const double d = det(c0, c1, c2);
    return Vector(det(r, c1, c2) / d, det(c0, r, c2) / d, det(c0, c1, r) / d);
}

class FrameConstructionCommands : public CommandRun
{
protected:
    FrameConstructionCommands()
    {
        part().SetName("Part");
        auto* group = new Container;
        group->SetName("G");
        for (const auto& [name, position] : kPoints)
            group->AddTarget(position, name, 0.0);
        part().GetBlobs().Add(group);
        AddPlane("PX", Unit(Vector(1, 1, 0)), Vector(2, 0, 0));
        AddPlane("PY", Unit(Vector(-1, 2, 0.5)), Vector(0, 3, 1));
        AddPlane("PZ", Unit(Vector(0.2, -0.1, 1)), Vector(0, 0, -4));
        AddPlane("PX2", Unit(Vector(-2, -2, 0)), Vector(0, 0, 0)); // parallel to PX
        line = new Line;
        line->SetName("L");
        line->SetFromPoints(Vector(0, 0, 0), Vector(3, 1, 2));
        part().GetBlobs().Add(line);
        auto* sphere = new Ball;
        sphere->SetName("S");
        part().GetBlobs().Add(sphere);
    }
    static inline const std::pair<const char*, Vector> kPoints[5] = {
        {"O", Vector(1, 2, 3)}, {"A", Vector(4, 3, 3)}, {"B", Vector(2, 5, 4)}, {"C", Vector(7, 8, 9)},
        {"K", Vector(5, 0, 5)}};
    static Vector Point(const char* name)
    {
        for (const auto& [n, p] : kPoints)
            if (std::string(n) == name)
                return p;
        return Vector();
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    void AddPlane(const char* name, const Vector& normal, const Vector& origin)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.Set(origin, normal);
        plane->SetTransform(placement);
        part().GetBlobs().Add(plane);
    }
    // A working frame turned about (1, 1, 1) and moved.
    Transform UseWorkingFrame()
    {
        auto* frame = new Frame;
        frame->SetName("W");
        Transform placement;
        placement.SetRotation(Unit(Vector(1, 1, 1)), 0.7);
        placement.SetTranslation(Vector(3, -2, 6));
        frame->SetTransform(placement);
        part().GetBlobs().Add(frame);
        EXPECT_TRUE(document.SetWorkingFrame(frame->GetRef()));
        return placement;
    }
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        return AddStepWithTexts(plan, command, texts);
    }
    Frame* Find(const char* collection, const char* name)
    {
        BlobRef found;
        return document.FindObject(collection, name, RUNTIME_CLASS(Frame), found)
                   ? dynamic_cast<Frame*>(document.GetDatabase().GetBlob(found))
                   : nullptr;
    }
    static CString Written(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnCollectionObjectName>(plan, step, argument).m_value.m_object;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }

    Line* line = nullptr;
};

TEST_F(FrameConstructionCommands, CopiedAndGivenPlacements)
{
    const Transform working = UseWorkingFrame();
    AddInstrumentOptions options;
    options.m_typeCode = 6;
    Instrument* tracker = AddedInstrument(document, options, nullptr, nullptr, false);
    ASSERT_NE(tracker, nullptr);
    Transform base;
    base.SetRotation(Vector(0.1, -0.2, 0.3));
    base.SetTranslation(Vector(100, 50, -20));
    tracker->SetPlacement(base);
    Transform given;
    given.SetRotation(Vector(0.4, 0.2, -0.1));
    given.SetTranslation(Vector(1, 2, 3));

    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2499, {"Part::Identity"});
    Step(plan, 2499, {});
    OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 0).m_value.m_collection = "Frames"; // new, blank name
    OwnValue<MPArgReturnTransform>(plan, 1, 1).m_value = given;
    Step(plan, 2505, {"0", ""});
    Step(plan, 2505, {"0", "Base"});
    Step(plan, 2513, {"Part::L", "Part::OnLine"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    auto expect = [](const Frame* frame, const Transform& placement) {
        Vector axes[3];
        placement.GetAxes(axes[0], axes[1], axes[2]);
        ExpectFrame(frame, axes, placement.GetTranslation());
    };
    expect(Find("Part", "Identity"), working); // the identity in the working frame is the working frame
    EXPECT_EQ(Written(plan, 1, 0), BKWLang.Get("Frame"));
    expect(Find("Frames", "Frame"), working * given);
    EXPECT_EQ(document.GetDatabase().GetActiveCollection(), &part()); // made active only to add the frame
    const CString baseName = OwnValue<MPArgReturnString>(plan, 2, 1).m_value;
    EXPECT_EQ(baseName, BKWLang.Get("Frame")); // the first "Frame" of the active collection
    expect(Find("Part", baseName), base);
    expect(Find("Part", "Base"), base);
    expect(Find("Part", "OnLine"), line->GetTransform());
}

TEST_F(FrameConstructionCommands, ThreePlanesMeetAtTheirValuesAlongTheAxes)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2497, {"Part::PX", "1.5", "Part::PY", "-2", "Part::PZ", "0.5", "Out::F3"});
    Step(plan, 2497, {"Part::PX", "0", "Part::PY", "0", "Part::PZ", "0", "Out::F3"});
    Step(plan, 2497, {"Part::PX", "0", "Part::PY", "0", "Part::PZ", "0", ""});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    // X along PX's normal, Y along PY's made perpendicular, Z = X x Y; each plane n . p = n . q is met
    // at its value v along its axis e from the origin o: n . o = n . q - v (n . e).
    struct Role {
        const char* name;
        Vector normal, point;
    };
    const Role roles[3] = {{"PX", Unit(Vector(1, 1, 0)), Vector(2, 0, 0)},
                           {"PY", Unit(Vector(-1, 2, 0.5)), Vector(0, 3, 1)},
                           {"PZ", Unit(Vector(0.2, -0.1, 1)), Vector(0, 0, -4)}};
    Vector axes[3];
    axes[0] = roles[0].normal;
    axes[1] = Across(roles[1].normal, axes[0]);
    CompleteAxes(axes, 0, 1);
    for (int run = 0; run < 2; ++run) {
        const double values[2][3] = {{1.5, -2, 0.5}, {0, 0, 0}};
        Vector rows[3];
        double rhs[3];
        for (int k = 0; k < 3; ++k) {
            rows[k] = roles[k].normal;
            rhs[k] = roles[k].normal.Dot(roles[k].point) - values[run][k] * roles[k].normal.Dot(axes[k]);
        }
        ExpectFrame(Find("Out", run == 0 ? "F3" : "F4"), axes, Solve(rows, rhs), 1e-6);
    }
    EXPECT_EQ(Written(plan, 1, 6), CString("F4"));
    ExpectFrame(Find("Part", BKWLang.Get("Frame")), axes, Find("Out", "F4")->GetTransform().GetTranslation(), 1e-6);
}

TEST_F(FrameConstructionCommands, ThreePointMethodsAimTheirAxesAtThePoints)
{
    struct Method {
        const char* text;
        int primary, secondary; // axis index toward the primary point, the secondary point
    };
    const Method methods[] = {{"Origin,X,XY", 0, 1}, {"Origin,X,XZ", 0, 2}, {"Origin,Y,YX", 1, 0},
                              {"Origin,Y,YZ", 1, 2}, {"Origin,Z,ZX", 2, 0}, {"Origin,X,ZY", 2, 1}};
    MPWrapper& plan = NewCurrentPlan();
    for (const Method& method : methods)
        Step(plan, 2506, {method.text, "Part::G::O", "Part::G::A", "Part::G::B", method.text});
    ASSERT_TRUE(RunPlan(plan));
    const Vector o = Point("O"), a = Unit(Point("A") - o);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
        Vector axes[3];
        axes[methods[i].primary] = a;
        axes[methods[i].secondary] = Across(Point("B") - o, a);
        CompleteAxes(axes, methods[i].primary, methods[i].secondary);
        ExpectFrame(Find("Part", methods[i].text), axes, o);
    }
    // The points stay selected.
    ASSERT_EQ(document.m_pSelection->GetSelectedCount(), 3);
}

TEST_F(FrameConstructionCommands, ClockedAxesTurnTowardOrAwayFromThePoint)
{
    Transform working = UseWorkingFrame();
    const Vector z = working.GetZAxis();
    struct Clocked {
        const char* text;
        int axis;
        double sign;
    };
    const Clocked cases[] = {{"+X Axis", 0, 1}, {"+Y Axis", 1, 1}, {"-X Axis", 0, -1}, {"-Y Axis", 1, -1}};
    MPWrapper& plan = NewCurrentPlan();
    for (const Clocked& c : cases)
        Step(plan, 2560, {"Part::G::O", c.text, "Part::G::C", c.text});
    ASSERT_TRUE(RunPlan(plan));
    const Vector o = Point("O");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
        Vector axes[3];
        axes[2] = z;
        axes[cases[i].axis] = Across((Point("C") - o) * cases[i].sign, z);
        CompleteAxes(axes, 2, cases[i].axis);
        ExpectFrame(Find("Part", cases[i].text), axes, o);
    }
}

TEST_F(FrameConstructionCommands, KnownOriginWithTwoObjectDirections)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 5503, {"Part::G::K", "10, 0, 0", "Part::PX", "+Z Axis", "Part::L", "+X Axis", "Part::Known"});
    // The hidden older id runs the same body.
    Step(plan, 5503, {"Part::G::K", "0, 1, 0", "Part::PX", "-Y Axis", "Part::L", "+Z Axis", "Part::Known"})
        .m_commandId = 2507;
    Step(plan, 5503, {"Part::G::K", "0, 0, 0", "Part::PX", "+Z Axis", "Part::L", "+X Axis", ""});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    const Vector n = Unit(Vector(1, 1, 0)), d = Unit(Vector(3, 1, 2)), k = Point("K");
    Vector axes[3];
    axes[2] = n;
    axes[0] = Across(d, n);
    CompleteAxes(axes, 2, 0);
    // The known point has x = 10 in the new frame: the origin is 10 behind it along X.
    ExpectFrame(Find("Part", "Known"), axes, k - axes[0] * 10);
    Vector second[3];
    second[1] = n * -1.0;
    second[2] = Across(d, second[1]);
    CompleteAxes(second, 1, 2);
    ExpectFrame(Find("Part", "Known1"), second, k - second[1]);
    EXPECT_EQ(Written(plan, 1, 6), CString("Known1"));
    // Without a name: a numbered frame ("Frame <n>") of the active collection, added last.
    auto* numbered = dynamic_cast<Frame*>(part().GetBlobs().GetAt(BlobIndex(int(part().GetBlobs().GetSize()) - 1)));
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->GetName().Find(BKWLang.Get("Frame") + " "), 0) << numbered->GetName().GetString();
    ExpectFrame(numbered, axes, k);
}

TEST_F(FrameConstructionCommands, RefusalsNameWhatIsMissing)
{
    ui.AnswerMessageBox(IDOK, "The three points must be apart and not in a line.");
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2505, {"5", ""});
    Step(plan, 2513, {"Part::Nothing", "Part::F"});
    Step(plan, 2497, {"Part::PX", "0", "Part::Q9", "0", "Part::PZ", "0", ""});
    Step(plan, 2497, {"Part::PX", "0", "Part::PX2", "0", "Part::PZ", "0", "Part::F"});
    Step(plan, 2506, {"Origin,X,XY", "Part::G::Q", "Part::G::A", "Part::G::B", ""});
    Step(plan, 2506, {"Origin,X,XY", "Part::G::O", "Part::G::Q", "Part::G::B", ""});
    Step(plan, 2506, {"Origin,X,XY", "Part::G::O", "Part::G::A", "Part::G::Q", ""});
    Step(plan, 2506, {"Origin,X,XY", "Part::G::O", "Part::G::A", "Part::G::O", ""}); // collinear: told
    Step(plan, 2506, {"", "Part::G::O", "Part::G::A", "Part::G::B", ""});            // no method
    Step(plan, 2560, {"Part::G::Q", "+X Axis", "Part::G::C", ""});
    Step(plan, 2560, {"Part::G::O", "+X Axis", "Part::G::Q", ""});
    Step(plan, 2560, {"Part::G::O", "+Z Axis", "Part::G::C", ""});
    Step(plan, 5503, {"Part::G::Q", "0, 0, 0", "Part::PX", "+Z Axis", "Part::L", "+X Axis", ""});
    Step(plan, 5503, {"Part::G::K", "0, 0, 0", "Part::Q9", "+Z Axis", "Part::L", "+X Axis", ""});
    Step(plan, 5503, {"Part::G::K", "0, 0, 0", "Part::PX", "+Z Axis", "Part::Q9", "+X Axis", ""});
    Step(plan, 5503, {"Part::G::K", "0, 0, 0", "Part::S", "+Z Axis", "Part::L", "+X Axis", ""});
    Step(plan, 5503, {"Part::G::K", "0, 0, 0", "Part::PX", "+Z Axis", "Part::S", "+X Axis", ""});
    Step(plan, 5503, {"Part::G::K", "0, 0, 0", "Part::PX", "+Z Axis", "Part::L", "-Z Axis", ""});
    Step(plan, 5503, {"Part::G::K", "0, 0, 0", "Part::PX", "+X Axis", "Part::PX2", "+Y Axis", ""});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < plan.GetStepCount() - 1; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to locate Inst 5",
                                                  "Object Part::Nothing  not found",
                                                  "Y Plane Part::Q9 not found",
                                                  "Problem creating frame.",
                                                  "Origin point not found",
                                                  "Primary Axis point not found",
                                                  "Secondary Axis point not found",
                                                  "Origin point not found",
                                                  "Clocking Axis point not found",
                                                  "Invalid Axis Selection",
                                                  "Known Origin point not found",
                                                  "Primary Object Part::Q9 not found",
                                                  "Secondary Object Part::Q9 not found",
                                                  "Selected Primary Object not valid for direction - S",
                                                  "Selected Secondary Object not valid for direction - S",
                                                  "Incompatible selection of Axis Designations",
                                                  "Problem creating frame."}));
    EXPECT_EQ(Find("Part", "F"), nullptr);
}

} // namespace frame_construction_commands
