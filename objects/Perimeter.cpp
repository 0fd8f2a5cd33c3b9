/*
 * Stores, copies and draws a polyline from its point list and closed flag. The drawing is derived
 * from these two, so UpdateGeometry has to follow a change to either.
 */
#include "objects/Perimeter.h"

#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(Perimeter, Blob, 0)

void Perimeter::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_closed;
        m_points.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    LONG closed = 1;
    if (version != 0)
        ar >> closed;
    VectorArray points;
    points.Serialize(ar);
    m_closed = closed;
    m_points.Copy(points);
}

Blob* Perimeter::Clone()
{
    auto copy = std::make_unique<Perimeter>();
    copy->m_points.Copy(m_points);
    CopyBaseTo(*copy);
    // Set before UpdateGeometry, or an open perimeter's copy would be drawn with the default
    // closing edge.
    copy->m_closed = m_closed;
    copy->UpdateGeometry();
    return copy.release();
}

void Perimeter::UpdateGeometry()
{
    ClearGraphics();
    // Holds the previous vertex index, -1 before the first point. A single point leaves it at 0,
    // so no closing edge from the point to itself is added.
    int last = -1;
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i) {
        const Vector& point = m_points.GetAt(i);
        const int vertex = AddVertex(point);
        if (last >= 0)
            AddEdge(last, vertex);
        last = vertex;
    }
    // Two points closed give the edge twice, once each way.
    if (m_closed && last > 0)
        AddEdge(last, 0);
    m_facesShown = 0;
    Blob::UpdateGeometry();
}
