// A point's radial, planar and combined deviation from a circle, against the circle's own frame:
// a point at radius r, angle a and height h there has the radial deviation r - R (outside) and the
// planar deviation h; the planar offset is taken off against the normal, the radial one against the
// radial direction, whichever side the point lies on.
#include "objects/Circle.h"
#include "testsupport/olmarek/ExpectVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct DeviationCase {
    const char* what;
    double r, a, h;              // the point in the circle's frame (cylindric)
    double offset1, offset2;     // first (planar) and second (radial) offset
    bool inside;
    double radial, planar, combined;
};

// Every output of the deviation, by name.
struct Deviation {
    Vector nearest, radialPoint, foot, planarPoint, combinedPoint;
    double radial = 0, planar = 0, combined = 0;
};

Deviation DeviationOf(const Circle& circle, const Vector& point, double planeOffset, double radialOffset, bool inside)
{
    Deviation d;
    circle.ComputePointDeviation(point, planeOffset, radialOffset, inside, d.nearest, d.radialPoint, d.radial, d.foot,
                                 d.planarPoint, d.planar, d.combinedPoint, d.combined);
    return d;
}

TEST(CirclePointDeviation, MatchesTheCirclesFrameForm)
{
    Transform frame;
    frame.Set(Vector(2, -1, 4), Vector(0, 1, 1));
    Circle circle;
    circle.m_radius = 5;
    circle.SetTransform(frame);
    const DeviationCase cases[] = {
        {"outside and above", 7, 0.4, 2, 0, 0, false, 2, 2, std::sqrt(8.0)},
        {"inside, below", 4, 2.5, -3, 0, 0, false, -1, -3, -std::sqrt(10.0)},
        {"inside measured inside", 4, 2.5, 1, 0, 0, true, 1, 1, std::sqrt(2.0)},
        {"outside measured inside", 6, -1.0, 0, 0, 0, true, -1, 0, -1},
        {"probe offsets taken off", 7, 1.0, 2, 0.5, 0.25, false, 1.75, 1.5, std::hypot(1.75, 1.5)},
        {"offset beyond the plane", 5.5, 3.0, 0.2, 0.5, 0.0, false, 0.5, -0.3, std::hypot(0.5, 0.3)},
        {"inside with a probe offset", 3, 0.7, 0, 0, 0.5, true, 1.5, 0, 1.5},
        {"below the plane with a planar offset", 7, 1.0, -1, 0.5, 0, false, 2, -1.5, 2.5},
        {"inside with a radial offset from outside", 4, 0.3, 0, 0, 0.5, false, -1.5, 0, -1.5},
    };
    for (const DeviationCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector point = frame * Vector(c.r * std::cos(c.a), c.r * std::sin(c.a), c.h);
        const Deviation d = DeviationOf(circle, point, c.offset1, c.offset2, c.inside);
        EXPECT_NEAR(d.radial, c.radial, 1e-9);
        EXPECT_NEAR(d.planar, c.planar, 1e-9);
        EXPECT_NEAR(d.combined, c.combined, 1e-9);
        const Vector unit(std::cos(c.a), std::sin(c.a), 0);
        ExpectVectorNear(d.foot, frame * (unit * c.r));
        ExpectVectorNear(d.nearest, frame * (unit * 5.0));
        ExpectVectorNear(d.planarPoint, d.foot + frame.GetZAxis() * d.planar);
        const Vector radialDirection = frame.MultiplyRot(c.inside ? -unit : unit);
        ExpectVectorNear(d.radialPoint, d.nearest + radialDirection * d.radial);
        ExpectVectorNear(d.combinedPoint, d.radialPoint + frame.GetZAxis() * d.planar);
        EXPECT_NEAR(d.combinedPoint.Distance(d.nearest), std::fabs(d.combined), 1e-9);
    }
}

TEST(CirclePointDeviation, APointOnTheAxisTakesTheFramesAngleZero)
{
    Transform frame;
    frame.Set(Vector(1, 2, 3), Vector(1, 0, 1));
    Circle circle;
    circle.m_radius = 2;
    circle.SetTransform(frame);
    const Deviation d = DeviationOf(circle, frame * Vector(0, 0, 4), 0, 0, false);
    ExpectVectorNear(d.nearest, frame * Vector(2, 0, 0));
    EXPECT_NEAR(d.radial, -2, 1e-12);
    EXPECT_NEAR(d.planar, 4, 1e-12);
    EXPECT_NEAR(d.combined, -std::sqrt(20.0), 1e-12);
}
} // namespace
