#include "objects/Box.h"

#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(Box, GraphicalBlob, 2)

void Box::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring()) {
        ar << version;
        m_size.Serialize(ar);
        return;
    }
    ar >> version;
    m_size.Serialize(ar);
}

Blob* Box::Clone()
{
    auto copy = std::make_unique<Box>();
    copy->m_size = m_size;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void Box::UpdateGeometry()
{
    ClearGraphics();
    const double x = m_size.x;
    const double y = m_size.y;
    const double z = m_size.z;
    const int a = AddVertexXYZ(0, y, z);
    const int b = AddVertexXYZ(x, y, z);
    const int c = AddVertexXYZ(x, 0, z);
    const int d = AddVertexXYZ(0, 0, z);
    const int e = AddVertexXYZ(0, y, 0);
    const int f = AddVertexXYZ(x, y, 0);
    const int g = AddVertexXYZ(x, 0, 0);
    const int h = AddVertexXYZ(0, 0, 0);
    AddEdge(a, b);
    AddEdge(c, b);
    AddEdge(c, d);
    AddEdge(a, d);
    AddEdge(e, f);
    AddEdge(g, f);
    AddEdge(g, h);
    AddEdge(e, h);
    AddEdge(a, e);
    AddEdge(b, f);
    AddEdge(c, g);
    AddEdge(d, h);
    AddQuad(d, c, b, a);
    AddQuad(e, f, g, h);
    AddQuad(c, g, f, b);
    AddQuad(h, d, a, e);
    AddQuad(d, h, g, c);
    AddQuad(e, a, b, f);
    Blob::UpdateGeometry();
}
