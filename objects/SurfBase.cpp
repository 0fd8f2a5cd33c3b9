/*
 * Keeps a surface's division counts and domain, and turns them into a drawn grid of quads.
 * UpdateGeometry first refreshes the placement and the steps, then asks EvaluateNode for each node
 * and joins the nodes by their GridIndex. Size and steps are neither stored nor copied:
 * UpdateDomain derives them from the corners and counts, so it has to run before they are used.
 */
#include "objects/SurfBase.h"

#include "platform/archive/CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(SurfBase, Blob, 0)

namespace
{
// Display vertex indices keep 16 bits: a larger grid is not drawn.
constexpr long kMostNodes = 0x10000;

long NodeCount(unsigned divisionsU, unsigned divisionsV)
{
    return long(divisionsU + 1) * long(divisionsV + 1);
}
} // namespace

void SurfBase::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << WORD(divisionsU) << WORD(divisionsV);
        domainMin.Serialize(ar);
        domainMax.Serialize(ar);
        return;
    }
    BYTE version;
    WORD countU, countV;
    // The surface's own fields change only after the whole record has been read into locals.
    ar >> version >> countU >> countV;
    Vector2D minimum, maximum;
    minimum.Serialize(ar);
    maximum.Serialize(ar);
    divisionsU = countU;
    divisionsV = countV;
    domainMin = minimum;
    domainMax = maximum;
}

void SurfBase::CopyBaseTo(Blob& target)
{
    Blob::CopyBaseTo(target);
    // A target of another kind gets the Blob part alone.
    if (auto* surface = dynamic_cast<SurfBase*>(&target)) {
        surface->divisionsU = divisionsU;
        surface->divisionsV = divisionsV;
        surface->domainMin = domainMin;
        surface->domainMax = domainMax;
    }
}

void SurfBase::UpdateDomain()
{
    domainSize = domainMax - domainMin;
    // The minimum also keeps the divisions below away from zero. A domain 1 wide with 10 divisions
    // gets steps of 0.1; a count of 2 becomes 3 and gives a third.
    divisionsU = std::max<unsigned short>(divisionsU, 3);
    divisionsV = std::max<unsigned short>(divisionsV, 3);
    stepU = domainSize.x / divisionsU;
    stepV = domainSize.y / divisionsV;
}

void SurfBase::EvaluateNode(int, int, Vector&, Vector&) {}

int SurfBase::GridIndex(int i, int j) const
{
    if (i < 0 || j < 0 || i > divisionsU || j > divisionsV)
        return -1;
    // With divisionsV = 10 a row holds 11 nodes, so (2, 3) is 25; GridNode goes back by 25 / 11 =
    // 2 and 25 % 11 = 3.
    return i * (divisionsV + 1) + j;
}

bool SurfBase::GridNode(int position, int& i, int& j) const
{
    if (position < 0 || position >= NodeCount(divisionsU, divisionsV))
        return false;
    i = position / (divisionsV + 1);
    j = position % (divisionsV + 1);
    return true;
}

void SurfBase::UpdateGeometry()
{
    ClearGraphics();
    placement = GetTransform();
    UpdateDomain();
    // Taken after UpdateDomain, which may have raised the counts.
    const int u = divisionsU, v = divisionsV;
    // 255 by 255 divisions make 65536 nodes and still fit; one more division either way leaves the
    // surface without a grid.
    if (NodeCount(u, v) <= kMostNodes) {
        // The vertices must be added with i outer and j inner, because the edges and quads below
        // find them by GridIndex.
        for (int i = 0; i <= u; ++i)
            for (int j = 0; j <= v; ++j) {
                Vector point, normal;
                EvaluateNode(i, j, point, normal);
                AddVertex(point, &normal);
            }
        for (int p = 0; p < u; ++p)
            for (int q = 0; q < v; ++q) {
                const int a = GridIndex(p, q), b = GridIndex(p, q + 1);
                const int c = GridIndex(p + 1, q), d = GridIndex(p + 1, q + 1);
                AddEdge(a, b);
                AddEdge(a, c);
                AddQuad(a, c, d, b);
            }
        // Each cell added only the two edges at its lower corner, so the far borders are still
        // open. A 10 by 10 grid has 200 edges from its cells and 10 from each of these two loops.
        for (int p = 0; p < u; ++p)
            AddEdge(GridIndex(p, v), GridIndex(p + 1, v));
        for (int m = 0; m < v; ++m)
            AddEdge(GridIndex(u, m), GridIndex(u, m + 1));
    }
    ComputeFaceNormals(false);
    m_smoothFaces.SetSize(GetFaceCount());
    for (int f = 0; f < GetFaceCount(); ++f)
        m_smoothFaces.SetAt(f, 1);
    Blob::UpdateGeometry();
}
