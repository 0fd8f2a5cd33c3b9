#include "olmarek/TransformInterpolator.h"

#include <gtest/gtest.h>

namespace
{
Transform About(const Vector& axis, double degrees, const Vector& translation = {})
{
    Transform t;
    t.SetRotation(axis, degrees);
    t.SetTranslation(translation);
    return t;
}

void ExpectSame(const Transform& a, const Transform& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.Get(r, c), b.Get(r, c), 1e-9) << r << "," << c;
}
} // namespace

// Steps of an equal turn about the one axis and an equal move, ending exactly at the end.
TEST(TransformInterpolator, StepsTurnAboutOneAxisFromStartToEnd)
{
    const Transform start = About(Vector(1, 0, 0), 30, Vector(1, 2, 3));
    const Transform delta = About(Vector(0, 0, 1), 90, Vector(4, 0, -8));
    TransformInterpolator interpolator;
    interpolator.m_nSteps = 5;
    interpolator.CalcDelta(start, delta * start);
    interpolator.Init();
    EXPECT_DOUBLE_EQ(interpolator.m_dStepFraction, 0.25);
    for (int i = 0; i <= 4; ++i)
        ExpectSame(interpolator.GetTotalTrans(i), About(Vector(0, 0, 1), 22.5 * i, Vector(1, 0, -2) * i) * start);
}

// A turn of 300 degrees one way is taken as 60 degrees the other way.
TEST(TransformInterpolator, TurnsTheShortWayRound)
{
    TransformInterpolator interpolator;
    interpolator.m_nSteps = 3;
    interpolator.SetDelta(About(Vector(0, 1, 0), 300));
    interpolator.Init();
    ExpectSame(interpolator.GetTrans(1), About(Vector(0, 1, 0), -30));
}
