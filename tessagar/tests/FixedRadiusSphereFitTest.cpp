// A sphere fit held at a given radius moves only the centre: points at another radius keep their
// residuals, and a cap of points fixes the centre that a free fit would find as well.
#include "tessagar/SphereFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace FixedRadiusSphereFitTest
{

void Add(GeomFit& fit, const std::vector<Vector>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
        fit.AddData("P" + CString(std::to_string(i).c_str()), points[i], 0.0, 0.0);
}

std::vector<Vector> AlongAxes(const Vector& centre, double distance)
{
    std::vector<Vector> points;
    for (const Vector& axis : {Vector(1, 0, 0), Vector(-1, 0, 0), Vector(0, 1, 0), Vector(0, -1, 0), Vector(0, 0, 1),
                               Vector(0, 0, -1)})
        points.push_back(centre + axis * distance);
    return points;
}

// Six points at 2.1 from the centre: held at 2 every residual is 0.1 by symmetry; free, the fit is exact.
TEST(FixedRadiusSphereFit, TheRadiusStaysAndTheResidualsShowIt)
{
    const Vector centre(1, -2, 0.5);
    for (const bool fixed : {true, false}) {
        SphereFit fit;
        fit.ShowProgress(0);
        Add(fit, AlongAxes(centre, 2.1));
        fit.SetFixedRadius(fixed, 2.0);
        FitSummary summary;
        ASSERT_EQ(fit.Fit(1, &summary), 1) << fit.GetFailureReason();
        EXPECT_LT(fit.GetGeometry()->centre.Distance(centre), 1e-9);
        EXPECT_NEAR(fit.GetGeometry()->radius, fixed ? 2.0 : 2.1, 1e-9);
        EXPECT_NEAR(summary.m_maxAbs, fixed ? 0.1 : 0.0, 1e-9);
        EXPECT_NEAR(summary.m_rms, fixed ? 0.1 : 0.0, 1e-9);
    }
}

// Points on the upper half only, exactly on the sphere: the held radius gives the planted centre.
TEST(FixedRadiusSphereFit, ACapFindsThePlantedCentre)
{
    const Vector centre(-3, 4, 10);
    std::vector<Vector> cap;
    for (int i = 0; i < 7; ++i) {
        const double azimuth = 2 * std::numbers::pi * i / 7, elevation = (i % 2 ? 25.0 : 55.0) * std::numbers::pi / 180;
        cap.push_back(centre + Vector(std::cos(azimuth) * std::cos(elevation), std::sin(azimuth) * std::cos(elevation),
                                      std::sin(elevation)) *
                                   12.7);
    }
    SphereFit fit;
    fit.ShowProgress(0);
    Add(fit, cap);
    fit.SetFixedRadius(true, 12.7);
    ASSERT_EQ(fit.Fit(1, nullptr), 1) << fit.GetFailureReason();
    EXPECT_LT(fit.GetGeometry()->centre.Distance(centre), 1e-7);
}

TEST(FixedRadiusSphereFit, ARadiusThatIsNotPositiveIsRefused)
{
    SphereFit fit;
    fit.ShowProgress(0);
    Add(fit, AlongAxes(Vector(0, 0, 0), 1.0));
    fit.SetFixedRadius(true, 0.0);
    EXPECT_EQ(fit.Fit(1, nullptr), 0);
    EXPECT_EQ(fit.GetGeometry(), nullptr);
}

} // namespace FixedRadiusSphereFitTest
