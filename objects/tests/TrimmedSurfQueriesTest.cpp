/*
 * Checks the geometric queries of a placed surface against sample models whose answers follow from
 * their dimensions. The fixture makes a collection and a turned and shifted placement; a test adds
 * a model through Add, and most expected points are written in the model's own axes and carried
 * into the job by that same placement. The queries answer in job coordinates, so a query that
 * ignored the placement would miss by a wide margin. Several tests change the model or its
 * placement halfway and ask again, to show that nothing kept from before is used. Several also end
 * with a surface that has no model, which must refuse.
 */
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "testsupport/platform/UiTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A solid cylinder of radius 10 from z = 0 to 30 about its own Z axis, placed with its axis along
// job -Y through (100, 0, 0): local (x, y, z) lands at (100 + x, -z, y).
class SurfaceQueries : public ::testing::Test
{
protected:
    // The turn by 90 degrees about X takes local Z to job -Y. For example, Job(10, 0, 12) is local
    // (10, 0, 12) and lands at (110, -12, 0).
    void SetUp() override
    {
        doc.GetDatabase().CreateDefaultCollection();
        placement.SetRotation(Vector(1, 0, 0), 90.0);
        placement.SetTranslation(100, 0, 0);
    }
    // The surface goes into the collection first, then gets its placement, and its geometry is
    // updated before the face ids are assigned. The collection keeps it, so the reference stays
    // good for the rest of the test.
    TrimmedSurf& Add(std::unique_ptr<IwBrep> brep, const Transform& transform)
    {
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        Blobs().Add(surface);
        surface->SetTransform(transform);
        surface->UpdateGeometry();
        surface->AssignFaceIds();
        return *surface;
    }
    CollectionBlobs& Blobs() { return doc.GetDatabase().GetAt(0)->GetBlobs(); }
    // The job point of local cylinder coordinates (radius r at angle a degrees from local X, height h).
    Vector Job(double r, double a, double h) const
    {
        // The angle is given in degrees but the library functions take radians. The height is
        // measured along the cylinder's axis, so h = 33 is 3 beyond the cap at 30.
        const double t = a * M_PI / 180.0;
        return placement.Multiply(Vector(r * std::cos(t), r * std::sin(t), h));
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    Transform placement;
};

TEST_F(SurfaceQueries, SignedDistancesAndOffsetsFollowTheNormalSide)
{
    TrimmedSurf& cylinder = Add(sample::Cylinder(), placement);
    // The distance is positive on the side the normal points to and negative behind it. With
    // askEdge false the query gets a null pointer in place of the edge flag, which it must accept.
    struct Case
    {
        const char* what;
        Vector point;
        double offset;
        bool askEdge;
        double distance;
        Vector foot;
        int onEdge;
    };
    // The point at radius 15 and height 35 is 5 out and 5 above the rim at radius 10 and height
    // 30, so it is 7.071 away.
    const double rim = std::sqrt(5.0 * 5.0 + 5.0 * 5.0);
    // An offset of 2 moves the wall to radius 12. A point at radius 15 is then 3 in front, and one
    // at radius 11 is 1 behind, so its distance is -1 although it is outside the real wall. Beside
    // the rim the foot moves 2 towards the point, 1.414 outwards and 1.414 up, which leaves 5.071.
    const Case cases[] = {
        {"in front of the wall", Job(15, 30, 12), 0.0, true, 5.0, Job(10, 30, 12), 0},
        {"behind the wall", Job(4, 200, 15), 0.0, true, -6.0, Job(10, 200, 15), 0},
        {"on the wall", Job(10, 75, 20), 0.0, false, 0.0, Job(10, 75, 20), 0},
        {"above the cap", Job(3, 0, 33), 0.0, true, 3.0, Job(3, 0, 30), 0},
        {"offset along the normal", Job(15, 30, 12), 2.0, true, 3.0, Job(12, 30, 12), 0},
        {"offset towards the point", Job(15, 30, 12), 2.0, false, 3.0, Job(12, 30, 12), 0},
        {"offset beyond the point", Job(11, 30, 12), 2.0, true, -1.0, Job(12, 30, 12), 0},
        {"beside the rim", Job(15, 45, 35), 0.0, true, rim, Job(10, 45, 30), 1},
        // On an edge the offset goes towards the point, not along a face's normal.
        {"offset beside the rim", Job(15, 45, 35), 2.0, true, rim - 2.0, Job(10 + std::sqrt(2.0), 45, 30 + std::sqrt(2.0)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value no case expects, as onEdge does with -1, so an output that is left
        // unset fails the comparison.
        double distance = 99.0;
        Vector foot, normal;
        int onEdge = -1;
        ASSERT_TRUE(cylinder.ClosestPoint(c.point, distance, foot, normal, c.offset, c.askEdge ? &onEdge : nullptr));
        EXPECT_NEAR(c.distance, distance, 1e-6);
        EXPECT_LT(foot.Distance(c.foot), 1e-6);
        // The normal must have unit length even for the point on the wall, where the direction
        // from foot to point has no length to work with.
        EXPECT_NEAR(1.0, normal.Length(), 1e-9);
        if (c.askEdge) {
            EXPECT_EQ(c.onEdge, onEdge);
        }
    }
    // Inside a face the normal is the wall's outward one, turned by the placement.
    double distance;
    Vector foot, normal;
    ASSERT_TRUE(cylinder.ClosestPoint(Job(15, 90, 12), distance, foot, normal, 0.0, nullptr));
    // At 90 degrees the outward direction is local Y, which the placement turns to job Z.
    // MultiplyRot is for directions, which must not be shifted.
    EXPECT_LT(normal.Distance(placement.MultiplyRot(Vector(0, 1, 0))), 1e-6);

    TrimmedSurf empty;
    EXPECT_FALSE(empty.ClosestPoint(Vector(), distance, foot, normal, 0.0, nullptr));
}

TEST_F(SurfaceQueries, TheKeptPlacedCopyFollowsEveryChangeOfTheModelAndItsPlacement)
{
    TrimmedSurf& cylinder = Add(sample::Cylinder(), placement);
    double distance;
    Vector foot, normal;
    ASSERT_TRUE(cylinder.ClosestPoint(Job(15, 90, 12), distance, foot, normal, 0.0, nullptr));
    EXPECT_NEAR(distance, 5.0, 1e-9);
    // Asking again without a change must give the very same copy. Holding it here also keeps its
    // memory in use, so a rebuilt copy cannot get the same address and the later comparison of
    // pointers means something.
    const std::shared_ptr<const IwBrep> kept = cylinder.GetWorldBrep();
    ASSERT_TRUE(kept);
    EXPECT_EQ(cylinder.GetWorldBrep(), kept);
    EXPECT_TRUE(cylinder.GetWorldShape());

    // The model turned inside out in place, with nothing told: the queries see it.
    for (int f = 0; f < cylinder.GetBrep()->GetFaceCount(); ++f)
        cylinder.GetBrep()->SwapUV(f);
    ASSERT_TRUE(cylinder.ClosestPoint(Job(15, 90, 12), distance, foot, normal, 0.0, nullptr));
    EXPECT_NEAR(distance, -5.0, 1e-9);
    EXPECT_LT(normal.Distance(placement.MultiplyRot(Vector(0, -1, 0))), 1e-6);
    EXPECT_NE(cylinder.GetWorldBrep(), kept);

    // Moved 50 along job X.
    Transform moved = placement;
    moved.SetTranslation(150, 0, 0);
    cylinder.SetTransform(moved);
    // The model moved by 50 along X and so did the point. The distance is still -5, because the
    // faces stay turned inside out.
    ASSERT_TRUE(cylinder.ClosestPoint(Job(15, 90, 12) + Vector(50, 0, 0), distance, foot, normal, 0.0, nullptr));
    EXPECT_NEAR(distance, -5.0, 1e-9);
    EXPECT_LT(foot.Distance(Job(10, 90, 12) + Vector(50, 0, 0)), 1e-9);
    // Copies held elsewhere stay as they were made.
    EXPECT_TRUE(kept->GetFaceCount() > 0);

    TrimmedSurf empty;
    // Without a model there is nothing to place, and both calls give null.
    EXPECT_FALSE(empty.GetWorldBrep());
    EXPECT_FALSE(empty.GetWorldShape());
}

TEST_F(SurfaceQueries, DistanceBandsRefuseEdgesOnlyWhenAsked)
{
    TrimmedSurf& cylinder = Add(sample::Cylinder(), placement);
    struct Case
    {
        Vector point;
        double low, high;
        bool refuseEdge;
        bool within;
    };
    // The ends are set a little to either side of the true distance, so rounding cannot decide a
    // case. The band is compared with the signed distance: -6 is outside 0 to 9. The rim point is
    // 7.071 away, inside 0 to 10, and fails only when edges are refused.
    const Case cases[] = {
        {Job(15, 30, 12), 0.0, 5.0 + 1e-9, false, true},   // +5
        {Job(15, 30, 12), 0.0, 5.0 - 1e-6, false, false},  // above the band
        {Job(15, 30, 12), 5.0 - 1e-6, 9.0, false, true},
        {Job(4, 30, 12), -6.0 - 1e-9, 0.0, false, true},   // -6
        {Job(4, 30, 12), -6.0 + 1e-6, 0.0, false, false},  // below the band
        {Job(4, 30, 12), 0.0, 9.0, false, false},          // the sign counts
        {Job(15, 45, 35), 0.0, 10.0, false, true},  // nearest the rim
        {Job(15, 45, 35), 0.0, 10.0, true, false},  // refused there
        {Job(15, 30, 12), 0.0, 10.0, true, true},   // a face point is never refused
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.within, cylinder.IsDistanceWithin(c.point, c.low, c.high, c.refuseEdge))
            << c.point.x << " " << c.point.y << " " << c.point.z;
}

TEST_F(SurfaceQueries, RaysHitTheNearestWallAndMissesLeaveTheOutputs)
{
    TrimmedSurf& cylinder = Add(sample::Cylinder(), placement);
    Vector hit, normal;
    // Across the axis from outside at local height 12: the near wall first.
    ASSERT_TRUE(cylinder.IntersectRay(Job(40, 0, 12), Job(-40, 0, 12), hit, normal));
    // The line crosses the wall at radius 10 on both sides of the axis. The hit is the one nearer
    // the first point, and its normal points outwards.
    EXPECT_LT(hit.Distance(Job(10, 0, 12)), 1e-6);
    EXPECT_LT(normal.Distance(placement.MultiplyRot(Vector(1, 0, 0))), 1e-6);
    // Down the axis onto the top cap.
    ASSERT_TRUE(cylinder.IntersectRay(Job(2, 90, 50), Job(2, 90, 40), hit, normal));
    // The two points end at height 40, yet the cap at 30 is hit. The second point gives the
    // direction and does not end the ray.
    EXPECT_LT(hit.Distance(Job(2, 90, 30)), 1e-6);
    EXPECT_LT(normal.Distance(placement.MultiplyRot(Vector(0, 0, 1))), 1e-6);

    const Vector keptHit(1, 2, 3), keptNormal(0, 1, 0);
    // Both outputs get known values first, so the exact comparisons after the miss show that
    // neither was written.
    hit = keptHit, normal = keptNormal;
    EXPECT_FALSE(cylinder.IntersectRay(Job(40, 0, 50), Job(-40, 0, 50), hit, normal)); // passes above the cap
    EXPECT_EQ(keptHit, hit);
    EXPECT_EQ(keptNormal, normal);
    // Two equal points give no direction, which must count as a miss.
    EXPECT_FALSE(cylinder.IntersectRay(Job(40, 0, 12), Job(40, 0, 12), hit, normal)); // no direction

    // Rays and closest points follow a change of the model and of its placement.
    cylinder.ScaleGeometry(0.5);
    cylinder.UpdateGeometry();
    ASSERT_TRUE(cylinder.IntersectRay(Job(40, 0, 6), Job(-40, 0, 6), hit, normal));
    EXPECT_LT(hit.Distance(Job(5, 0, 6)), 1e-6);
    Transform moved = placement;
    moved.SetTranslation(100, 0, 50);
    cylinder.SetTransform(moved);
    // The axis now runs through x = 100, z = 50, and y = -6 is height 6. Coming from x = 140, the
    // ray meets the wall at 105.
    ASSERT_TRUE(cylinder.IntersectRay(Vector(140, -6, 50), Vector(60, -6, 50), hit, normal));
    EXPECT_LT(hit.Distance(Vector(105, -6, 50)), 1e-6);
    double distance;
    Vector foot;
    ASSERT_TRUE(cylinder.ClosestPoint(Vector(108, -6, 50), distance, foot, normal, 0.0, nullptr));
    // The point is 8 from the axis, 3 outside the halved radius of 5. The old radius of 10 would
    // have given -2.
    EXPECT_NEAR(3.0, distance, 1e-6);
}

TEST_F(SurfaceQueries, TheBoxTestIsInTheSurfacesOwnAxesWithTheBoundaryInside)
{
    TrimmedSurf& cylinder = Add(sample::Cylinder(), placement);
    // The box is in the surface's own axes, so its corners go through the placement before they
    // are asked about. With a margin of 0 both corners still count as inside.
    const Vector high = cylinder.GetBoxMax(), low = cylinder.GetBoxMin();
    EXPECT_TRUE(cylinder.IsNearBounds(placement.Multiply(high), 0.0));
    EXPECT_TRUE(cylinder.IsNearBounds(placement.Multiply(low), 0.0));
    // This is 0.5 past the box along its own Z. A margin of 0.49 does not reach it and one of 0.5
    // just does, so the end of the margin counts as inside.
    const Vector beyond = placement.Multiply(high + Vector(0, 0, 0.5));
    EXPECT_FALSE(cylinder.IsNearBounds(beyond, 0.0));
    EXPECT_FALSE(cylinder.IsNearBounds(beyond, 0.49));
    EXPECT_TRUE(cylinder.IsNearBounds(beyond, 0.5));
    // The job box of the unplaced cylinder would hold this point; the placed one does not.
    EXPECT_FALSE(cylinder.IsNearBounds(Vector(0, 0, 15), 0.0));
    TrimmedSurf empty;
    // A surface without a model is near nothing, however large the margin.
    EXPECT_FALSE(empty.IsNearBounds(Vector(), 1e9));
}

TEST_F(SurfaceQueries, FacesHoldTheirPointsAndNotTheirHoles)
{
    Transform shifted;
    shifted.SetTranslation(0, 0, 100);
    TrimmedSurf& plate = Add(sample::PlateWithHole(), shifted);
    int top = -1;
    // The kernel's numbering of the faces is not relied on. The top face is found by a point on it
    // and then confirmed by its upward normal.
    ASSERT_TRUE(plate.FindFaceOfPoint(Vector(20, 10, 105), 1e-4, top));
    std::vector<Vector> centres, normals;
    ASSERT_TRUE(plate.GetFaceCentresAndNormals(centres, normals));
    ASSERT_EQ(size_t(plate.GetBrep()->GetFaceCount()), centres.size());
    EXPECT_LT(normals[size_t(top)].Distance(Vector(0, 0, 1)), 1e-9);

    // The last argument set to true asks for the inside of the face only. With false the border
    // counts too, as the pairs for the hole's rim and the plate's corner below show.
    EXPECT_TRUE(plate.IsPointOnFace(Vector(20, 10, 105), top, 1e-4, true));
    EXPECT_FALSE(plate.IsPointOnFace(Vector(50, 30, 105), top, 1e-4, false)); // in the hole
    EXPECT_FALSE(plate.IsPointOnFace(Vector(20, 10, 106), top, 1e-4, false)); // above the face
    EXPECT_FALSE(plate.IsPointOnFace(Vector(20, 10, 5), top, 1e-4, false));   // where it was unplaced
    EXPECT_TRUE(plate.IsPointOnFace(Vector(60, 30, 105), top, 1e-4, false));  // on the hole's rim
    EXPECT_FALSE(plate.IsPointOnFace(Vector(60, 30, 105), top, 1e-4, true));
    EXPECT_TRUE(plate.IsPointOnFace(Vector(100, 60, 105), top, 1e-4, false)); // a corner
    EXPECT_FALSE(plate.IsPointOnFace(Vector(100, 60, 105), top, 1e-4, true));
    int face = -1;
    // The middle of the hole is 10 from its wall, far more than the tolerance, so no face takes
    // it.
    EXPECT_FALSE(plate.FindFaceOfPoint(Vector(50, 30, 102.5), 1e-4, face)); // the hole's middle
    ASSERT_TRUE(plate.FindFaceOfPoint(Vector(60, 30, 102.5), 1e-4, face));  // on the hole's wall
    const Vector& wall = centres[size_t(face)];
    // The middle of the wall's parameter box lies on the wall itself and not on the hole's axis,
    // hence 10 from (50, 30).
    EXPECT_NEAR(10.0, std::hypot(wall.x - 50.0, wall.y - 30.0), 1e-6);
}

TEST_F(SurfaceQueries, FaceCentresAreTheMiddlesOfTheirParameterBoxes)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole(), placement);
    std::vector<Vector> centres, normals;
    ASSERT_TRUE(plate.GetFaceCentresAndNormals(centres, normals));
    // The top face's box is the whole plate: its middle is in the hole, and is given all the same.
    const Vector middle = placement.Multiply(Vector(50, 30, 5));
    const Vector up = placement.MultiplyRot(Vector(0, 0, 1));
    // The faces come in the kernel's order, so the top one is searched for by its centre and
    // normal together. The bottom face has a centre in the hole too, but at another height and
    // with the opposite normal.
    bool found = false;
    for (size_t i = 0; i < centres.size(); ++i)
        found = found || (centres[i].Distance(middle) < 1e-6 && normals[i].Distance(up) < 1e-9);
    EXPECT_TRUE(found);
    std::vector<Vector> only;
    ASSERT_TRUE(plate.GetFaceCentres(only));
    // Both calls must give the same points in the same order, without any tolerance.
    EXPECT_EQ(centres, only);

    // Sampling a = b = 1 takes the same middle, which is outside the top face and so dropped.
    std::vector<std::vector<Vector>> samples;
    ASSERT_TRUE(plate.SampleFacePoints(1, 1, samples));
    // A face that loses all its samples keeps an empty entry, so samples, centres and normals can
    // share one index.
    ASSERT_EQ(centres.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Undoes the placement so that the hole can be looked for at its plain position (50, 30).
        const Vector local = placement.GetInverse().Multiply(centres[i]);
        if (std::hypot(local.x - 50.0, local.y - 30.0) < 1e-6) { // top and bottom: the middle is in the hole
            EXPECT_TRUE(samples[i].empty());
        } else {
            ASSERT_EQ(1u, samples[i].size()) << i;
            EXPECT_LT(samples[i][0].Distance(centres[i]), 1e-6);
        }
    }
    // A 3 x 3 grid over the middle 40 % of the side face y = 0 (100 x 5).
    samples.clear();
    // The middle 40 % leaves out 30 % at each end: x from 30 to 70 of 100 and z from 1.5 to 3.5 of
    // 5. The side has no hole, so all nine points are kept.
    ASSERT_TRUE(plate.SampleFacePoints(3, 3, samples));
    const Vector sideNormal = placement.MultiplyRot(Vector(0, -1, 0));
    int sides = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (normals[i].Distance(sideNormal) > 1e-9)
            continue;
        ++sides;
        ASSERT_EQ(9u, samples[i].size());
        for (const Vector& p : samples[i]) {
            const Vector local = placement.GetInverse().Multiply(p);
            EXPECT_NEAR(0.0, local.y, 1e-9);
            EXPECT_TRUE(local.x > 30 - 1e-9 && local.x < 70 + 1e-9) << local.x;
            EXPECT_TRUE(local.z > 1.5 - 1e-9 && local.z < 3.5 + 1e-9) << local.z;
        }
    }
    // Without this count the loop would also pass if no face had matched the normal and nothing
    // had been checked.
    EXPECT_EQ(1, sides);
    TrimmedSurf empty;
    EXPECT_FALSE(empty.SampleFacePoints(1, 1, samples));
    EXPECT_FALSE(empty.GetFaceCentres(only));
}

TEST_F(SurfaceQueries, EdgePointsSplitByTheThresholdIntoColouredGroups)
{
    TrimmedSurf& cylinder = Add(sample::Cylinder(), placement);
    CString name = "Edge";
    Container& group = *static_cast<Container*>(Blobs().CreateGroup(name));
    // The order of adding matters: the points above the threshold are numbered in this order, "a"
    // as P0 and "d" as P1.
    group.AddTarget(Job(12, 0, 10), "a", 0.0);   // +2
    group.AddTarget(Job(9, 90, 10), "b", 0.0);   // -1
    group.AddTarget(Job(11, 180, 10), "c", 0.0); // +1: at the threshold, in neither
    group.AddTarget(Job(15, 270, 10), "d", 0.0); // +5
    // The references start at an index that the call has to replace, so the lookups below cannot
    // work on a value left from before.
    BlobRef high(CollectionIndex(7), BlobIndex(7)), low(CollectionIndex(7), BlobIndex(7));
    ASSERT_TRUE(cylinder.AnalyseEdgePoints(group, "Run", 1.0, high, low));

    auto* above = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(high));
    auto* below = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(low));
    ASSERT_TRUE(above && below);
    EXPECT_EQ(CString("RunHighPts"), above->GetName());
    EXPECT_EQ(CString("RunLowPts"), below->GetName());
    // A COLORREF holds red in its lowest byte, so the high points are red and the low points, with
    // 0xFF0000, are blue.
    EXPECT_EQ(COLORREF(0x0000FF), above->GetColor().GetColorRef());
    EXPECT_EQ(COLORREF(0xFF0000), below->GetColor().GetColorRef());
    ASSERT_EQ(2u, above->GetTargets().GetSize());
    EXPECT_EQ(CString("P0"), above->GetTargets().GetAt(0)->GetName());
    EXPECT_EQ(CString("P1"), above->GetTargets().GetAt(1)->GetName());
    // The fourth point of the input is the second one here, so the result groups number their
    // points anew and do not keep the old names.
    EXPECT_LT(above->GetTargets().GetAt(1)->GetPosition()->Distance(Job(15, 270, 10)), 1e-9);
    ASSERT_EQ(1u, below->GetTargets().GetSize());
    BlobIndex vectorsIndex;
    ASSERT_TRUE(Blobs().FindVectorGroup("RunHighPtsVC", vectorsIndex));
    auto* vectors = dynamic_cast<VectorContainer*>(Blobs().GetAt(vectorsIndex));
    ASSERT_TRUE(vectors);
    ASSERT_EQ(2u, vectors->GetVectors().GetSize());
    // Each vector starts at the foot on the surface and ends at the measured point, here from
    // radius 10 to radius 12.
    const GVector& first = *vectors->GetVectors().GetAt(0);
    EXPECT_LT(first.m_base.Distance(Job(10, 0, 10)), 1e-6);
    EXPECT_LT((first.m_base + first.m_vector).Distance(Job(12, 0, 10)), 1e-6);

    // A second run takes new groups of its own; with nothing below, the low reference stays invalid.
    CString outer = "Outer";
    Container& outside = *static_cast<Container*>(Blobs().CreateGroup(outer));
    // At radius 20 this point is 10 in front of the wall, so this run has nothing for the low
    // group.
    outside.AddTarget(Job(20, 0, 10), "e", 0.0);
    ASSERT_TRUE(cylinder.AnalyseEdgePoints(outside, "Run", 1.0, high, low));
    above = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(high));
    ASSERT_TRUE(above);
    EXPECT_EQ(CString("RunHighPts*"), above->GetName());
    // The reference was valid after the first run. It has to be reset, or the caller would take
    // the old low group for a result of this run.
    EXPECT_FALSE(low.IsValid());
    outside.AddTarget(Job(8, 0, 10), "f", 0.0); // -2
    ASSERT_TRUE(cylinder.AnalyseEdgePoints(outside, "Run", 1.0, high, low));
    below = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(low));
    ASSERT_TRUE(below);
    // The run before made no low group, so the name RunLowPts is taken just once, by the first
    // run, and one star is enough.
    EXPECT_EQ(CString("RunLowPts*"), below->GetName());
    EXPECT_EQ(1u, below->GetTargets().GetSize());
    // The vector group is named after the point group's final name, so the star stands before the
    // VC and not behind it.
    ASSERT_TRUE(Blobs().FindVectorGroup("RunLowPts*VC", vectorsIndex));
    EXPECT_EQ(1u, static_cast<VectorContainer*>(Blobs().GetAt(vectorsIndex))->GetVectors().GetSize());
}

} // namespace
