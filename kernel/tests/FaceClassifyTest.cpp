/*
 * Classifies points against the one face of a 10 by 10 square and compares the class with the one
 * expected, then tries face indices that do not exist.
 */
#include "SampleModels.h"
#include "kernel/IwBrep.h"
#include "kernel/IwFaceClassify.h"

#include <gtest/gtest.h>

namespace {

TEST(FaceClassify, PointsInsideOnTheBoundaryAtCornersAndOffTheFace)
{
    std::unique_ptr<IwBrep> square = sample::FaceGrid(1, 1); // (0, 0) to (10, 10) in z = 0
    struct Case
    {
        IwVector3d point;
        int expected;
    };
    // The tolerance passed below is 1e-4, so a point 0.00005 above the face still counts as on it,
    // while one 0.5 above does not.
    const Case cases[] = {
        {{5, 5, 0}, IW_PC_INTERIOR},  {{10, 5, 0}, IW_PC_EDGE},      {{3, 0, 0}, IW_PC_EDGE},
        {{10, 10, 0}, IW_PC_VERTEX},  {{0, 0, 0}, IW_PC_VERTEX},     {{5, 5, 0.5}, IW_PC_OUTSIDE},
        {{15, 5, 0}, IW_PC_OUTSIDE},  {{5, 5, 0.00005}, IW_PC_INTERIOR}, // within the tolerance
    };
    for (const Case& c : cases) {
        int pointClass = 0;
        ASSERT_EQ(IW_SUCCESS, IwClassifyPointOnFace(*square, 0, c.point, 1e-4, pointClass));
        EXPECT_EQ(c.expected, pointClass) << c.point.x << " " << c.point.y << " " << c.point.z;
    }
    int pointClass = 0;
    // The model has one face, so 0 is its only index; 1, just past the end, and -1 must return an
    // error.
    EXPECT_EQ(IW_ERR_GENERAL, IwClassifyPointOnFace(*square, 1, {5, 5, 0}, 1e-4, pointClass));
    EXPECT_EQ(IW_ERR_GENERAL, IwClassifyPointOnFace(*square, -1, {5, 5, 0}, 1e-4, pointClass));
}

} // namespace
