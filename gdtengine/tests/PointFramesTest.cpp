/*
 * Works out datum reference frames whose primary datum is a point, with points, axes and faces as
 * secondary and tertiary. The table test pairs each datum combination with its frame code and the
 * expected origin, X and Y. The other tests drive an evaluator directly: the datums are set first,
 * pass 0 builds the frame from the nominal geometry and pass 1 the one from the measured geometry.
 * They cover frames whose turn about Z the datums leave open, and definitions that become unusable
 * after a good evaluation.
 */
#include "FrameChecks.h"

#include "gdtengine/datums/DatumEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace PointFrameCases
{

namespace
{
// Datum A is the point at the part origin, followed by the given secondary and tertiary.
template <class... Later> std::vector<std::unique_ptr<FakeDatum>> OriginAnd(Later... later)
{
    // The comma fold pushes from left to right, so the first argument becomes the secondary and
    // the second the tertiary; with no arguments only datum A is left. The datums are moved in one
    // by one because a unique_ptr cannot be copied out of an initializer list.
    std::vector<std::unique_ptr<FakeDatum>> datums;
    datums.push_back(MovedPoint("A", CPoint(0, 0, 0)));
    (datums.push_back(std::move(later)), ...);
    return datums;
}

std::unique_ptr<FakeDatum> PointB()
{
    // Seen from A at the origin this lies along the part's +X, so in the rows that use it the
    // frame's Z is (1, 0, 0).
    return MovedPoint("B", CPoint(10, 0, 0));
}

// An axis through the origin along Z, and a face z = -3.
std::unique_ptr<FakeDatum> AxisB()
{
    // The reference point 7 up the axis has no bearing on the frame: the axis still passes through
    // A, which selects the codes for a point on an axis rather than 16.
    return MovedLine("B", LineAt(0, 0, 7, 0, 0, 1));
}

std::unique_ptr<FakeDatum> FaceB()
{
    // The face lies 3 below A, yet the rows using it expect the origin at A itself, not at its
    // foot on the face.
    return MovedPlane("B", PlaneAt(0, 0, -3, 0, 0, 1));
}

// These are part directions. A row with Y in its X place says that the frame's X runs along the
// part's Y.
const CVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
} // namespace

TEST(PointFrames, HandWorkedFramesFollowTheMeasuredPart)
{
    // The frame's Y follows from Z cross X. For code 13, Z = (1, 0, 0) and X = (0, 1, 0) give Y =
    // (0, 0, 1). The sense of X along a tertiary face depends on the code: 15 takes Z cross the
    // face normal, (1, 0, 0) x (0, 1, 0) = (0, 0, 1), while 110 and 114 take the normal cross Z,
    // (1, 0, 0) x (0, 0, 1) = (0, -1, 0). The closing true stands on the rows whose datums leave
    // the turn about Z open.
    const FrameRow rows[] = {
        {"two points: Z toward the second, X its perpendicular", [] { return OriginAnd(PointB()); }, 12, CPoint(),
         CVector(0, 0, -1), Y, true},
        {"three points: X toward the third", [] { return OriginAnd(PointB(), MovedPoint("C", CPoint(0, 5, 0))); }, 13,
         CPoint(), Y, Z},
        {"two points and an axis: X in the plane of Z and the axis",
         [] { return OriginAnd(PointB(), MovedLine("C", LineAt(9, 9, 9, 0, 1, 1))); }, 14, CPoint(), CVector(0, 1, 1),
         CVector(0, -1, 1)},
        {"two points and an axis along them: X toward the axis",
         [] { return OriginAnd(PointB(), MovedLine("C", LineAt(0, 3, 0, 1, 0, 0))); }, 14, CPoint(), Y, Z},
        {"two points and a face: X along the face",
         [] { return OriginAnd(PointB(), MovedPlane("C", PlaneAt(0, 4, 0, 0, 1, 0))); }, 15, CPoint(), Z,
         CVector(0, -1, 0)},
        {"a point beside an axis: X toward it", [] { return OriginAnd(MovedLine("B", LineAt(5, 0, 0, 0, 0, 1))); }, 16,
         CPoint(), X, Y},
        {"a point on an axis: X the axis's perpendicular", [] { return OriginAnd(AxisB()); }, 17, CPoint(), X, Y, true},
        {"a point on an axis and a point: X toward it",
         [] { return OriginAnd(AxisB(), MovedPoint("C", CPoint(0, 4, 2))); }, 18, CPoint(), Y, CVector(-1, 0, 0)},
        {"a point on an axis and an axis: X by its direction",
         [] { return OriginAnd(AxisB(), MovedLine("C", LineAt(9, 9, 9, 1, 1, 0))); }, 19, CPoint(), CVector(1, 1, 0),
         CVector(-1, 1, 0)},
        {"a point on an axis and a face: X along the face",
         [] { return OriginAnd(AxisB(), MovedPlane("C", PlaneAt(3, 0, 0, 1, 0, 0))); }, 110, CPoint(),
         CVector(0, -1, 0), X},
        {"a point and a face: Z the face's normal", [] { return OriginAnd(FaceB()); }, 111, CPoint(), X, Y, true},
        {"a point, a face and a point: X toward it",
         [] { return OriginAnd(FaceB(), MovedPoint("C", CPoint(0, 4, 2))); }, 112, CPoint(), Y, CVector(-1, 0, 0)},
        {"a point, a face and an axis: X by its direction",
         [] { return OriginAnd(FaceB(), MovedLine("C", LineAt(9, 9, 9, 1, 1, 0))); }, 113, CPoint(), CVector(1, 1, 0),
         CVector(-1, 1, 0)},
        {"a point, a face and an axis along the normal: X toward it",
         [] { return OriginAnd(FaceB(), MovedLine("C", LineAt(0, 3, 0, 0, 0, 1))); }, 113, CPoint(), Y,
         CVector(-1, 0, 0)},
        {"a point and two faces: X along their meeting line",
         [] { return OriginAnd(FaceB(), MovedPlane("C", PlaneAt(3, 0, 0, 1, 0, 0))); }, 114, CPoint(),
         CVector(0, -1, 0), X},
    };
    for (const FrameRow& row : rows)
        ExpectRowFrames(row);
}

TEST(PointFrames, AFreeTurnStaysNearTheNominalFrame)
{
    // Two points along Z measured reversed: X stays on the nominal side.
    auto first = FakeDatum::Point("A", CPoint());
    // The second point is nominally 10 above the first and measured 10 below it, so Z flips. With
    // X held at (1, 0, 0), Y must flip too: (0, 0, -1) x (1, 0, 0) = (0, -1, 0).
    auto second = FakeDatum::Point("B", CPoint(0, 0, 10), CPoint(0, 0, -10));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(first.get());
    evaluator.SetSecondaryDatum(second.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(), X, CVector(0, -1, 0), CVector(0, 0, -1));

    // An axis measured exactly along the nominal Y takes the turn from the nominal Z.
    auto axis = FakeDatum::Line("B", LineAt(0, 0, 7, 0, 0, 1), LineAt(0, 0, 7, 0, 1, 0));
    CDatumEvaluator onAxis;
    onAxis.SetPrimaryDatum(first.get());
    onAxis.SetSecondaryDatum(axis.get());
    ASSERT_TRUE(onAxis.EvaluateBothPasses());
    // The nominal Y crossed with the measured axis is zero here and gives no X. The nominal Z
    // does: (0, 0, 1) x (0, 1, 0) = (-1, 0, 0), and Y = (0, 1, 0) x (-1, 0, 0) = (0, 0, 1).
    ExpectFrameOf(onAxis.GetFrame1(), CPoint(), CVector(-1, 0, 0), Z, Y);
}

TEST(PointFrames, UnusableDefinitionsFailTheirPass)
{
    auto datums = OriginAnd(PointB(), MovedPoint("C", CPoint(0, 5, 0)));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(datums[0].get());
    evaluator.SetSecondaryDatum(datums[1].get());
    evaluator.SetTertiaryDatum(datums[2].get());
    // Both passes must succeed first, so that there is a frame and a done flag for the failing
    // calls to keep.
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    // A copy, so that the later calls on the evaluator cannot change the values compared against.
    const CTransform frame0 = evaluator.GetFrame0();

    // One-stage frames fail and keep what they had; the free turn stores no frame 0.
    datums[2]->nominalValid = false;
    EXPECT_FALSE(evaluator.ComputeDatumFrame(0, 13));
    EXPECT_TRUE(evaluator.IsPass0Done());
    // Exact equality on each element: the failed call must leave the frame untouched, not rebuild
    // one close to it.
    for (unsigned i = 0; i < 12; ++i)
        EXPECT_EQ(evaluator.GetFrame0().GetElement(i), frame0.GetElement(i));
    datums[1]->nominalValid = false;
    // The return value alone does not show that a frame was built: this call returns true and
    // still clears the done flag of pass 0.
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 12));
    EXPECT_FALSE(evaluator.IsPass0Done());
    // The measured points answer for themselves: the free turn goes on against the identity.
    EXPECT_TRUE(evaluator.ComputeDatumFrame(1, 12));
    // A tertiary that is no face cannot make the frame of a tertiary face.
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 15));
}

} // namespace PointFrameCases
