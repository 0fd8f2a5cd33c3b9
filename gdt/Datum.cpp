/*
 * Draws, stores and projects onto a datum symbol that is either planar or an axis. The kind and
 * size determine the wireframe, which is built in the local frame around the origin, while
 * m_transform places it for projections and the direction. Code that changes the kind or size has
 * to call UpdateGeometry afterwards to rebuild the lines.
 */
#include "gdt/Datum.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

#include <cmath>

IMPLEMENT_SERIAL(Datum, Blob, 0)

namespace
{
// Vertices on a circle of the radius in the XY plane at every step from 0 to 360 degrees, each joined
// to the one before; the index of the first.
int AddRing(Blob& blob, double radius, double stepDegrees)
{
    // A step of 22.5 gives 16 steps and 17 vertices, the last lying on the first to close the
    // ring. The edges assume that AddVertex hands out consecutive indices.
    const int steps = int(std::lround(360.0 / stepDegrees));
    int first = -1;
    for (int i = 0; i <= steps; ++i) {
        const double angle = i * stepDegrees * DTR;
        const int vertex = blob.AddVertex(Vector(radius * std::cos(angle), radius * std::sin(angle), 0.0));
        if (i == 0)
            first = vertex;
        else
            blob.AddEdge(vertex - 1, vertex);
    }
    return first;
}

void AddLine(Blob& blob, const Vector& from, const Vector& to)
{
    const int start = blob.AddVertex(from);
    blob.AddEdge(start, blob.AddVertex(to));
}
} // namespace

void Datum::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        // The reading branch below takes the fields in this same order and with the same types;
        // changing either side alone makes stored jobs unreadable.
        ar << BYTE(0) << LONG(m_kind) << m_size;
        return;
    }
    BYTE version;
    LONG kind;
    ar >> version >> kind >> m_size;
    m_kind = int(kind);
}

bool Datum::GetDirection(Vector& direction)
{
    direction = m_transform.GetZAxis();
    return true;
}

bool Datum::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    // In the local frame the projection is just a matter of zeroing coordinates: local (3, 4, 5)
    // becomes (3, 4, 0) for a planar datum and (0, 0, 5) for an axis.
    Vector local = m_transform.GetInverse() * point;
    if (m_kind == kPlanar)
        local.z = 0.0;
    else
        local.x = local.y = 0.0;
    projected = m_transform * local;
    normal = m_transform.GetZAxis();
    return true;
}

Blob* Datum::Clone()
{
    auto* copy = new Datum;
    copy->m_kind = m_kind;
    copy->m_size = m_size;
    CopyBaseTo(*copy);
    // Comes after the kind and size are set, since the lines are built from them.
    copy->UpdateGeometry();
    return copy;
}

void Datum::UpdateGeometry()
{
    ClearGraphics();
    const double s = m_size;
    if (m_kind == kAxis) {
        const int ring = AddRing(*this, s / 3.0, 22.5);
        // Ring vertices are 22.5 degrees apart, so 8 further on is the opposite side; the second
        // line joins 90 and 270 degrees.
        AddEdge(ring, ring + 8);
        AddEdge(ring + 4, ring + 12);
        AddLine(*this, Vector(0, 0, -s), Vector(0, 0, s));
    } else {
        const int ring = AddRing(*this, s / 2.0, 90.0);
        AddEdge(ring, ring + 2);
        AddEdge(ring + 1, ring + 3);
        const Vector tip(0, 0, s / 2.0);
        const int top = AddVertex(tip);
        AddEdge(AddVertex(Vector()), top);
        // The arrow head: four points round the shaft below the tip, each joined to it and to the next.
        const double e = s / 2.0 * 0.85, f = s / 2.0 * 0.15 * 0.7;
        const Vector head[4] = {{f, 0, e}, {0, f, e}, {-f, 0, e}, {0, -f, e}};
        int corners[4];
        for (int k = 0; k < 4; ++k) {
            corners[k] = AddVertex(head[k]);
            AddEdge(corners[k], top);
        }
        for (int k = 0; k < 4; ++k)
            AddEdge(corners[k], corners[(k + 1) % 4]);
    }
    // Cleared ahead of the base update, so that no default name is pending when it runs.
    m_defaultNamePending = 0;
    Blob::UpdateGeometry();
}

void Datum::OpenPropertiesDialog()
{
    AfxMessageBox(BKWLang.Get("Extinct Object."), MB_OK);
}
