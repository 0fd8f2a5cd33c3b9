#include "FrameChecks.h"

#include "gdtengine/datums/DatumEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace AxisAxisFrameCases
{

namespace
{
// Datum A is the axis along Z through the part origin, B the given axis, then the tertiary.
template <class... Tertiary> std::vector<std::unique_ptr<FakeDatum>> TwoAxes(const CLine& b, Tertiary... c)
{
    std::vector<std::unique_ptr<FakeDatum>> datums;
    datums.push_back(MovedLine("A", LineAt(0, 0, 0, 0, 0, 1)));
    datums.push_back(MovedLine("B", b));
    (datums.push_back(std::move(c)), ...);
    return datums;
}

const CLine Parallel = LineAt(3, 0, 0, 0, 0, 1);
const CVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
} // namespace

TEST(AxisAxisFrames, HandWorkedFramesFollowTheMeasuredPart)
{
    const FrameRow rows[] = {
        {"a crossing axis: X its direction, origin the primary's point nearest it",
         [] { return TwoAxes(LineAt(0, 0, 5, 1, 0, 0)); }, 27, CPoint(0, 0, 5), X, Y},
        {"a crossing axis the other way", [] { return TwoAxes(LineAt(0, 0, 5, 0, 1, 0)); }, 27, CPoint(0, 0, 5), Y,
         CVector(-1, 0, 0)},
        {"a parallel axis: X across to it, origin the primary's own point", [] { return TwoAxes(Parallel); }, 28,
         CPoint(), X, Y},
        {"a parallel axis and a point: origin level with the point",
         [] { return TwoAxes(LineAt(0, 3, 0, 0, 0, 1), MovedPoint("C", CPoint(7, 7, 4))); }, 29, CPoint(0, 0, 4), Y,
         CVector(-1, 0, 0)},
        {"a parallel axis and a crossing axis: origin nearest it",
         [] { return TwoAxes(Parallel, MovedLine("C", LineAt(0, 5, 6, 1, 0, 0))); }, 210, CPoint(0, 0, 6), X, Y},
        {"a parallel axis and a face: origin where the primary pierces it",
         [] { return TwoAxes(Parallel, MovedPlane("C", PlaneAt(0, 0, 10, 0, 0, 1))); }, 211, CPoint(0, 0, 10), X, Y},
    };
    for (const FrameRow& row : rows)
        ExpectRowFrames(row);
}

TEST(AxisAxisFrames, TheCrossingAxisIsRefitAtItsNominalAngle)
{
    // B is measured 1 higher at x = 1 and leaning 0.02 toward Z: refit square to A through that
    // point, it keeps the frame's X and puts the origin at z = 6, not where the leaning line crosses.
    const double a = 0.02;
    auto primary = FakeDatum::Line("A", LineAt(0, 0, 0, 0, 0, 1));
    auto secondary = FakeDatum::Line("B", LineAt(0, 0, 5, 1, 0, 0), LineAt(1, 0, 6, std::cos(a), 0, std::sin(a)));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(primary.get());
    evaluator.SetSecondaryDatum(secondary.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ExpectFrameOf(evaluator.GetFrame1(), CPoint(0, 0, 6), X, Y, Z);

    // Without its nominal frame pass 0 stores the identity, unbuilt, and the measured frame is not built.
    secondary->nominalLine = CLine();
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 27));
    EXPECT_FALSE(evaluator.IsPass0Done());
    ExpectFrameOf(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 27));
    EXPECT_TRUE(evaluator.IsPass1Done());
}

} // namespace AxisAxisFrameCases
