#include "objects/shapes/ArchedBox.h"

#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_SERIAL(ArchedBox, GraphicalBlob, 0)

void ArchedBox::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring()) {
        ar << version << m_xLength << m_zDepth << m_archWidth << m_yWidth << m_facets;
        return;
    }
    ar >> version >> m_xLength >> m_zDepth >> m_archWidth >> m_yWidth >> m_facets;
}

Blob* ArchedBox::Clone()
{
    auto copy = std::make_unique<ArchedBox>();
    copy->m_xLength = m_xLength;
    copy->m_zDepth = m_zDepth;
    copy->m_archWidth = m_archWidth;
    copy->m_yWidth = m_yWidth;
    copy->m_facets = m_facets;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void ArchedBox::ScaleGeometry(double factor)
{
    m_xLength *= factor;
    m_zDepth *= factor;
    m_archWidth *= factor;
    m_yWidth *= factor;
}

void ArchedBox::UpdateGeometry()
{
    ClearGraphics();
    // facets + 3 profile points, twice over for the extrusion.
    m_facets = WORD(std::clamp(int(m_facets), 2, kMaxShapeVertices / 2 - 3));
    const Vector centre(m_xLength, m_yWidth / 2.0, 0.0);
    const double r = m_archWidth / 2.0;
    const double step = 180.0 / m_facets;
    double angle = -90.0;
    for (int i = 0; i <= m_facets; ++i, angle += step) {
        const Vector normal(std::cos(angle * DTR), std::sin(angle * DTR), 0.0);
        AddVertex(centre + normal * r, &normal);
    }
    AddVertexXYZ(0.0, m_yWidth, 0.0);
    AddVertexXYZ(0.0, 0.0, 0.0);
    ExtrudeProfile(Vector(0.0, 0.0, m_zDepth));
    const int faces = GetFaceCount();
    MarkEveryFaceSmooth();
    MarkFaceFlat(0);
    for (int f = faces - 4; f < faces; ++f)
        MarkFaceFlat(f);
    Blob::UpdateGeometry();
}
