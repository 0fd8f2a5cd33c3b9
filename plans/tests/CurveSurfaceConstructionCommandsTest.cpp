// Plan steps that make surfaces from cylinders, planes, spheres, cones and curves, and B-spline curves
// through points, along lines, joined from curves and where surfaces meet; result names raised and
// written back; refusals and their texts. Geometry is checked against closed forms.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/Cone.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Line.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/MathHelpers.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/values/MPNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace CurveSurfaceConstructionCommandsTest
{

// Step outcomes as Status() gives them. In these tests kPartial goes with a result that was made
// although a listed name was missing.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;
constexpr double kPi = std::numbers::pi;

// Each test starts with the collection Part holding the group G of points P1 to P5, adds its own
// objects, runs a plan and looks the results up by name and class. Results are measured on the
// geometry itself, through areas, nearest points and curve ends, so a test does not depend on how
// a surface or curve is parametrised.
class CurveSurfaceConstructionCommands : public CommandRun
{
protected:
    CurveSurfaceConstructionCommands()
    {
        part().SetName("Part");
        auto* group = new Container;
        group->SetName("G");
        // On the cubic y = x^3 - x, z = 1.
        for (int i = 0; i < 5; ++i) {
            // The x values are -1, -0.5, 0, 0.5 and 1; P2, for example, is (-0.5, 0.375, 1).
            const double x = -1.0 + 0.5 * i;
            group->AddTarget(Vector(x, x * x * x - x, 1.0), ("P" + std::to_string(i + 1)).c_str(), 0.0);
        }
        part().GetBlobs().Add(group);
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }

    // Places the object by its origin and z axis alone, which leaves the turn about z open. The
    // object is returned after it was added, so a caller sets its sizes on the object already in
    // the collection.
    template <class T> T& Add(const char* name, const Vector& origin, const Vector& z)
    {
        auto* object = new T;
        object->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        object->SetTransform(placement);
        part().GetBlobs().Add(object);
        return *object;
    }
    // The curve runs from a to b; the joining test relies on this to have a segment that points
    // the wrong way.
    BSCurve& AddSegment(const char* name, const IwVector3d& a, const IwVector3d& b)
    {
        auto* curve = new BSCurve;
        curve->SetName(name);
        curve->SetCurve(IwBSplineCurve::CreateLineSegment(a, b).release());
        part().GetBlobs().Add(curve);
        curve->UpdateGeometry();
        return *curve;
    }
    // A square plane of the side about its origin, its sides along the axes x and y.
    Plane& AddSquare(const char* name, const Vector& origin, const Vector& x, const Vector& y, double side)
    {
        Plane& plane = Add<Plane>(name, origin, x.Cross(y));
        Transform placement;
        // Add fixed just the normal, so the placement is set again with both side directions. For
        // x = (1, 0, 0) and y = (0, 0, 1) the normal is (0, -1, 0).
        placement.SetAxes(x, y, x.Cross(y));
        placement.SetTranslation(origin);
        plane.SetTransform(placement);
        plane.ClearOutline();
        const std::pair<int, int> corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // These x and y are signs and hide the axis vectors of the same names. With side 3, the
        // pair (1, -1) gives the corner (1.5, -1.5) in the plane's own axes.
        for (auto [x, y] : corners)
            plane.AddOutlineCorner(x * side / 2, y * side / 2);
        return plane;
    }
    // A step of the command with the texts of its first arguments (null: left as catalogued).
    MPStep& Step(MPWrapper& plan, int command, std::vector<const char*> texts)
    {
        // A null text is used to step over a list between two plain arguments; List or Points then
        // fills that list.
        MPStep& step = AddCommandStep(plan, command);
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i])
                SetText(step, int(i), texts[i]);
        return step;
    }
    static void List(MPStep& step, int argument, std::vector<const char*> names)
    {
        for (const char* name : names)
            AddListEntry<MPCollectionObjectNameArguement>(step, argument, name);
    }
    // Unlike List, the entries here name points, so a name has three parts: collection, group and
    // point.
    static void Points(MPStep& step, int argument, std::vector<const char*> names)
    {
        for (const char* name : names)
            AddListEntry<MPPointNameArguement>(step, argument, name);
    }
    // Searches by class as well as name, so a line and a curve that are both called L1 stay
    // distinct. Null means there is no object of this class with the name.
    template <class T> T* Find(const char* name)
    {
        BlobIndex found;
        return part().GetBlobs().FindByName(name, found, T::GetThisClass())
                   ? dynamic_cast<T*>(part().GetBlobs().GetAt(found))
                   : nullptr;
    }
    // Also counts objects of derived classes, and objects the test itself put there as taken
    // names.
    int Count(const CRuntimeClass* kind)
    {
        int count = 0;
        for (int i = 0; i < int(part().GetBlobs().GetSize()); ++i)
            count += part().GetBlobs().GetAt(BlobIndex(i))->IsKindOf(kind) ? 1 : 0;
        return count;
    }
    static CString ResultName(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnCollectionObjectName>(plan, step, argument).m_value.m_object;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

double Area(TrimmedSurf* surface)
{
    EXPECT_NE(surface, nullptr);
    if (!surface)
        return 0.0;
    // The copy belongs to the caller, hence the unique_ptr. A single face is expected because only
    // face 0 is measured.
    const std::unique_ptr<IwBrep> world(surface->CopyBrepToWorld());
    EXPECT_EQ(world->GetFaceCount(), 1);
    return world->ComputeFaceArea(0, 1e-6);
}

// The surface's normal at the foot of the point.
Vector NormalAt(TrimmedSurf* surface, const Vector& point, Vector& foot)
{
    Vector normal;
    // With a null surface the projection is not called; the check fails and foot keeps its former
    // value.
    EXPECT_TRUE(surface && surface->ProjectPoint(point, foot, normal));
    return normal;
}

void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = 1e-6)
{
    EXPECT_LT(actual.Distance(expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

IwVector3d Start(const IwBSplineCurve& curve)
{
    // The parameter range is asked for because a curve need not start at 0.
    double first = 0, last = 0;
    curve.GetNaturalInterval(first, last);
    return curve.EvaluatePoint(first);
}
IwVector3d End(const IwBSplineCurve& curve)
{
    double first = 0, last = 0;
    curve.GetNaturalInterval(first, last);
    return curve.EvaluatePoint(last);
}
Vector ToVector(const IwVector3d& p)
{
    return Vector(p.x, p.y, p.z);
}
// Distance from the point to the nearest place on the curve, so near zero means that the curve
// passes through the point, at whatever parameter.
double Distance(const IwBSplineCurve& curve, const Vector& point)
{
    double t = 0;
    IwVector3d foot;
    EXPECT_EQ(curve.ClosestPoint({point.x, point.y, point.z}, t, foot), IW_SUCCESS);
    return ToVector(foot).Distance(point);
}

// Commands 1055 to 1058 make a surface from a cylinder, a plane, a sphere and a cone. Area alone
// cannot show a wrong place or a normal turned round, so points off the surfaces are projected as
// well.
TEST_F(CurveSurfaceConstructionCommands, SurfacesOfCylinderPlaneSphereAndConeHaveTheirShapesAreasAndNormals)
{
    Cylinder& cylinder = Add<Cylinder>("Cyl", Vector(1, 2, 3), Vector(0, 0, 1));
    cylinder.m_diameter = 4.0;
    cylinder.m_length = 10.0;
    AddSquare("Pl", Vector(0, 0, -5), Vector(1, 0, 0), Vector(0, 1, 0), 3.0);
    Ball& ball = Add<Ball>("Sph", Vector(-4, 0, 0), Vector(0, 0, 1));
    ball.m_radius = 2.5;
    Cone& cone = Add<Cone>("Con", Vector(0, 10, 0), Vector(0, 0, 1));
    cone.m_includedAngle = 60.0;
    cone.m_length = 6.0;
    // A surface without geometry; only its name matters.
    auto* taken = new TrimmedSurf;
    taken->SetName("SURF1");
    part().GetBlobs().Add(taken);

    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1055, {"Part::SURF1", "Part::Cyl", "1"}); // SURF1 is taken: SURF2
    Step(plan, 1055, {"Part::Out", "Part::Cyl", "0"});
    Step(plan, 1056, {"Part::Flat", "Part::Pl"});
    Step(plan, 1057, {"Part::Round", "Part::Sph"});
    Step(plan, 1058, {"Part::Pointed", "Part::Con"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    EXPECT_EQ(ResultName(plan, 0, 0), CString("SURF2"));

    // The tube: area pi d L; with "Internal Cylinder?" on the normals face the axis, off they point out.
    const Vector outside(1 + 5, 2, 3 + 4), onTube(1 + 2, 2, 3 + 4);
    // The query point (6, 2, 7) is 5 from the axis and its foot (3, 2, 7) is 2 from it, at a
    // height within the tube, so the foot lies on the wall and not on a rim.
    for (const char* name : {"SURF2", "Out"}) {
        EXPECT_NEAR(Area(Find<TrimmedSurf>(name)), kPi * 4.0 * 10.0, 1e-4) << name;
        Vector foot;
        const Vector normal = NormalAt(Find<TrimmedSurf>(name), outside, foot);
        ExpectNear(foot, onTube);
        ExpectNear(normal, std::string(name) == "Out" ? Vector(1, 0, 0) : Vector(-1, 0, 0));
    }
    // Making a surface hides the cylinder it came from.
    EXPECT_FALSE(cylinder.IsVisible());
    EXPECT_NEAR(Area(Find<TrimmedSurf>("Flat")), 9.0, 1e-6);
    Vector foot;
    // Only the foot is used here; it lies straight below the query point, at the plane's height of
    // -5.
    NormalAt(Find<TrimmedSurf>("Flat"), Vector(0.5, 0.5, 2), foot);
    ExpectNear(foot, Vector(0.5, 0.5, -5));
    // The sphere's normals point away from its centre.
    EXPECT_NEAR(Area(Find<TrimmedSurf>("Round")), 4 * kPi * 2.5 * 2.5, 1e-4);
    // Seen from the centre the query point is (3, 0, 4), of length 5, so the normal is (0.6, 0,
    // 0.8). The foot is 2.5 along it, (1.5, 0, 2) from the centre.
    ExpectNear(NormalAt(Find<TrimmedSurf>("Round"), Vector(-4 + 3, 0, 4), foot), Vector(0.6, 0, 0.8));
    ExpectNear(foot, Vector(-4 + 1.5, 0, 2));
    // The cone's lateral area: pi r s, r = L tan 30, s = L / cos 30.
    const double rim = 6.0 * std::tan(30.0 * DTR), slant = 6.0 / std::cos(30.0 * DTR);
    // Half of the included angle of 60 counts: r is about 3.464 and s about 6.928, which gives 24
    // pi, about 75.4. A surface that also had the base disc would be 12 pi larger.
    EXPECT_NEAR(Area(Find<TrimmedSurf>("Pointed")), kPi * rim * slant, 1e-4);
}

TEST_F(CurveSurfaceConstructionCommands, MissingSourcesFailWithTheClassWordAndLeaveTheNameWrittenBack)
{
    Add<Ball>("Sph", Vector(0, 0, 0), Vector(0, 0, 1)); // not a cylinder
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1055, {"New::S", "Part::Sph", "1"});
    Step(plan, 1056, {"Part::S", "Part::Nothing"});
    Step(plan, 1057, {"Part::S", "Part::Nothing"});
    Step(plan, 1058, {"Part::S", "Part::Nothing"});
    // Neither surface exists, but only the first one is reported: the step stops at the first
    // missing source.
    Step(plan, 1049, {"Part::C", "Part::A", "Part::B", "0.001"});
    Step(plan, 1053, {"Part::C", "Part::Nothing", "Part::B", "0.001"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    // One message for each step, in order, with the word for the kind that was looked for. The
    // ball asked for as a cylinder is reported just like a missing object.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Cylinder Part::Sph not found", "Plane Part::Nothing not found",
                                                  "Sphere Part::Nothing not found", "Cone Part::Nothing not found",
                                                  "Surface Part::A not found", "Plane Part::Nothing not found"}));
    // The result's collection was made before the source was looked for, and stays.
    CollectionRef made;
    EXPECT_TRUE(document.GetDatabase().FindCollection("New", made));
    EXPECT_EQ(Count(RUNTIME_CLASS(TrimmedSurf)), 0);
}

// Command 1050 lays a curve through listed points. The five steps cover a full list, one missing
// point, too few points, a repeated point and no point at all.
TEST_F(CurveSurfaceConstructionCommands, ACurveThroughPointsPassesThroughThemInOrder)
{
    auto* taken = new BSCurve;
    taken->SetName("Spline1");
    part().GetBlobs().Add(taken);
    MPWrapper& plan = NewCurrentPlan();
    Points(Step(plan, 1050, {"Part::Spline1"}), 1,
           {"Part::G::P1", "Part::G::P2", "Part::G::P3", "Part::G::P4", "Part::G::P5"});
    Points(Step(plan, 1050, {"Part::Part"}), 1,
           {"Part::G::P1", "Part::G::P9", "Part::G::P3", "Part::G::P4", "Part::G::P5"});
    Points(Step(plan, 1050, {"Part::Few"}), 1, {"Part::G::P1", "Part::G::P2", "Part::G::P3"});
    // Four entries, so the count is enough, but P1 comes twice and no curve can be made.
    Points(Step(plan, 1050, {"Part::Twice"}), 1, {"Part::G::P1", "Part::G::P1", "Part::G::P2", "Part::G::P3"});
    Points(Step(plan, 1050, {"Part::None"}), 1, {"Part::G::P8"});
    // Three points and duplicate points: the kernel makes no curve, and the operation says so.
    ui.AnswerMessageBox(IDOK, "Curve failed to generate -possible duplicate points");
    // One answer for each of steps 2 and 3, which also log a message each. Step 4, whose only
    // point is missing, fails without either.
    ui.AnswerMessageBox(IDOK, "Curve failed to generate -possible duplicate points");
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kPartial, kFailure, kFailure, kFailure};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Error Constructing BSpline - 4 points required",
                                                  "Error Constructing BSpline - 4 points required"}));
    EXPECT_EQ(ResultName(plan, 0, 0), CString("Spline2"));

    BSCurve* curve = Find<BSCurve>("Spline2");
    ASSERT_NE(curve, nullptr);
    std::unique_ptr<IwBSplineCurve> world;
    curve->GetPlacedKernelCurve(world);
    // A cubic needs at least degree + 1 = 4 points, which is the number the message asks for.
    EXPECT_EQ(world->GetDegree(), 3);
    ExpectNear(ToVector(Start(*world)), Vector(-1, 0, 1));
    ExpectNear(ToVector(End(*world)), Vector(1, 0, 1));
    for (int i = 0; i < 5; ++i) {
        const double x = -1.0 + 0.5 * i;
        // Also checks the three inner points, which the curve could miss with its ends in the
        // right places.
        EXPECT_LT(Distance(*world, Vector(x, x * x * x - x, 1.0)), 1e-7) << i;
    }
    EXPECT_NE(Find<BSCurve>("Part"), nullptr); // four of the five points were there
    // Spline1 from before, Spline2 and Part; the three failed steps left no curve.
    EXPECT_EQ(Count(RUNTIME_CLASS(BSCurve)), 3);
}

// Command 2555 makes a perimeter from listed points. Its result name is a plain string without a
// collection, unlike those of the surface and curve commands.
TEST_F(CurveSurfaceConstructionCommands, PerimetersThroughPointsAreClosedUnlessOpenAndNeedTwoPoints)
{
    // With no collection in the name the perimeter goes to the active one. Find and Count search
    // Part, so the test makes sense only if Part is active.
    ASSERT_EQ(document.GetDatabase().GetActiveCollection(), &part());
    auto* taken = new Perimeter;
    taken->SetName("Bay1");
    part().GetBlobs().Add(taken);
    MPWrapper& plan = NewCurrentPlan();
    Points(Step(plan, 2555, {"Bay1"}), 1, {"Part::G::P1", "Part::G::P2", "Part::G::P3", "Part::G::P4"});
    // P9 does not exist, which leaves P5 and P1: just enough for an open perimeter of one edge, in
    // list order and not in group order.
    Points(Step(plan, 2555, {"Edge", nullptr, "1"}), 1, {"Part::G::P5", "Part::G::P9", "Part::G::P1"});
    Points(Step(plan, 2555, {"Short"}), 1, {"Part::G::P2"});
    Points(Step(plan, 2555, {"None"}), 1, {"Part::G::P8"});
    ui.AnswerMessageBox(IDOK, "You must have at least 2 points to define a perimeter.");
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kPartial, kFailure, kFailure};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    // Two steps fail but just one message is logged; a list without any usable point fails
    // silently, as in the test of curves through points.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Error Constructing Perimeter"}));
    // The names used are written back, also where the step failed afterwards.
    const char* names[] = {"Bay2", "Edge", "Short", "None"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(OwnValue<MPArgReturnString>(plan, i, 0).m_value, CString(names[i])) << i;

    struct Made {
        const char* name;
        bool closed;
        std::vector<int> points; // indices into the group
        int edges;
    };
    // A closed perimeter has as many edges as points, 4 and 4; an open one has one fewer, 2 points
    // and 1 edge.
    const Made made[] = {{"Bay2", true, {0, 1, 2, 3}, 4}, {"Edge", false, {4, 0}, 1}};
    for (const Made& m : made) {
        Perimeter* perimeter = Find<Perimeter>(m.name);
        ASSERT_NE(perimeter, nullptr) << m.name;
        EXPECT_EQ(perimeter->IsClosed(), m.closed) << m.name;
        EXPECT_EQ(perimeter->GetEdgeCount(), m.edges) << m.name;
        ASSERT_EQ(perimeter->GetPoints().GetSize(), INT_PTR(m.points.size())) << m.name;
        for (size_t k = 0; k < m.points.size(); ++k) {
            // The formula the group was built with: index 4 gives x = 1, which is P5.
            const double x = -1.0 + 0.5 * m.points[k];
            ExpectNear(perimeter->GetPoints().GetAt(INT_PTR(k)), Vector(x, x * x * x - x, 1.0));
        }
    }
    // Bay1 from before, Bay2 and Edge.
    EXPECT_EQ(Count(RUNTIME_CLASS(Perimeter)), 3);
}

// Command 1051 makes a curve along each listed line, names it with the prefix and the line's name,
// and adds the new names to the list in argument 2.
TEST_F(CurveSurfaceConstructionCommands, CurvesAlongLinesAreNamedAfterTheLinesAndAppendedToTheList)
{
    document.CreateLine("L1", Vector(0, 0, 0), Vector(3, 4, 0), true, &part());
    document.CreateLine("L2", Vector(1, 1, 1), Vector(1, 1, 6), true, &part());
    AddSegment("L1", {0, 0, 0}, {1, 0, 0}); // a curve already has the first line's name
    MPWrapper& plan = NewCurrentPlan();
    // The same list runs three times, and each step sees the curves made before it. In the first,
    // L1 is taken and becomes L2, so the second line has to become L3; the next step goes on with
    // L4 and L5. With the prefix C_ the names are free. The lines' own names do not count as
    // taken, since the line L2 does not block the curve L2.
    for (const char* prefix : {"", "", "C_"}) {
        MPStep& step = Step(plan, 1051, {prefix});
        List(step, 1, {"Part::L1", "Part::G", "Part::L2", "Part::Gone"});
    }
    List(*plan.GetStepAt(0), 2, {"Part::Old"}); // an entry from before stays
    ASSERT_TRUE(RunPlan(plan));
    // Names raised past the curves already there; other objects and missing names are passed over.
    const std::vector<std::vector<std::string>> expected = {{"Old", "L2", "L3"}, {"L4", "L5"}, {"C_L1", "C_L2"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
        const auto& entries = OwnValue<MPArgReturnArgList>(plan, i, 2).m_entries;
        std::vector<std::string> names;
        for (unsigned long k = 0; k < entries.GetSize(); ++k) {
            const MPObjectName& named =
                static_cast<MPArgReturnCollectionObjectName*>(entries.GetAt(k)->GetOwnValue())->m_value;
            EXPECT_EQ(named.m_collection, CString("Part"));
            // Old was entered without a type; the entries the step adds carry one.
            if (named.m_object != "Old") {
                EXPECT_EQ(named.m_type, CString("B-Spline"));
            }
            names.push_back(std::string(named.m_object));
        }
        EXPECT_EQ(names, expected[i]) << i;
    }
    // The curve called L2 was made from the line L1, so it must have that line's ends and not
    // those of the line L2.
    Line* line = Find<Line>("L1");
    BSCurve* curve = Find<BSCurve>("L2");
    ASSERT_NE(curve, nullptr);
    std::unique_ptr<IwBSplineCurve> world;
    curve->GetPlacedKernelCurve(world);
    ExpectNear(ToVector(Start(*world)), Vector(0, 0, 0));
    ExpectNear(ToVector(End(*world)), Vector(3, 4, 0));
    // The curve takes over the colour of its line.
    EXPECT_TRUE(curve->GetColor() == line->GetColor());
}

// Command 1052 joins curves into one. It orders and turns them itself, fills gaps with straight
// pieces and, if asked, closes the run.
TEST_F(CurveSurfaceConstructionCommands, CurvesJoinEndToEndWithBridgesAndAClosingSegment)
{
    // Out of order and the second one turned round: 0->1, then 3->2 (a gap of 1 from 1 to 2).
    AddSegment("A", {0, 0, 0}, {1, 0, 0});
    AddSegment("B", {3, 0, 0}, {2, 0, 0});
    AddSegment("C", {3, 0, 0}, {3, 2, 0});
    document.CreateLine("Ln", Vector(0, 0, 0), Vector(0, 0, 1), true, &part());
    AddSegment("Taken", {0, 0, 0}, {0, 1, 0});
    MPWrapper& plan = NewCurrentPlan();
    // The line Ln is no curve and is passed over without lowering the result to partial; the
    // missing name Gone in the next step does lower it.
    List(Step(plan, 1052, {"Part::Open", nullptr, "0"}), 1, {"Part::B", "Part::A", "Part::Ln"});
    List(Step(plan, 1052, {"Part::Closed", nullptr, "1"}), 1, {"Part::A", "Part::C", "Part::B", "Part::Gone"});
    List(Step(plan, 1052, {"Part::Taken", nullptr, "0"}), 1, {"Part::A", "Part::B"});
    List(Step(plan, 1052, {"Part::One", nullptr, "0"}), 1, {"Part::A", "Part::Ln"});
    ASSERT_TRUE(RunPlan(plan));
    // A list holding one curve merges into a copy of it: only a list the sorter cannot order fails.
    const LONG expected[] = {kSuccess, kPartial, kFailure, kSuccess};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Target Curve Already Exists"}));
    EXPECT_EQ(ResultName(plan, 2, 0), CString("Taken")); // refused, not raised
    std::unique_ptr<IwBSplineCurve> one;
    Find<BSCurve>("One")->GetPlacedKernelCurve(one);
    EXPECT_NEAR(ToVector(Start(*one)).Distance(ToVector(End(*one))), 1.0, 1e-9);

    // Open: one run between 0 and 3, bridged from 1 to 2.
    std::unique_ptr<IwBSplineCurve> open;
    Find<BSCurve>("Open")->GetPlacedKernelCurve(open);
    // The joined curve may run either way, so no end is tied to 0: the ends are 3 apart and the
    // nearer one lies at the origin.
    const Vector a = ToVector(Start(*open)), b = ToVector(End(*open));
    EXPECT_NEAR(a.Distance(b), 3.0, 1e-9);
    EXPECT_NEAR(std::min(a.Length(), b.Length()), 0.0, 1e-9);
    // One point on each piece: 0.5 on A, 1.5 on the bridge and 2.5 on B.
    for (double x : {0.5, 1.5, 2.5})
        EXPECT_LT(Distance(*open, Vector(x, 0, 0)), 1e-9) << x;
    // Curves used in a join are hidden.
    EXPECT_FALSE(Find<BSCurve>("A")->IsVisible());

    // Closed: 0 -> 1, bridge to 2, 2 -> 3, 3 -> (3, 2), closed back to the start.
    std::unique_ptr<IwBSplineCurve> closed;
    Find<BSCurve>("Closed")->GetPlacedKernelCurve(closed);
    double first = 0, last = 0;
    closed->GetNaturalInterval(first, last);
    EXPECT_TRUE(closed->IsClosed(first, last, 1e-9));
    // On the bridge, on C, and on the closing segment from (3, 2, 0) to the origin, whose middle
    // is (1.5, 1, 0).
    for (const Vector& on : {Vector(1.5, 0, 0), Vector(3, 1, 0), Vector(1.5, 1, 0)})
        EXPECT_LT(Distance(*closed, on), 1e-9);
}

// Command 1049 intersects two surfaces, 1053 a plane with a surface. The curves are known in
// advance: a segment, none, a circle and two parallel lines.
TEST_F(CurveSurfaceConstructionCommands, SurfaceIntersectionsGiveTheirCurvesOrNoneWhereTheyDoNotMeet)
{
    Plane& flat = AddSquare("Flat", Vector(0, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0), 2.0);
    Plane& upright = AddSquare("Upright", Vector(0, 0, 0), Vector(1, 0, 0), Vector(0, 0, 1), 2.0);
    Plane& far = AddSquare("Far", Vector(0, 0, 10), Vector(1, 0, 0), Vector(0, 1, 0), 2.0);
    Ball& ball = Add<Ball>("Ball", Vector(0, 0, 0), Vector(0, 0, 1));
    ball.m_radius = 2.0;
    // Names the surfaces SFlat, SUpright and SFar, which the steps below refer to.
    for (Blob* object : {static_cast<Blob*>(&flat), static_cast<Blob*>(&upright), static_cast<Blob*>(&far)})
        ASSERT_TRUE(object->CreateSurface(CString("S") + object->GetName(), &part()));
    BlobRef added;
    ASSERT_TRUE(document.MakeSphereSurface("SBall", &part(), ball, false, false, added));
    // Set up with an origin and a normal but no outline here; the whole circle of radius 1.73 is
    // still expected from it.
    Add<Plane>("Cut", Vector(0, 0, 1), Vector(0, 0, 1));
    // A tube of radius 2 about the Z axis, cut lengthwise by the plane x = 0: two lines.
    Cylinder& tube = Add<Cylinder>("Tube", Vector(0, 20, 0), Vector(0, 0, 1));
    tube.m_diameter = 4.0;
    tube.m_length = 10.0;
    ASSERT_TRUE(document.CreateTubeSurface("STube", &part(), tube, true, false, added));
    // Its origin lies on the tube's axis and its normal is X, so it meets the wall at y = 18 and y
    // = 22.
    Add<Plane>("Lengthwise", Vector(0, 20, 0), Vector(1, 0, 0));

    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1049, {"Part::X", "Part::SFlat", "Part::SUpright", "0.0001"});
    // The surfaces are 10 apart. Finding no intersection is a success that makes no curve.
    Step(plan, 1049, {"Part::Y", "Part::SFlat", "Part::SFar", "0.0001"});
    Step(plan, 1053, {"Part::Ring", "Part::Cut", "Part::SBall", "0.0001"});
    Step(plan, 1053, {"Part::Side", "Part::Lengthwise", "Part::STube", "0.0001"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    EXPECT_EQ(Find<BSCurve>("Y"), nullptr);
    // The squares meet along the X axis from -1 to 1.
    std::unique_ptr<IwBSplineCurve> line;
    Find<BSCurve>("X")->GetPlacedKernelCurve(line);
    const Vector a = ToVector(Start(*line)), b = ToVector(End(*line));
    EXPECT_NEAR(a.Distance(b), 2.0, 1e-6);
    EXPECT_NEAR(std::abs(a.x), 1.0, 1e-6);
    // A sum of squares is near zero only if each term is, so one check covers both ends; 1e-9
    // allows each coordinate about 3e-5.
    EXPECT_NEAR(a.y * a.y + a.z * a.z + b.y * b.y + b.z * b.z, 0.0, 1e-9);
    // The plane z = 1 cuts the sphere of radius 2 in the circle of radius sqrt 3 at height 1.
    std::unique_ptr<IwBSplineCurve> ring;
    Find<BSCurve>("Ring")->GetPlacedKernelCurve(ring);
    // Eight places round the circle, so half a ring would not pass. The tolerance equals the
    // 0.0001 given to the step.
    for (double angle = 0; angle < 360; angle += 45) {
        const Vector on(std::sqrt(3.0) * std::cos(angle * DTR), std::sqrt(3.0) * std::sin(angle * DTR), 1.0);
        EXPECT_LT(Distance(*ring, on), 1e-4) << angle;
    }
    EXPECT_EQ(ResultName(plan, 0, 0), CString("X"));
    // Several section curves take the base name and their index; each runs along the tube at y = 20 +- 2.
    EXPECT_EQ(Find<BSCurve>("Side"), nullptr);
    double sides = 0.0;
    for (const char* name : {"Side0", "Side1"}) {
        BSCurve* side = Find<BSCurve>(name);
        ASSERT_NE(side, nullptr) << name;
        std::unique_ptr<IwBSplineCurve> world;
        side->GetPlacedKernelCurve(world);
        const Vector a = ToVector(Start(*world)), b = ToVector(End(*world));
        EXPECT_NEAR(a.Distance(b), 10.0, 1e-6);
        EXPECT_NEAR(a.x, 0.0, 1e-6);
        EXPECT_NEAR(std::abs(a.y - 20.0), 2.0, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
        // Adds +2 for the line at y = 22 and -2 for the one at y = 18. Two lines on the same side
        // would give 4 or -4, which the checks inside the loop alone would let through.
        sides += a.y - 20.0;
    }
    EXPECT_NEAR(sides, 0.0, 1e-6); // one on each side
    EXPECT_EQ(Find<BSCurve>("Side2"), nullptr);
}

// Command 1060 lays a surface through section curves, taken in list order.
TEST_F(CurveSurfaceConstructionCommands, ASurfaceSkinnedThroughFourCurvesSpansThem)
{
    // Four straight sections at heights 0 to 3: the surface is the rectangle x in [0, 2], z in [0, 3].
    for (int k = 0; k < 4; ++k)
        AddSegment((std::string("C") + char('1' + k)).c_str(), {0, 0, double(k)}, {2, 0, double(k)});
    document.CreateLine("Ln", Vector(0, 0, 0), Vector(0, 0, 1), true, &part());
    MPWrapper& plan = NewCurrentPlan();
    List(Step(plan, 1060, {"Part::Skin"}), 1, {"Part::C1", "Part::C2", "Part::C3", "Part::C4", "Part::Gone"});
    // One section too few: the step counts as a success and logs nothing, but makes no surface, as
    // the count at the end shows.
    List(Step(plan, 1060, {"Part::Three"}), 1, {"Part::C1", "Part::C2", "Part::C3"});
    // Four entries, but one is a line. Here that fails the step with a message, unlike the joining
    // command, which passes lines over.
    List(Step(plan, 1060, {"Part::Mixed"}), 1, {"Part::C1", "Part::Ln", "Part::C3", "Part::C4"});
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kPartial, kSuccess, kFailure};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Invalid Object Type Selected - Check for duplicate names"}));
    EXPECT_NEAR(Area(Find<TrimmedSurf>("Skin")), 6.0, 1e-5);
    Vector foot;
    // The query point stands 5 off the surface in y, so its foot must be straight across at y = 0.
    NormalAt(Find<TrimmedSurf>("Skin"), Vector(1, 5, 1.5), foot);
    ExpectNear(foot, Vector(1, 0, 1.5), 1e-5);
    EXPECT_EQ(Count(RUNTIME_CLASS(TrimmedSurf)), 1);
}

// Command 1059 takes a nominal surface with a single face and makes a new surface that follows the
// listed points.
TEST_F(CurveSurfaceConstructionCommands, ANominalSurfaceFittedToPointsPassesThroughThem)
{
    // Measured points off the nominal square z = 0: z = 0.2 + 0.1 x - 0.05 y + 0.1 x y.
    auto* measured = new Container;
    measured->SetName("M");
    std::vector<Vector> points;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) {
            // The term in x y gives the points a twist, so no flat plane can pass through them
            // all: the centre is at 0.2, the corner (1, 1) at 0.35 and the corner (-1, 1) at
            // -0.05.
            points.emplace_back(x, y, 0.2 + 0.1 * x - 0.05 * y + 0.1 * x * y);
            // The size is read after the point was stored, so the names run from Q1 to Q9.
            measured->AddTarget(points.back(), ("Q" + std::to_string(points.size())).c_str(), 0.0);
        }
    part().GetBlobs().Add(measured);
    // Side 4 reaches to 2 on each side, so the points between -1 and 1 lie well inside the nominal
    // surface.
    Plane& square = AddSquare("Nominal", Vector(0, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0), 4.0);
    ASSERT_TRUE(square.CreateSurface("Nom", &part()));
    // A surface of two faces.
    auto* twoFaces = new TrimmedSurf;
    twoFaces->SetName("Two");
    auto brep = std::make_unique<IwBrep>();
    ASSERT_EQ(brep->CopyFaces(*Find<TrimmedSurf>("Nom")->GetBrep(), {0}), IW_SUCCESS);
    // The second copy adds to the first, so the brep ends up with the same face twice.
    ASSERT_EQ(brep->CopyFaces(*Find<TrimmedSurf>("Nom")->GetBrep(), {0}), IW_SUCCESS);
    twoFaces->SetBrep(brep.release());
    part().GetBlobs().Add(twoFaces);

    MPWrapper& plan = NewCurrentPlan();
    MPStep& fit = Step(plan, 1059, {"Part::Nom", nullptr, "Part::Nom"}); // the name is taken: Nom1
    for (int i = 1; i <= 9; ++i)
        AddListEntry<MPPointNameArguement>(fit, 1, ("Part::M::Q" + std::to_string(i)).c_str());
    // Nine points are found and one is not. This command still reports full success, where the
    // curve through points reports partial.
    AddListEntry<MPPointNameArguement>(fit, 1, "Part::M::Gone");
    Points(Step(plan, 1059, {"Part::Two", nullptr, "Part::X"}), 1, {"Part::M::Q1"});
    Points(Step(plan, 1059, {"Part::Gone", nullptr, "Part::X"}), 1, {"Part::M::Q1"});
    // The surface is there but no point is found; this fails without a logged message.
    Points(Step(plan, 1059, {"Part::Nom", nullptr, "Part::X"}), 1, {"Part::M::Gone"});
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kFailure, kFailure, kFailure};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Surface must contain only a single face", "Surface Part::Gone not found"}));
    EXPECT_EQ(ResultName(plan, 0, 2), CString("Nom1"));
    // All three failing steps asked for this name.
    EXPECT_EQ(Find<TrimmedSurf>("X"), nullptr);

    TrimmedSurf* fitted = Find<TrimmedSurf>("Nom1");
    ASSERT_NE(fitted, nullptr);
    for (const Vector& point : points) {
        Vector foot;
        NormalAt(fitted, point, foot);
        // The foot is the nearest place on the surface, so this is the remaining error of the fit.
        // The flat nominal surface would miss the point (1, 1) by 0.35.
        EXPECT_LT(foot.Distance(point), 1e-3) << point.x << " " << point.y;
    }
}

} // namespace CurveSurfaceConstructionCommandsTest
