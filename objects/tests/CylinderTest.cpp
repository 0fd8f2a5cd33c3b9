/*
 * Checks the cylinder's geometry, its faceted mesh, its record, its report and its exchange with
 * the fitting code. The shape is held as a placement plus diameter, length, facet count and a flag
 * for inward normals, and the tests often write those fields directly. Because a field write does
 * not rebuild the mesh, the display tests call UpdateGeometry before looking at vertices or faces.
 * Most expected values rest on the default radius of 5. The normals flag turns up throughout: it
 * flips projected normals, is stored in the record and selects the side of the probe offsets in a
 * fit.
 */
#include "objects/Cylinder.h"

#include "reports/GReportTable.h"
#include "tessagar/CylinderFit.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

TEST(CylinderGeometry, ClosestPointsAgainstTheRadialForm)
{
    // Axis from (1, 2, 3) along (1, 1, 0), radius 5: the nearest mantle point of P is
    // foot + 5 unit(P - foot), foot the perpendicular foot on the unbounded axis.
    Cylinder cylinder;
    cylinder.SetAxisEndPoints(Vector(1, 2, 3), Vector(11, 12, 3));
    const Vector base(1, 2, 3);
    Vector axis(1, 1, 0);
    axis.Normalize();
    // The points lie beside the axis, beyond both ends and, with (4, 5, 3.5), inside the tube,
    // where the projection must go outwards.
    const Vector points[] = {{10, 0, 3}, {1, 2, 20}, {-40, -30, 7}, {4, 5, 3.5}, {100, 90, -8}};
    for (const Vector& p : points) {
        // For (10, 0, 3) the foot is (4.5, 5.5, 3) and the radial direction (1, -1, 0) / sqrt(2),
        // so the projected point is about (8.04, 1.96, 3).
        const Vector foot = base + axis * (p - base).Dot(axis);
        Vector radial = p - foot;
        radial.Normalize();
        Vector projected, normal;
        ASSERT_TRUE(cylinder.ProjectPoint(p, projected, normal));
        ExpectVectorNear(projected, foot + radial * 5.0);
        ExpectVectorNear(normal, radial);
    }
}

TEST(CylinderGeometry, HeightIsNotClampedAndInwardNormalsTurn)
{
    Cylinder cylinder;
    Vector projected, normal;
    // The point already lies on the mantle extended without end, so it must project onto itself
    // and keep its height of 100.
    cylinder.ProjectPoint(Vector(5, 0, 100), projected, normal);
    ExpectVectorNear(projected, Vector(5, 0, 100));
    ExpectVectorNear(normal, Vector(1, 0, 0));
    cylinder.m_normalsInward = 1;
    cylinder.ProjectPoint(Vector(5, 0, 100), projected, normal);
    // The flag turns the normal round.
    ExpectVectorNear(normal, Vector(-1, 0, 0));

    // A point on the axis lands on the mantle at some angle, at the same height.
    cylinder.ProjectPoint(Vector(0, 0, 7), projected, normal);
    // Every angle is equally near from the axis, so only the radius and the height are checked.
    EXPECT_NEAR(std::hypot(projected.x, projected.y), 5.0, 1e-12);
    EXPECT_NEAR(projected.z, 7.0, 1e-12);
}

TEST(CylinderGeometry, NegativeLengthReverseAndCentre)
{
    Cylinder cylinder;
    // A negative length is allowed: it turns the axis direction round without touching the
    // placement.
    cylinder.m_length = -20;
    {
        Vector direction;
        cylinder.GetAxisDirection(direction);
        ExpectVectorNear(direction, Vector(0, 0, -1));
    }
    Vector begin, end;
    cylinder.GetAxisEndPoints(begin, end);
    // The two signs cancel: direction (0, 0, -1) times length -20 puts the end at (0, 0, 20).
    ExpectVectorNear(end, Vector(0, 0, 20));

    cylinder.m_length = 20;
    // Reversing moves the origin to the former end and turns the axis, so the same tube now runs
    // from z = 20 down to 0 with its length still positive.
    cylinder.Reverse();
    ExpectVectorNear(cylinder.GetTranslation(), Vector(0, 0, 20));
    {
        Vector direction;
        cylinder.GetAxisDirection(direction);
        ExpectVectorNear(direction, Vector(0, 0, -1));
    }
    cylinder.GetAxisEndPoints(begin, end);
    ExpectVectorNear(end, Vector(0, 0, 0));
    Vector centre;
    ASSERT_TRUE(cylinder.GetCenter(centre));
    // The centre is the begin point of the axis, here at z = 20, and not the middle at z = 10.
    ExpectVectorNear(centre, begin);
    // The axis must be turned by a rotation. Negating a single axis would also reverse it, but
    // would leave a left-handed placement.
    EXPECT_FALSE(cylinder.GetTransform().IsLeftHanded());
}

TEST(CylinderDisplay, FacetedTubeWithFlatCaps)
{
    Cylinder cylinder;
    cylinder.m_facets = 8;
    cylinder.SetAxisEndPoints(Vector(0, 0, 0), Vector(0, 0, 20));
    cylinder.UpdateGeometry();
    // One ring of 8 vertices at each end; the caps add no centre vertex.
    EXPECT_EQ(cylinder.GetVertexCount(), 16);
    ASSERT_EQ(cylinder.GetFaceCount(), 10); // bottom, eight sides, top
    for (int i = 0; i < cylinder.GetVertexCount(); ++i) {
        const Vector& v = cylinder.GetVertex(i);
        EXPECT_NEAR(std::hypot(v.x, v.y), 5.0, 1e-9);
        EXPECT_TRUE(std::fabs(v.z) < 1e-9 || std::fabs(v.z - 20) < 1e-9);
    }
    // Cap normals point out of the tube at each end, side normals away from the axis.
    EXPECT_LT(cylinder.GetFaceNormal(0).z, 0);
    EXPECT_GT(cylinder.GetFaceNormal(9).z, 0);
    for (int f = 1; f < 9; ++f) {
        const BlobFace& face = cylinder.GetFace(f);
        const Vector& corner = cylinder.GetVertex(face[0]);
        // The corner without its z is the direction away from the axis. A side normal is half a
        // facet away from it, so the product is clearly positive for a normal pointing outwards.
        EXPECT_GT(cylinder.GetFaceNormal(f).Dot(Vector(corner.x, corner.y, 0)), 0) << f;
    }
}

TEST(CylinderDisplay, LargestStoredFacetCountIsDrawnWhole)
{
    Cylinder cylinder;
    // 65535 is the largest value that fits the 16-bit field of the record.
    cylinder.m_facets = 0xFFFF;
    cylinder.UpdateGeometry();
    // 131070 vertices, about twice what a 16-bit index can address.
    EXPECT_EQ(cylinder.GetVertexCount(), 2 * 0xFFFF);
    EXPECT_EQ(cylinder.GetFaceCount(), 0xFFFF + 2);
    // Drawing must not reduce the stored count.
    EXPECT_EQ(cylinder.m_facets, 0xFFFF);

    // Past 65536 vertices every side face still joins neighbouring vertices across the tube: two
    // corners at each end, none further apart than a facet's diagonal (an index cut to 16 bits names
    // another vertex).
    double radius = 0.0, low = 0.0, high = 0.0;
    for (int i = 0; i < cylinder.GetVertexCount(); ++i) {
        const Vector& v = cylinder.GetVertex(i);
        radius = std::max(radius, std::hypot(v.x, v.y));
        // The first vertex sets both limits; starting from 0 would be wrong for a tube that does
        // not reach z = 0.
        low = i ? std::min(low, v.z) : v.z;
        high = i ? std::max(high, v.z) : v.z;
    }
    // The width of one facet, 2 r sin(pi / n). At radius 5 that is about 0.0005, so a wrong vertex
    // across the tube stands out by far.
    const double chord = 2.0 * radius * std::sin(M_PI / 0xFFFF);
    // The small relative and absolute margins only absorb rounding.
    const double diagonal = std::hypot(high - low, chord) * (1.0 + 1e-6) + 1e-9;
    int sides = 0;
    for (int f = 0; f < cylinder.GetFaceCount(); ++f) {
        const BlobFace& face = cylinder.GetFace(f);
        // Side faces have four corners, whereas the caps have 65535 and are skipped.
        if (face.size() != 4)
            continue;
        ++sides;
        double widest = 0.0;
        int atTop = 0;
        // Compares every corner with every other, so the diagonals are covered as well as the
        // edges.
        for (int a : face) {
            atTop += std::fabs(cylinder.GetVertex(a).z - high) < 1e-9 ? 1 : 0;
            for (int b : face)
                widest = std::max(widest, cylinder.GetVertex(a).Distance(cylinder.GetVertex(b)));
        }
        ASSERT_LE(widest, diagonal) << "face " << f;
        ASSERT_EQ(atTop, 2) << "face " << f;
    }
    EXPECT_EQ(sides, 0xFFFF);
}

TEST(CylinderEdit, MirrorScaleAndClone)
{
    Cylinder cylinder;
    cylinder.SetAxisEndPoints(Vector(2, 0, 0), Vector(2, 0, 10));
    Transform mirror; // the plane x = 1
    // The plane is given by a point on it and its normal. The axis at x = 2 goes to 2 * 1 - 2 = 0,
    // and z is unchanged.
    mirror.Set(Vector(1, 0, 0), Vector(1, 0, 0));
    cylinder.Mirror(mirror);
    Vector begin, end;
    cylinder.GetAxisEndPoints(begin, end);
    ExpectVectorNear(begin, Vector(0, 0, 0));
    ExpectVectorNear(end, Vector(0, 0, 10));

    // Scaling acts on the dimensions: diameter and length both go from 10 to 20.
    cylinder.Scale(2.0);
    EXPECT_DOUBLE_EQ(cylinder.m_diameter, 20);
    EXPECT_DOUBLE_EQ(cylinder.m_length, 20);

    cylinder.m_normalsInward = 1;
    cylinder.m_facets = 12;
    std::unique_ptr<Blob> copy(cylinder.Clone());
    auto* twin = dynamic_cast<Cylinder*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->m_facets, 12);
    EXPECT_EQ(twin->m_normalsInward, 1);
    // The facet count was changed above without rebuilding the original's mesh. The clone still
    // has 2 * 12 = 24 vertices, so it builds its own mesh from the copied fields.
    EXPECT_EQ(twin->GetVertexCount(), 24);
}

TEST(CylinderRecord, Version2AndOlderVersions)
{
    Cylinder cylinder;
    cylinder.m_diameter = 3;
    cylinder.m_length = 4;
    cylinder.m_facets = 16;
    cylinder.m_normalsInward = 1;
    cylinder.GetReportOptions().m_bShowProjectedAngles = 0;
    // The qualified call stores the base class part alone, so the expected bytes spell out only
    // what the cylinder itself adds.
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { cylinder.Blob::Serialize(ar); });
    const RecordBytes expected =
        Golden().Bytes(blobPart).Byte(2).Double(3).Double(4).Word(16).Int(1).Byte(0).Int(0).Int(1);
    EXPECT_EQ(Store(cylinder), expected);
    Cylinder read;
    Load(expected, read);
    EXPECT_EQ(read.m_facets, 16);
    EXPECT_EQ(read.m_normalsInward, 1);
    EXPECT_EQ(read.GetReportOptions().m_bShowProjectedAngles, 0);
    // A record cut off at any byte must throw and not yield a half-filled cylinder.
    EXPECT_TRUE(EveryPrefixThrows<Cylinder>(expected));

    Cylinder old;
    // Version 0 ends after the facet count, so the normals take their default and point outwards.
    Load(Golden().Bytes(blobPart).Byte(0).Double(3).Double(4).Word(16), old);
    EXPECT_EQ(old.m_normalsInward, 0);
    Cylinder one;
    // Version 1 adds the normals flag but no report options, so the projected angles stay at their
    // default of 1.
    Load(Golden().Bytes(blobPart).Byte(1).Double(3).Double(4).Word(16).Int(1), one);
    EXPECT_EQ(one.m_normalsInward, 1);
    EXPECT_EQ(one.GetReportOptions().m_bShowProjectedAngles, 1);
}

TEST(CylinderReport, EndPointsRadiusAndLength)
{
    TestJob job;
    Cylinder& cylinder = job.AddObject<Cylinder>(job.AddCollection("C"), "Bore");
    cylinder.GetReportOptions().m_bShowProjectedAngles = 0;
    GReportTable table;
    cylinder.GetReportTable(table);
    int span;
    bool out;
    EXPECT_EQ(table.GetCellText(1, 0, span, out), "Begin");
    EXPECT_EQ(table.GetCellText(3, 0, span, out), "Direction");
    EXPECT_EQ(table.GetCellText(4, 2, span, out), "Diameter");
    // This row shows the radius in column 1 and the diameter's label in column 2. The cell is
    // text, so it is turned back into a number to compare within a tolerance.
    EXPECT_NEAR(std::stod(table.GetCellText(4, 1, span, out).GetString()), 5.0, 1e-6);
    EXPECT_EQ(table.GetCellText(5, 0, span, out), "Length");
}

// Probe centres 10 from the axis through (1, 2, 3) along z, with a probe radius of 1: the surface is
// 9 round a shaft and 11 in a bore. The fit starts with the offsets on the side the normals point
// to and gives that side back.
TEST(CylinderFit, TheFitTakesAndGivesBackTheSideOfTheNormals)
{
    for (int inward : {0, 1}) {
        SCOPED_TRACE(inward);
        Cylinder cylinder;
        cylinder.SetAxisEndPoints(Vector(1, 2, 0), Vector(1, 2, 10));
        cylinder.m_normalsInward = inward;
        std::unique_ptr<GeomFit> fit(cylinder.CreateGeomFit());
        auto* cylinderFit = dynamic_cast<CylinderFit*>(fit.get());
        ASSERT_NE(cylinderFit, nullptr);
        // Normals pointing outwards mean that the probe touched from outside, so the offsets lie
        // outside the surface.
        EXPECT_EQ(cylinderFit->m_bOutsideOffsets, inward ? 0 : 1);
        fit->ShowProgress(0);
        int n = 0;
        // Eight directions at three heights give 24 points. Adding z / 10 to the angle twists the
        // rings against each other.
        for (int i = 0; i < 8; ++i)
            for (double z : {1.0, 4.0, 8.0}) {
                const double a = i * M_PI / 4.0 + z / 10.0;
                fit->AddData(CString(std::to_string(n++).c_str()),
                             Vector(1 + 10 * std::cos(a), 2 + 10 * std::sin(a), z), 1.0, 0.0);
            }
        ASSERT_EQ(fit->Fit(1, nullptr), 1);
        // The flag is set to the wrong side first, so the check below can only pass if
        // ApplyGeomFit writes it.
        cylinder.m_normalsInward = 1 - inward;
        ASSERT_TRUE(cylinder.ApplyGeomFit(fit.get()));
        EXPECT_EQ(cylinder.m_normalsInward, inward);
        // A shaft gives 2 * (10 - 1) = 18 and a bore 2 * (10 + 1) = 22.
        EXPECT_NEAR(cylinder.m_diameter, inward ? 22.0 : 18.0, 1e-7);
        Vector begin, end;
        cylinder.GetAxisEndPoints(begin, end);
        EXPECT_NEAR(begin.x, 1, 1e-7);
        EXPECT_NEAR(begin.y, 2, 1e-7);
    }
}
