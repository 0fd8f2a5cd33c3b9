// Polygon meshes from triangulated faces and their sewing: shared corners, dropped slivers, refused
// input, and facets that do not fit together.
#include "kernel/IwPolyBrepFromMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace PolyBrepFromMeshTest
{
// Two triangles of a unit square whose diagonal corners are repeated, once a little off.
IwMesh TwoFaces(double offset)
{
    IwMesh mesh;
    mesh.nodes = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, offset}, {1, 1, offset}, {0, 1, 0}};
    mesh.triangles = {{0, 1, 2}, {3, 4, 5}};
    return mesh;
}

// Every face's corners are vertices of the mesh, and every edge starts where the one before it ends.
void ExpectConsistent(const IwPolyBrep& mesh)
{
    std::vector<const IwPolyVertex*> vertices;
    for (const auto& vertex : mesh.GetPolyVertices())
        vertices.push_back(vertex.get());
    for (const auto& face : mesh.GetPolyFaces()) {
        const auto& edges = face->GetPolyLoop().GetPolyEdges();
        for (size_t i = 0; i < edges.size(); ++i) {
            EXPECT_NE(std::find(vertices.begin(), vertices.end(), edges[i]->GetStartVertex()), vertices.end());
            EXPECT_EQ(edges[i]->GetEndVertex(), edges[(i + 1) % edges.size()]->GetStartVertex());
            const auto& uses = edges[i]->GetStartVertex()->GetPolyEdges();
            EXPECT_NE(std::find(uses.begin(), uses.end(), edges[i].get()), uses.end());
        }
    }
}

TEST(PolyBrepFromMesh, OneVertexPerNodeUntilSewnThenCornersWithinTheToleranceShareOne)
{
    struct Case {
        double offset;
        size_t vertices;
    };
    for (const Case& c : {Case{0.0, 4}, Case{5e-5, 4}, Case{3e-4, 6}}) {
        const auto mesh = IwPolyBrepFromMesh(TwoFaces(c.offset));
        ASSERT_NE(mesh, nullptr) << c.offset;
        EXPECT_EQ(mesh->GetPolyVertices().size(), 6u) << c.offset;
        EXPECT_EQ(mesh->Sew(1e-4), IW_SUCCESS) << c.offset;
        EXPECT_EQ(mesh->GetPolyVertices().size(), c.vertices) << c.offset;
        EXPECT_EQ(mesh->GetPolyFaces().size(), 2u) << c.offset;
        ExpectConsistent(*mesh);
    }
}

TEST(PolyBrepFromMesh, SliversAreDroppedAndBadInputRefused)
{
    IwMesh sliver = TwoFaces(0.0);
    sliver.nodes.push_back({1, 0, 5e-5});
    sliver.triangles.push_back({1, 6, 2}); // two corners sewn into one
    const auto sewn = IwPolyBrepFromMesh(sliver);
    ASSERT_NE(sewn, nullptr);
    EXPECT_EQ(sewn->GetPolyFaces().size(), 3u);
    EXPECT_EQ(sewn->Sew(1e-4), IW_SUCCESS);
    EXPECT_EQ(sewn->GetPolyFaces().size(), 2u);
    ExpectConsistent(*sewn);

    IwMesh outside = TwoFaces(0.0);
    outside.triangles.push_back({0, 1, 6});
    EXPECT_EQ(IwPolyBrepFromMesh(outside), nullptr);
    IwMesh negative = TwoFaces(0.0);
    negative.triangles.push_back({0, -1, 2});
    EXPECT_EQ(IwPolyBrepFromMesh(negative), nullptr);
    EXPECT_EQ(IwPolyBrepFromMesh(IwMesh{}), nullptr);
}

TEST(PolyBrepFromMesh, FacetsThatDoNotFitTogetherAreReportedAndStaySewn)
{
    const struct {
        const char* what;
        std::vector<std::array<int, 3>> triangles;
        IwStatus expected;
    } cases[] = {
        {"neighbours agree", {{0, 1, 2}, {3, 4, 5}}, IW_SUCCESS},
        // The second triangle runs the diagonal from (0, 0) to (1, 1), as the first one does.
        {"a neighbour turned over", {{0, 1, 2}, {4, 3, 5}}, IW_ERR_GENERAL},
        // A third triangle on the diagonal, below the square.
        {"three faces on one edge", {{0, 1, 2}, {3, 4, 5}, {0, 2, 6}}, IW_ERR_GENERAL},
    };
    for (const auto& c : cases) {
        IwMesh mesh = TwoFaces(0.0);
        mesh.nodes.push_back({0.5, 0.5, -1});
        mesh.triangles = c.triangles;
        const auto made = IwPolyBrepFromMesh(mesh);
        ASSERT_NE(made, nullptr) << c.what;
        EXPECT_EQ(made->Sew(1e-4), c.expected) << c.what;
        EXPECT_EQ(made->GetPolyVertices().size(), 5u) << c.what; // the diagonal's ends merged
        EXPECT_EQ(made->GetPolyFaces().size(), c.triangles.size()) << c.what;
        ExpectConsistent(*made);
    }
}

} // namespace PolyBrepFromMeshTest
