// One face's box and edges on a plate with a hole: the edge two faces share has one index in both
// lists, and distances to an edge are measured to the bounded curve.
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace face_edges_test
{
// The face whose box satisfies the test, or -1.
template <class Test> int FaceWhere(const IwBrep& model, Test test)
{
    for (int f = 0; f < model.GetFaceCount(); ++f)
        if (test(model.CalculateFaceBoundingBox(f)))
            return f;
    return -1;
}

TEST(FaceEdges, BoxesEdgesAndDistances)
{
    auto plate = sample::PlateWithHole();
    const int top = FaceWhere(*plate, [](const IwExtent3d& box) { return box.min.z > 4.9 && box.max.x > 99; });
    const int hole = FaceWhere(*plate, [](const IwExtent3d& box) { return box.min.x > 39 && box.max.x < 61; });
    ASSERT_TRUE(top >= 0 && hole >= 0);
    const IwExtent3d box = plate->CalculateFaceBoundingBox(top);
    EXPECT_NEAR(box.min.x, 0, 1e-6);
    EXPECT_NEAR(box.max.y, 60, 1e-6);
    EXPECT_NEAR(box.max.z, 5, 1e-6);
    EXPECT_TRUE(plate->CalculateFaceBoundingBox(plate->GetFaceCount()).IsEmpty());

    // The top face: four sides and the rim; the hole's face: both rims and its seam.
    const std::vector<int> topEdges = plate->GetFaceEdges(top);
    const std::vector<int> holeEdges = plate->GetFaceEdges(hole);
    EXPECT_EQ(topEdges.size(), 5u);
    EXPECT_EQ(holeEdges.size(), 3u);
    std::vector<int> shared;
    for (int edge : topEdges)
        if (std::find(holeEdges.begin(), holeEdges.end(), edge) != holeEdges.end())
            shared.push_back(edge);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_TRUE(plate->GetFaceEdges(-1).empty());

    // The rim is the circle of radius 10 about (50, 30) at z = 5.
    EXPECT_NEAR(plate->DistanceToEdge(shared[0], IwVector3d(50 - 13, 30, 5)), 3.0, 1e-6);
    EXPECT_NEAR(plate->DistanceToEdge(shared[0], IwVector3d(50, 30, 9)), std::sqrt(100.0 + 16.0), 1e-6);
    EXPECT_EQ(plate->DistanceToEdge(plate->GetEdgeCount(), IwVector3d()), -1.0);
    EXPECT_EQ(plate->DistanceToEdge(-1, IwVector3d()), -1.0);
    IwVector3d foot;
    ASSERT_EQ(plate->ClosestPointOnEdge(shared[0], IwVector3d(50 - 13, 30, 5), foot), IW_SUCCESS);
    EXPECT_LT((foot - IwVector3d(40, 30, 5)).Length(), 1e-6);
    EXPECT_EQ(plate->ClosestPointOnEdge(plate->GetEdgeCount(), IwVector3d(), foot), IW_ERR_GENERAL);
}
} // namespace face_edges_test

namespace face_shells_test
{
// Faces of a void's shell are told from the faces of the solid's outer shell; an open sheet and a
// plain solid have none, and a bad index is none.
TEST(FaceShells, OnlyTheFacesAroundAVoidAreInnerFaces)
{
    const std::unique_ptr<IwBrep> cube = sample::CubeWithVoid();
    ASSERT_EQ(cube->GetFaceCount(), 12);
    const std::vector<bool> inner = cube->GetInnerShellFaces();
    ASSERT_EQ(inner.size(), 12u);
    int count = 0;
    for (int f = 0; f < cube->GetFaceCount(); ++f) {
        const IwExtent3d box = cube->CalculateFaceBoundingBox(f);
        const bool aroundVoid = box.min.x > 4.0 && box.max.x < 16.0 && box.min.y > 4.0 && box.max.y < 16.0 &&
                                box.min.z > 4.0 && box.max.z < 16.0;
        EXPECT_EQ(inner[size_t(f)], aroundVoid) << "face " << f;
        count += aroundVoid ? 1 : 0;
    }
    EXPECT_EQ(count, 6);

    for (const std::unique_ptr<IwBrep>& model : {sample::PlateWithHole(), sample::BSplineFace()}) {
        const std::vector<bool> none = model->GetInnerShellFaces();
        ASSERT_EQ(int(none.size()), model->GetFaceCount());
        for (bool flag : none)
            EXPECT_FALSE(flag);
    }
    EXPECT_TRUE(IwBrep().GetInnerShellFaces().empty());
}

// A face of a solid faces into the material only once it is turned so; the faces around a void face
// into the void, out of the material; a sheet's face has no enclosed side.
TEST(FaceShells, AFaceFacesIntoItsSolidOnlyWhenTurnedSo)
{
    const std::unique_ptr<IwBrep> cube = sample::CubeWithVoid();
    for (int f = 0; f < cube->GetFaceCount(); ++f)
        EXPECT_FALSE(cube->IsUpwardRegionBounded(f)) << "face " << f;
    for (int f : {0, 7}) {
        cube->SwapUV(f);
        EXPECT_TRUE(cube->IsUpwardRegionBounded(f)) << "face " << f;
    }
    EXPECT_FALSE(cube->IsUpwardRegionBounded(1));

    std::unique_ptr<IwBrep> sheet = sample::BSplineFace();
    EXPECT_FALSE(sheet->IsUpwardRegionBounded(0));
    sheet->SwapUV(0);
    EXPECT_FALSE(sheet->IsUpwardRegionBounded(0));
    EXPECT_FALSE(cube->IsUpwardRegionBounded(-1));
    EXPECT_FALSE(cube->IsUpwardRegionBounded(cube->GetFaceCount()));
}
} // namespace face_shells_test
