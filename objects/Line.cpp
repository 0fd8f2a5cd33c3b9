/*
 * Implements a segment held as a placement and one signed length, from which ends, midpoint and
 * direction are derived on demand. Mirror and Reverse go through SetFromPoints, which changes
 * placement and length but not the drawn geometry, so they call UpdateGeometry after it.
 * Projection and foot points treat the line as unbounded, while DistanceFromPoint and
 * IntersectCurve clamp their result to the segment.
 */
#include "objects/Line.h"

#include "document/CTDoc.h"
#include "objects/AxisReport.h"
#include "objects/Reflection.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Ray.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"

#include <cmath>

IMPLEMENT_SERIAL(Line, BaseCurve, 0)

void Line::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_length << m_drawArrow;
        m_reportOptions.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version >= 1) {
        ar >> m_length >> m_drawArrow;
    } else {
        Vector begin, end;
        double unused;
        begin.Serialize(ar);
        end.Serialize(ar);
        // These two doubles are read only to move the archive past them; placement and length come
        // from the points.
        ar >> unused >> unused;
        SetFromPoints(begin, end);
    }
    // Records before version 2 hold no report options, so the current ones stay.
    if (version >= 2)
        m_reportOptions.Serialize(ar);
}

bool Line::GetDirection(Vector& direction)
{
    GetAxisDirection(direction);
    return true;
}

bool Line::GetCenter(Vector& centre)
{
    centre = m_transform.GetTranslation();
    return true;
}

bool Line::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    projected = GetFootPoint(point);
    // A point on the line leaves a zero vector with no direction to normalize, and the call still
    // answers true.
    normal = point - projected;
    normal.Normalize();
    return true;
}

Blob* Line::Clone()
{
    auto copy = std::make_unique<Line>();
    copy->m_length = m_length;
    copy->m_drawArrow = m_drawArrow;
    copy->m_reportOptions.CopyFrom(m_reportOptions);
    CopyBaseTo(*copy);
    // Rebuilt last, because the drawing depends on the length and arrow flag copied above.
    copy->UpdateGeometry();
    // Ownership passes to the caller; until here the smart pointer frees the copy if a step
    // throws.
    return copy.release();
}

void Line::UpdateGeometry()
{
    ClearGraphics();
    const double length = m_length;
    AddVertexXYZ(0, 0, 0);
    const int end = AddVertexXYZ(0, 0, length);
    AddEdge(0, end);
    CTDoc* doc = GetDoc();
    if (m_drawArrow && doc) {
        // With factor 0.05 and length 100, s is 5 and c is 90: corners 5 off the axis, 10 behind
        // the tip. For length -100 both change sign, so the arrow still points at the end.
        const double s = doc->m_dLineArrowSizeFactor * length;
        const double c = length - 2.0 * s;
        const int q = AddVertexXYZ(s, 0, c);
        AddVertexXYZ(0, s, c);
        AddVertexXYZ(-s, 0, c);
        AddVertexXYZ(0, -s, c);
        for (int k = 0; k < 4; ++k) {
            // Needs the four corners at consecutive indices from q; the remainder closes the ring
            // from q + 3 back to q.
            AddEdge(q + k, q + (k + 1) % 4);
        }
        for (int k = 0; k < 4; ++k)
            AddEdge(q + k, end);
    }
    m_facesShown = 0;
    Blob::UpdateGeometry();
}

void Line::Mirror(const Transform& frame)
{
    Vector begin, end;
    GetEndPoints(begin, end);
    // Both ends are taken before this call replaces the placement they derive from.
    SetFromPoints(ReflectPoint(frame, begin), ReflectPoint(frame, end));
    UpdateGeometry();
    Blob::Mirror(frame);
}

bool Line::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    StartXYZTable(table, doc, GetTypeNameTranslated(), GetFullName());
    Vector begin, end;
    GetEndPoints(begin, end);
    Vector direction;
    GetAxisDirection(direction);
    const unsigned row = AddAxisRows(table, doc, begin, end, direction, m_reportOptions.m_bShowNormal,
                                     m_reportOptions.m_bShowProjectedAngles);
    table.AddTextCell(row, 0, BKWLang.Get("Length"));
    table.AddDoubleCell(row, 1, m_length);
    return true;
}

bool Line::DistanceFromPoint(const Vector& point, double& distance, Vector& projected, double offset)
{
    // The base class result stands while the foot lies between the ends; the branches below
    // replace it otherwise.
    BaseCurve::DistanceFromPoint(point, distance, projected, offset);
    Vector begin, end;
    GetEndPoints(begin, end);
    // For a segment from (0,0,0) to (10,0,0) and point (13,4,0), t is 13, past the length 10, so
    // the distance is taken to the end: 5, less the offset.
    const double t = Vector::DistanceAlongAxisToPoint(begin, end - begin, point);
    if (t < 0.0) {
        distance = begin.Distance(point) - offset;
        projected = begin;
    } else if (begin.Distance(end) < t) {
        distance = end.Distance(point) - offset;
        projected = end;
    }
    return true;
}

bool Line::IntersectCurve(const Vector& start, const Vector& end, Vector& point, double& distance)
{
    Line other;
    // Only this helper's origin and direction are used, so start and end define an unbounded line.
    other.SetFromPoints(start, end);
    Vector direction, otherDirection;
    GetAxisDirection(direction);
    other.GetAxisDirection(otherDirection);
    // The closest approach of the two lines, taken on this one.
    const Ray ray(m_transform.GetTranslation(), direction);
    distance = ray.RayCompare(Ray(other.m_transform.GetTranslation(), otherDirection), &point, nullptr);

    Vector begin, finish;
    GetEndPoints(begin, finish);
    const double t = Vector::DistanceAlongAxisToPoint(begin, finish - begin, point);
    if (t < 0.0) {
        distance = begin.Distance(point);
        point = begin;
    } else if (begin.Distance(finish) < t) {
        distance = finish.Distance(point);
        point = finish;
    }
    return true;
}

void Line::GetEndPoints(Vector& begin, Vector& end) const
{
    begin = m_transform.GetTranslation();
    // The length keeps its sign here: from the origin along Z (0,0,1), length -5 ends at (0,0,-5).
    end = begin + m_transform.GetZAxis() * m_length;
}

void Line::GetAxisDirection(Vector& direction) const
{
    direction = m_length < 0.0 ? -m_transform.GetZAxis() : m_transform.GetZAxis();
}

void Line::GetMidPoint(Vector& middle) const
{
    Vector begin, end;
    GetEndPoints(begin, end);
    middle = (begin + end) * 0.5;
}

void Line::GetOffsetToLine(const Vector& point, Vector& offset) const
{
    offset = GetFootPoint(point) - point;
}

void Line::SetFromPoints(const Vector& begin, const Vector& end)
{
    Transform placement;
    placement.Set(begin, end - begin);
    SetTransform(placement);
    // A distance is never negative, so a line that had a negative length comes out with its Z axis
    // turned instead.
    m_length = begin.Distance(end);
}

Vector Line::GetFootPoint(const Vector& point) const
{
    Vector begin, end;
    GetEndPoints(begin, end);
    Vector direction;
    GetAxisDirection(direction);
    // The distance must be measured along the same unit direction it multiplies; both turn with a
    // negative length, so the foot is unaffected.
    return begin + direction * Vector::DistanceAlongAxisToPoint(begin, direction, point);
}

void Line::Reverse()
{
    Vector begin, end;
    GetEndPoints(begin, end);
    SetFromPoints(end, begin);
    UpdateGeometry();
}

void Line::GetPointsByCount(int count, VectorArray& points) const
{
    // Points are appended, and a refused count leaves the array as it was.
    if (count <= 0 || count > kMaxLayoutPoints)
        return;
    Vector begin, end;
    GetEndPoints(begin, end);
    points.Add(begin);
    if (count == 1)
        return;
    Vector direction;
    GetAxisDirection(direction);
    const double length = std::fabs(m_length);
    // Five points on a length of 10 put the inner ones at 2.5, 5 and 7.5. The end is added as it
    // stands, free of rounding.
    for (int i = 1; i < count - 1; ++i)
        points.Add(begin + direction * (length * double(i) / double(count - 1)));
    points.Add(end);
}

void Line::GetPointsBySpacing(double spacing, VectorArray& points) const
{
    // The tests below are written as negated comparisons so that a NaN spacing or length is
    // refused too.
    const double length = std::fabs(m_length);
    // A spacing that would give more points than any layout needs is refused like a zero one.
    if (!(spacing > 0.0) || !(length / spacing < double(kMaxLayoutPoints)))
        return;
    const Vector begin = m_transform.GetTranslation();
    Vector direction;
    GetAxisDirection(direction);
    // A length that is a whole multiple of the spacing keeps its end point despite rounding.
    const double reach = length * (1.0 + 1e-12);
    // For length 0.3 and spacing 0.1, 3 x 0.1 comes out slightly above 0.3 and passes only through
    // the widened reach, giving four points. Multiplying by k avoids the error a running sum would
    // gather.
    for (int k = 0; double(k) * spacing <= reach; ++k)
        points.Add(begin + direction * (double(k) * spacing));
}
