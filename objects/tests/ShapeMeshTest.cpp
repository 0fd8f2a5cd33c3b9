// The shapes' meshes, built from their dimensions, against closed forms of the solids they stand for.
#include "objects/Box.h"
#include "objects/Bpoint.h"
#include "objects/shapes/ArchedBox.h"
#include "objects/shapes/CornerShapes.h"
#include "objects/shapes/Ellipsoid.h"
#include "objects/shapes/ExtrudedShapes.h"
#include "objects/shapes/RevolvedShapes.h"
#include "olmarek/MathHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace shape_mesh_test
{
// An absolute tolerance, suited to shapes a few tens of units in size. ExpectNear carries its own
// literal, so a change here does not affect it.
constexpr double kTol = 1e-9;

// Bounds the distance between the points, which covers the three coordinates with one check; the
// text in what opens the failure message.
void ExpectNear(const Vector& a, const Vector& b, const char* what = "")
{
    EXPECT_NEAR(a.Distance(b), 0.0, 1e-9) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                          << ", " << b.y << ", " << b.z << ")";
}

// The point turned about the X axis by the angle in degrees, written out.
Vector AboutX(const Vector& p, double degrees)
{
    // Written without Transform, so that an error in the rotation code could not cancel itself out
    // in the expected values. Positive angles turn +Y towards +Z: (0, 1, 0) turned by 90 degrees
    // becomes (0, 0, 1).
    const double c = std::cos(degrees * DTR), s = std::sin(degrees * DTR);
    return {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
}

// Gives the indices in ascending order, so tests can compare the result directly with a
// hand-written list.
std::vector<int> SmoothFaces(const Blob& shape)
{
    std::vector<int> smooth;
    for (INT_PTR f = 0; f < shape.GetSmoothFlags().GetSize(); ++f)
        if (shape.GetSmoothFlags()[f])
            smooth.push_back(int(f));
    return smooth;
}

// Goes by the flags, not by the faces: a shape with an empty flag array gives an empty list here,
// although its faces are drawn from somewhere.
std::vector<int> FlatFaces(const Blob& shape)
{
    std::vector<int> flat;
    for (INT_PTR f = 0; f < shape.GetSmoothFlags().GetSize(); ++f)
        if (!shape.GetSmoothFlags()[f])
            flat.push_back(int(f));
    return flat;
}

// The face's outward normal from its vertex order: the right-handed normal of its first three.
Vector FaceNormal(const Blob& shape, int face)
{
    const BlobFace& f = shape.GetFace(face);
    // For (0, 0, 0), (1, 0, 0), (1, 1, 0), counter-clockwise seen from +Z, this is (0, 1, 0) x
    // (-1, 0, 0) = (0, 0, 1). The result is not normalised, and the face needs at least three
    // vertices.
    return (shape.GetVertex(f[2]) - shape.GetVertex(f[1])).Cross(shape.GetVertex(f[0]) - shape.GetVertex(f[1]));
}

// Every face of a closed solid points away from the point inside it.
void ExpectFacesPointOutward(const Blob& shape, const Vector& inside)
{
    // Each face's plane must have the given point behind it. Any interior point of a convex solid
    // satisfies this; for a solid with hollows the check would fail on correct faces.
    for (int f = 0; f < shape.GetFaceCount(); ++f) {
        const Vector normal = FaceNormal(shape, f);
        // When the first three vertices coincide or lie on one line, the normal vanishes and has
        // no side to test.
        if (normal.Length() < 1e-12)
            continue;
        const Vector toFace = shape.GetVertex(shape.GetFace(f)[0]) - inside;
        EXPECT_GT(normal.Dot(toFace), 0.0) << "face " << f << " points inward";
    }
}

// Takes its argument by value because Normalize works in place; the caller's vector stays as it
// was.
Vector Normalised(Vector v)
{
    v.Normalize();
    return v;
}

// An ellipsoid whose vertex normals the test can read.
class OpenEllipsoid : public Ellipsoid
{
public:
    const Vector* NormalAt(int i) const { return m_vertices[i]->GetAttachment(); }
};

// A blob that builds whatever the test hands it.
class Mesh : public Blob
{
public:
    using Blob::m_smoothFaces;
};

TEST(ShapeMeshOperations, ExtrudingAClockwiseProfileTurnsItAndClosesTheSolid)
{
    Mesh mesh;
    // A unit square in the XY plane, clockwise seen from +Z: its normal points against the extrusion.
    for (const Vector& p : {Vector(0, 0, 0), Vector(0, 1, 0), Vector(1, 1, 0), Vector(1, 0, 0)})
        mesh.AddVertex(p);
    // The ring arrives in the wrong direction for an extrusion along +Z, so the call has to
    // reverse it before it builds the faces.
    mesh.ExtrudeProfile(Vector(0, 0, 2));
    ASSERT_EQ(mesh.GetVertexCount(), 8);
    ASSERT_EQ(mesh.GetFaceCount(), 6); // bottom, four sides, top
    // That makes 20, where a box with merged edges has 12: edges common to two faces are not all
    // stored once.
    EXPECT_EQ(mesh.GetEdgeCount(), 4 + 4 * 4);
    // The second ring must repeat the first in the same order, since side faces pair vertex i with
    // vertex i + 4.
    for (int i = 0; i < 4; ++i)
        ExpectNear(mesh.GetVertex(i + 4), mesh.GetVertex(i) + Vector(0, 0, 2), "top over bottom");
    Vector normal;
    mesh.GetVertexTripleNormal(0, normal);
    EXPECT_GT(normal.z, 0.0); // the profile was turned to run counter-clockwise
    // The ring itself runs counter-clockwise, so the bottom face must list it in reverse to look
    // down, while the top face keeps its direction.
    EXPECT_LT(FaceNormal(mesh, 0).z, 0.0);
    EXPECT_GT(FaceNormal(mesh, 5).z, 0.0);
    ExpectFacesPointOutward(mesh, Vector(0.5, 0.5, 1.0));
}

TEST(ShapeMeshOperations, SweepCopiesTheRingAndClosesItWithQuads)
{
    Mesh mesh;
    const Vector normal(0, 1, 0);
    mesh.AddVertex(Vector(0, 1, 0), &normal);
    mesh.AddVertex(Vector(1, 1, 0), &normal);
    mesh.AddVertex(Vector(1, 2, 0), &normal);
    Transform turn;
    turn.SetRotation(Vector(90, 0, 0));
    // The arguments are the first and last index of the ring. The result is the last index of the
    // new ring: three copies after index 2 end at 5, from where a further sweep could go on.
    EXPECT_EQ(mesh.SweepClosedProfile(0, 2, turn), 5);
    ASSERT_EQ(mesh.GetVertexCount(), 6);
    ASSERT_EQ(mesh.GetFaceCount(), 3);
    // Four edges for each of the three quads; the upright ones that neighbours share are counted
    // twice.
    EXPECT_EQ(mesh.GetEdgeCount(), 12);
    // A quarter turn about X takes (1, 2, 0) to (1, 0, 2).
    ExpectNear(mesh.GetVertex(5), Vector(1, 0, 2), "turned copy");
    // The closing quad runs from the last ring vertex back to the first: (2, 0, 3, 5).
    EXPECT_EQ(mesh.GetFace(2), (BlobFace{2, 0, 3, 5}));
}

TEST(ShapeMeshOperations, ConnectingRowsJoinsEachPairWithoutClosingTheRow)
{
    Mesh mesh;
    // Row 0 receives the indices 0 to 2 and row 1 the indices 3 to 5.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
            mesh.AddVertexXYZ(row, i, 0);
    // Names the first and last index of the newer row; the row before it is the one it gets joined
    // to. Three vertices per row give two quads, since nothing links the last vertex back to the
    // first.
    mesh.ConnectVertexRows(3, 5);
    ASSERT_EQ(mesh.GetFaceCount(), 2);
    EXPECT_EQ(mesh.GetEdgeCount(), 8);
    EXPECT_EQ(mesh.GetFace(0), (BlobFace{0, 1, 4, 3}));
    // The two quads start at different corners but run in the same direction, so their normals
    // agree. The comparison is exact and would also fail on a rotated index list.
    EXPECT_EQ(mesh.GetFace(1), (BlobFace{4, 1, 2, 5}));
}

// ---- Facet counts ----

struct FacetCase {
    const char* shape;
    std::function<WORD(int)> build; // sets the count, rebuilds, returns the count kept
    int given;
    int kept;
};

template <class Shape>
std::function<WORD(int)> Count(WORD Shape::*field)
{
    // Captures the member pointer and builds a new shape on each call, so no case sees a count
    // left by another. The field is read after UpdateGeometry because that is where a raised count
    // is stored back.
    return [field](int given) {
        Shape shape;
        shape.*field = WORD(given);
        shape.UpdateGeometry();
        return shape.*field;
    };
}

TEST(ShapeFacets, CountsTooSmallAreRaisedAndStoredBack)
{
    // The minimum differs by shape. The rounded plate replaces 0 with 3 but keeps 1 and 2, so its
    // rule is a default for zero and not a lower bound of 3; the rounded box goes from 0 to 1.
    const FacetCase cases[] = {
        {"cylinder slice", Count(&CylinderSlice::m_facets), 2, 3},
        {"cylinder slice", Count(&CylinderSlice::m_facets), 0, 3},
        {"pie wedge", Count(&PieWedge::m_facets), 1, 3},
        {"pipe", Count(&Pipe::m_facets), 2, 3},
        {"tapered pipe", Count(&TapPipe::m_facets), 0, 3},
        {"sphere theta", Count(&Sphere::m_thetaFacets), 2, 3},
        {"sphere phi", Count(&Sphere::m_phiFacets), 1, 3},
        {"rounded plate", Count(&RoundPlate::m_facets), 0, 3},
        {"rounded plate", Count(&RoundPlate::m_facets), 1, 1},
        {"rounded plate", Count(&RoundPlate::m_facets), 2, 2},
        {"rounded box 1", Count(&RoundBox::m_facets1), 0, 1},
        {"rounded box 2", Count(&RoundBox::m_facets2), 0, 1},
        {"rounded box 2", Count(&RoundBox::m_facets2), 2, 2},
        {"arched box", Count(&ArchedBox::m_facets), 1, 2},
        {"ellipsoid", Count(&Ellipsoid::m_facets), 2, 3},
    };
    for (const FacetCase& c : cases)
        EXPECT_EQ(c.build(c.given), c.kept) << c.shape << " with " << c.given;
}

TEST(ShapeFacets, NoMeshOutgrowsTheSixteenBitVertexIndices)
{
    RoundPlate plate;
    plate.m_facets = 10000; // the dialog allows it; 8 (10001) vertices would not be addressable
    plate.UpdateGeometry();
    EXPECT_LE(plate.GetVertexCount(), 65536);
    // The plate has 4 corners of facets + 1 points on two ends, and 8 * (8191 + 1) = 65536 is
    // exactly the number of vertices that 16-bit indices can address.
    EXPECT_EQ(plate.m_facets, 8191);
    Sphere sphere;
    sphere.m_thetaFacets = 1000;
    sphere.m_phiFacets = 1000;
    sphere.UpdateGeometry();
    EXPECT_LE(sphere.GetVertexCount(), 65536);
    EXPECT_EQ(sphere.m_thetaFacets, 1000);
    // The theta count is kept and the phi count gives way. A ring of 2 * 1001 = 2002 vertices fits
    // 32 times into 65536, and the formula uses whatever phi count the shape stored back.
    EXPECT_EQ(sphere.GetVertexCount(), 2 * (1000 + 1) * (sphere.m_phiFacets + 1));
    Ellipsoid ellipsoid;
    // 60000 still fits the 16-bit count field, so the limit under test is the one on vertices.
    ellipsoid.m_facets = 60000;
    ellipsoid.UpdateGeometry();
    EXPECT_LE(ellipsoid.GetVertexCount(), 65536);
    // Every index of every face still names its own vertex.
    for (int f = 0; f < plate.GetFaceCount(); ++f)
        for (int v : plate.GetFace(f))
            ASSERT_LT(v, plate.GetVertexCount());
}

// ---- Extruded shapes ----

TEST(ExtrudedShapes, CylinderSliceIsTheCircleSegmentAboveItsChord)
{
    CylinderSlice slice; // radius 5, offset 3, length 5, 8 facets
    slice.UpdateGeometry();
    // Eight facets need nine arc points. The nine sides include the chord, and the two ends bring
    // the faces to n + 2.
    const int n = 9;
    ASSERT_EQ(slice.GetVertexCount(), 2 * n);
    ASSERT_EQ(slice.GetFaceCount(), n + 2);
    for (int i = 0; i < n; ++i) {
        // The circle's centre is raised by the offset of 3, which puts the chord on y = 0.
        EXPECT_NEAR(slice.GetVertex(i).Distance(Vector(0, 3, 0)), 5.0, kTol) << i;
        EXPECT_GE(slice.GetVertex(i).y, -kTol) << i;
        EXPECT_NEAR(slice.GetVertex(i + n).z, 5.0, kTol);
    }
    // The arc's ends lie on the chord, symmetric about the origin: x = ±sqrt(25 - 9) = ±4.
    ExpectNear(slice.GetVertex(0), Vector(4, 0, 0), "first arc end");
    ExpectNear(slice.GetVertex(n - 1), Vector(-4, 0, 0), "last arc end");
    // Face 0 is the bottom, faces 1 to n are the sides and n + 1 is the top. Side n runs from the
    // last arc point back to the first, which is the chord, so it is flat while the arc's facets
    // are smooth.
    EXPECT_EQ(FlatFaces(slice), (std::vector<int>{0, n, n + 1}));
    ExpectFacesPointOutward(slice, Vector(0, 4, 2.5));
}

TEST(ExtrudedShapes, CylinderSliceOffsetIsClampedToTheRadius)
{
    CylinderSlice slice;
    slice.m_cutOffset = 7;
    slice.UpdateGeometry();
    // The clamped value is written back to the member. With offset and radius equal, the half
    // chord is sqrt(25 - 25) = 0, so both arc ends meet at the origin.
    EXPECT_EQ(slice.m_cutOffset, 5.0);
    // A full circle about (0, 5) that touches the chord at the origin.
    ExpectNear(slice.GetVertex(0), Vector(0, 0, 0), "touching point");
    for (int i = 0; i <= slice.m_facets; ++i)
        EXPECT_NEAR(slice.GetVertex(i).Distance(Vector(0, 5, 0)), 5.0, kTol);

    // At -5 the whole circle lies below the chord and touches it in one point, so the arc shrinks
    // to the origin. The count of vertices stays the same, which keeps the mesh buildable.
    slice.m_cutOffset = -7;
    slice.UpdateGeometry();
    EXPECT_EQ(slice.m_cutOffset, -5.0);
    for (int i = 0; i <= slice.m_facets; ++i)
        ExpectNear(slice.GetVertex(i), Vector(0, 0, 0), "collapsed profile");
}

TEST(ExtrudedShapes, PieWedgeArcAboutTheOriginWithFlatRadialFaces)
{
    PieWedge wedge; // diameter 10, span 160, 8 facets
    wedge.UpdateGeometry();
    const int n = 10; // 9 arc points and the centre
    ASSERT_EQ(wedge.GetVertexCount(), 2 * n);
    for (int i = 0; i < 9; ++i) {
        // 160 degrees over 8 facets makes steps of 20.
        const double a = 20.0 * i * DTR;
        ExpectNear(wedge.GetVertex(i), Vector(5 * std::cos(a), 5 * std::sin(a), 0), "arc point");
    }
    ExpectNear(wedge.GetVertex(9), Vector(0, 0, 0), "centre");
    // Side n - 1 leads from the last arc point to the centre and side n from the centre back to
    // the first, so these two are the radial cuts; 0 and n + 1 are the ends.
    EXPECT_EQ(FlatFaces(wedge), (std::vector<int>{0, n - 1, n, n + 1}));
    // 80 degrees is the middle of the span, and a radius of 2 stays well within 5.
    ExpectFacesPointOutward(wedge, Vector(2 * std::cos(80 * DTR), 2 * std::sin(80 * DTR), 2.5));

    // The first and ninth arc points now coincide at 0 and 360 degrees, but both are still stored.
    wedge.m_span = 360;
    wedge.UpdateGeometry();
    ExpectNear(wedge.GetVertex(0), wedge.GetVertex(8), "a full disc closes on itself");
}

TEST(ExtrudedShapes, RoundBoxEndsAndStraightSides)
{
    RoundBox box; // length 10, depth 4, widths 3 and 7, 5 facets each
    box.UpdateGeometry();
    // Two half circles of 5 facets, with 6 points each.
    const int n = 12;
    ASSERT_EQ(box.GetVertexCount(), 2 * n);
    // The width is a diameter: 3 gives a radius of 1.5 about the origin, and 7 gives 3.5 about x =
    // 10.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box.GetVertex(i).Distance(Vector(0, 0, 0)), 1.5, kTol) << i;
    for (int i = 6; i < 12; ++i)
        EXPECT_NEAR(box.GetVertex(i).Distance(Vector(10, 0, 0)), 3.5, kTol) << i;
    ExpectNear(box.GetVertex(0), Vector(0, 1.5, 0), "end 1 starts on top");
    ExpectNear(box.GetVertex(5), Vector(0, -1.5, 0), "end 1 ends below");
    ExpectNear(box.GetVertex(6), Vector(10, -3.5, 0), "end 2 starts below");
    // Side 6 joins vertex 5 to vertex 6 along the bottom, and side 12 joins vertex 11 back to
    // vertex 0 along the top. These are the straight sides; the others belong to the rounded ends.
    EXPECT_EQ(FlatFaces(box), (std::vector<int>{0, 6, n, n + 1}));
    EXPECT_NEAR(box.GetVertex(n).z, 4.0, kTol);
    ExpectFacesPointOutward(box, Vector(5, 0, 2));
}

TEST(ExtrudedShapes, RoundPlateCornersAndFlatSides)
{
    RoundPlate plate; // 10 x 15 x 4, corner radius 2, 4 facets
    plate.UpdateGeometry();
    // Four facets give five points per corner and 20 in the ring.
    const int perCorner = 5, n = 20;
    ASSERT_EQ(plate.GetVertexCount(), 2 * n);
    // Half the plate's size less the corner radius: 10 / 2 - 2 = 3 and 15 / 2 - 2 = 5.5.
    const Vector centres[4] = {{3, 5.5, 0}, {-3, 5.5, 0}, {-3, -5.5, 0}, {3, -5.5, 0}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i < perCorner; ++i) {
            // Each corner starts where the one before it ended in angle, and 90 / 4 = 22.5 degrees
            // separate its points.
            const double a = (90.0 * corner + 22.5 * i) * DTR;
            ExpectNear(plate.GetVertex(corner * perCorner + i), centres[corner] + Vector(std::cos(a), std::sin(a), 0) * 2,
                       "corner point");
        }
    // Sides 5, 10, 15 and 20 lead from one corner's last point to the next corner's first, the
    // last of them back to vertex 0.
    EXPECT_EQ(FlatFaces(plate), (std::vector<int>{0, perCorner, 2 * perCorner, 3 * perCorner, n, n + 1}));
    ExpectFacesPointOutward(plate, Vector(0, 0, 2));
}

// ---- Corner shapes ----

TEST(CornerShapes, PyramidCentredOnItsBaseAndTapBoxWithACornerAtTheOrigin)
{
    Pyramid pyramid;
    pyramid.UpdateGeometry();
    ASSERT_EQ(pyramid.GetVertexCount(), 5);
    EXPECT_EQ(pyramid.GetEdgeCount(), 8);
    EXPECT_EQ(pyramid.GetFaceCount(), 5);
    // Half of the 7 x 10 base on either side of the origin.
    ExpectNear(pyramid.GetVertex(0), Vector(-3.5, 5, 0), "b0");
    ExpectNear(pyramid.GetVertex(4), Vector(0, 0, 15), "apex");
    // The flag array is empty here, not filled with zeros, so code that reads flags must check the
    // size before it indexes by face.
    EXPECT_EQ(pyramid.GetSmoothFlags().GetSize(), 0);
    ExpectFacesPointOutward(pyramid, Vector(0, 0, 1));

    TapBox box; // base 7 x 10 x 15, top 8 x 12
    box.UpdateGeometry();
    ASSERT_EQ(box.GetVertexCount(), 8);
    EXPECT_EQ(box.GetEdgeCount(), 12);
    EXPECT_EQ(box.GetFaceCount(), 6);
    ExpectNear(box.GetVertex(7), Vector(0, 0, 0), "b3 at the origin");
    Vector topCentre;
    for (int i = 0; i < 4; ++i)
        topCentre += box.GetVertex(i);
    // The base spans 0 to 7 and 0 to 10, so its centre is (3.5, 5). The larger 8 x 12 top
    // therefore overhangs it evenly.
    ExpectNear(topCentre / 4.0, Vector(3.5, 5, 15), "top centred over the base");
    // Vertices 1 and 3 are opposite corners of the top, so their difference holds both of its
    // dimensions.
    ExpectNear(box.GetVertex(1) - box.GetVertex(3), Vector(8, 12, 0), "top's diagonal");
    EXPECT_EQ(box.GetSmoothFlags().GetSize(), 0);
}

// ---- Revolved shapes ----

TEST(RevolvedShapes, PipeRingsAreTheProfileTurnedAboutX)
{
    Pipe pipe; // OD 10, wall 1, sweep 360, length 20, 8 facets
    pipe.m_sweep = 270;
    pipe.m_facets = 6;
    pipe.UpdateGeometry();
    // Four profile points on 7 rings, since 6 steps need a ring at both ends.
    ASSERT_EQ(pipe.GetVertexCount(), 4 * 7);
    // Four quads per step, and a cap at each end because the sweep is not a full turn.
    ASSERT_EQ(pipe.GetFaceCount(), 4 * 6 + 2);
    // The wall section runs from x = 20 to x = 0 with radii 10 / 2 = 5 outside and 5 - 1 = 4
    // inside. The ring steps below are 270 / 6 = 45 degrees.
    const Vector profile[4] = {{20, 4, 0}, {20, 5, 0}, {0, 5, 0}, {0, 4, 0}};
    for (int ring = 0; ring <= 6; ++ring)
        for (int k = 0; k < 4; ++k)
            ExpectNear(pipe.GetVertex(4 * ring + k), AboutX(profile[k], 45.0 * ring), "ring vertex");
    // Caps flat; per step: far end flat, outer wall smooth, near end flat, inner wall smooth.
    std::vector<int> smooth;
    // Face 0 is the first cap, so the faces of a step start at 1 + 4 * step. Offsets 1 and 3
    // within the step are the outer and inner walls.
    for (int step = 0; step < 6; ++step) {
        smooth.push_back(1 + 4 * step + 1);
        smooth.push_back(1 + 4 * step + 3);
    }
    EXPECT_EQ(SmoothFaces(pipe), smooth);
    EXPECT_EQ(pipe.GetSmoothFlags().GetSize(), pipe.GetFaceCount());
}

TEST(RevolvedShapes, AFullTurnHasNoCapsAndAnyOtherSweepHasTwo)
{
    struct Case {
        double sweep;
        int faces;
    };
    // With 8 facets the walls take 4 * 8 = 32 faces. Neither 359.9, which nearly closes, nor 0
    // counts as a full turn, so both get two caps. The vertices number 4 * 9 = 36 in all three
    // cases: a full turn keeps its last ring, although it lies on the first.
    for (const Case c : {Case{360.0, 32}, Case{359.9, 34}, Case{0.0, 34}}) {
        Pipe pipe;
        pipe.m_sweep = c.sweep;
        pipe.UpdateGeometry();
        EXPECT_EQ(pipe.GetFaceCount(), c.faces) << c.sweep;
        EXPECT_EQ(pipe.GetVertexCount(), 36) << c.sweep;
    }
    Pipe collapsed;
    collapsed.m_sweep = 0;
    collapsed.UpdateGeometry();
    for (int i = 4; i < collapsed.GetVertexCount(); ++i)
        ExpectNear(collapsed.GetVertex(i), collapsed.GetVertex(i % 4), "every ring on the first");
}

TEST(RevolvedShapes, TapPipeRadiiChangeFromStartToEnd)
{
    // The first diameter belongs to x = 0 and the second to x = 20: the radii are 5 and 4 near,
    // 2.5 and 1.5 far.
    TapPipe pipe; // diameters 10 and 5, wall 1, length 20
    pipe.UpdateGeometry();
    for (int ring = 0; ring <= 8; ++ring) {
        const double a = 45.0 * ring;
        ExpectNear(pipe.GetVertex(4 * ring + 0), AboutX(Vector(20, 1.5, 0), a), "far inner");
        ExpectNear(pipe.GetVertex(4 * ring + 1), AboutX(Vector(20, 2.5, 0), a), "far outer");
        ExpectNear(pipe.GetVertex(4 * ring + 2), AboutX(Vector(0, 5, 0), a), "near outer");
        ExpectNear(pipe.GetVertex(4 * ring + 3), AboutX(Vector(0, 4, 0), a), "near inner");
    }
    EXPECT_EQ(pipe.GetFaceCount(), 32);

    pipe.m_wall = 7; // thicker than the radius: the inner wall crosses the axis and is meshed as given
    pipe.UpdateGeometry();
    // The inner radius is 5 - 7 = -2, and the mesh follows it without a clamp.
    ExpectNear(pipe.GetVertex(3), Vector(0, -2, 0), "inner wall past the axis");
}

TEST(RevolvedShapes, SphereSectionIsAShellSweptAboutX)
{
    Sphere sphere; // R 20, wall 1, theta 90, phi 180, 5 and 10 facets
    sphere.UpdateGeometry();
    // A ring holds tf + 1 outer and tf + 1 inner points, 12 in all.
    const int tf = 5, pf = 10, ring = 2 * (tf + 1);
    ASSERT_EQ(sphere.GetVertexCount(), ring * (pf + 1));
    // Each cap is a strip of tf quads between the outer and inner arcs, not a single face, hence 2
    // * tf = 10 on top of 10 * 12 = 120.
    ASSERT_EQ(sphere.GetFaceCount(), pf * ring + 2 * tf);
    for (int step = 0; step <= pf; ++step)
        for (int i = 0; i <= tf; ++i) {
            // Both steps come to 18 degrees: 90 / 5 for theta and 180 / 10 for phi.
            const double t = 18.0 * i * DTR, phi = 18.0 * step;
            ExpectNear(sphere.GetVertex(step * ring + i), AboutX(Vector(std::cos(t), std::sin(t), 0) * 20, phi),
                       "outer");
            // The inner arc is stored backwards, so that the ring is one closed loop: index 0 is
            // the outer point at theta 0 and index 11 the inner point at the same angle. Its
            // radius is 20 - 1 = 19.
            ExpectNear(sphere.GetVertex(step * ring + ring - 1 - i),
                       AboutX(Vector(std::cos(t), std::sin(t), 0) * 19, phi), "inner");
        }
    // Caps are flat; each step: tf smooth, one flat, tf smooth, one flat.
    std::vector<int> flat;
    for (int s = 0; s < tf; ++s)
        flat.push_back(s);
    // The first cap takes faces 0 to tf - 1, so a step's faces start at tf + step * ring. Offsets
    // tf and 2 * tf + 1 are the two edges across the wall that link the outer arc with the inner
    // one.
    for (int step = 0; step < pf; ++step) {
        flat.push_back(tf + step * ring + tf);
        flat.push_back(tf + step * ring + 2 * tf + 1);
    }
    for (int s = 0; s < tf; ++s)
        flat.push_back(tf + pf * ring + s);
    EXPECT_EQ(FlatFaces(sphere), flat);

    // A full turn drops both caps and so shifts the numbering: face 0 now belongs to the first
    // step, with tf smooth outer faces before the first flat one.
    sphere.m_phiSpan = 360;
    sphere.UpdateGeometry();
    EXPECT_EQ(sphere.GetFaceCount(), pf * ring);
    for (int f = 0; f < tf; ++f)
        EXPECT_EQ(sphere.GetSmoothFlags()[f], 1) << f;
    EXPECT_EQ(sphere.GetSmoothFlags()[tf], 0);
}

TEST(RevolvedShapes, CutPipeFarEndFollowsThePlane)
{
    CutPipe cut;
    Pipe plain;
    Transform square; // perpendicular to the axis through x = length
    // Turns the plane's Z axis onto X, so the plane stands square to the pipe. The cut must then
    // change nothing.
    square.SetRotation(Vector(0, 90, 0));
    square.SetTranslation(20, 0, 0);
    cut.SetCutPlane(square);
    cut.UpdateGeometry();
    plain.UpdateGeometry();
    ASSERT_EQ(cut.GetVertexCount(), plain.GetVertexCount());
    for (int i = 0; i < cut.GetVertexCount(); ++i)
        ExpectNear(cut.GetVertex(i), plain.GetVertex(i), "square cut");

    // A plane through (20, 0, 0) tilted 45 degrees about Z: x = 20 - y on the far end.
    Transform tilted;
    // The third axis is the plane's normal, (1, 1, 0) normalised. With the origin at (20, 0, 0)
    // this gives (x - 20) + y = 0.
    tilted.SetAxes(Vector(0, 0, 1), Normalised(Vector(1, -1, 0)), Normalised(Vector(1, 1, 0)));
    tilted.SetTranslation(20, 0, 0);
    cut.SetCutPlane(tilted);
    cut.UpdateGeometry();
    for (int i = 0; i < cut.GetVertexCount(); ++i) {
        const Vector& v = cut.GetVertex(i);
        const Vector& p = plain.GetVertex(i);
        // In each ring of four, the points 0 and 1 lie on the far end and 2 and 3 on the near one.
        // A far outer point at y = 5 moves to x = 15, and at y = -5 to x = 25.
        if (i % 4 < 2)
            ExpectNear(v, Vector(20 - p.y, p.y, p.z), "far end on the plane");
        else
            ExpectNear(v, p, "near end stays square");
    }
    // The plain shape returns after the next UpdateGeometry, so clearing leaves no trace in the
    // members.
    cut.ClearCutPlane();
    cut.UpdateGeometry();
    ExpectNear(cut.GetVertex(0), plain.GetVertex(0), "cleared cut");

    cut.SetCutPlane(tilted);
    // The copy is a Pipe by its runtime class and by its C++ type, so the cut has nowhere to live
    // in it, and its mesh has the square end.
    std::unique_ptr<Blob> copy(cut.Clone());
    EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, "Pipe");
    EXPECT_EQ(dynamic_cast<CutPipe*>(copy.get()), nullptr);
    ExpectNear(copy->GetVertex(0), plain.GetVertex(0), "a copy has no cut");
}

// ---- Arched box and ellipsoid ----

TEST(GraphicalShapes, ArchedBoxArchAndItsShading)
{
    ArchedBox box; // X 10, Z 4, arch 3, Y 7, 5 facets
    box.UpdateGeometry();
    // Six arch points and two corners make a profile of 8, which is stored for both ends.
    ASSERT_EQ(box.GetVertexCount(), 16);
    ASSERT_EQ(box.GetFaceCount(), 10);
    // The arch is a half circle of radius 3 / 2 = 1.5, centred at half the Y length, 7 / 2 = 3.5.
    for (int i = 0; i <= 5; ++i)
        EXPECT_NEAR(box.GetVertex(i).Distance(Vector(10, 3.5, 0)), 1.5, kTol) << i;
    ExpectNear(box.GetVertex(0), Vector(10, 2, 0), "arch from the bottom");
    ExpectNear(box.GetVertex(5), Vector(10, 5, 0), "to the top");
    ExpectNear(box.GetVertex(6), Vector(0, 7, 0), "top-left corner");
    ExpectNear(box.GetVertex(7), Vector(0, 0, 0), "origin");
    // Sides 1 to 5 lie between the six arch points; the ends and the three straight sides stay
    // flat.
    EXPECT_EQ(SmoothFaces(box), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(GraphicalShapes, EllipsoidMeshLiesOnTheSurfaceWithOutwardNormals)
{
    OpenEllipsoid ellipsoid; // semi-axes 5, 3, 2, 12 facets
    ellipsoid.UpdateGeometry();
    // 12 facets give 13 points from pole to pole, on 2 * 12 + 1 = 25 meridians. The last meridian
    // repeats the first.
    ASSERT_EQ(ellipsoid.GetVertexCount(), 13 * 25);
    // The faces are built and counted below even though the shape does not show them.
    EXPECT_FALSE(ellipsoid.AreFacesShown());
    EXPECT_EQ(ellipsoid.GetFaceCount(), 24 * 12);
    EXPECT_EQ(SmoothFaces(ellipsoid).size(), size_t(ellipsoid.GetFaceCount()));
    const int perMeridian = 13;
    for (int j = 0; j < perMeridian; ++j)
        ExpectNear(ellipsoid.GetVertex(j), ellipsoid.GetVertex(24 * perMeridian + j), "first and last meridian");
    for (int i = 0; i < ellipsoid.GetVertexCount(); ++i) {
        const Vector& p = ellipsoid.GetVertex(i);
        EXPECT_NEAR(p.x * p.x / 25 + p.y * p.y / 9 + p.z * p.z / 4, 1.0, 1e-9) << i;
        const Vector* normal = ellipsoid.NormalAt(i);
        ASSERT_NE(normal, nullptr);
        const int j = i % perMeridian;
        // The points at either end of a meridian are the poles, where the stored normal has zero
        // length. They are left out of the direction checks, since the strict comparison with the
        // gradient would fail on a zero vector.
        if (j == 0 || j == perMeridian - 1) {
            EXPECT_NEAR(normal->Length(), 0.0, 1e-9) << "pole " << i;
            continue;
        }
        // Along the gradient of x²/a² + y²/b² + z²/c², pointing out.
        const Vector gradient(p.x / 25, p.y / 9, p.z / 4);
        // Parallel vectors have a zero cross product. The tolerance scales with the normal's
        // length, because the normals are not assumed to be unit vectors.
        EXPECT_NEAR(normal->Cross(gradient).Length(), 0.0, 1e-9 * normal->Length()) << i;
        EXPECT_GT(normal->Dot(gradient), 0.0) << i;
    }

    Vector n, o, projected;
    Transform placement;
    // A quarter turn about X takes the Z axis to -Y, so the plane through the placement's origin
    // is y = 2 and the projection changes just that coordinate.
    placement.SetRotation(Vector(90, 0, 0));
    placement.SetTranslation(1, 2, 3);
    ellipsoid.SetTransform(placement);
    ASSERT_TRUE(ellipsoid.GetDirection(n));
    ExpectNear(n, Vector(0, -1, 0), "the placement's Z axis");
    ellipsoid.ProjectOntoPlane(Vector(7, 9, 11), projected);
    ExpectNear(projected, Vector(7, 2, 11), "onto the plane y = 2");
}

// ---- What every shape shares ----

struct ShapeCase {
    const char* name;
    // Returns a new object that the caller must own; the test below puts it into a unique_ptr at
    // once.
    std::function<Blob*()> make;
};

template <class Shape>
ShapeCase Case(const char* name)
{
    return {name, [] { return new Shape; }};
}

const std::vector<ShapeCase>& AllShapes()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<ShapeCase> shapes = {
        Case<CylinderSlice>("Cylinder Slice"), Case<PieWedge>("Pie Wedge"),     Case<Pipe>("Pipe"),
        Case<TapPipe>("Tapered Pipe"),         Case<Sphere>("Sphere Section"),  Case<TapBox>("Tapered Box"),
        Case<RoundBox>("Rounded Box"),         Case<RoundPlate>("Rounded Plate"), Case<Pyramid>("Pyramid"),
        Case<ArchedBox>("Arched Box"),         Case<Box>("Box"),                Case<Ellipsoid>("Ellipsoid"),
    };
    return shapes;
}

TEST(EveryShape, IsAGraphicalBlobThatProjectsNothingAndCopiesItself)
{
    for (const ShapeCase& c : AllShapes()) {
        std::unique_ptr<Blob> shape(c.make());
        // The names in the table are compared with GetTypeName() and also label the failures, so
        // an entry has to match the shape's type name exactly.
        EXPECT_EQ(shape->GetTypeName(), CString(c.name));
        EXPECT_TRUE(shape->IsKindOf(RUNTIME_CLASS(GraphicalBlob))) << c.name;
        Vector projected, normal;
        EXPECT_FALSE(shape->ProjectPoint(Vector(1, 2, 3), projected, normal)) << c.name;
        EXPECT_FALSE(shape->CanCreateSurface()) << c.name;
        Transform placement;
        placement.SetRotation(Vector(10, 20, 30));
        placement.SetTranslation(4, 5, 6);
        // The shape is placed and rebuilt before it is cloned, so the vertex comparison also shows
        // that the copy carries the placement. With the identity transform, a copy that lost it
        // would pass.
        shape->SetTransform(placement);
        shape->UpdateGeometry();
        std::unique_ptr<Blob> copy(shape->Clone());
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->GetRuntimeClass(), shape->GetRuntimeClass()) << c.name;
        // An assertion, since the loop indexes both meshes by the copy's count.
        ASSERT_EQ(copy->GetVertexCount(), shape->GetVertexCount()) << c.name;
        for (int i = 0; i < copy->GetVertexCount(); ++i)
            ExpectNear(copy->GetVertex(i), shape->GetVertex(i), c.name);
        EXPECT_EQ(copy->GetSmoothFlags().GetSize(), shape->GetSmoothFlags().GetSize()) << c.name;
    }
}

TEST(EveryShape, ScalingDoublesLengthsAndKeepsAnglesCountsAndTheCornerRadius)
{
    RoundPlate plate;
    plate.ScaleGeometry(2);
    EXPECT_EQ(plate.m_size, Vector(20, 30, 8));
    // The plate starts with a radius of 2, so 2.0 means unchanged, while its three dimensions have
    // doubled.
    EXPECT_EQ(plate.m_cornerRadius, 2.0);
    Sphere sphere;
    sphere.ScaleGeometry(2);
    EXPECT_EQ(sphere.m_outerRadius, 40.0);
    EXPECT_EQ(sphere.m_wall, 2.0);
    EXPECT_EQ(sphere.m_thetaSpan, 90.0);
    EXPECT_EQ(sphere.m_phiSpan, 180.0);
    EXPECT_EQ(sphere.m_thetaFacets, 5);
    CylinderSlice slice;
    slice.ScaleGeometry(2);
    EXPECT_EQ(slice.m_radius, 10.0);
    EXPECT_EQ(slice.m_cutOffset, 6.0);
    EXPECT_EQ(slice.m_length, 10.0);
    TapBox box;
    box.ScaleGeometry(2);
    // The top has no height of its own; its third component is 0 and stays so under scaling.
    EXPECT_EQ(box.m_topSize, Vector(16, 24, 0));
    ArchedBox arched;
    arched.ScaleGeometry(2);
    EXPECT_EQ(arched.m_xLength, 20.0);
    EXPECT_EQ(arched.m_archWidth, 6.0);
    EXPECT_EQ(arched.m_facets, 5);
    Pipe pipe;
    // A factor below 1 shrinks the lengths in the same way: 10 becomes 5, while the sweep and the
    // facet count stay.
    pipe.ScaleGeometry(0.5);
    EXPECT_EQ(pipe.m_outerDiameter, 5.0);
    EXPECT_EQ(pipe.m_sweep, 360.0);
    EXPECT_EQ(pipe.m_facets, 8);
}
} // namespace shape_mesh_test
