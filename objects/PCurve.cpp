/*
 * Evaluates, edits and stores curves built from a chain of segments. A parameter t becomes an arc
 * length, LocateSegment finds the segment that covers it and the fraction along it, and that
 * segment's PointAt gives a local point which cachedPlacement then places. Evaluation uses the
 * cached placement and not the live transform, so UpdateGeometry must run after the transform
 * changes. Offset and ExtendToPlane work on the vertex list from GetVertices and hand the result
 * to the virtual SetVertices.
 */
#include "objects/PCurve.h"

#include "objects/Plane.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CurveSegment, CObject, 0)
IMPLEMENT_SERIAL(LinearSegment, CurveSegment, 0)
IMPLEMENT_SERIAL(CubicSegment, CurveSegment, 0)
IMPLEMENT_SERIAL(PCurve, Blob, 0)
IMPLEMENT_SERIAL(LinearCurve, PCurve, 0)
IMPLEMENT_SERIAL(CubicCurve, PCurve, 0)

void CurveSegment::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << length;
    } else {
        BYTE version;
        ar >> version >> length;
    }
}

Vector CurveSegment::PointAt(double) const
{
    return Vector();
}

void LinearSegment::Serialize(CArchive& ar)
{
    CurveSegment::Serialize(ar);
    start.Serialize(ar);
    end.Serialize(ar);
}

Vector LinearSegment::PointAt(double local) const
{
    return start + (end - start) * local;
}

void CubicSegment::Serialize(CArchive& ar)
{
    CurveSegment::Serialize(ar);
    // The order a, b, c, d is the record layout; changing it would misread stored jobs.
    for (Vector* coefficient : {&a, &b, &c, &d})
        coefficient->Serialize(ar);
}

Vector CubicSegment::PointAt(double local) const
{
    // Horner's scheme. With scalar values a = 1, b = 2, c = 3, d = 4 at 0.5: 1 + (2 + (3 + 2) *
    // 0.5) * 0.5 = 3.25.
    return a + (b + (c + d * local) * local) * local;
}

// Walks the chain while adding up lengths. With lengths 2 and 3 and totalLength 5, t = 0.6 gives s
// = 3, which lies in segment 1 at local (3 - 2) / 3 = 0.333. A shared boundary goes to the earlier
// segment: t = 0.4 gives segment 0 at local 1.
int PCurve::LocateSegment(double t, double& local) const
{
    const double s = totalLength * t;
    double start = 0.0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const double length = segments[i]->GetLength();
        // The 1e-6 slack lets t = 1 still hit the last segment when the summed lengths round
        // slightly below totalLength; local can then exceed 1 by a trace.
        if (start <= s && s <= start + length + 1e-6) {
            // A segment of practically no length is answered with its end instead of dividing by
            // that length.
            local = prec(length, 10) == 0.0 ? 1.0 : (s - start) / length;
            return int(i);
        }
        start += length;
    }
    return -1;
}

void PCurve::PointAt(double t, Vector& point) const
{
    double local = 0.0;
    const int index = LocateSegment(t, local);
    if (index >= 0)
        point = cachedPlacement.Multiply(segments[size_t(index)]->PointAt(local));
}

void PCurve::GetVertices(std::vector<Vector>& vertices) const
{
    // Neighbours share a point, so each segment adds only its start: n segments give n + 1
    // vertices, and an empty chain gives none.
    for (const std::unique_ptr<CurveSegment>& segment : segments)
        vertices.push_back(cachedPlacement.Multiply(segment->PointAt(0.0)));
    if (!segments.empty())
        vertices.push_back(cachedPlacement.Multiply(segments.back()->PointAt(1.0)));
}

bool PCurve::SetVertices(const std::vector<Vector>&)
{
    return true;
}

bool PCurve::ReservedOperation(void*)
{
    return true;
}

void PCurve::Offset(Blob& directionObject, const Vector& side, double distance)
{
    Vector direction;
    directionObject.GetDirection(direction);
    std::vector<Vector> vertices;
    GetVertices(vertices);
    std::vector<Vector> moved = vertices;
    const size_t n = vertices.size();
    // An inner vertex uses the chord from its previous to its next neighbour, an end vertex the
    // chord to its only neighbour. For (0,0,0) and (10,0,0), direction Z, side (5,5,0) and
    // distance 2, across is first +Y, is flipped because the side point lies that way, and vertex
    // 0 moves to (0,-2,0).
    for (size_t k = 0; n >= 2 && k < n; ++k) {
        const Vector& from = vertices[k == 0 ? 0 : k - 1];
        const Vector& to = vertices[k + 1 < n ? k + 1 : n - 1];
        Vector across = direction.Cross(to - from);
        const double length = across.Length();
        // The neighbours coincide or the chord runs along the direction, so no sideways direction
        // exists and the vertex stays.
        if (length == 0.0)
            continue;
        across *= 1.0 / length;
        if ((side - vertices[k]).Dot(across) > 0)
            across = -across;
        moved[k] = vertices[k] + across * distance;
    }
    SetVertices(moved);
    UpdateGeometry();
}

int PCurve::ExtendToPlane(const Plane& plane, bool atEnd)
{
    std::vector<Vector> vertices;
    GetVertices(vertices);
    if (vertices.size() >= 2) {
        // The outer vertex is passed first and its inner neighbour second; the meeting point is
        // added beyond the old end vertex, which is kept.
        if (atEnd)
            vertices.push_back(plane.IntersectSegment(vertices[vertices.size() - 1], vertices[vertices.size() - 2]));
        else
            vertices.insert(vertices.begin(), plane.IntersectSegment(vertices[0], vertices[1]));
    }
    SetVertices(vertices);
    UpdateGeometry();
    return 0;
}

void PCurve::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << WORD(storedCount) << totalLength;
        ar.WriteCount(DWORD(segments.size()));
        for (const std::unique_ptr<CurveSegment>& segment : segments)
            ar.WriteObject(segment.get());
        return;
    }
    BYTE version;
    WORD count;
    double length;
    ar >> version >> count >> length;
    // Segments are collected in a local list, so an archive exception part way leaves the curve's
    // own fields unchanged; only the Blob part has been read by then.
    std::vector<std::unique_ptr<CurveSegment>> read;
    const DWORD segmentCount = ar.ReadCount(2);
    for (DWORD i = 0; i < segmentCount; ++i)
        read.push_back(ReadOwned<CurveSegment>(ar));
    storedCount = count;
    totalLength = length;
    segments = std::move(read);
    // The cached placement is not in the record and is rebuilt from the transform.
    UpdateGeometry();
}

void PCurve::UpdateGeometry()
{
    cachedPlacement = GetTransform();
}

void PCurve::Scale(double)
{
    UpdateGeometry();
}

void LinearCurve::Serialize(CArchive& ar)
{
    PCurve::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

void CubicCurve::Serialize(CArchive& ar)
{
    PCurve::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << cubicParameter;
    } else {
        BYTE version;
        ar >> version >> cubicParameter;
    }
}
