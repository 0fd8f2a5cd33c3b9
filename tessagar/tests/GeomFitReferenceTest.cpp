// Every fit kind against reference sets whose least-squares solution is known by construction.
#include "FitReferenceSets.h"
#include "tessagar/CircleFit.h"
#include "tessagar/ConeFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/EllipseFit.h"
#include "tessagar/LineFit.h"
#include "tessagar/ParaboloidFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{

using fitsets::ReferenceSet;
using fitsets::Vec3;

const char* const kSetNames[] = {
    "sphere-full",       "sphere-cap-5deg",   "sphere-far",        "circle-full",      "circle-arc-5deg",
    "circle-far",        "plane-tilted",      "plane-far",         "line-oblique",     "line-far",
    "cylinder-near-z",   "cylinder-near-x",   "cylinder-near-y",   "cylinder-arc-10deg", "cylinder-far",
    "cone-small-angle",  "cone-mid-angle",    "cone-large-angle",  "paraboloid-dish",  "paraboloid-far",
    "ellipse",           "ellipse-near-circle", "ellipse-far",
};

Vec3 V(const Vector& v)
{
    return {v.x, v.y, v.z};
}
Vec3 N(const ReferenceSet& s, size_t at)
{
    return {s.nominal[at], s.nominal[at + 1], s.nominal[at + 2]};
}

std::unique_ptr<GeomFit> MakeFit(const std::string& kind)
{
    if (kind == "sphere")
        return std::make_unique<SphereFit>();
    if (kind == "circle")
        return std::make_unique<CircleFit>();
    if (kind == "plane")
        return std::make_unique<PlaneFit>();
    if (kind == "line")
        return std::make_unique<LineFit>();
    if (kind == "cylinder")
        return std::make_unique<CylinderFit>();
    if (kind == "cone")
        return std::make_unique<ConeFit>();
    if (kind == "paraboloid")
        return std::make_unique<ParaboloidFit>();
    return std::make_unique<EllipseFit>();
}

// Distance of a point from the line through o along d.
double OffLine(const Vec3& p, const Vec3& o, const Vec3& d)
{
    return (p - o).cross(d.normalized()).norm();
}

// The fitted shape against the nominal one: positions within tol (lengths), directions within 1e-9
// rad (sense free where the shape leaves it free).
void ExpectShape(const GeomFit& fit, const ReferenceSet& s, double tol)
{
    const double angle = 1e-9;
    auto parallel = [&](const Vec3& a, const Vec3& b) { EXPECT_LT(a.normalized().cross(b.normalized()).norm(), angle); };
    if (s.kind == "sphere") {
        auto* g = static_cast<const GFSphere*>(fit.GetGeometry());
        EXPECT_LT((V(g->centre) - N(s, 0)).norm(), tol);
        EXPECT_NEAR(g->radius, s.nominal[3], tol);
    } else if (s.kind == "circle") {
        auto* g = static_cast<const GFCircle*>(fit.GetGeometry());
        EXPECT_LT((V(g->centre) - N(s, 0)).norm(), tol);
        parallel(V(g->normal), N(s, 3));
        EXPECT_NEAR(g->radius, s.nominal[6], tol);
    } else if (s.kind == "plane") {
        auto* g = static_cast<const GFPlane*>(fit.GetGeometry());
        parallel(V(g->normal), N(s, 3));
        EXPECT_LT(std::fabs((N(s, 0) - V(g->point)).dot(V(g->normal))), tol);
    } else if (s.kind == "line") {
        auto* g = static_cast<const GFLine*>(fit.GetGeometry());
        parallel(V(g->second - g->first), N(s, 3));
        EXPECT_LT(OffLine(N(s, 0), V(g->first), V(g->second - g->first)), tol);
    } else if (s.kind == "cylinder") {
        auto* g = static_cast<const GFCylinder*>(fit.GetGeometry());
        parallel(V(g->second - g->first), N(s, 3));
        EXPECT_LT(OffLine(N(s, 0), V(g->first), V(g->second - g->first)), tol);
        EXPECT_NEAR(g->radius, s.nominal[6], tol);
    } else if (s.kind == "cone") {
        auto* g = static_cast<const GFCone*>(fit.GetGeometry());
        EXPECT_LT((V(g->apex) - N(s, 0)).norm(), tol / std::sin(s.nominal[6]));
        EXPECT_LT((V(g->axis) - N(s, 3)).norm(), angle);
        EXPECT_NEAR(g->halfAngle, s.nominal[6], angle);
    } else if (s.kind == "paraboloid") {
        auto* g = static_cast<const GFParaboloid*>(fit.GetGeometry());
        EXPECT_LT((V(g->vertex) - N(s, 0)).norm(), tol);
        EXPECT_LT((V(g->axis) - N(s, 3)).norm(), angle);
        EXPECT_NEAR(g->focalLength, s.nominal[6], tol);
    } else {
        auto* g = static_cast<const GFEllipse*>(fit.GetGeometry());
        EXPECT_LT((V(g->centre) - N(s, 0)).norm(), tol);
        parallel(V(g->normal), N(s, 3));
        parallel(V(g->majorAxis), N(s, 6));
        EXPECT_NEAR(g->major, s.nominal[9], tol);
        EXPECT_NEAR(g->minor, s.nominal[10], tol);
    }
}

class ReferenceSets : public testing::TestWithParam<const char*>
{
};

TEST_P(ReferenceSets, FitReturnsTheConstructedShapeAndResiduals)
{
    ReferenceSet s;
    ASSERT_TRUE(fitsets::Read(fitsets::Folder() + "/" + GetParam() + ".txt", s)) << GetParam();
    std::unique_ptr<GeomFit> fit = MakeFit(s.kind);
    for (size_t i = 0; i < s.points.size(); ++i)
        fit->AddData("P" + CString(std::to_string(i).c_str()), Vector(s.points[i].x(), s.points[i].y(), s.points[i].z()),
                     0.0, 0.0);
    FitSummary summary;
    ASSERT_EQ(fit->Fit(1, &summary), 1) << fit->GetFailureReason().GetString();
    ASSERT_NE(fit->GetGeometry(), nullptr);

    // Lengths relative to the size of the data.
    Vec3 mean = Vec3::Zero();
    for (const Vec3& p : s.points)
        mean += p;
    mean /= double(s.points.size());
    double size = 0.0;
    for (const Vec3& p : s.points)
        size += (p - mean).squaredNorm();
    size = std::sqrt(size / double(s.points.size()));
    // Parameters to 1e-9 of the shape's own size (its radius, focal length) or the data's.
    const double shapeSize = s.kind == "sphere"                         ? s.nominal[3]
                             : s.kind == "ellipse"                      ? s.nominal[9]
                             : s.kind == "plane" || s.kind == "line" ? 0.0
                                                                      : s.nominal[6];
    ExpectShape(*fit, s, 1e-9 * std::max(size, s.kind == "cone" ? 0.0 : shapeSize));

    // The sets' normals may face either way; the sense must agree for every point.
    const double sense = fit->GetResidual(0) * s.residuals[0] < 0.0 ? -1.0 : 1.0;
    double sumSquares = 0.0, maxAbs = 0.0;
    for (size_t i = 0; i < s.residuals.size(); ++i) {
        sumSquares += s.residuals[i] * s.residuals[i];
        maxAbs = std::max(maxAbs, std::fabs(s.residuals[i]));
        EXPECT_NEAR(fit->GetResidual(int(i)), sense * s.residuals[i], 1e-9 * size) << i;
    }
    const double rms = std::sqrt(sumSquares / double(s.residuals.size()));
    EXPECT_NEAR(summary.m_rms, rms, 1e-10 * size);
    EXPECT_NEAR(summary.m_maxAbs, maxAbs, 1e-10 * size);
    EXPECT_EQ(summary.m_status, FitSummary::ok);
    EXPECT_EQ(summary.m_numUsed, int(s.points.size()));
}

INSTANTIATE_TEST_SUITE_P(GeomFit, ReferenceSets, testing::ValuesIn(kSetNames),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Rewrites the stored sets from their definitions (VELTRANE_WRITE_FIT_SETS=1).
TEST(ReferenceSetFiles, WrittenOnRequest)
{
    if (!std::getenv("VELTRANE_WRITE_FIT_SETS"))
        GTEST_SKIP() << "set VELTRANE_WRITE_FIT_SETS to rewrite the reference sets";
    std::filesystem::create_directories(fitsets::Folder());
    const std::filesystem::path folder = fitsets::Folder();
    for (const ReferenceSet& s : fitsets::BuildAll())
        ASSERT_TRUE(fitsets::Write(s, (folder / (s.name + ".txt")).string()));
}

} // namespace
