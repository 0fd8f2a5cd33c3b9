/*
 * Implements a plane whose position lies wholly in its placement: the Z axis is the normal and the
 * translation a point on it. Distances, projections and the plane equation are derived from that
 * placement, while the outline is held apart as 2D corners in the local X and Y. Vertices, edges
 * and the face are only a product of the outline, so code that changes corners has to call
 * UpdateGeometry afterwards. Loading accepts several record versions and brings them all to this
 * one form.
 */
#include "objects/Plane.h"

#include "document/CTDoc.h"
#include "objects/Bpoint.h"
#include "objects/Reflection.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(Plane, Blob, 0)

namespace
{
Vector Unit(Vector v)
{
    v.Normalize();
    return v;
}
[[noreturn]] void RefuseLongOutline(const CArchive& ar, std::size_t corners)
{
    CString message;
    message.Format("A plane's outline of %zu corners is more than can be drawn (%zu at most).", corners,
                   Plane::kMaxOutlineCorners);
    ar.ThrowError(CArchiveException::badIndex, message);
}
} // namespace

Plane::Plane()
{
    m_facesShown = 0;
    m_arrowShown = 1;
}

void Plane::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion;
        m_reportOptions.Serialize(ar);
        ar.WriteCount(DWORD(m_outline.size()));
        for (const Vector2D& corner : m_outline)
            ar.WriteObject(&corner);
        return;
    }

    BYTE version;
    ar >> version;
    // The checks are cumulative. A version 3 record has an outline but no report options, which
    // keep their defaults; versions 0 and 1 hold a display model instead of an outline; anything
    // below 3 ends with the arrow switched off.
    if (version >= 4)
        m_reportOptions.Serialize(ar);
    if (version >= 2) {
        ReadOutline(ar);
    } else {
        ReadFirstLayout(ar, version);
    }
    if (version < 3)
        m_arrowShown = 0;
}

// The object array of corners. Earlier builds of this program wrote the count and bare doubles under
// the same version; their first corner cannot begin with a Vector2D class tag, as those files hold no
// Vector2D object at all.
void Plane::ReadOutline(CArchive& ar)
{
    const DWORD count = ar.ReadCount(sizeof(WORD));
    // Checked before any memory is reserved, so a damaged count cannot cause a huge allocation.
    if (count > kMaxOutlineCorners)
        RefuseLongOutline(ar, count);
    // Corners are gathered in a local vector, so an exception halfway through leaves the plane's
    // present outline untouched.
    std::vector<Vector2D> outline;
    if (count > 0 && !ar.NextObjectIsOfClass(RUNTIME_CLASS(Vector2D))) {
        // Two doubles make 16 bytes per corner, so 4 corners need 64 bytes; this is confirmed
        // before the vector is resized.
        ar.EnsureAvailable(ULONGLONG(count) * 2 * sizeof(double), "the plane's outline");
        outline.resize(count);
        for (Vector2D& corner : outline)
            corner.Serialize(ar);
    } else {
        for (DWORD i = 0; i < count; ++i)
            outline.push_back(*ReadOwned<Vector2D>(ar));
    }
    m_outline = std::move(outline);
}

// Normal, two unused doubles, the shade flag from version 1 on, then the display model in world
// coordinates, from which the placement and the outline are rebuilt.
void Plane::ReadFirstLayout(CArchive& ar, BYTE version)
{
    Vector normal;
    double unused;
    // The same variable is read twice just to step over the two doubles.
    ar >> normal.x >> normal.y >> normal.z >> unused >> unused;
    m_facesShown = 0;
    if (version == 1)
        ar >> m_facesShown;
    ClearGraphics();
    ReadOwnedObjects(ar, m_vertices);
    if (std::size_t(m_vertices.GetSize()) > kMaxOutlineCorners)
        RefuseLongOutline(ar, std::size_t(m_vertices.GetSize()));
    // The edges and faces are rebuilt from the outline.
    CDWordArray edges;
    // Edges and faces are read only to bring the archive to the next field; skipping them would
    // misalign everything after.
    edges.Serialize(ar);
    DropOwnedObjects(ar, RUNTIME_CLASS(CWordArray), CArchive::Empty::refused);
    m_smoothFaces.Serialize(ar);

    const int count = GetVertexCount();
    // The mean of the vertices becomes the placement's origin.
    Vector centre;
    for (int i = 0; i < count; ++i)
        centre += GetVertex(i);
    if (count > 0)
        centre /= double(count);
    // Without vertices there is nothing to align X with, so a fixed direction takes its place.
    Vector x0 = count > 0 ? Unit(GetVertex(0) - centre) : Unit(Vector(1, 2, 3));
    normal.Normalize();
    // The first vertex need not lie exactly at right angles to the normal, so two cross products
    // square the axes. With normal (0,0,1) and x0 (0.6,0,0.8), y is (0,0.6,0) and x is (0.6,0,0),
    // which Unit makes (0,1,0) and (1,0,0).
    Vector y = normal.Cross(x0);
    Vector x = y.Cross(normal);
    Transform placement;
    placement.SetRotation(Unit(x), Unit(y), normal);
    placement.SetTranslation(centre);
    SetTransform(placement);

    const Transform inverse = placement.GetInverse();
    m_outline.clear();
    for (int i = 0; i < count; ++i) {
        // The local z is dropped, which flattens onto the plane any vertex lying slightly off it.
        Vector local = inverse * GetVertex(i);
        m_outline.emplace_back(local.x, local.y);
    }
}

bool Plane::GetDirection(Vector& direction)
{
    direction = m_transform.GetZAxis();
    return true;
}

bool Plane::GetCenter(Vector& centre)
{
    centre = m_transform.GetTranslation();
    return true;
}

bool Plane::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    projected = ProjectPoint(point);
    GetDirection(normal);
    return true;
}

Blob* Plane::Clone()
{
    auto copy = std::make_unique<Plane>();
    copy->m_outline = m_outline;
    copy->m_reportOptions.CopyFrom(m_reportOptions);
    CopyBaseTo(*copy);
    // Vertices and edges are not copied but rebuilt from the copied outline. The caller owns the
    // returned object.
    copy->UpdateGeometry();
    return copy.release();
}

void Plane::UpdateGeometry()
{
    ClearGraphics();
    const int count = int(m_outline.size());
    BlobFace face;
    face.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        face.push_back(AddVertexXYZ(m_outline[i].x, m_outline[i].y, 0.0));
        // Edges join neighbours as the corners are added, and the one after the loop closes the
        // ring: four corners give 0-1, 1-2, 2-3 and 3-0. A single corner gets neither edge nor
        // face.
        if (i > 0)
            AddEdge(i - 1, i);
    }
    if (count > 1) {
        AddEdge(count - 1, 0);
        AddFaceIndices(std::move(face));
    }
    Blob::UpdateGeometry();
}

void Plane::ScaleGeometry(double factor)
{
    for (Vector2D& corner : m_outline)
        corner.Scale(factor);
}

void Plane::Mirror(const Transform& frame)
{
    const Vector origin = ReflectPoint(frame, m_transform.GetTranslation());
    const Vector x = Unit(ReflectDirection(frame, m_transform.GetXAxis()));
    // A reflection turns a right-handed set of axes into a left-handed one; negating Y makes it a
    // proper rotation again, while Z remains the reflected normal.
    const Vector y = -Unit(ReflectDirection(frame, m_transform.GetYAxis()));
    const Vector z = Unit(ReflectDirection(frame, m_transform.GetZAxis()));
    Transform placement;
    placement.SetRotation(x, y, z);
    placement.SetTranslation(origin);
    SetTransform(placement);
    UpdateGeometry();
    Blob::Mirror(frame);
}

void Plane::MakeSquareOutline(double side)
{
    const double h = side / 2.0;
    // The corners run counter-clockwise from the lower right, as the outline's convention demands.
    m_outline = {{h, -h}, {h, h}, {-h, h}, {-h, -h}};
}

double Plane::SignedDistance(const Vector& point) const
{
    return (m_transform.GetInverse() * point).z;
}

Vector Plane::ProjectPoint(const Vector& point) const
{
    return point - m_transform.GetZAxis() * SignedDistance(point);
}

Vector Plane::IntersectSegment(const Vector& first, const Vector& second) const
{
    const double d1 = SignedDistance(first);
    const double d2 = SignedDistance(second);
    const double length = first.Distance(second);
    const double difference = d2 - d1;
    // Parallel lines and coinciding points both end here, before the division and before a zero
    // vector would be normalised.
    if (prec(difference, 8) == 0.0)
        return first;
    // t is a distance from the first point, not a fraction. With d1 = 3, d2 = -1 and length 8 it
    // is -3 * 8 / -4 = 6. It may fall outside the segment.
    const double t = -d1 * length / difference;
    return first + Unit(second - first) * t;
}

void Plane::GetABCD(double& a, double& b, double& c, double& d) const
{
    const Vector normal = m_transform.GetZAxis();
    a = normal.x;
    b = normal.y;
    c = normal.z;
    d = -normal.Dot(m_transform.GetTranslation());
}

void Plane::TransformABCD(double a, double b, double c, double d, const Transform& transform, double& ta, double& tb,
                          double& tc, double& td)
{
    const Vector normal = Unit(Vector(a, b, c));
    // For a unit normal, this is the plane's point nearest the origin. The plane z = 5 is
    // (0,0,1,-5) and gives (0,0,5); moved up by 2 it becomes (0,0,7), so td is -7.
    const Vector point = normal * -d;
    const Vector movedNormal = Unit(transform.MultiplyRot(normal));
    const Vector movedPoint = transform * point;
    ta = movedNormal.x;
    tb = movedNormal.y;
    tc = movedNormal.z;
    td = -movedNormal.Dot(movedPoint);
}

void Plane::GetABCDInWorkingFrame(double& a, double& b, double& c, double& d) const
{
    GetABCD(a, b, c, d);
    // The inputs are passed by value, so the same variables can serve as outputs.
    if (CTDoc* doc = GetDoc())
        TransformABCD(a, b, c, d, doc->GetWorkingTransform().GetInverse(), a, b, c, d);
}

void Plane::ShiftAlongNormal(double distance)
{
    m_transform.SetTranslation(m_transform.GetTranslation() + m_transform.GetZAxis() * distance);
    UpdateGeometry();
}

void Plane::ScaleOutline(double factor)
{
    ScaleGeometry(factor);
    UpdateGeometry();
}

void Plane::Reverse()
{
    Transform placement = m_transform;
    placement.SetRotation(m_transform.GetXAxis(), -m_transform.GetYAxis(), -m_transform.GetZAxis());
    SetTransform(placement);
    // With Y flipped, each corner needs its y negated to stay where it was in space. That alone
    // would turn the outline clockwise, so the order is reversed as well.
    ReverseOutlineOrder();
    for (Vector2D& corner : m_outline)
        corner.y = -corner.y;
    UpdateGeometry();
}

void Plane::ReverseOutlineOrder()
{
    std::reverse(m_outline.begin(), m_outline.end());
}

int Plane::IsNearPlane(const Vector& point, const double* tolerance) const
{
    // Without a tolerance every point counts as near.
    if (tolerance && std::fabs(SignedDistance(point)) > *tolerance)
        return 0;
    return 1;
}

int Plane::IsOutlineCounterClockwise() const
{
    const size_t count = m_outline.size();
    if (count < 3)
        return 1;
    const Vector2D& first = m_outline[0];
    const Vector2D edge = m_outline[1] - first;
    // Tests whether a corner across from the first edge lies to that edge's left. For the square
    // (1,-1), (1,1), (-1,1), (-1,-1) the edge is (0,2), its left (-2,0), and the probe (-1,1) lies
    // on that side, giving 1.
    const Vector2D& probe = count > 3 ? m_outline[count / 2] : m_outline[2];
    const Vector2D left = first + Vector2D(-edge.y, edge.x);
    return Vector2D::DistanceAlongAxisToPoint(first, left - first, probe) < 0.0 ? 0 : 1;
}
