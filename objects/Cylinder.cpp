/*
 * Implements a cylinder from a placement, a diameter and a signed length. Projection and display
 * work in the local frame, where the axis is Z, while mirroring goes through the two axis end
 * points and back to a placement. Setting the end points or the scale changes only the data, so
 * the facets need UpdateGeometry afterwards; mirroring, reversing and cloning call it themselves.
 */
#include "objects/Cylinder.h"

#include "document/CTDoc.h"
#include "objects/AxisReport.h"
#include "objects/Reflection.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"

#include <cmath>
#include <memory>

IMPLEMENT_SERIAL(Cylinder, Blob, 2)

void Cylinder::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_diameter << m_length << m_facets << m_normalsInward;
        m_reportOptions->Serialize(ar);
        return;
    }
    BYTE version;
    // Fields are read in the order they were written. Version 0 ends after the facet count,
    // version 1 adds the normal direction and version 2 the report options; fields missing from an
    // older record keep their present values.
    ar >> version >> m_diameter >> m_length >> m_facets;
    if (version >= 1)
        ar >> m_normalsInward;
    if (version >= 2)
        m_reportOptions->Serialize(ar);
}

bool Cylinder::GetDirection(Vector& direction)
{
    GetAxisDirection(direction);
    return true;
}

bool Cylinder::GetCenter(Vector& centre)
{
    centre = m_transform.GetTranslation();
    return true;
}

// Works in local cylindrical coordinates: the radius is replaced, while angle and height are kept.
// With diameter 10, local (6, 8, 7) has radius 10 and projects to (3, 4, 7), with outward normal
// (0.6, 0.8, 0) before rotation. The height is not limited to the length.
bool Cylinder::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    Vector rtz;
    (m_transform.GetInverse() * point).XYZtoRTZ(rtz);
    rtz.x = m_diameter / 2.0;
    Vector local;
    rtz.RTZtoXYZ(local);
    Vector radial(local.x, local.y, 0.0);
    if (m_normalsInward)
        radial = -radial;
    projected = m_transform * local;
    // Only the rotation applies to a direction; the translation would distort it.
    normal = m_transform.MultiplyRot(radial);
    normal.Normalize();
    return true;
}

// The caller owns the returned copy. The report options are copied by value into the copy's own
// object, so later changes to one cylinder's options do not reach the other.
Blob* Cylinder::Clone()
{
    auto copy = std::make_unique<Cylinder>();
    copy->m_diameter = m_diameter;
    copy->m_length = m_length;
    copy->m_facets = m_facets;
    copy->m_normalsInward = m_normalsInward;
    copy->m_reportOptions->CopyFrom(*m_reportOptions);
    CopyBaseTo(*copy);
    // Comes last because the facets are built from the dimensions copied above.
    copy->UpdateGeometry();
    return copy.release();
}

void Cylinder::UpdateGeometry()
{
    ClearGraphics();
    const int facets = m_facets;
    // With 32 facets the vertices are 11.25 degrees apart, converted to radians.
    const double step = 360.0 / facets * DTR;
    const double r = m_diameter / 2.0;
    for (int i = 0; i < facets; ++i) {
        const double a = i * step;
        const Vector normal(std::cos(a), std::sin(a), 0.0);
        // The unit vector serves twice: scaled by the radius it is the vertex, unscaled it is the
        // vertex normal.
        AddVertex(normal * r, &normal);
    }
    ExtrudeProfile(Vector(0, 0, m_length));
    const int faces = GetFaceCount();
    m_smoothFaces.SetSize(faces);
    // The first and last faces are the flat caps and get 0; the mantle faces between them get 1.
    // With 34 faces, 0 and 33 are flat.
    for (int f = 0; f < faces; ++f)
        m_smoothFaces.SetAt(f, f != 0 && f != faces - 1 ? 1 : 0);
    Blob::UpdateGeometry();
}

void Cylinder::ScaleGeometry(double factor)
{
    m_diameter *= factor;
    m_length *= factor;
}

void Cylinder::Mirror(const Transform& frame)
{
    Vector begin, end;
    GetAxisEndPoints(begin, end);
    // Reflecting the end points and rebuilding the placement keeps the reflection itself out of
    // the transform. The distance between the points, and so the length, is preserved.
    SetAxisEndPoints(ReflectPoint(frame, begin), ReflectPoint(frame, end));
    UpdateGeometry();
    Blob::Mirror(frame);
}

bool Cylinder::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    StartXYZTable(table, doc, GetTypeNameTranslated(), GetFullName());
    Vector begin, end;
    GetAxisEndPoints(begin, end);
    Vector direction;
    GetAxisDirection(direction);
    // The returned row is where the dimensions continue, so they follow the axis rows however many
    // the options produce.
    unsigned row = AddAxisRows(table, doc, begin, end, direction, m_reportOptions->m_bShowNormal,
                               m_reportOptions->m_bShowProjectedAngles);
    table.AddTextCell(row, 0, BKWLang.Get("Radius"));
    table.AddDoubleCell(row, 1, m_diameter / 2.0);
    table.AddTextCell(row, 2, BKWLang.Get("Diameter"));
    table.AddDoubleCell(row, 3, m_diameter);
    ++row;
    table.AddTextCell(row, 0, BKWLang.Get("Length"));
    table.AddDoubleCell(row, 1, m_length);
    return true;
}

void Cylinder::GetAxisDirection(Vector& direction) const
{
    direction = m_length < 0.0 ? -m_transform.GetZAxis() : m_transform.GetZAxis();
}

void Cylinder::GetAxisEndPoints(Vector& begin, Vector& end) const
{
    begin = m_transform.GetTranslation();
    Vector direction;
    GetAxisDirection(direction);
    end = begin + direction * m_length;
}

void Cylinder::SetAxisEndPoints(const Vector& begin, const Vector& end)
{
    Vector direction = end - begin;
    // The length must be taken before Normalize reduces the vector to unit length.
    m_length = direction.Length();
    direction.Normalize();
    Transform placement;
    placement.Set(begin, direction);
    SetTransform(placement);
}

void Cylinder::Reverse()
{
    Transform placement = m_transform;
    // Negating Y and Z together is a half turn about X, so the axes stay right-handed.
    placement.SetRotation(m_transform.GetXAxis(), -m_transform.GetYAxis(), -m_transform.GetZAxis());
    // Uses the already reversed Z axis, so subtracting moves the base to the old end. From base
    // (0, 0, 0), axis +Z and length 20, the new base is (0, 0, 20) with axis -Z.
    placement.SetTranslation(m_transform.GetTranslation() - placement.GetZAxis() * m_length);
    SetTransform(placement);
    UpdateGeometry();
}
