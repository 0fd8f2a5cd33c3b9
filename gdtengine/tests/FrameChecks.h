#pragma once
// Checks of datum reference frames, and datums whose measured geometry is the nominal moved rigidly.

#include "DatumFakes.h"

#include "gdtengine/datums/FrameStages.h"

#include <gtest/gtest.h>

#include <functional>

namespace DatumFakes
{
using FrameStages::Column;

inline void ExpectFrameOf(const CTransform& frame, const CPoint& origin, const CVector& x, const CVector& y,
                          const CVector& z, double tolerance = 1e-12)
{
    const double expected[12] = {x.GetX(), y.GetX(), z.GetX(), x.GetY(),      y.GetY(),      z.GetY(),
                                 x.GetZ(), y.GetZ(), z.GetZ(), origin.GetX(), origin.GetY(), origin.GetZ()};
    for (unsigned i = 0; i < 12; ++i)
        EXPECT_NEAR(frame.GetElement(i), expected[i], tolerance) << "element " << i;
}

// The expected frame from an origin and two axes given unnormalised.
inline void ExpectFrameOf(const CTransform& frame, const CPoint& origin, const CVector& x, const CVector& y)
{
    const CUnitVector ux(x), uy(y);
    ExpectFrameOf(frame, origin, ux, uy, ux.Cross(uy));
}

// The nominal frame carried by the motion: where a rigidly moved part puts it.
inline void ExpectMovedFrame(const CTransform& actual, const CTransform& nominal, const CTransform& motion)
{
    auto column = [&](int i) {
        return CVector(nominal.GetElement(i), nominal.GetElement(i + 3), nominal.GetElement(i + 6)).Transform(motion);
    };
    const CPoint origin(nominal.GetElement(9), nominal.GetElement(10), nominal.GetElement(11));
    ExpectFrameOf(actual, origin.Transform(motion), column(0), column(1), column(2), 1e-9);
}

// A small rotation about every axis with a shift: where the measured part lies.
inline const CTransform& PartMotion()
{
    static const CTransform motion(0.3, -0.2, 0.1, 0.01, -0.02, 0.015);
    return motion;
}

inline std::unique_ptr<FakeDatum> MovedPlane(const char* name, const CPlane& nominal)
{
    return FakeDatum::Plane(name, nominal, nominal.Transform(PartMotion()));
}

inline std::unique_ptr<FakeDatum> MovedLine(const char* name, const CLine& nominal)
{
    return FakeDatum::Line(name, nominal, nominal.Transform(PartMotion()));
}

inline std::unique_ptr<FakeDatum> MovedPoint(const char* name, const CPoint& nominal)
{
    return FakeDatum::Point(name, nominal, nominal.Transform(PartMotion()));
}

// A hand-worked frame: the datums, the case they make and the nominal frame they give.
struct FrameRow {
    const char* what;
    std::function<std::vector<std::unique_ptr<FakeDatum>>()> datums;
    int combination;
    CPoint origin;
    CVector x, y;
    // The datums leave the turn about Z free: the actual frame keeps it by rule, near the nominal.
    bool turnsFreely = false;
};

// Both passes through the evaluator: the case, the nominal frame as worked by hand, and the
// measured frame that follows the part's motion.
inline void ExpectRowFrames(const FrameRow& row)
{
    SCOPED_TRACE(row.what);
    const auto datums = row.datums();
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(datums[0].get());
    evaluator.SetSecondaryDatum(datums[1].get());
    if (datums.size() > 2)
        evaluator.SetTertiaryDatum(datums[2].get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    int combination = 0;
    bool parallel = false;
    evaluator.GetCombinationCase(combination, parallel);
    EXPECT_EQ(combination, row.combination);
    EXPECT_TRUE(evaluator.IsPass0Done() && evaluator.IsPass1Done());
    ExpectFrameOf(evaluator.GetFrame0(), row.origin, row.x, row.y);
    if (!row.turnsFreely)
        return ExpectMovedFrame(evaluator.GetFrame1(), evaluator.GetFrame0(), PartMotion());
    const CTransform frame0 = evaluator.GetFrame0(), frame1 = evaluator.GetFrame1();
    const CVector z = Column(frame0, 2).Transform(PartMotion());
    const CPoint origin = CPoint(frame0.GetElement(9), frame0.GetElement(10), frame0.GetElement(11));
    EXPECT_LT(CVector(Column(frame1, 2) - z).Length(), 1e-9);
    EXPECT_LT(CPoint(frame1.GetElement(9), frame1.GetElement(10), frame1.GetElement(11))
                  .DistanceTo(origin.Transform(PartMotion())),
              1e-9);
}

} // namespace DatumFakes
