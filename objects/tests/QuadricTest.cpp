// Cones and paraboloids: closest points against independent references, display shells, records.
#include "objects/Cone.h"
#include "objects/Paraboloid.h"

#include "reports/GReportTable.h"
#include "tessagar/ConeFit.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{
constexpr double kPi = 3.14159265358979323846;

Transform Tilted()
{
    Transform placement;
    placement.Set(Vector(1, -2, 3), Vector(1, 2, 2));
    return placement;
}

// The distance from the profile point (rho, z) to the curve x -> (x, height(x)), by a dense scan
// refined by a ternary search around the best sample.
template <class Height> double ScanDistance(double rho, double z, Height height, double from, double to)
{
    auto squared = [&](double x) { return (x - rho) * (x - rho) + (height(x) - z) * (height(x) - z); };
    const int steps = 200000;
    double best = from;
    for (int i = 0; i <= steps; ++i) {
        const double x = from + (to - from) * i / steps;
        if (squared(x) < squared(best))
            best = x;
    }
    double lo = best - (to - from) / steps, hi = best + (to - from) / steps;
    for (int k = 0; k < 100; ++k) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (squared(m1) < squared(m2))
            hi = m2;
        else
            lo = m1;
    }
    return std::sqrt(squared((lo + hi) / 2));
}
} // namespace

TEST(ConeGeometry, ClosestPointsLieOnTheSurfaceAtTheProfileDistance)
{
    Cone cone;
    cone.m_includedAngle = 60.0; // half angle 30 degrees
    cone.SetTransform(Tilted());
    const double half = 30.0 * kPi / 180.0;
    // Local points: beside the wall, inside, on the axis, at the apex, behind the apex.
    const Vector locals[] = {{10, 0, 5}, {1, 2, 12}, {0, 0, 8}, {0, 0, 0}, {3, -1, -6}, {-4, 4, 30}};
    for (const Vector& local : locals) {
        SCOPED_TRACE(testing::Message() << local.x << " " << local.y << " " << local.z);
        const Vector point = cone.GetTransform() * local;
        Vector closest, normal;
        cone.ClosestPoint(point, closest, normal);
        const Vector c = cone.GetTransform().GetInverse() * closest;
        // On the (double) cone: radius = |height| tan(half).
        EXPECT_NEAR(std::hypot(c.x, c.y), std::fabs(c.z) * std::tan(half), 1e-9);
        // The distance to the generator line in the profile plane: |rho cos - z sin|.
        const double rho = std::hypot(local.x, local.y);
        EXPECT_NEAR(point.Distance(closest), std::fabs(rho * std::cos(half) - local.z * std::sin(half)), 1e-9);
        EXPECT_NEAR(normal.Length(), 1.0, 1e-12);
        if (point.Distance(closest) > 1e-9) {
            Vector offset = point - closest;
            offset.Normalize();
            EXPECT_NEAR(std::fabs(offset.Dot(normal)), 1.0, 1e-9) << "the offset is along the normal";
        }
    }
    // The apex projects onto itself; a point on the axis at height h lies h sin(half) from the wall.
    Vector closest, normal;
    Vector apex;
    cone.GetApex(apex);
    cone.ClosestPoint(apex, closest, normal);
    ExpectVectorNear(closest, apex);

    Vector inward;
    cone.m_normalsInward = 1;
    cone.ProjectPoint(cone.GetTransform() * Vector(10, 0, 5), closest, inward);
    cone.ClosestPoint(cone.GetTransform() * Vector(10, 0, 5), closest, normal);
    ExpectVectorNear(inward, -normal);
    // Outward: away from the axis.
    const Vector radial = cone.GetTransform().MultiplyRot(Vector(1, 0, 0));
    EXPECT_GT(normal.Dot(radial), 0);
}

// Probe centres on the cone of half angle 30 degrees about +Z with its apex at the origin, probe radius 1:
// the surface lies 1 inside a shaft, with its apex 1 / sin 30 = 2 higher, and 1 outside a bore, 2 lower.
// The fit starts with the offsets on the side the normals point to and gives that side back.
TEST(ConeFit, TheFitTakesAndGivesBackTheSideOfTheNormals)
{
    const double half = 30.0 * M_PI / 180.0;
    for (int inward : {0, 1}) {
        SCOPED_TRACE(inward);
        Cone cone;
        cone.m_includedAngle = 60.0;
        cone.m_length = 10.0;
        cone.m_normalsInward = inward;
        std::unique_ptr<GeomFit> fit(cone.CreateGeomFit());
        auto* coneFit = dynamic_cast<ConeFit*>(fit.get());
        ASSERT_NE(coneFit, nullptr);
        EXPECT_EQ(coneFit->m_bOutsideOffsets, inward ? 0 : 1);
        fit->ShowProgress(0);
        int n = 0;
        for (double z : {3.0, 5.0, 7.0, 9.0})
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3.0 + z / 10.0;
                fit->AddData(CString(std::to_string(n++).c_str()),
                             Vector(z * std::tan(half) * std::cos(a), z * std::tan(half) * std::sin(a), z), 1.0, 0.0);
            }
        ASSERT_EQ(fit->Fit(1, nullptr), 1);
        cone.m_normalsInward = 1 - inward;
        ASSERT_TRUE(cone.ApplyGeomFit(fit.get()));
        EXPECT_EQ(cone.m_normalsInward, inward);
        EXPECT_NEAR(cone.GetIncludedAngle(), 60.0, 1e-6);
        Vector apex, axis;
        cone.GetApex(apex);
        cone.GetAxisDirection(axis);
        ExpectVectorNear(apex, Vector(0, 0, inward ? -2.0 : 2.0), 1e-6);
        ExpectVectorNear(axis, Vector(0, 0, 1), 1e-6);
    }
}

TEST(ConeDisplay, FacetsAreRaisedAndPartialTurnsGetWalls)
{
    struct Case {
        WORD thetaFacets;
        double span;
        int faces;
    };
    // 2 (L + 1) profile points give 2 (L + 1) quads per sweep step; a partial turn adds 2 L walls.
    const int L = 4;
    const Case cases[] = {{2, 360.0, 3 * 2 * (L + 1)}, {6, 360.0, 6 * 2 * (L + 1)}, {6, 90.0, 6 * 2 * (L + 1) + 2 * L}};
    for (const Case& c : cases) {
        Cone cone;
        cone.m_lengthFacets = L;
        cone.m_thetaFacets = c.thetaFacets;
        cone.m_thetaSpan = c.span;
        cone.UpdateGeometry();
        EXPECT_EQ(cone.m_thetaFacets, std::max<WORD>(c.thetaFacets, 3));
        EXPECT_EQ(cone.GetFaceCount(), c.faces) << c.thetaFacets << " " << c.span;
    }
    // Zero thickness: inner and outer profile coincide.
    Cone thin;
    thin.m_lengthFacets = L;
    thin.UpdateGeometry();
    const int profile = 2 * (L + 1);
    for (int i = 0; i <= L; ++i)
        ExpectVectorNear(thin.GetVertex(i), thin.GetVertex(profile - 1 - i));
}

// Records may carry any 16-bit facet counts; the display stays within 16-bit vertex indices and
// the stored counts are kept.
TEST(QuadricDisplay, LargestStoredFacetCountsStayDrawable)
{
    Cone cone;
    cone.m_lengthFacets = 0xFFFF;
    cone.m_thetaFacets = 0xFFFF;
    cone.UpdateGeometry();
    EXPECT_GT(cone.GetVertexCount(), 0);
    EXPECT_LE(cone.GetVertexCount(), 65536);
    EXPECT_EQ(cone.m_lengthFacets, 0xFFFF);
    EXPECT_EQ(cone.m_thetaFacets, 0xFFFF);

    Paraboloid dish;
    dish.m_lengthFacets = 10;
    dish.m_thetaFacets = 0xFFFF;
    dish.UpdateGeometry();
    EXPECT_GT(dish.GetVertexCount(), 0);
    EXPECT_LE(dish.GetVertexCount(), 65536);
    EXPECT_EQ(dish.m_thetaFacets, 0xFFFF);
}

TEST(ConeRecord, Version1AndVersion0)
{
    Cone cone;
    cone.m_includedAngle = 30;
    cone.m_normalsInward = 1;
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { cone.Blob::Serialize(ar); });
    const RecordBytes expected =
        Golden().Bytes(blobPart).Byte(1).Double(30).Double(20).Word(10).Word(20).Double(0).Double(360).Double(0).Int(1);
    EXPECT_EQ(Store(cone), expected);
    Cone read;
    Load(expected, read);
    EXPECT_EQ(read.m_normalsInward, 1);
    EXPECT_DOUBLE_EQ(read.GetIncludedAngle(), 30);
    EXPECT_TRUE(EveryPrefixThrows<Cone>(expected));

    Cone old;
    Load(Golden().Bytes(blobPart).Byte(0).Double(30).Double(20).Word(10).Word(20).Double(0).Double(360).Double(0), old);
    EXPECT_EQ(old.m_normalsInward, 0);
}

TEST(ParaboloidGeometry, ClosestPointsAgainstADenseScan)
{
    Paraboloid dish;
    dish.SetTransform(Tilted());
    const double P = dish.m_parameter;
    auto height = [P](double x) { return x * x / P - P / 4.0; };
    // Inside the dish, outside it, on the axis below and above the centre of curvature, at the vertex.
    const Vector locals[] = {{3, 1, 2}, {6, -2, -4}, {0, 0, 0}, {0, 0, 10}, {0, 0, -1.25}, {20, 0, 1}, {-1, -1, -9}};
    for (const Vector& local : locals) {
        SCOPED_TRACE(testing::Message() << local.x << " " << local.y << " " << local.z);
        const Vector point = dish.GetTransform() * local;
        Vector closest, normal;
        ASSERT_TRUE(dish.ClosestPoint(point, closest, normal));
        const double rho = std::hypot(local.x, local.y);
        EXPECT_NEAR(point.Distance(closest), ScanDistance(rho, local.z, height, -30.0, 30.0), 1e-6);
        const Vector c = dish.GetTransform().GetInverse() * closest;
        EXPECT_NEAR(c.z, height(std::hypot(c.x, c.y)), 1e-9);
        EXPECT_NEAR(normal.Length(), 1.0, 1e-12);
    }
    // Far up the axis the nearest points leave the axis: x^2 = (2 (z + P / 4) / P - 1) P^2 / 2.
    Vector closest, normal;
    dish.ClosestPoint(dish.GetTransform() * Vector(0, 0, 10), closest, normal);
    const Vector c = dish.GetTransform().GetInverse() * closest;
    EXPECT_NEAR(std::hypot(c.x, c.y), std::sqrt((2 * (10 + P / 4) / P - 1) * P * P / 2), 1e-9);

    Paraboloid flat;
    flat.m_parameter = 0;
    EXPECT_FALSE(flat.ProjectPoint(Vector(1, 2, 3), closest, normal));
}

TEST(ParaboloidGeometry, FocusVertexAndDirectrix)
{
    Paraboloid dish;
    EXPECT_DOUBLE_EQ(dish.GetFocalLength(), 1.25);
    ExpectVectorNear(dish.GetVertex(), Vector(0, 0, -1.25));
    Vector focus, vertex, normal;
    double d;
    dish.GetAlternativeParameters(Transform(), focus, vertex, normal, d);
    ExpectVectorNear(normal, Vector(0, 0, 1));
    EXPECT_DOUBLE_EQ(d, 2.5);

    dish.UpdateGeometry();
    // The rim of the inner line: radius sqrt(length P) = 10, on the surface.
    const int rim = dish.m_lengthFacets;
    EXPECT_NEAR(std::hypot(dish.GetVertex(rim).x, dish.GetVertex(rim).y), 10.0, 1e-9);
    EXPECT_NEAR(dish.GetVertex(rim).z, 100.0 / 5.0 - 1.25, 1e-9);
}

TEST(ParaboloidRecord, Version3AndTheUpgradeOfOlderOnes)
{
    Paraboloid dish;
    dish.m_parameter = 8;
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { dish.Blob::Serialize(ar); });
    const RecordBytes expected =
        Golden().Bytes(blobPart).Byte(3).Double(20).Word(10).Word(20).Double(0).Double(360).Double(0).Double(8).Int(1);
    EXPECT_EQ(Store(dish), expected);
    EXPECT_TRUE(EveryPrefixThrows<Paraboloid>(expected));

    // A version 1 record placed its origin 3 P / 4 above the focus.
    Paraboloid raised;
    raised.SetTranslation(Vector(0, 0, 3.75));
    const RecordBytes raisedPart = StoreRecord([&](CArchive& ar) { raised.Blob::Serialize(ar); });
    Paraboloid one;
    one.m_normalsInward = 0;
    Load(Golden().Bytes(raisedPart).Byte(1).Double(20).Word(10).Word(20).Double(0).Double(360).Double(0).Double(5),
         one);
    ExpectVectorNear(one.GetFocus(), Vector(0, 0, 0));
    EXPECT_EQ(one.m_normalsInward, 0) << "older records keep the value they had";

    Paraboloid zero;
    Load(Golden().Bytes(raisedPart).Byte(0).Double(20).Word(10).Word(20).Double(0).Double(360).Double(0), zero);
    EXPECT_DOUBLE_EQ(zero.m_parameter, 5.0);
    ExpectVectorNear(zero.GetFocus(), Vector(0, 0, 3.75));
}

TEST(QuadricReports, ConeAndParaboloidRows)
{
    TestJob job;
    Collection& collection = job.AddCollection("C");
    GReportTable cone;
    job.AddObject<Cone>(collection, "K").GetReportTable(cone);
    int span;
    bool out;
    EXPECT_EQ(cone.GetCellText(1, 0, span, out), "Origin");
    EXPECT_EQ(cone.GetCellText(3, 0, span, out), "Angle");
    EXPECT_EQ(cone.GetCellText(5, 0, span, out), "(deg.)");

    GReportTable dish;
    job.AddObject<Paraboloid>(collection, "D").GetReportTable(dish);
    EXPECT_EQ(dish.GetCellText(5, 0, span, out), "Directrix (Z)");
    EXPECT_NEAR(std::stod(dish.GetCellText(5, 4, span, out).GetString()), 2.5, 1e-6);
    EXPECT_EQ(dish.GetCellText(7, 0, span, out), "Z (deg.)");
}
