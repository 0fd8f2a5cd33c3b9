// Triangulation limits: the longest facet edge and the facet aspect ratio (longest edge over the
// height onto it), each checked facet by facet, with the mesh still closed where the model is.
#include "SampleModels.h"
#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"

#include <BRepPrimAPI_MakeSphere.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

namespace
{
using std::numbers::pi;

struct Figures {
    double longest = 0.0, area = 0.0, openLength = 0.0;
    double overAspectArea = 0.0; // area of the facets whose aspect ratio is over the limit
    int unmatched = 0;           // edges held by more than two facets, or twice the same way round
};

// Merges coincident nodes (within 1e-7) and counts how each edge between them is used.
Figures Measure(const IwMesh& mesh, double aspectLimit)
{
    std::map<std::tuple<long long, long long, long long>, std::vector<int>> cells;
    std::vector<IwVector3d> points;
    std::vector<int> merged;
    const auto cell = [](double x) { return (long long)std::floor(x / 1e-5); };
    for (const IwVector3d& p : mesh.nodes) {
        int found = -1;
        for (long long dx = -1; dx <= 1 && found < 0; ++dx)
            for (long long dy = -1; dy <= 1 && found < 0; ++dy)
                for (long long dz = -1; dz <= 1 && found < 0; ++dz)
                    if (auto near = cells.find({cell(p.x) + dx, cell(p.y) + dy, cell(p.z) + dz}); near != cells.end())
                        for (int v : near->second)
                            if ((points[size_t(v)] - p).Length() < 1e-7)
                                found = v;
        if (found < 0) {
            found = int(points.size());
            points.push_back(p);
            cells[{cell(p.x), cell(p.y), cell(p.z)}].push_back(found);
        }
        merged.push_back(found);
    }
    Figures figures;
    std::map<std::pair<int, int>, int> directed;
    for (const auto& t : mesh.triangles) {
        const IwVector3d a = mesh.nodes[size_t(t[0])], b = mesh.nodes[size_t(t[1])], c = mesh.nodes[size_t(t[2])];
        const double longest = std::max({(b - a).Length(), (c - b).Length(), (a - c).Length()});
        const double twiceArea = (b - a).Cross(c - a).Length();
        figures.longest = std::max(figures.longest, longest);
        if (aspectLimit > 0 && longest * longest > aspectLimit * twiceArea)
            figures.overAspectArea += twiceArea / 2;
        figures.area += twiceArea / 2;
        for (int i = 0; i < 3; ++i)
            ++directed[{merged[size_t(t[size_t(i)])], merged[size_t(t[size_t((i + 1) % 3)])]}];
    }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        const int reverse = back == directed.end() ? 0 : back->second;
        if (count > 1 || reverse > 1)
            ++figures.unmatched;
        if (reverse == 0)
            figures.openLength += (points[size_t(edge.first)] - points[size_t(edge.second)]).Length();
    }
    return figures;
}

struct Model {
    const char* name;
    std::unique_ptr<IwBrep> (*make)();
    double area;     // exact
    double boundary; // length of the free edges, 0 for a closed model
};

const Model kModels[] = {
    {"cylinder", sample::Cylinder, 2 * pi * 100 + 2 * pi * 10 * 30, 0.0},
    {"plate with hole", sample::PlateWithHole, 2 * (6000 - pi * 100) + 2 * 160 * 5 + 2 * pi * 10 * 5, 0.0},
    {"half tube", [] { return sample::Extrusion(true); }, pi * 8 * 12, 2 * pi * 8 + 2 * 12},
    // Its poles give the mesher's facets a collapsed corner.
    {"sphere",
     [] {
         auto sphere = std::make_unique<IwBrep>();
         sphere->Data().SetShape(BRepPrimAPI_MakeSphere(10.0).Shape());
         return sphere;
     },
     4 * pi * 100, 0.0},
};

struct Limits {
    double length, aspect;
};

struct Case {
    int model;
    Limits limits;
};

class FacetLimits : public ::testing::TestWithParam<Case>
{
};

TEST_P(FacetLimits, EveryFacetKeepsTheLimitsAndTheMeshStaysClosed)
{
    const Model& model = kModels[GetParam().model];
    const Limits limits = GetParam().limits;
    std::unique_ptr<IwBrep> brep = model.make();
    IwMesh mesh;
    ASSERT_EQ(
        brep->Tessellate(
            {.chordal = 0.05, .angleDegrees = 15, .maxEdgeLength = limits.length, .maxAspectRatio = limits.aspect},
            mesh),
        IW_SUCCESS);
    ASSERT_FALSE(mesh.triangles.empty());
    ASSERT_EQ(mesh.normals.size(), mesh.nodes.size());
    const Figures figures = Measure(mesh, limits.aspect);
    if (limits.length > 0) {
        EXPECT_LE(figures.longest, limits.length * (1 + 1e-9)) << model.name;
    }
    // Facets the splits cannot better (at the models' corners) may stay over the aspect ratio; the
    // mesher's own strips along the cylinders cover most of their area.
    if (limits.aspect > 0) {
        EXPECT_LE(figures.overAspectArea, 0.03 * model.area) << model.name;
    }
    EXPECT_EQ(figures.unmatched, 0) << model.name;
    // A split edge left unsplit in a neighbour would show as open edges inside the model.
    EXPECT_NEAR(figures.openLength, model.boundary, 0.01 * model.boundary + 1e-9) << model.name;
    EXPECT_NEAR(figures.area, model.area, 0.01 * model.area) << model.name;
}

INSTANTIATE_TEST_SUITE_P(Models, FacetLimits,
                         ::testing::Values(Case{0, {3.0, 0.0}}, Case{0, {0.0, 3.0}}, Case{0, {2.0, 3.0}},
                                           Case{1, {3.0, 0.0}}, Case{1, {0.0, 3.0}}, Case{2, {3.0, 0.0}},
                                           Case{2, {0.0, 3.0}}, Case{2, {2.0, 3.0}}, Case{3, {3.0, 3.0}},
                                           Case{3, {3.0, 0.0}}, Case{3, {0.0, 3.0}}));

TEST(FacetLimitsOnTheSurface, NewPointsLieOnTheCylinderAndItsCaps)
{
    IwMesh mesh;
    ASSERT_EQ(sample::Cylinder()->Tessellate({.chordal = 0.05, .maxEdgeLength = 2.0, .maxAspectRatio = 2.5}, mesh),
              IW_SUCCESS);
    for (size_t n = 0; n < mesh.nodes.size(); ++n) {
        const IwVector3d& p = mesh.nodes[n];
        const double r = std::hypot(p.x, p.y);
        const bool onCap = std::abs(p.z) < 1e-9 || std::abs(p.z - 30) < 1e-9;
        EXPECT_TRUE(std::abs(r - 10) < 1e-6 || (onCap && r < 10 + 1e-6)) << p.x << " " << p.y << " " << p.z;
        // The normal points out of the solid (on the rim, out of either face).
        const IwVector3d& normal = mesh.normals[n];
        const IwVector3d up(0, 0, p.z - 15), side(p.x, p.y, 0);
        EXPECT_GT(std::max(onCap ? normal.Dot(up) : 0.0, r > 10 - 1e-6 ? normal.Dot(side) : 0.0), 0.0);
    }
}
} // namespace

// An edge length the model's area cannot be covered with within the facet budget fails at once,
// leaving the mesher's facets.
TEST(FacetLimitsBudget, AnUnreachableEdgeLengthFailsWithTheCoarseMesh)
{
    std::unique_ptr<IwBrep> cylinder = sample::Cylinder();
    IwMesh coarse, refined;
    ASSERT_EQ(cylinder->Tessellate({.chordal = 0.05}, coarse), IW_SUCCESS);
    EXPECT_EQ(cylinder->Tessellate({.chordal = 0.05, .maxEdgeLength = 1e-3, .maxAspectRatio = 2.0}, refined),
              IW_ERR_GENERAL);
    EXPECT_EQ(refined.triangles.size(), coarse.triangles.size());
}
