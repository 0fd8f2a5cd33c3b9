#include "objects/shapes/CornerShapes.h"

#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(Pyramid, GraphicalBlob, 2)
IMPLEMENT_SERIAL(TapBox, GraphicalBlob, 0)

// ---- Pyramid ----

void Pyramid::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    m_size.Serialize(ar);
}

Blob* Pyramid::Clone()
{
    auto copy = std::make_unique<Pyramid>();
    copy->m_size = m_size;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void Pyramid::UpdateGeometry()
{
    ClearGraphics();
    const double hx = m_size.x / 2.0;
    const double hy = m_size.y / 2.0;
    const int b0 = AddVertexXYZ(-hx, hy, 0.0);
    const int b1 = AddVertexXYZ(hx, hy, 0.0);
    const int b2 = AddVertexXYZ(hx, -hy, 0.0);
    const int b3 = AddVertexXYZ(-hx, -hy, 0.0);
    const int a = AddVertexXYZ(0.0, 0.0, m_size.z);
    AddEdge(b0, b1);
    AddEdge(b2, b1);
    AddEdge(b2, b3);
    AddEdge(b0, b3);
    AddEdge(b0, a);
    AddEdge(b1, a);
    AddEdge(b2, a);
    AddEdge(b3, a);
    AddQuad(b0, b1, b2, b3);
    AddTriangle(a, b1, b0);
    AddTriangle(a, b2, b1);
    AddTriangle(a, b3, b2);
    AddTriangle(a, b0, b3);
    Blob::UpdateGeometry();
}

// ---- TapBox ----

void TapBox::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring()) {
        ar << version << m_topSize.x << m_topSize.y;
        m_baseSize.Serialize(ar);
        return;
    }
    ar >> version >> m_topSize.x >> m_topSize.y;
    m_topSize.z = 0.0;
    m_baseSize.Serialize(ar);
}

Blob* TapBox::Clone()
{
    auto copy = std::make_unique<TapBox>();
    copy->m_baseSize = m_baseSize;
    copy->m_topSize = m_topSize;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void TapBox::ScaleGeometry(double factor)
{
    m_baseSize.Scale(factor);
    m_topSize.Scale(factor);
}

void TapBox::UpdateGeometry()
{
    ClearGraphics();
    const double bx = m_baseSize.x, by = m_baseSize.y, bz = m_baseSize.z;
    const double tx = m_topSize.x, ty = m_topSize.y;
    const int t0 = AddVertexXYZ(bx / 2 - tx / 2, by / 2 + ty / 2, bz);
    const int t1 = AddVertexXYZ(bx / 2 + tx / 2, by / 2 + ty / 2, bz);
    const int t2 = AddVertexXYZ(bx / 2 + tx / 2, by / 2 - ty / 2, bz);
    const int t3 = AddVertexXYZ(bx / 2 - tx / 2, by / 2 - ty / 2, bz);
    const int b0 = AddVertexXYZ(0.0, by, 0.0);
    const int b1 = AddVertexXYZ(bx, by, 0.0);
    const int b2 = AddVertexXYZ(bx, 0.0, 0.0);
    const int b3 = AddVertexXYZ(0.0, 0.0, 0.0);
    AddEdge(t0, t1);
    AddEdge(t2, t1);
    AddEdge(t2, t3);
    AddEdge(t0, t3);
    AddEdge(b0, b1);
    AddEdge(b2, b1);
    AddEdge(b2, b3);
    AddEdge(b0, b3);
    AddEdge(t0, b0);
    AddEdge(t1, b1);
    AddEdge(t2, b2);
    AddEdge(t3, b3);
    AddQuad(t3, t2, t1, t0);
    AddQuad(b0, b1, b2, b3);
    AddQuad(t2, b2, b1, t1);
    AddQuad(b3, t3, t0, b0);
    AddQuad(t3, b3, b2, t2);
    AddQuad(b0, t0, t1, b1);
    Blob::UpdateGeometry();
}
