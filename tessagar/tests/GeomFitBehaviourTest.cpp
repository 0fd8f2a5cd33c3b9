// What the fits do besides the least-squares shape: refusals with reasons, offsets, tolerance
// exclusion, orientation and refits.
#include "tessagar/ConeFit.h"
#include "tessagar/CircleFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/LineFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr double kPi = std::numbers::pi;

std::vector<Vector> Ring(double radius, double z, int count)
{
    std::vector<Vector> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(radius * std::cos(2 * kPi * i / count), radius * std::sin(2 * kPi * i / count), z);
    return points;
}

void Add(GeomFit& fit, const std::vector<Vector>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
        fit.AddData("P" + CString(std::to_string(i).c_str()), points[i], 0.0, 0.0);
}

struct Refusal {
    const char* what;
    std::function<GeomFit*()> make;
    std::vector<Vector> points;
    const char* reason;
};

TEST(GeomFitRefusals, PointsThatDoNotDetermineTheShapeFailWithAReason)
{
    std::vector<Vector> cylinderPoints = Ring(2.0, 0.0, 12), cylinderTop = Ring(2.0, 5.0, 12);
    cylinderPoints.insert(cylinderPoints.end(), cylinderTop.begin(), cylinderTop.end());
    const std::vector<Vector> collinear{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {5, 5, 5}};
    const Refusal cases[] = {
        {"sphere on one circle", [] { return new SphereFit; }, Ring(3.0, 1.0, 10), "plane"},
        {"plane on a line", [] { return new PlaneFit; }, collinear, "line"},
        {"circle on a line", [] { return new CircleFit; }, collinear, "line"},
        {"line on one point", [] { return new LineFit; }, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, "coincide"},
        {"cylinder on one circle", [] { return new CylinderFit; }, Ring(2.0, 0.0, 12), "plane"},
        {"cone on a cylinder", [] { return new ConeFit; }, cylinderPoints, "apex"},
        {"too few points", [] { return new SphereFit; }, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, "at least 4"},
    };
    for (const Refusal& c : cases) {
        std::unique_ptr<GeomFit> fit(c.make());
        Add(*fit, c.points);
        FitSummary summary;
        EXPECT_EQ(fit->Fit(1, &summary), 0) << c.what;
        EXPECT_EQ(fit->GetGeometry(), nullptr) << c.what;
        EXPECT_EQ(summary.m_status, FitSummary::failed) << c.what;
        EXPECT_NE(fit->GetFailureReason().Find(c.reason), -1) << c.what << ": " << fit->GetFailureReason().GetString();
        EXPECT_EQ(summary.m_reason, fit->GetFailureReason()) << c.what;
    }
}

// A 5 x 4 grid of points 2 apart on a tilted plane, laid out along two perpendicular in-plane axes.
TEST(PlaneFitOutline, TheBoundingPointsAreTheGridsBorderCounterClockwiseInThePlanesFrame)
{
    const Vector normal = Vector(0.0, -std::sin(0.4), std::cos(0.4));
    const Vector u(1, 0, 0), v = normal.Cross(u), origin(10, 20, 30);
    std::vector<Vector> grid;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            grid.push_back(origin + u * (2.0 * i) + v * (2.0 * j));
    PlaneFit fit;
    Add(fit, grid);
    ASSERT_EQ(fit.Fit(1, nullptr), 1);

    const Transform placement = fit.GetPlacement();
    EXPECT_NEAR(std::fabs(placement.GetZAxis().Dot(normal)), 1.0, 1e-9);
    EXPECT_NEAR(placement.GetXAxis().Dot(u), 1.0, 1e-9) << "world X lies in this plane";

    VectorArray border, corners;
    fit.GetBoundingPoints(border, false);
    fit.GetBoundingPoints(corners, true);
    EXPECT_EQ(border.GetSize(), 14) << "every point of the grid's border";
    ASSERT_EQ(corners.GetSize(), 4);
    // The corners are the grid's, 8 by 6 apart, and the outline turns counter-clockwise.
    double area = 0.0;
    for (INT_PTR k = 0; k < corners.GetSize(); ++k) {
        const Vector& a = corners[k];
        const Vector& b = corners[(k + 1) % corners.GetSize()];
        area += a.x * b.y - b.x * a.y;
        EXPECT_NEAR(a.z, 0.0, 1e-12);
        const Vector world = placement * a;
        double best = 1e9;
        for (const Vector& p : {grid[0], grid[3], grid[16], grid[19]})
            best = std::min(best, world.Distance(p));
        EXPECT_NEAR(best, 0.0, 1e-7) << k;
    }
    EXPECT_NEAR(area / 2.0, 8.0 * 6.0, 1e-7) << "a positive area: counter-clockwise seen from +Z";
}

TEST(GeomFitOffsets, ProbeOffsetsAreTakenOffOnTheSideTheProbeCameFrom)
{
    // Ball centres 0.1 outside a sphere of radius 5 probed from outside, and 0.1 inside one probed
    // from inside: both give radius 5 once the offsets are known.
    for (const double side : {1.0, -1.0}) {
        SphereFit fit;
        int i = 0;
        for (double theta = 0.2; theta < kPi; theta += 0.4)
            for (double phi = 0.0; phi < 2 * kPi; phi += 0.5) {
                const Vector u(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
                fit.AddData("P" + CString(std::to_string(i++).c_str()), Vector(1, 2, 3) + u * (5.0 + side * 0.1),
                            u * -side, 0.06, 0.04);
            }
        ASSERT_EQ(fit.Fit(1, nullptr), 1) << fit.GetFailureReason().GetString();
        EXPECT_NEAR(fit.GetGeometry()->radius, 5.0, 1e-12);
        EXPECT_NEAR(fit.GetResidual(0), 0.0, 1e-12);
        VectorNamedArray contact;
        ASSERT_GT(fit.MakeOffsetPts(contact), 0);
        EXPECT_NEAR(contact.GetAt(0).Distance(Vector(1, 2, 3)), 5.0, 1e-12);
    }
}

TEST(GeomFitOffsets, APlaneTakesItsOffsetsOffAndWithoutThemPassesThroughThePoints)
{
    // Ball centres 0.1 above the plane z = 2 probed downwards on a tilted 7 x 5 grid.
    PlaneFit withOffsets, without;
    for (int i = 0; i < 35; ++i) {
        const Vector centre(i % 7, i / 7, 2.1);
        withOffsets.AddData("P", centre, Vector(0, 0, -1), 0.1, 0.0);
        without.AddData("P", centre, 0.0, 0.0);
    }
    for (auto [fit, height] : {std::pair<PlaneFit*, double>{&withOffsets, 2.0}, {&without, 2.1}}) {
        ASSERT_EQ(fit->Fit(1, nullptr), 1) << fit->GetFailureReason().GetString();
        const GFPlane& plane = *fit->GetGeometry();
        EXPECT_NEAR(std::fabs(plane.normal.z), 1.0, 1e-15) << height;
        EXPECT_NEAR(plane.point.z, height, 1e-12);
        EXPECT_NEAR(fit->GetResidual(17), 0.0, 1e-12) << height;
    }
}

// Points rippled by +-0.05 in a checkerboard about z = 2 (the least-squares plane), probed from above
// or from below, with one point 1 above the plane left out: every point, used or not, has the residual
// of its signed distance along the fitted normal less its offset, with and without the profile's offset.
TEST(GeomFitResiduals, APlanesResidualsAreSignedDistancesLessTheOffsets)
{
    for (const double probe : {-1.0, 1.0})
        for (const double offset : {0.0, 0.3}) {
            PlaneFit fit;
            std::vector<double> ripple;
            for (int i = 0; i < 36; ++i) {
                const int x = i % 6, y = i / 6;
                ripple.push_back((x + y) % 2 ? 0.05 : -0.05);
                fit.AddData("P", Vector(x, y, 2.0 + ripple.back()), Vector(0, 0, probe), 0.0, 0.0);
            }
            fit.AddData("Out", Vector(2.5, 2.5, 3.0), Vector(0, 0, probe), 0.0, 0.0);
            ripple.push_back(1.0);
            fit.SetPointUsed(36, false);
            fit.Getfp()->m_bUseProfileOffset = offset != 0.0;
            fit.Getfp()->m_dOffset = offset;
            ASSERT_EQ(fit.Fit(0, nullptr), 1) << offset;
            const GFPlane& plane = *fit.GetGeometry();
            ASSERT_NEAR(std::fabs(plane.normal.z), 1.0, 1e-15);
            // The surface lies the offset from the ball centres, on the side the probe came from.
            EXPECT_NEAR(plane.point.z, 2.0 + probe * offset, 1e-12) << probe << " " << offset;
            for (int i = 0; i < 37; ++i)
                EXPECT_NEAR(fit.GetResidual(i), ripple[size_t(i)] * plane.normal.z, 1e-12)
                    << probe << " " << offset << " " << i;
        }
}

// A tilted plane two million from the origin, rippled by +-0.01 in a checkerboard (the least-squares
// plane is the plane itself), behind a first point a thousand million off it that is left out: the
// fit keeps the digits of the points it uses.
TEST(GeomFitResiduals, AFarPlaneIsFittedToItsPointsDigitsWhateverIsLeftOut)
{
    const Vector at(1.0e6, -2.0e6, 5.0e5);
    Vector normal(1, 2, 3), u(2, -1, 0);
    normal.Normalize();
    u.Normalize();
    const Vector v = normal.Cross(u);
    PlaneFit fit;
    fit.AddData("Far", at + normal * 1e9, 0.0, 0.0);
    for (int i = 0; i < 36; ++i) {
        const int x = i % 6, y = i / 6;
        fit.AddData("P", at + u * x + v * y + normal * ((x + y) % 2 ? 0.01 : -0.01), 0.0, 0.0);
    }
    fit.SetPointUsed(0, false);
    ASSERT_EQ(fit.Fit(0, nullptr), 1);
    const GFPlane& plane = *fit.GetGeometry();
    EXPECT_LT(plane.normal.Cross(normal).Length(), 1e-9);
    EXPECT_LT(std::fabs((plane.point - at).Dot(normal)), 1e-8);
    for (int i = 1; i <= 36; ++i)
        EXPECT_NEAR(std::fabs(fit.GetResidual(i)), 0.01, 1e-8) << i;
}

// Exact points on cylinders whose axis is the largest, the smallest and the middle principal axis
// of the points: the fit finds each whatever start is its cheapest.
TEST(CylinderFitStarts, TheAxisIsFoundWhicheverPrincipalAxisItIs)
{
    struct Case {
        const char* what;
        double radius, length, arc;
    };
    const Case cases[] = {{"long", 5.0, 20.0, 2 * kPi}, {"short", 10.0, 2.0, 2 * kPi}, {"arc", 10.0, 6.0, 2 * kPi / 3}};
    const Vector axis = Vector(0.3, -0.5, 0.8) * (1.0 / Vector(0.3, -0.5, 0.8).Length());
    Transform frame;
    frame.Set(Vector(40, -10, 7), axis);
    for (const Case& c : cases) {
        CylinderFit fit;
        for (int i = 0; i < 400; ++i) {
            const double a = c.arc * (i % 20) / 20, h = c.length * (i / 20) / 19.0;
            fit.AddData("P", frame * Vector(c.radius * std::cos(a), c.radius * std::sin(a), h), 0.0, 0.0);
        }
        ASSERT_EQ(fit.Fit(1, nullptr), 1) << c.what << ": " << fit.GetFailureReason().GetString();
        const GFCylinder& cylinder = *fit.GetGeometry();
        Vector fitted = cylinder.second - cylinder.first;
        fitted.Normalize();
        EXPECT_NEAR(cylinder.radius, c.radius, 1e-9) << c.what;
        EXPECT_LT(fitted.Cross(axis).Length(), 1e-9) << c.what;
        const Vector off = cylinder.first - Vector(40, -10, 7);
        EXPECT_LT((off - axis * off.Dot(axis)).Length(), 1e-9) << c.what;
    }
}

TEST(GeomFitOffsets, TheProfilesOwnOffsetReplacesThePointsOffsets)
{
    // Ball centres 0.1 outside a sphere of radius 5, recorded with a wrong offset of 0.3: the
    // profile's offset of 0.1 takes the place of every point's offsets.
    SphereFit fit;
    int i = 0;
    for (double theta = 0.2; theta < kPi; theta += 0.4)
        for (double phi = 0.0; phi < 2 * kPi; phi += 0.5) {
            const Vector u(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
            fit.AddData("P" + CString(std::to_string(i++).c_str()), u * 5.1, -u, 0.2, 0.1);
        }
    ASSERT_EQ(fit.Fit(1, nullptr), 1);
    EXPECT_NEAR(fit.GetGeometry()->radius, 4.8, 1e-12);
    fit.Getfp()->m_bUseProfileOffset = 1;
    fit.Getfp()->m_dOffset = 0.1;
    ASSERT_EQ(fit.Fit(1, nullptr), 1);
    EXPECT_NEAR(fit.GetGeometry()->radius, 5.0, 1e-12);
    // A profile offset of zero leaves the centres where they were measured.
    fit.Getfp()->m_dOffset = 0.0;
    ASSERT_EQ(fit.Fit(1, nullptr), 1);
    EXPECT_NEAR(fit.GetGeometry()->radius, 5.1, 1e-12);
}

TEST(GeomFitTolerance, PointsOutsideToleranceAreLeftOutAndReported)
{
    PlaneFit fit;
    std::vector<Vector> points;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            points.emplace_back(x, y, 2.0);
    points[5].z = 3.0;
    Add(fit, points);
    // Points in inches reported in millimetres: the tolerance is in the reports' unit.
    fit.SetOutputParams("WORLD", Transform(), "mm", 25.4, "");
    fit.SetTolerance(10.0);
    ASSERT_EQ(fit.Fit(1, nullptr), 1);
    EXPECT_TRUE(fit.IsOutOfTolerance(5));
    EXPECT_FALSE(fit.IsOutOfTolerance(4));
    EXPECT_EQ(fit.IgnoreOutOfTolerance(), 1);
    FitSummary summary;
    ASSERT_EQ(fit.Fit(0, &summary), 1);
    EXPECT_NEAR(fit.GetGeometry()->point.z, 2.0, 1e-12);
    EXPECT_NEAR(std::fabs(fit.GetResidual(5)), 1.0, 1e-12);
    EXPECT_EQ(summary.m_status, FitSummary::pointsExcluded);
    EXPECT_EQ(summary.m_numUsed, 15);
    EXPECT_NEAR(summary.m_maxAbs, 0.0, 1e-12);
    CDWordArray trashed;
    ASSERT_TRUE(fit.GetTrashedIndices(trashed));
    ASSERT_EQ(trashed.GetSize(), 1u);
    EXPECT_EQ(trashed[0], 5u);
    // Restoring every point brings the outlier back.
    ASSERT_EQ(fit.Fit(1, nullptr), 1);
    EXPECT_FALSE(fit.GetTrashedIndices(trashed));
}

TEST(GeomFitOrientation, NormalsFaceThePositiveSideAndRefitsKeepTheirSense)
{
    for (const double side : {10.0, -10.0}) {
        CircleFit fit;
        Add(fit, Ring(2.0, 1.0, 8));
        fit.SetPointOnPositiveSide(Vector(0, 0, side));
        ASSERT_EQ(fit.Fit(1, nullptr), 1);
        EXPECT_NEAR(fit.GetGeometry()->normal.z, side > 0 ? 1.0 : -1.0, 1e-12);
    }
    std::vector<Vector> points = Ring(2.0, 0.0, 12), top = Ring(2.0, 6.0, 12);
    points.insert(points.end(), top.begin(), top.end());
    CylinderFit fit;
    Add(fit, points);
    GFCylinder guess;
    guess.first = Vector(0.1, 0, 6);
    guess.second = Vector(0, 0.1, 0);
    guess.radius = 1.9;
    fit.SetGuess(guess);
    fit.SetRefittingMode(true);
    ASSERT_EQ(fit.Fit(1, nullptr), 1);
    const GFCylinder& shape = *fit.GetGeometry();
    EXPECT_NEAR(shape.radius, 2.0, 1e-12);
    EXPECT_NEAR(shape.first.z, 6.0, 1e-12);
    EXPECT_NEAR(shape.second.z, 0.0, 1e-12);
}

TEST(GeomFitReports, LinesGiveTheShapeInTheOutputFrameAndUnit)
{
    SphereFit fit;
    Add(fit, {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}});
    Transform frame;
    frame.SetTranslation(Vector(0, 0, -1));
    fit.SetOutputParams("Part", frame, "mm", 25.4, "");
    ASSERT_EQ(fit.Fit(1, nullptr), 1);
    CString header;
    fit.ReportWorkingFrameAndUnits(&header);
    EXPECT_NE(header.Find("Part"), -1);
    CStringArray lines;
    fit.ReportGeom(&lines);
    ASSERT_GE(lines.GetSize(), 3u);
    EXPECT_NE(lines[1].Find("0.000000, 0.000000, 25.400000"), -1) << lines[1].GetString();
    EXPECT_NE(lines[2].Find("25.400000 mm"), -1) << lines[2].GetString();
    VectorNamedArray cardinal;
    ASSERT_EQ(fit.GetCardinalPts(cardinal), 1);
    EXPECT_LT(cardinal.GetAt(0).Length(), 1e-12);
}

} // namespace

// The summary's figures are those of the used points' residuals in the reports' unit, whether the
// fit fills it or it is asked for after the residuals were read. A 4 x 4 grid whose heights d * (1,
// -2, 1, 0) along y leave the plane z = 0, and a far point left out.
TEST(GeomFitSummary, FiguresOfTheUsedPointsInTheReportsUnit)
{
    constexpr double d = 0.01, unit = 25.4;
    const double weights[] = {1, -2, 1, 0};
    for (bool residualsFirst : {false, true}) {
        SCOPED_TRACE(residualsFirst ? "after the residuals" : "from the fit");
        PlaneFit fit;
        fit.ShowProgress(0);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                fit.AddData("P", Vector(10.0 * i, 10.0 * j, d * weights[j]), 0.0, 0.0);
        fit.AddData("FAR", Vector(15, 15, 5.0), 0.0, 0.0);
        fit.SetPointUsed(16, false);
        fit.SetPointOnPositiveSide(Vector(15, 15, 100));
        fit.SetOutputParams("WORLD", Transform(), "mm", unit, "");
        FitSummary summary;
        ASSERT_EQ(fit.Fit(0, residualsFirst ? nullptr : &summary), 1);
        EXPECT_NEAR(fit.GetResidual(16), 5.0, 1e-12);
        if (residualsFirst)
            fit.Stats(&summary);
        EXPECT_EQ(summary.m_numPoints, 17);
        EXPECT_EQ(summary.m_numUsed, 16);
        EXPECT_EQ(summary.m_status, FitSummary::pointsExcluded);
        EXPECT_NEAR(summary.m_min, -2 * d * unit, 1e-12);
        EXPECT_NEAR(summary.m_max, d * unit, 1e-12);
        EXPECT_NEAR(summary.m_maxAbs, 2 * d * unit, 1e-12);
        EXPECT_NEAR(summary.m_rms, std::sqrt(24.0 / 16.0) * d * unit, 1e-12);
        EXPECT_NEAR(summary.m_stdDev, std::sqrt(24.0 / 15.0) * d * unit, 1e-12);
    }
}

TEST(GeomFitSwitches, ACircleTakesItsOffsetsOutsideForAPinAndInsideForAHole)
{
    // Probe centres on a ring of radius 10 with a probe radius of 1: the surface is 9 round a pin, 11 in a hole.
    for (int outside : {1, 0}) {
        CircleFit fit;
        fit.ShowProgress(0);
        fit.m_bOutsideOffsets = outside;
        for (const Vector& p : Ring(10.0, 3.0, 8))
            fit.AddData("P", p, 0.0, 1.0);
        ASSERT_EQ(fit.Fit(1, nullptr), 1);
        EXPECT_NEAR(fit.GetGeometry()->radius, outside ? 9.0 : 11.0, 1e-9) << outside;
        EXPECT_NEAR(fit.GetResidual(0), 0.0, 1e-9) << outside;
    }
}

TEST(GeomFitSwitches, APlaneThatMustBeSpreadRefusesPointsNearlyOnALine)
{
    // 100 long, 0.01 across: a plane for the plain fit, too thin when the spread is required.
    const std::vector<Vector> thin = {{0, 0, 0}, {50, 0.01, 0}, {100, 0, 0}, {25, -0.01, 0}};
    for (int required : {0, 1}) {
        PlaneFit fit;
        fit.ShowProgress(0);
        fit.m_bRequireSpread = required;
        Add(fit, thin);
        EXPECT_EQ(fit.Fit(1, nullptr), required ? 0 : 1) << required;
    }
    PlaneFit wide;
    wide.ShowProgress(0);
    wide.m_bRequireSpread = 1;
    Add(wide, {{0, 0, 0}, {100, 0, 0}, {0, 5, 0}, {100, 5, 0}});
    EXPECT_EQ(wide.Fit(1, nullptr), 1);
}
