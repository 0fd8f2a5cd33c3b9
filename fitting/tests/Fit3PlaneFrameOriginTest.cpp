// The origin of a frame with known axes, placed so that each axis meets its plane at a given distance:
// against the crossing point of the planes shifted along the axes, solved in closed form.
#include "fitting/Fit3PlaneFrameOrigin.h"
#include "objects/Plane.h"
#include "olmarek/OptimizationParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

void Place(Plane& plane, const Vector& origin, Vector normal)
{
    normal.Normalize();
    Transform placement;
    placement.Set(origin, normal);
    plane.SetTransform(placement);
}

// The point x with n[k] . x = c[k] for the three rows (Cramer's rule with cross products).
Vector Crossing(const Vector n[3], const double c[3])
{
    const double det = n[0].Dot(n[1].Cross(n[2]));
    return (n[1].Cross(n[2]) * c[0] + n[2].Cross(n[0]) * c[1] + n[0].Cross(n[1]) * c[2]) / det;
}

class ThreePlaneOrigin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame.SetRotation(Vector(12, -25, 40));
        Place(planes[0], Vector(500, -20, 30), frame.GetXAxis() + Vector(0.1, -0.05, 0.02));
        Place(planes[1], Vector(480, 10, 35), frame.GetYAxis() + Vector(-0.08, 0.0, 0.1));
        Place(planes[2], Vector(505, 5, 60), frame.GetZAxis() + Vector(0.03, 0.12, 0.0));
        for (int k = 0; k < 3; ++k)
            system.m_planes[k] = &planes[k];
        system.m_frame = &frame;
        system.SetParameters(OptimizationParameters(), OptimizationParameters::lengthTolerance);
        system.Prepare(3, 3);
        system.m_showProgress = 0;
        for (double& step : system.m_perturbations)
            step = 1e-3;
    }

    // Where the origin must be: each plane met at its target along its axis.
    Vector Expected() const
    {
        const Vector axes[3] = {frame.GetXAxis(), frame.GetYAxis(), frame.GetZAxis()};
        const double targets[3] = {system.m_targets.x, system.m_targets.y, system.m_targets.z};
        Vector normals[3];
        double offsets[3];
        for (int k = 0; k < 3; ++k) {
            normals[k] = planes[k].GetTransform().GetZAxis();
            offsets[k] = normals[k].Dot(planes[k].GetTransform().GetTranslation()) -
                         targets[k] * normals[k].Dot(axes[k]);
        }
        return Crossing(normals, offsets);
    }

    Transform frame;
    Plane planes[3];
    Fit3PlaneFrameOrigin system;
};

TEST_F(ThreePlaneOrigin, TheOriginMeetsEachPlaneAtItsTargetAlongItsAxis)
{
    for (const Vector& targets : {Vector(0, 0, 0), Vector(10, -5, 2.5), Vector(-250, 40, 0.001)}) {
        system.m_targets = targets;
        system.m_parameters = {0.0, 0.0, 0.0};
        ASSERT_EQ(system.Solve(), 1);
        system.SumRhs(1);
        EXPECT_LT(system.m_worldOrigin.Distance(Expected()), 1e-6) << targets.x;
        EXPECT_LT(system.m_worldOrigin.Distance(frame * system.m_localOrigin), 1e-12);
        for (double residual : system.m_residuals)
            EXPECT_LT(std::fabs(residual), 1e-6);
    }
}

TEST_F(ThreePlaneOrigin, DistancesAreSignedAlongTheAxisNotAcrossThePlane)
{
    // The X plane's normal 60 degrees from the X axis: met twice as far along the axis as across the plane.
    const Vector normal(0.5, 0.0, std::sqrt(0.75));
    Place(planes[0], Vector(10, 0, 0), normal);
    frame.SetIdentity();
    system.m_targets.Set(0, 0, 0);
    system.m_parameters = {4.0, 0.0, 0.0}; // beside the plane on the -X side
    double residuals[3];
    system.ComputeResiduals(residuals);
    EXPECT_NEAR(residuals[0], 6.0, 1e-9);
    EXPECT_NEAR(planes[0].SignedDistance(Vector(4, 0, 0)), -3.0, 1e-9);
    system.m_parameters = {13.0, 0.0, 0.0}; // beyond it: the plane lies behind, along -X
    system.ComputeResiduals(residuals);
    EXPECT_NEAR(residuals[0], -3.0, 1e-9);
}

TEST_F(ThreePlaneOrigin, APlaneParallelToItsAxisKeepsItsResidualAtMinusTheTarget)
{
    Place(planes[2], Vector(0, 0, 0), frame.GetXAxis()); // holds the Z axis's direction
    EXPECT_TRUE(system.IsAxisParallelToPlane(2));
    EXPECT_FALSE(system.IsAxisParallelToPlane(0));
    EXPECT_FALSE(system.IsAxisParallelToPlane(1));
    system.m_targets.Set(1, 2, 3);
    for (const std::vector<double>& at : {std::vector<double>{0, 0, 0}, std::vector<double>{7, -3, 40}}) {
        system.m_parameters = at;
        double residuals[3];
        system.ComputeResiduals(residuals);
        EXPECT_DOUBLE_EQ(residuals[2], -3.0);
    }
}

// The Z plane holds the Z axis's direction, so nothing decides the origin along Z. Solved with every
// axis free (each perturbation the length perturbation), the damped steps carry the origin off along Z
// on rounding noise, far enough that the X and Y planes are missed; with that axis held at its start
// the origin meets both at their targets and stays at 0 along Z.
TEST(ThreePlaneOriginSolve, AnAxisParallelToItsPlaneIsHeldOrTheOriginRunsOff)
{
    auto unit = [](Vector v) {
        v.Normalize();
        return v;
    };
    Plane planes[3];
    const Vector nx = unit(Vector(1, 0.1, 0.05)), ny = unit(Vector(0.08, 1, -0.1));
    Place(planes[0], Vector(120, 10, 0), nx);
    Place(planes[1], Vector(20, 110, 5), ny);
    Place(planes[2], Vector(30, 20, -3), nx); // contains the Z axis's direction
    const Vector x = nx, y = unit(ny - nx * ny.Dot(nx)), z = x.Cross(y);
    Transform frame;
    frame.SetAxes(x, y, z);
    auto solve = [&](bool holdParallel) {
        Fit3PlaneFrameOrigin system;
        for (int k = 0; k < 3; ++k)
            system.m_planes[k] = &planes[k];
        system.m_frame = &frame;
        system.m_targets.Set(0, 0, 4);
        const OptimizationParameters settings;
        system.SetParameters(settings, OptimizationParameters::lengthTolerance);
        system.Prepare(3, 3);
        system.m_showProgress = 0;
        for (int k = 0; k < 3; ++k) {
            system.m_parameters[std::size_t(k)] = 0.0;
            system.m_perturbations[std::size_t(k)] =
                holdParallel && system.IsAxisParallelToPlane(k) ? 0.0 : settings.m_lengthPerturbation;
        }
        system.Solve();
        system.SumRhs(1);
        return system.m_worldOrigin;
    };
    const Vector free = solve(false);
    EXPECT_GT(std::fabs(planes[0].SignedDistance(free)) + std::fabs(planes[1].SignedDistance(free)), 1e-5)
        << "the planes are missed";
    EXPECT_GT(std::fabs(free.Dot(z)), 1e3) << "the origin ran off along Z";
    const Vector held = solve(true);
    EXPECT_NEAR(planes[0].SignedDistance(held), 0.0, 1e-6);
    EXPECT_NEAR(planes[1].SignedDistance(held), 0.0, 1e-6);
    EXPECT_NEAR(held.Dot(z), 0.0, 1e-9);
}

} // namespace
