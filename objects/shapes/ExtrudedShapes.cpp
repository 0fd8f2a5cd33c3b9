#include "objects/shapes/ExtrudedShapes.h"

#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_SERIAL(CylinderSlice, GraphicalBlob, 0)
IMPLEMENT_SERIAL(PieWedge, GraphicalBlob, 0)
IMPLEMENT_SERIAL(RoundBox, GraphicalBlob, 0)
IMPLEMENT_SERIAL(RoundPlate, GraphicalBlob, 0)

namespace
{
// A profile point on an arc, with the arc's outward direction as its normal.
int AddArcPoint(Blob& shape, const Vector& centre, double radius, double degrees)
{
    const Vector normal(std::cos(degrees * DTR), std::sin(degrees * DTR), 0.0);
    return shape.AddVertex(centre + normal * radius, &normal);
}

// A facet count within [lowest, highest], stored back.
void ClampFacets(WORD& facets, int lowest, int highest)
{
    facets = WORD(std::clamp(int(facets), lowest, highest));
}
} // namespace

// ---- CylinderSlice ----

void CylinderSlice::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring()) {
        ar << version << m_radius << m_length << m_cutOffset << m_facets;
        return;
    }
    ar >> version >> m_radius >> m_length >> m_cutOffset >> m_facets;
}

Blob* CylinderSlice::Clone()
{
    auto copy = std::make_unique<CylinderSlice>();
    copy->m_radius = m_radius;
    copy->m_cutOffset = m_cutOffset;
    copy->m_length = m_length;
    copy->m_facets = m_facets;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void CylinderSlice::ScaleGeometry(double factor)
{
    m_radius *= factor;
    m_cutOffset *= factor;
    m_length *= factor;
}

void CylinderSlice::UpdateGeometry()
{
    ClearGraphics();
    ClampFacets(m_facets, 3, kMaxShapeVertices / 2 - 1);
    if (m_cutOffset > 0.0 && m_cutOffset > m_radius)
        m_cutOffset = m_radius;
    else if (m_cutOffset < 0.0 && -m_cutOffset > m_radius)
        m_cutOffset = -m_radius;
    const double c = std::asin(m_cutOffset / m_radius) * RTD;
    const double step = (180.0 + 2.0 * c) / m_facets;
    double theta = -c;
    for (int i = 0; i <= m_facets; ++i, theta += step)
        AddArcPoint(*this, Vector(0.0, m_cutOffset, 0.0), m_radius, theta);
    ExtrudeProfile(Vector(0.0, 0.0, m_length));
    const int faces = GetFaceCount();
    MarkEveryFaceSmooth();
    MarkFaceFlat(0);
    MarkFaceFlat(faces - 2);
    MarkFaceFlat(faces - 1);
    Blob::UpdateGeometry();
}

// ---- PieWedge ----

void PieWedge::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 1;
    if (ar.IsStoring()) {
        ar << version << m_diameter << m_length << m_span << m_facets;
        return;
    }
    ar >> version >> m_diameter >> m_length >> m_span >> m_facets;
    if (version == 0)
        m_span /= DTR;
}

Blob* PieWedge::Clone()
{
    auto copy = std::make_unique<PieWedge>();
    copy->m_diameter = m_diameter;
    copy->m_span = m_span;
    copy->m_length = m_length;
    copy->m_facets = m_facets;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void PieWedge::ScaleGeometry(double factor)
{
    m_diameter *= factor;
    m_length *= factor;
}

void PieWedge::UpdateGeometry()
{
    ClearGraphics();
    ClampFacets(m_facets, 3, kMaxShapeVertices / 2 - 2);
    const double r = m_diameter / 2.0;
    const double step = m_span / m_facets;
    double theta = 0.0;
    for (int i = 0; i <= m_facets; ++i, theta += step)
        AddArcPoint(*this, Vector(), r, theta);
    AddVertexXYZ(0.0, 0.0, 0.0);
    ExtrudeProfile(Vector(0.0, 0.0, m_length));
    const int faces = GetFaceCount();
    MarkEveryFaceSmooth();
    MarkFaceFlat(0);
    MarkFaceFlat(faces - 1);
    MarkFaceFlat(faces - 2);
    MarkFaceFlat(faces - 3);
    Blob::UpdateGeometry();
}

// ---- RoundBox ----

void RoundBox::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring()) {
        ar << version << m_length << m_depth << m_width1 << m_width2 << m_facets1 << m_facets2;
        return;
    }
    ar >> version >> m_length >> m_depth >> m_width1 >> m_width2 >> m_facets1 >> m_facets2;
}

Blob* RoundBox::Clone()
{
    auto copy = std::make_unique<RoundBox>();
    copy->m_length = m_length;
    copy->m_depth = m_depth;
    copy->m_width1 = m_width1;
    copy->m_width2 = m_width2;
    copy->m_facets1 = m_facets1;
    copy->m_facets2 = m_facets2;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void RoundBox::ScaleGeometry(double factor)
{
    m_length *= factor;
    m_depth *= factor;
    m_width1 *= factor;
    m_width2 *= factor;
}

void RoundBox::UpdateGeometry()
{
    ClearGraphics();
    // Two ends of facets + 1 points each, twice over for the extrusion.
    ClampFacets(m_facets1, 1, kMaxShapeVertices / 4 - 1);
    ClampFacets(m_facets2, 1, kMaxShapeVertices / 4 - 1);
    double theta = 90.0;
    for (int i = 0; i <= m_facets1; ++i, theta += 180.0 / m_facets1)
        AddArcPoint(*this, Vector(), m_width1 / 2.0, theta);
    theta = -90.0;
    for (int i = 0; i <= m_facets2; ++i, theta += 180.0 / m_facets2)
        AddArcPoint(*this, Vector(m_length, 0.0, 0.0), m_width2 / 2.0, theta);
    ExtrudeProfile(Vector(0.0, 0.0, m_depth));
    const int faces = GetFaceCount();
    MarkEveryFaceSmooth();
    MarkFaceFlat(0);
    MarkFaceFlat(faces - 1);
    MarkFaceFlat(faces - 2);
    MarkFaceFlat(m_facets1 + 1);
    Blob::UpdateGeometry();
}

// ---- RoundPlate ----

void RoundPlate::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring()) {
        ar << version << m_cornerRadius << m_facets;
        m_size.Serialize(ar);
        return;
    }
    ar >> version >> m_cornerRadius >> m_facets;
    m_size.Serialize(ar);
}

Blob* RoundPlate::Clone()
{
    auto copy = std::make_unique<RoundPlate>();
    copy->m_size = m_size;
    copy->m_cornerRadius = m_cornerRadius;
    copy->m_facets = m_facets;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void RoundPlate::UpdateGeometry()
{
    ClearGraphics();
    if (m_facets == 0)
        m_facets = 3;
    // Four corners of facets + 1 points each, twice over for the extrusion.
    ClampFacets(m_facets, 1, kMaxShapeVertices / 8 - 1);
    const double cx = m_size.x / 2.0 - m_cornerRadius;
    const double cy = m_size.y / 2.0 - m_cornerRadius;
    const Vector centres[4] = {{cx, cy, 0.0}, {-cx, cy, 0.0}, {-cx, -cy, 0.0}, {cx, -cy, 0.0}};
    const double step = 90.0 / m_facets;
    double theta = 0.0;
    for (const Vector& centre : centres) {
        for (int i = 0; i <= m_facets; ++i, theta += step)
            AddArcPoint(*this, centre, m_cornerRadius, theta);
        theta -= step;
    }
    ExtrudeProfile(Vector(0.0, 0.0, m_size.z));
    const int faces = GetFaceCount();
    const int perCorner = m_facets + 1;
    MarkEveryFaceSmooth();
    MarkFaceFlat(0);
    MarkFaceFlat(faces - 1);
    MarkFaceFlat(perCorner);
    MarkFaceFlat(2 * perCorner);
    MarkFaceFlat(3 * perCorner);
    MarkFaceFlat(faces - 2);
    Blob::UpdateGeometry();
}
