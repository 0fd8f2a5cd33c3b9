#include "FrameChecks.h"

#include "gdtengine/datums/DatumEvaluator.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace AxisPointFrameCases
{

namespace
{
// Datum A is the axis along Z through (0, 0, -4), B the given point, then the tertiary.
template <class... Tertiary> std::vector<std::unique_ptr<FakeDatum>> AxisAndPoint(const CPoint& b, Tertiary... c)
{
    std::vector<std::unique_ptr<FakeDatum>> datums;
    datums.push_back(MovedLine("A", LineAt(0, 0, -4, 0, 0, 1)));
    datums.push_back(MovedPoint("B", b));
    (datums.push_back(std::move(c)), ...);
    return datums;
}

const CVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
} // namespace

TEST(AxisPointFrames, HandWorkedFramesFollowTheMeasuredPart)
{
    const FrameRow rows[] = {
        {"a point off the axis: X toward it", [] { return AxisAndPoint(CPoint(5, 0, 2)); }, 22, CPoint(0, 0, 2), X, Y},
        {"a point off the axis the other way", [] { return AxisAndPoint(CPoint(0, 5, 2)); }, 22, CPoint(0, 0, 2), Y,
         CVector(-1, 0, 0)},
        {"a point on the axis: X the axis's perpendicular", [] { return AxisAndPoint(CPoint(0, 0, 7)); }, 23,
         CPoint(0, 0, 7), X, Y, true},
        {"a tertiary point: its height along the axis does not matter",
         [] { return AxisAndPoint(CPoint(0, 0, 3), MovedPoint("C", CPoint(4, 0, 9))); }, 24, CPoint(0, 0, 3), X, Y},
        {"a tertiary axis: X along its direction",
         [] { return AxisAndPoint(CPoint(0, 0, 3), MovedLine("C", LineAt(9, 9, 9, 1, 0, 0))); }, 25, CPoint(0, 0, 3), X,
         Y},
        {"a tertiary axis along the primary: X toward it",
         [] { return AxisAndPoint(CPoint(0, 0, 3), MovedLine("C", LineAt(0, 4, 0, 0, 0, 1))); }, 25, CPoint(0, 0, 3), Y,
         CVector(-1, 0, 0)},
        {"a tertiary face: Y along its normal",
         [] { return AxisAndPoint(CPoint(0, 0, 3), MovedPlane("C", PlaneAt(0, 6, 0, 0, 1, 0))); }, 26, CPoint(0, 0, 3),
         X, Y},
    };
    for (const FrameRow& row : rows)
        ExpectRowFrames(row);
}

TEST(AxisPointFrames, AFreeTurnKeepsTheNominalYAndNeedsItsNominalFrame)
{
    // The axis measured exactly along the nominal Y takes the turn from the nominal Z.
    auto axis = FakeDatum::Line("A", LineAt(0, 0, -4, 0, 0, 1), LineAt(0, 0, 0, 0, 1, 0));
    auto point = FakeDatum::Point("B", CPoint(0, 0, 7), CPoint(0, 3, 0));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(axis.get());
    evaluator.SetSecondaryDatum(point.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(0, 0, 7), X, Y, Z);
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(0, 3, 0), CVector(-1, 0, 0), Z, Y);

    // A point without its nominal definition: pass 0 stores the identity, unbuilt; the measured
    // point answers for itself, so the measured frame is carried from the identity.
    point->nominalValid = false;
    point->actualPoint = CPoint(0, 5, 0);
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 23));
    EXPECT_FALSE(evaluator.IsPass0Done());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    EXPECT_TRUE(evaluator.ComputeDatumFrame(1, 23));
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(0, 5, 0), CVector(-1, 0, 0), Z, Y);
    // A pattern standing as the point needs the nominal frame.
    FakePattern pattern("P");
    pattern.point = true;
    pattern.centre = CPoint(0, 0, 7);
    evaluator.SetSecondaryDatum(&pattern);
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 23));
    EXPECT_TRUE(evaluator.IsPass0Done());
    EXPECT_TRUE(evaluator.ComputeDatumFrame(1, 23));
    axis->nominalLine = CLine();
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 23));
    EXPECT_FALSE(evaluator.IsPass0Done());
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 23));
}

} // namespace AxisPointFrameCases
