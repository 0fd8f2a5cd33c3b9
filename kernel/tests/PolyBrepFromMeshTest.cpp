// Polygon meshes sewn from triangulated faces: shared corners, dropped slivers, refused input.
#include "kernel/IwPolyBrepFromMesh.h"

#include <gtest/gtest.h>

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

TEST(PolyBrepFromMesh, CornersWithinTheToleranceShareAVertex)
{
    struct Case {
        double offset;
        size_t vertices;
    };
    for (const Case& c : {Case{0.0, 4}, Case{5e-5, 4}, Case{3e-4, 6}}) {
        const auto mesh = IwPolyBrepFromMesh(TwoFaces(c.offset), 1e-4);
        ASSERT_NE(mesh, nullptr) << c.offset;
        EXPECT_EQ(mesh->GetPolyVertices().size(), c.vertices) << c.offset;
        EXPECT_EQ(mesh->GetPolyFaces().size(), 2u) << c.offset;
    }
}

TEST(PolyBrepFromMesh, SliversAreDroppedAndBadInputRefused)
{
    IwMesh sliver = TwoFaces(0.0);
    sliver.nodes.push_back({1, 0, 5e-5});
    sliver.triangles.push_back({1, 6, 2}); // two corners sewn into one
    const auto sewn = IwPolyBrepFromMesh(sliver, 1e-4);
    ASSERT_NE(sewn, nullptr);
    EXPECT_EQ(sewn->GetPolyFaces().size(), 2u);

    IwMesh outside = TwoFaces(0.0);
    outside.triangles.push_back({0, 1, 6});
    EXPECT_EQ(IwPolyBrepFromMesh(outside, 1e-4), nullptr);
    IwMesh negative = TwoFaces(0.0);
    negative.triangles.push_back({0, -1, 2});
    EXPECT_EQ(IwPolyBrepFromMesh(negative, 1e-4), nullptr);
    EXPECT_EQ(IwPolyBrepFromMesh(IwMesh{}, 1e-4), nullptr);
}

} // namespace PolyBrepFromMeshTest
