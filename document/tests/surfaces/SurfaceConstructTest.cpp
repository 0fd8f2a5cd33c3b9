// Surfaces made from spheres and cones: through the "From Sphere" and "From Cone" selection bodies
// and the object's own "Make Surface" command, checked by where the surface's closest points lie
// and which way its normals point.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tests/PickedObjectsJob.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/CTView.h"
#include "testsupport/app/FaceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Builds sources in a job, turns them into trimmed surfaces and compares the results with closest
// points and normals worked out by hand. A test adds its source, starts the construction through a
// selection body or directly on the object or document, and then picks up the result as the last
// object in the active collection. Refusals are checked the other way round: the expected message
// is queued on the host first, and afterwards no surface may exist and no answer may be left over.
// The job, view and host come from the base fixture, and polylines for the curve tests are built
// by a helper.
class SurfaceConstruct : public PickedObjectsJob
{
protected:
    bool RunOn(const char* operation, SelectionMode mode, const Blob& pick) { return Run(operation, mode, {&pick}); }

    // Counts by IsSurface over the whole active collection, so the balls, cones and planes the
    // surfaces came from do not count.
    int Surfaces()
    {
        int count = 0;
        for (int i = 0; i < int(Objects().GetSize()); ++i)
            count += Objects().GetAt(BlobIndex(i))->IsSurface() ? 1 : 0;
        return count;
    }
    // Relies on a new surface being appended to the collection. Gives null when the last object is
    // something else, so callers assert on it before using it.
    TrimmedSurf* LastSurface() { return dynamic_cast<TrimmedSurf*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1))); }
};

// A degree-1 curve through the corners in order, read from the kernel's stored curve record.
IwBSplineCurve* Polyline(const std::vector<IwVector3d>& corners)
{
    std::string record;
    // Appends the raw bytes of the value, so the argument's type decides the width of the field.
    // The casts at the calls are therefore part of the record's layout: an int32_t takes 4 bytes,
    // a double 8.
    const auto put = [&record](auto value) {
        char bytes[sizeof(value)];
        std::memcpy(bytes, &value, sizeof(value));
        record.append(bytes, sizeof(value));
    };
    put(int32_t(IwBSplineCurve::kRecordVersion));
    put(uint8_t(1));
    put(int32_t(1)); // degree
    put(uint8_t(0)); // not periodic
    put(int32_t(corners.size()));
    // Knots, as value and multiplicity. The end knots count twice (degree + 1), so the curve
    // starts and ends exactly on its first and last corner. Four corners give the knots 0, 1, 2, 3
    // with multiplicities 2, 1, 1, 2: six in all, which is 4 control points + degree 1 + 1.
    for (size_t k = 0; k < corners.size(); ++k) {
        put(double(k));
        put(int32_t(k == 0 || k + 1 == corners.size() ? 2 : 1));
    }
    put(int32_t(corners.size()));
    for (const IwVector3d& corner : corners) {
        put(corner.x), put(corner.y), put(corner.z);
        // Equal weights of 1 keep the segments plain straight lines.
        put(1.0);
    }
    auto* curve = new IwBSplineCurve;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(curve->ReadRecord(record), IW_SUCCESS);
    return curve;
}

// The tolerance applies to the straight distance between the points, not to each coordinate; the
// actual point is printed on failure.
void ExpectNear(const Vector& actual, const Vector& expected, double tolerance)
{
    EXPECT_NEAR(actual.Distance(expected), 0.0, tolerance) << actual.x << " " << actual.y << " " << actual.z;
}
} // namespace

TEST_F(SurfaceConstruct, ASphereSurfaceLiesOnTheSphereWithTheSpheresNormals)
{
    const Vector centre(1, -2, 3);
    // Each round adds a ball and a surface of its own, which is why two surfaces are counted at
    // the end.
    for (int inward : {0, 1}) {
        // The axis is tilted to (1, 1, 0), so the direction (-1, -1, 0) below runs through a pole,
        // while (0, 0, 1) meets the sphere on its equator.
        Ball& ball = Add<Ball>("S", centre, {1, 1, 0});
        ball.m_radius = 5.0;
        ball.m_normalsInward = inward;
        ASSERT_TRUE(RunOn("CTDoc::OnConstructSurfaceFromSphere", SelectionMode::ConstructSurfaceFromSphere, ball));
        TrimmedSurf* surface = LastSurface();
        ASSERT_NE(surface, nullptr);
        EXPECT_FALSE(surface->GetName().IsEmpty());
        // Id 0 means that a face has not been numbered.
        EXPECT_NE(FaceIdsOf(*surface).at(0), 0u);
        // Points outside, inside, and on the axis of the placement (the sphere's poles).
        for (const Vector& direction : {Vector(1, 0, 0), Vector(0.3, -0.4, 0.5), Vector(-1, -1, 0), Vector(0, 0, 1)}) {
            const Vector unit = direction * (1.0 / direction.Length());
            // One distance is outside the radius of 5 and one inside, and both must reach the same
            // foot. Along (1, 0, 0) the points (10, -2, 3) and (3, -2, 3) both land on (6, -2, 3).
            for (double distance : {9.0, 2.0}) {
                Vector projected, normal;
                ASSERT_TRUE(surface->ProjectPoint(centre + unit * distance, projected, normal));
                ExpectNear(projected, centre + unit * 5.0, 1e-5);
                // The normal depends on the ball's setting alone, not on the side the projected
                // point comes from.
                ExpectNear(normal, inward ? unit * -1.0 : unit, 1e-5);
            }
        }
    }
    EXPECT_EQ(Surfaces(), 2);
}

TEST_F(SurfaceConstruct, MakeSurfaceOfASphereNamesItAfterTheSphereAndHidesTheSphere)
{
    Ball& ball = Add<Ball>("Bore", {0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(ball.CanCreateSurface());
    // Goes straight to the object's own command, with nothing selected and no selection body
    // involved.
    ball.MakeSurface();
    ASSERT_EQ(Surfaces(), 1);
    EXPECT_EQ(LastSurface()->GetName(), "Bore");
    EXPECT_FALSE(ball.IsVisible());
}

TEST_F(SurfaceConstruct, ASphereOfNoRadiusIsRefusedAndLeavesNothing)
{
    Ball& ball = Add<Ball>("S", {0, 0, 0}, {0, 0, 1});
    ball.m_radius = 0.0;
    host.AnswerMessageBox(IDOK, "Error generating surface");
    BlobRef added;
    // A result of 0 reports the refusal; the message has to be queued before this call.
    EXPECT_EQ(doc.MakeSphereSurface("Made", doc.GetDatabase().GetActiveCollection(), ball, false, false, added), 0);
    EXPECT_EQ(Surfaces(), 0);
    // No pending answer means the message really was shown; without this a silent refusal would
    // pass as well.
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(SurfaceConstruct, AConeSurfaceRunsFromTheApexToTheRim)
{
    // Apex at A, axis along Z, half angle 30 degrees, length 10: the rim radius is 10 tan 30.
    const Vector apex(2, 3, -1);
    const double half = 30.0 * DTR, length = 10.0;
    for (int inward : {0, 1}) {
        Cone& cone = Add<Cone>("K", apex, {0, 0, 1});
        // The included angle is the full opening at the apex, twice the half angle used in the
        // calculations below.
        cone.m_includedAngle = 60.0;
        cone.m_length = length;
        cone.m_thetaSpan = 90.0; // a partial drawing still makes the whole turn
        cone.m_normalsInward = inward;
        ASSERT_TRUE(RunOn("CTDoc::OnConstructSurfaceFromCone", SelectionMode::ConstructSurfaceFromCone, cone));
        TrimmedSurf* surface = LastSurface();
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->GetName(), "K");
        EXPECT_FALSE(cone.IsVisible());
        // In the half plane through the point: the generator from the apex along (sin, cos), clamped
        // between apex and rim.
        struct Case {
            double rho, z, angle;
        };
        // The angles 200 and 300 lie well outside the 90 degree span set above, so a surface made
        // over the span alone would fail here. Heights are measured from the apex.
        for (const Case& c : {Case{8, 4, 0}, Case{1, 6, 200}, Case{6, 12, 90}, Case{1, -3, 45}, Case{0.5, 9, 300}}) {
            const Vector radial(std::cos(c.angle * DTR), std::sin(c.angle * DTR), 0);
            // Length along the generator to the foot: the point (rho, z) dotted with the unit
            // direction (sin 30, cos 30). For (8, 4) that is 4 + 3.464 = 7.464. For (1, -3) it is
            // -2.098, clamped to 0, the apex. For (6, 12) it is 13.392, clamped to the generator's
            // full length 10 / cos 30 = 11.547, the rim.
            const double along = std::clamp(c.rho * std::sin(half) + c.z * std::cos(half), 0.0, length / std::cos(half));
            const Vector expected = apex + radial * (along * std::sin(half)) + Vector(0, 0, along * std::cos(half));
            Vector projected, normal;
            ASSERT_TRUE(surface->ProjectPoint(apex + radial * c.rho + Vector(0, 0, c.z), projected, normal));
            ExpectNear(projected, expected, 1e-5);
            // Normals are compared only away from the ends: the cone has no single normal at its
            // apex, and a foot clamped to an end need not lie straight below its point. This
            // leaves out the cases (6, 12) and (1, -3).
            if (along > 0.1 && along < length / std::cos(half) - 0.1) {
                // Perpendicular to the generator and leaning back towards the apex: (cos 30, -sin
                // 30) dotted with (sin 30, cos 30) is 0.
                const Vector out = radial * std::cos(half) + Vector(0, 0, -std::sin(half));
                ExpectNear(normal, inward ? out * -1.0 : out, 1e-5);
            }
        }
    }
}

TEST_F(SurfaceConstruct, AConeOfNoOpeningIsRefusedAndStaysHidden)
{
    Cone& cone = Add<Cone>("K", {0, 0, 0}, {0, 0, 1});
    cone.m_includedAngle = 0.0;
    host.AnswerMessageBox(IDOK, "Error generating surface");
    // The body returns true even though no surface is made, so the refusal shows only in the
    // message and in the surface count.
    EXPECT_TRUE(RunOn("CTDoc::OnConstructSurfaceFromCone", SelectionMode::ConstructSurfaceFromCone, cone));
    EXPECT_EQ(Surfaces(), 0);
    EXPECT_FALSE(cone.IsVisible());
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(SurfaceConstruct, APlanarSurfaceIsBoundedByTheCurveProjectedOntoThePlane)
{
    Plane& plane = Add<Plane>("Face", {0, 0, 0}, {0, 0, 1});
    auto* loop = new BSCurve;
    loop->SetName("Loop");
    // A closed triangle off the plane: on it, the corners (0, 0), (4, 0) and (0, 4).
    loop->SetCurve(Polyline({{0, 0, 3}, {4, 0, 1}, {0, 4, 2}, {0, 0, 3}}));
    Objects().Add(loop);
    doc.m_pSelection->Clear();
    // The plane goes into slot 0 and the curve into slot 1.
    doc.m_pSelection->SetSelectedRefAt(0, plane.GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, loop->GetRef());
    SelectionBodyCall call(doc, view, SelectionMode::ConstructSurfaceFromPlaneAndClosedBSpline);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructSurfaceFromPlaneAndClosedBSpline", call));

    ASSERT_EQ(Surfaces(), 1);
    TrimmedSurf* surface = LastSurface();
    ASSERT_NE(surface, nullptr);
    // The name is the plane's, the words and the curve's joined without spaces around the outer
    // parts.
    EXPECT_EQ(surface->GetName(), "Facebounded byLoop");
    // A right triangle with legs of 4 has the area 4 * 4 / 2 = 8.
    EXPECT_NEAR(surface->GetBrep()->ComputeFaceArea(0, 1e-6), 8.0, 1e-6);
    // Inside the triangle the closest point is straight below or above; the normal is the plane's.
    for (double height : {5.0, -5.0}) {
        Vector projected, normal;
        ASSERT_TRUE(surface->ProjectPoint(Vector(1, 1, height), projected, normal));
        ExpectNear(projected, Vector(1, 1, 0), 1e-6);
        EXPECT_NEAR(normal.z, 1.0, 1e-6);
    }

    // The curve object itself is left where it was.
    IwVector3d corner;
    double weight = 0;
    // Control point 1 is the corner given as (4, 0, 1). Had the projection been written back into
    // the picked curve, its height would now be 0.
    loop->GetCurve()->GetControlPoint(1, corner, weight);
    EXPECT_EQ(corner.z, 1.0);
}

TEST_F(SurfaceConstruct, AnOpenCurveIsRefusedAndLeavesNothing)
{
    Plane& plane = Add<Plane>("Face", {0, 0, 0}, {0, 0, 1});
    BSCurve open;
    // The first corner (0, 0, 0) and the last (0, 4, 0) differ, so the curve is open.
    open.SetCurve(Polyline({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}));
    host.AnswerMessageBox(IDOK, "Selected curve is not closed");
    EXPECT_EQ(doc.MakePlanarSurfaceFromCurve(plane, open, "S"), 0);
    // A curve object that has been given no curve is refused with the same message as an open one.
    // That takes a second queued answer, as the first was used up by the call above.
    BSCurve empty;
    host.AnswerMessageBox(IDOK, "Selected curve is not closed");
    EXPECT_EQ(doc.MakePlanarSurfaceFromCurve(plane, empty, "S"), 0);
    EXPECT_EQ(Surfaces(), 0);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(SurfaceConstruct, ACylinderSurfaceIsTheTubeWithNormalsAsTheCylinderSays)
{
    const Vector base(1, 2, 3);
    for (int inward : {0, 1}) {
        Cylinder& cylinder = Add<Cylinder>("Bore", base, {0, 0, 1});
        // A diameter of 8 puts the wall 4 from the axis, and the length runs from the base point
        // up to z = 12.
        cylinder.m_diameter = 8.0;
        cylinder.m_length = 12.0;
        cylinder.m_normalsInward = inward;
        ASSERT_TRUE(cylinder.CanCreateSurface());
        cylinder.MakeSurface();
        TrimmedSurf* surface = LastSurface();
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->GetName(), "Bore");
        EXPECT_FALSE(cylinder.IsVisible());
        EXPECT_NE(FaceIdsOf(*surface).at(0), 0u);
        // Outside, inside, on the axis below the end (the nearest rim point) and beyond the far end.
        struct Case {
            Vector point, expected;
            bool checkNormal;
        };
        // Points are relative to the base. The last two have their feet on a rim, where the line
        // from point to foot is not the wall's normal, so only the foot is compared.
        for (const Case& c : {Case{{9, 0, 5}, {4, 0, 5}, true}, Case{{0, -1, 7}, {0, -4, 7}, true},
                              Case{{2, 0, -3}, {4, 0, 0}, false}, Case{{0, 9, 20}, {0, 4, 12}, false}}) {
            Vector projected, normal;
            ASSERT_TRUE(surface->ProjectPoint(base + c.point, projected, normal));
            ExpectNear(projected, base + c.expected, 1e-5);
            if (c.checkNormal) {
                // The foot lies 4 from the axis, so a quarter of its x and y is the unit vector
                // pointing outwards.
                const Vector out = Vector(c.expected.x, c.expected.y, 0) * 0.25;
                ExpectNear(normal, inward ? out * -1.0 : out, 1e-5);
            }
        }
    }
    EXPECT_EQ(Surfaces(), 2);
}

TEST_F(SurfaceConstruct, APlaneSurfaceIsBoundedByTheOutlineAndFacesAsTheOutlineTurns)
{
    for (bool clockwise : {false, true}) {
        Plane& plane = Add<Plane>("Floor", {0, 0, 5}, {0, 0, 1});
        plane.ClearOutline();
        const double corners[4][2] = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
        for (int i = 0; i < 4; ++i) {
            // Walks the same four corners backwards on the second round. Counterclockwise order,
            // seen from +Z, gives a normal along +Z; the reverse gives -Z.
            const int k = clockwise ? 3 - i : i;
            plane.AddOutlineCorner(corners[k][0], corners[k][1]);
        }
        plane.UpdateGeometry();
        ASSERT_TRUE(plane.CreateSurface("", doc.GetDatabase().GetActiveCollection()));
        EXPECT_FALSE(plane.IsVisible());
        TrimmedSurf* surface = LastSurface();
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->GetName(), "Floor");
        Vector projected, normal;
        ASSERT_TRUE(surface->ProjectPoint({3, 2, 9}, projected, normal));
        ExpectNear(projected, {3, 2, 5}, 1e-6);
        ExpectNear(normal, clockwise ? Vector(0, 0, -1) : Vector(0, 0, 1), 1e-6);
        // In the plane but 4 beyond the edge at x = 10. On an unbounded plane the point would
        // project onto itself.
        ASSERT_TRUE(surface->ProjectPoint({14, 2, 5}, projected, normal));
        ExpectNear(projected, {10, 2, 5}, 1e-6); // bounded by the outline
    }
    // A plane without an outline makes nothing, and stays hidden.
    Plane& bare = Add<Plane>("Bare", {0, 0, 0}, {0, 0, 1});
    bare.ClearOutline();
    EXPECT_FALSE(bare.CreateSurface("Named", doc.GetDatabase().GetActiveCollection()));
    EXPECT_FALSE(bare.IsVisible());
    // The two surfaces come from the loop; the plane without an outline added none.
    EXPECT_EQ(Surfaces(), 2);
}
