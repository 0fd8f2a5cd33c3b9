// Cylinders, cones and circles far from the origin, on short sectors and from few points, generated
// with a known least-squares optimum: the fit reaches that optimum, never another minimum.
#include "FitReferenceSets.h"
#include "tessagar/CircleFit.h"
#include "tessagar/ConeFit.h"
#include "tessagar/CylinderFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>

namespace FarShapeFits
{
namespace
{

using fitsets::ReferenceSet;
using fitsets::Vec3;
constexpr double kDegree = std::numbers::pi / 180.0;

struct FarCase {
    const char* kind;
    double distance; // of the shape from the origin
    double size;     // radius; for a cone the far distance from the apex
    double arc;      // degrees
    int around, along;
    double form; // relative to the size
};

// A unit vector of random direction.
Vec3 RandomDirection(std::mt19937_64& random)
{
    std::normal_distribution<double> normal;
    return Vec3(normal(random), normal(random), normal(random)).normalized();
}

ReferenceSet Generate(const FarCase& c, std::mt19937_64& random)
{
    const Vec3 at = c.distance * RandomDirection(random);
    const Vec3 axis = RandomDirection(random);
    const std::string kind = c.kind;
    if (kind == "cylinder")
        return fitsets::PlantedCylinder(kind, at, axis, c.size, c.arc * kDegree, 2.0 * c.size, c.form, c.around, c.along,
                                        random);
    if (kind == "cone")
        return fitsets::PlantedCone(kind, at, axis, 20.0 * kDegree, c.arc * kDegree, 0.4 * c.size, c.size, c.form,
                                    c.around, c.along, random);
    return fitsets::PlantedCircle(kind, at, std::acos(axis.z()), std::atan2(axis.y(), axis.x()), c.size,
                                  c.arc * kDegree, c.form, c.around, random);
}

std::unique_ptr<GeomFit> FitOf(const ReferenceSet& s)
{
    std::unique_ptr<GeomFit> fit;
    if (s.kind == "cylinder")
        fit = std::make_unique<CylinderFit>();
    else if (s.kind == "cone")
        fit = std::make_unique<ConeFit>();
    else
        fit = std::make_unique<CircleFit>();
    for (size_t i = 0; i < s.points.size(); ++i)
        fit->AddData("P" + CString(std::to_string(i).c_str()), Vector(s.points[i].x(), s.points[i].y(), s.points[i].z()),
                     0.0, 0.0);
    return fit;
}

Vec3 V(const Vector& v)
{
    return {v.x, v.y, v.z};
}

// Angle between two lines' directions, sense free.
double LineAngle(const Vec3& a, const Vec3& b)
{
    return std::asin(std::min(1.0, a.normalized().cross(b.normalized()).norm()));
}

class FarShapes : public testing::TestWithParam<FarCase>
{
};

TEST_P(FarShapes, FitReachesThePlantedOptimum)
{
    const FarCase c = GetParam();
    std::mt19937_64 random(20261230);
    for (int trial = 0; trial < 12; ++trial) {
        const ReferenceSet s = Generate(c, random);
        SCOPED_TRACE(testing::Message() << s.kind << " trial " << trial);
        std::unique_ptr<GeomFit> fit = FitOf(s);
        FitSummary summary;
        ASSERT_EQ(fit->Fit(1, &summary), 1) << fit->GetFailureReason().GetString();
        double sum = 0.0;
        for (double r : s.residuals)
            sum += r * r;
        const double rms = std::sqrt(sum / double(s.residuals.size()));
        // The optimum's own RMS: a wrong minimum lies far above it.
        EXPECT_NEAR(summary.m_rms, rms, 1e-6 * rms + 1e-9 * c.size);
        const Vec3 at(s.nominal[0], s.nominal[1], s.nominal[2]), axis(s.nominal[3], s.nominal[4], s.nominal[5]);
        const double tol = 1e-6 * c.size;
        if (s.kind == "cylinder") {
            auto* g = static_cast<const GFCylinder*>(fit->GetGeometry());
            EXPECT_LT(LineAngle(V(g->second - g->first), axis), 1e-6);
            EXPECT_LT((at - V(g->first)).cross((V(g->second - g->first)).normalized()).norm(), tol);
            EXPECT_NEAR(g->radius, s.nominal[6], tol);
        } else if (s.kind == "cone") {
            auto* g = static_cast<const GFCone*>(fit->GetGeometry());
            EXPECT_LT((V(g->apex) - at).norm(), tol / std::sin(s.nominal[6]));
            EXPECT_LT(LineAngle(V(g->axis), axis), 1e-6);
            EXPECT_GT(V(g->axis).dot(axis), 0.0);
            EXPECT_NEAR(g->halfAngle, s.nominal[6], 1e-6);
        } else {
            auto* g = static_cast<const GFCircle*>(fit->GetGeometry());
            EXPECT_LT((V(g->centre) - at).norm(), tol);
            EXPECT_LT(LineAngle(V(g->normal), axis), 1e-6);
            EXPECT_NEAR(g->radius, s.nominal[6], tol);
        }
    }
}

// Points scattered within `noise` of a cylinder of radius 15 about 10^3 to 10^4 from the origin, at
// random places of a sector and a length: no minimum costs more than the generating cylinder, so a
// fit whose RMS exceeds that cylinder's settled on a wrong one.
TEST(FarCylinders, NoFitCostsMoreThanTheGeneratingCylinder)
{
    std::mt19937_64 random(1000);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const double distance = std::pow(10.0, 3.0 + unit(random)), radius = 15.0;
        const double arc = (60.0 + 300.0 * unit(random)) * kDegree, length = radius * (0.3 + 3.0 * unit(random));
        const double noise = 1e-4;
        const int count = 12 + int(60 * unit(random));
        const Vec3 at = distance * RandomDirection(random), axis = RandomDirection(random);
        const Vec3 u = axis.unitOrthogonal(), v = axis.cross(u);
        CylinderFit fit;
        double generating = 0.0;
        for (int i = 0; i < count; ++i) {
            const double a = arc * unit(random), r = radius + noise * (2.0 * unit(random) - 1.0);
            const Vec3 p = at + length * unit(random) * axis + r * (std::cos(a) * u + std::sin(a) * v);
            generating += (r - radius) * (r - radius);
            fit.AddData("P" + CString(std::to_string(i).c_str()), Vector(p.x(), p.y(), p.z()), 0.0, 0.0);
        }
        generating = std::sqrt(generating / count);
        FitSummary summary;
        ASSERT_EQ(fit.Fit(1, &summary), 1) << fit.GetFailureReason().GetString();
        EXPECT_LE(summary.m_rms, generating * (1.0 + 1e-9));
        auto* g = static_cast<const GFCylinder*>(fit.GetGeometry());
        EXPECT_LT(LineAngle(V(g->second - g->first), axis), 1e-2);
    }
}

// kind, distance, size, arc (degrees), samples around and along, form.
INSTANTIATE_TEST_SUITE_P(
    GeomFit, FarShapes,
    testing::Values(FarCase{"cylinder", 1e3, 15.0, 360.0, 10, 6, 1e-4 / 15.0},
                    FarCase{"cylinder", 1e3, 15.0, 90.0, 10, 6, 1e-4 / 15.0},
                    FarCase{"cylinder", 1e4, 15.0, 60.0, 6, 3, 1e-5},
                    FarCase{"cylinder", 5e3, 50.0, 30.0, 6, 3, 1e-6},
                    FarCase{"cylinder", 1e4, 5.0, 360.0, 5, 2, 1e-5},
                    FarCase{"cone", 1e3, 30.0, 360.0, 10, 6, 1e-5},
                    FarCase{"cone", 1e4, 30.0, 120.0, 8, 4, 1e-5},
                    FarCase{"cone", 5e3, 100.0, 60.0, 5, 3, 1e-6},
                    FarCase{"circle", 1e3, 15.0, 360.0, 8, 1, 1e-5},
                    FarCase{"circle", 1e4, 15.0, 45.0, 12, 1, 1e-6},
                    FarCase{"circle", 5e3, 40.0, 20.0, 5, 1, 1e-6}));

} // namespace
} // namespace FarShapeFits
