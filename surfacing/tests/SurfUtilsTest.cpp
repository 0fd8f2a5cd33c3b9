// The surface utilities for meshes, planes, untrimmed surfaces and single faces, checked against
// closed forms and dense samplings; duplicate faces; the texts handed to the kernel.
#include "surfacing/SurfUtils.h"
#include "SampleModels.h"
#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "kernel/IwPolyBrep.h"
#include "kernel/IwShape.h"
#include "kernel/IwSurfaces.h"
#include "surfacing/KernelValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr double kSurfUtilsTolerance = 1e-7;

// The plate's face whose vertices all lie at that height.
int PlateFaceAt(const IwBrep& plate, double z)
{
    for (int f = 0; f < plate.GetFaceCount(); ++f) {
        bool all = true;
        for (const IwVector3d& v : plate.GetFaceVertices(f))
            all = all && std::abs(v.z - z) < 1e-9;
        if (all && !plate.GetFaceVertices(f).empty())
            return f;
    }
    return -1;
}

// Two triangles folded along their shared edge from (1, 0, 0) to (0, 1, 0): the first flat with
// normal +Z, the second rising to (1, 1, 1); every node's normal points up.
IwMesh FoldedMesh()
{
    IwMesh mesh;
    mesh.nodes = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh.triangles = {{0, 1, 2}, {1, 3, 2}};
    return mesh;
}

TEST(SurfUtilsTest, ClosestPointOnMeshTellsInsideEdgeAndNode)
{
    const IwMesh mesh = FoldedMesh();
    const Vector up(0, 0, 1);
    Vector slope(-1, -1, 1);
    slope.Normalize();
    Vector shared = up + slope;
    shared.Normalize();
    struct Case
    {
        Vector point, hit, normal;
    } cases[] = {
        {{0.2, 0.2, 0.5}, {0.2, 0.2, 0}, up},       // inside the flat triangle
        {{0.5, -1, 0}, {0.5, 0, 0}, up},            // beside its outer edge
        {{1.5, -0.5, 0}, {1, 0, 0}, shared},        // beyond the node both triangles share
        {{-1, -1, 0.5}, {0, 0, 0}, up},             // beyond the node of the flat one alone
    };
    SurfUtils utils(kSurfUtilsTolerance);
    for (const Case& c : cases) {
        Vector hit, normal;
        ASSERT_EQ(IW_SUCCESS, utils.ClosestPointOnPolyBrep(mesh, c.point, hit, normal));
        EXPECT_LT(hit.Distance(c.hit), 1e-12) << c.point.x << " " << c.point.y;
        EXPECT_LT(normal.Distance(c.normal), 1e-12) << c.point.x << " " << c.point.y;
    }
    Vector hit(5, 5, 5), normal(5, 5, 5);
    EXPECT_EQ(0, utils.ClosestPointOnPolyBrep(IwMesh(), Vector(1, 2, 3), hit, normal));
    EXPECT_EQ(Vector(), hit);
    EXPECT_EQ(Vector(), normal);
}

// The plate's tessellation: its flat faces are exact, the hole's wall within the chordal deviation.
TEST(SurfUtilsTest, ClosestPointOnTessellatedPlateMatchesTheExactModel)
{
    IwMesh mesh;
    ASSERT_EQ(sample::PlateWithHole()->Tessellate({.chordal = 0.05, .angleDegrees = 10}, mesh), IW_SUCCESS);
    ASSERT_FALSE(mesh.triangles.empty());
    SurfUtils utils(kSurfUtilsTolerance);
    struct Case
    {
        Vector point, hit, normal;
    } cases[] = {
        {{20, 20, 12}, {20, 20, 5}, {0, 0, 1}},
        {{-7, 20, 2}, {0, 20, 2}, {-1, 0, 0}},
        {{20, 20, -1}, {20, 20, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        Vector hit, normal;
        ASSERT_EQ(IW_SUCCESS, utils.ClosestPointOnPolyBrep(mesh, c.point, hit, normal));
        EXPECT_LT(hit.Distance(c.hit), 1e-9) << c.point.x;
        EXPECT_LT(normal.Distance(c.normal), 1e-9) << c.point.x;
    }
    // Inside the hole, 7.07 from its axis: the wall is 10 from the axis.
    const Vector inHole(57, 31, 2.5);
    Vector hit, normal;
    ASSERT_EQ(IW_SUCCESS, utils.ClosestPointOnPolyBrep(mesh, inHole, hit, normal));
    EXPECT_NEAR(10.0 - std::hypot(7.0, 1.0), hit.Distance(inHole), 0.06);
    EXPECT_NEAR(2.5, hit.z, 1e-9);
    EXPECT_LT(normal.Dot(Vector(7, 1, 0)), 0) << "the wall's normal points into the hole";
}

TEST(SurfUtilsTest, ClosestPointOnPlaneIsTheFootOfThePerpendicular)
{
    const IwVector3d origin(1, 2, 3), x(1, 1, 0), y(-1, 1, 1);
    std::unique_ptr<IwPlane> plane;
    ASSERT_EQ(IW_SUCCESS, IwPlane::CreateCanonical(IwAxis2Placement(origin, x, y), plane));
    Vector n = FromIw(x).Cross(FromIw(y));
    n.Normalize();
    const Vector p(7, -4, 9);
    const Vector foot = p - n * (p - FromIw(origin)).Dot(n);
    Vector hit, normal;
    int onEdge = 7;
    ASSERT_EQ(IW_SUCCESS, SurfUtils(kSurfUtilsTolerance).ClosestPointOnPlane(*plane, p, hit, &normal, &onEdge));
    EXPECT_LT(hit.Distance(foot), 1e-9);
    EXPECT_LT(std::abs(std::abs(normal.Dot(n)) - 1.0), 1e-12);
    EXPECT_EQ(7, onEdge) << "a hit on an untrimmed surface leaves the flag alone";
    std::unique_ptr<IwPlane> degenerate;
    EXPECT_EQ(IW_ERR_GENERAL, IwPlane::CreateCanonical(IwAxis2Placement(origin, x, x), degenerate));
}

TEST(SurfUtilsTest, ClosestUVOnSurfaceFindsTheNearestPointOfTheWholeSurface)
{
    SurfUtils utils(kSurfUtilsTolerance);
    std::unique_ptr<IwSphere> sphere;
    ASSERT_EQ(IW_SUCCESS,
              IwSphere::CreateCanonical(IwAxis2Placement({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 5.0, sphere));
    double uv[2] = {};
    const Vector p(3, 4, 5);
    ASSERT_EQ(IW_SUCCESS, utils.ClosestUVOnSurface(*sphere, p, uv));
    EXPECT_LT(FromIw(sphere->EvaluatePoint(uv[0], uv[1])).Distance(p * (5.0 / p.Length())), 1e-7);

    // The B-spline face's untrimmed surface against a dense sampling of its domain.
    std::unique_ptr<IwBrep> face = sample::BSplineFace();
    std::unique_ptr<IwSurface> surface = face->CopyFaceSurface(0);
    ASSERT_TRUE(surface);
    EXPECT_FALSE(face->CopyFaceSurface(1));
    const Vector q(12, 31, 9);
    ASSERT_EQ(IW_SUCCESS, utils.ClosestUVOnSurface(*surface, q, uv));
    const double found = FromIw(surface->EvaluatePoint(uv[0], uv[1])).Distance(q);
    double u0, u1, v0, v1;
    surface->GetNaturalUVDomain(u0, u1, v0, v1);
    double sampled = std::numeric_limits<double>::infinity(), su = 0, sv = 0;
    constexpr int n = 200;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double u = u0 + (u1 - u0) * i / n, v = v0 + (v1 - v0) * j / n;
            const double d = FromIw(surface->EvaluatePoint(u, v)).Distance(q);
            if (d < sampled)
                sampled = d, su = u, sv = v;
        }
    EXPECT_LE(found, sampled + 1e-9);
    EXPECT_NEAR(su, uv[0], 0.02 * (u1 - u0));
    EXPECT_NEAR(sv, uv[1], 0.02 * (v1 - v0));
}

TEST(SurfUtilsTest, MeasurePointOnFaceMeasuresAgainstThatFaceAlone)
{
    std::unique_ptr<IwBrep> plate = sample::PlateWithHole();
    const int top = PlateFaceAt(*plate, 5.0);
    ASSERT_GE(top, 0);
    SurfUtils utils(kSurfUtilsTolerance);
    struct Case
    {
        Vector point;
        double distance;
        Vector hit;
        int onEdge;
    } cases[] = {
        {{20, 20, 8}, 3.0, {20, 20, 5}, 0},
        {{20, 20, 4}, -1.0, {20, 20, 5}, 0}, // inside the material, nearer to this face than the bottom
        {{20, 20, 1}, -4.0, {20, 20, 5}, 0}, // the bottom face does not count
        {{50, 30, 8}, std::sqrt(100.0 + 9.0), {60, 30, 5}, 1},
    };
    for (const Case& c : cases) {
        Vector hit;
        double distance = 0;
        int onEdge = -1;
        double uv[2] = {};
        ASSERT_EQ(1, utils.MeasurePointOnFace(*plate, top, c.point, hit, distance, &onEdge, uv));
        EXPECT_NEAR(std::abs(c.distance), std::abs(distance), 1e-7) << c.point.z;
        if (c.onEdge == 0) {
            EXPECT_NEAR(c.distance, distance, 1e-7) << c.point.z;
            EXPECT_LT(hit.Distance(c.hit), 1e-7);
            std::unique_ptr<IwSurface> surface = plate->CopyFaceSurface(top);
            EXPECT_LT(FromIw(surface->EvaluatePoint(uv[0], uv[1])).Distance(c.hit), 1e-7);
        } else {
            EXPECT_NEAR(5.0, hit.z, 1e-7);
            EXPECT_NEAR(10.0, Vector(hit.x - 50, hit.y - 30, 0).Length(), 1e-6) << "on the hole's rim";
        }
        EXPECT_EQ(c.onEdge, onEdge);
    }
    Vector hit;
    double distance = 0;
    EXPECT_EQ(0, utils.MeasurePointOnFace(*plate, 99, Vector(), hit, distance, nullptr, nullptr));
}

TEST(SurfUtilsTest, DuplicateFacesMustCoincideInShapePlaceAndSurface)
{
    std::unique_ptr<IwBrep> plate = sample::PlateWithHole();
    const int top = PlateFaceAt(*plate, 5.0), bottom = PlateFaceAt(*plate, 0.0);
    ASSERT_GE(top, 0);
    ASSERT_GE(bottom, 0);
    const double t = 0.01;
    auto shifted = [&](double dx) {
        auto copy = std::make_unique<IwBrep>(*plate);
        copy->Transform(IwAxis2Placement({dx, 0, 0}, {1, 0, 0}, {0, 1, 0}));
        return copy;
    };
    EXPECT_TRUE(SurfUtils::AreFacesDuplicates(*plate, top, *plate, top, t));
    EXPECT_TRUE(SurfUtils::AreFacesDuplicates(*plate, top, *shifted(0.4 * t), top, t));
    EXPECT_FALSE(SurfUtils::AreFacesDuplicates(*plate, top, *shifted(3 * t), top, t)) << "centroids apart";
    EXPECT_FALSE(SurfUtils::AreFacesDuplicates(*plate, top, *plate, bottom, t)) << "same outline, other plane";
    for (int f = 0; f < plate->GetFaceCount(); ++f) {
        if (f == top || f == bottom)
            continue;
        EXPECT_FALSE(SurfUtils::AreFacesDuplicates(*plate, top, *plate, f, t)) << f;
    }
}

TEST(SurfUtilsTest, KernelStringsCarryTheTextAnEmptyOneToo)
{
    std::string kernel;
    EXPECT_EQ(1, SurfUtils::ToKernelString("Fläche 1", kernel));
    CString back;
    SurfUtils::FromKernelString(kernel, back);
    EXPECT_EQ(back, "Fläche 1");

    std::vector<IwErrorReport> reports;
    IwErrorHandler previous = iwos_SetErrorHandler([&](const IwErrorReport& r) { reports.push_back(r); });
    EXPECT_EQ(1, SurfUtils::ToKernelString("", kernel));
    iwos_SetErrorHandler(previous);
    EXPECT_TRUE(kernel.empty());
    EXPECT_TRUE(reports.empty());
}

// No solution is no error: a shape or model without faces answers 0 with the zero hit (and the zero
// normal for the closest point) and reports nothing. A kernel failure is reported and leaves the
// outputs as the caller set them.
TEST(SurfUtilsTest, NoSolutionGivesTheZeroHitAndAFailureIsReportedAndLeavesTheOutputs)
{
    double tolerance = 1e-6;
    const SurfUtils utils(tolerance);
    std::vector<IwErrorReport> reports;
    IwErrorHandler previous = iwos_SetErrorHandler([&](const IwErrorReport& r) { reports.push_back(r); });
    Vector hit(1, 2, 3), normal(4, 5, 6);
    EXPECT_EQ(0, utils.ClosestPointOnShape(IwShape({}), Vector(1, 1, 1), hit, &normal, nullptr, nullptr));
    EXPECT_EQ(hit, Vector());
    EXPECT_EQ(normal, Vector());
    hit = Vector(1, 2, 3), normal = Vector(4, 5, 6);
    EXPECT_EQ(0, utils.ClosestPointOnBrep(IwBrep(), Vector(1, 1, 1), hit, &normal, nullptr));
    EXPECT_EQ(hit, Vector());
    EXPECT_EQ(normal, Vector());
    hit = Vector(1, 2, 3);
    Vector direction(0, 0, 1);
    EXPECT_EQ(0, utils.ProjectAlongDirectionOnShape(IwShape({}), Vector(1, 1, 1), hit, direction, nullptr, nullptr));
    EXPECT_EQ(hit, Vector());
    EXPECT_EQ(direction, Vector(0, 0, 1));
    EXPECT_TRUE(reports.empty());

    // A projection along no direction cannot run: reported, hit and direction as they were.
    std::unique_ptr<IwBrep> plate = sample::PlateWithHole();
    const IwShape shape({plate.get()});
    hit = Vector(1, 2, 3), direction = Vector();
    EXPECT_EQ(0, utils.ProjectAlongDirectionOnShape(shape, Vector(1, 1, 1), hit, direction, nullptr, nullptr));
    EXPECT_EQ(hit, Vector(1, 2, 3));
    EXPECT_EQ(direction, Vector());
    // The mesh query of the program's own reports a mesh without facets.
    EXPECT_FALSE(utils.ClosestPointOnMesh(IwPolyBrep(), Vector(1, 1, 1), hit, normal));
    iwos_SetErrorHandler(previous);
    ASSERT_EQ(2u, reports.size());
    for (const IwErrorReport& report : reports) {
        EXPECT_EQ(IW_ERR_GENERAL, report.status);
        EXPECT_EQ(std::string(SurfUtils::kSource), report.source);
    }
}

// A projection that misses every face answers 0 with the zero hit, says nothing and keeps the direction.
TEST(SurfUtilsTest, AProjectionThatMissesGivesTheZeroHitWithoutAReport)
{
    double tolerance = 1e-6;
    const SurfUtils utils(tolerance);
    std::unique_ptr<IwBrep> plate = sample::PlateWithHole();
    const IwShape shape({plate.get()});
    std::vector<IwErrorReport> reports;
    IwErrorHandler previous = iwos_SetErrorHandler([&](const IwErrorReport& r) { reports.push_back(r); });
    Vector hit(1, 2, 3), direction(1, 0, 0);
    EXPECT_EQ(0, utils.ProjectAlongDirectionOnShape(shape, Vector(-500, -500, 500), hit, direction, nullptr, nullptr));
    iwos_SetErrorHandler(previous);
    EXPECT_EQ(hit, Vector());
    EXPECT_EQ(direction, Vector(1, 0, 0));
    EXPECT_TRUE(reports.empty());
}

} // namespace
