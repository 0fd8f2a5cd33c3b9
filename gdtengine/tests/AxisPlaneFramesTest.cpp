#include "FrameChecks.h"

#include "gdtengine/datums/DatumEvaluator.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace AxisPlaneFrameCases
{

namespace
{
// Datum A is the axis along Z through the part origin, B the given face, then the tertiary.
template <class... Tertiary> std::vector<std::unique_ptr<FakeDatum>> AxisAndFace(const CPlane& b, Tertiary... c)
{
    std::vector<std::unique_ptr<FakeDatum>> datums;
    datums.push_back(MovedLine("A", LineAt(0, 0, 0, 0, 0, 1)));
    datums.push_back(MovedPlane("B", b));
    (datums.push_back(std::move(c)), ...);
    return datums;
}

// A face along the axis, and one across it at z = 2.
const CPlane Along = PlaneAt(0, 3, 0, 0, 1, 0);
const CPlane Across = PlaneAt(0, 0, 2, 0, 0, 1);
const CVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
} // namespace

TEST(AxisPlaneFrames, HandWorkedFramesFollowTheMeasuredPart)
{
    const FrameRow rows[] = {
        {"an inclined face: origin where the axis pierces it, Y along its normal",
         [] { return AxisAndFace(PlaneAt(0, 0, 5, 1, 0, 1)); }, 212, CPoint(0, 0, 5), CVector(0, -1, 0), X},
        {"a face along the axis: Y its normal, origin the axis's own point", [] { return AxisAndFace(Along); }, 213,
         CPoint(), X, Y},
        {"a face across the axis: X the axis's perpendicular", [] { return AxisAndFace(Across); }, 214, CPoint(0, 0, 2),
         X, Y, true},
        {"a face along the axis and a point: origin level with it",
         [] { return AxisAndFace(Along, MovedPoint("C", CPoint(7, 7, 4))); }, 215, CPoint(0, 0, 4), X, Y},
        {"a face across the axis and a point: X toward it",
         [] { return AxisAndFace(Across, MovedPoint("C", CPoint(0, 5, 9))); }, 216, CPoint(0, 0, 2), Y,
         CVector(-1, 0, 0)},
        {"a face along the axis and a crossing axis: origin nearest it",
         [] { return AxisAndFace(Along, MovedLine("C", LineAt(0, 5, 6, 1, 0, 0))); }, 217, CPoint(0, 0, 6), X, Y},
        {"a face across the axis and an axis: X by its direction",
         [] { return AxisAndFace(Across, MovedLine("C", LineAt(9, 9, 9, 1, 1, 0))); }, 218, CPoint(0, 0, 2),
         CVector(1, 1, 0), CVector(-1, 1, 0)},
        {"a face across the axis and an axis along it: X toward it",
         [] { return AxisAndFace(Across, MovedLine("C", LineAt(0, 4, 0, 0, 0, 1))); }, 218, CPoint(0, 0, 2), Y,
         CVector(-1, 0, 0)},
        {"a face along the axis and a face across it: origin on the tertiary",
         [] { return AxisAndFace(Along, MovedPlane("C", PlaneAt(0, 0, 10, 0, 0, 1))); }, 219, CPoint(0, 0, 10), X, Y},
        {"a face across the axis and a face along it: Y along the tertiary's normal",
         [] { return AxisAndFace(Across, MovedPlane("C", PlaneAt(0, 6, 0, 0, 1, 0))); }, 220, CPoint(0, 0, 2), X, Y},
    };
    for (const FrameRow& row : rows)
        ExpectRowFrames(row);
}

TEST(AxisPlaneFrames, AFaceAcrossTheAxisIsRefitSquareToTheMeasuredAxis)
{
    // The face is measured tilted through (0, 0, 2); refit square to the axis it stays at z = 2,
    // and the measured frame keeps the nominal X.
    auto axis = FakeDatum::Line("A", LineAt(0, 0, 0, 0, 0, 1));
    auto face = FakeDatum::Plane("B", PlaneAt(0, 0, 2, 0, 0, 1), PlaneAt(5, 0, 2, 0.05, 0, 1));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(axis.get());
    evaluator.SetSecondaryDatum(face.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(0, 0, 2), X, Y, Z);

    // A nominal face along the axis, beside it, is never pierced: pass 0 stores the identity,
    // unbuilt, and without its nominal frame the measured one is not built.
    face->nominalPlane = PlaneAt(5, 0, 2, 1, 0, 0);
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 214));
    EXPECT_FALSE(evaluator.IsPass0Done());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 214));
}

// A tertiary axis along the primary sets the axis-parallel flag in case 218; case 217 always
// leaves it clear.
TEST(AxisPlaneFrames, TheTertiaryAxisCaseAcrossTheAxisClearsTheParallelFlag)
{
    auto axis = FakeDatum::Line("A", LineAt(0, 0, 0, 0, 0, 1));
    auto across = FakeDatum::Plane("B", PlaneAt(0, 0, 2, 0, 0, 1));
    auto along = FakeDatum::Line("C", LineAt(0, 4, 0, 0, 0, 1));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(axis.get());
    evaluator.SetSecondaryDatum(across.get());
    evaluator.SetTertiaryDatum(along.get());
    int combination = 0;
    bool parallel = false;
    ASSERT_TRUE(evaluator.ComputeDatumFrame(0, 218));
    evaluator.GetCombinationCase(combination, parallel);
    ASSERT_TRUE(parallel);

    auto beside = FakeDatum::Plane("B", PlaneAt(3, 0, 0, 1, 0, 0));
    auto crossing = FakeDatum::Line("C", LineAt(0, 0, 5, 1, 0, 0));
    evaluator.SetSecondaryDatum(beside.get());
    evaluator.SetTertiaryDatum(crossing.get());
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 217));
    evaluator.GetCombinationCase(combination, parallel);
    EXPECT_FALSE(parallel);
}

} // namespace AxisPlaneFrameCases
