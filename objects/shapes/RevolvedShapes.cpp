/*
 * Builds swept meshes by placing one closed ring of profile vertices in the local XY plane and
 * turning copies of it about X. The dimensions are the lasting state: Serialize and Clone carry
 * them, and UpdateGeometry clears the old graphics, rebuilds vertices and faces from them and then
 * hands over to Blob::UpdateGeometry. Loading and scaling change the dimensions alone, so
 * UpdateGeometry must run before the mesh matches. Each face gets one byte in m_smoothFaces, in
 * the order the faces are added.
 */
#include "objects/shapes/RevolvedShapes.h"

#include "objects/Bpoint.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Ray.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_SERIAL(Pipe, GraphicalBlob, 2)
IMPLEMENT_SERIAL(TapPipe, GraphicalBlob, 0)
IMPLEMENT_SERIAL(Sphere, GraphicalBlob, 2)

namespace
{
// A turn about the local X axis by the angle in degrees.
Transform TurnAboutX(double degrees)
{
    Transform turn;
    turn.SetRotation(Vector(degrees, 0.0, 0.0));
    return turn;
}

void LimitFacets(WORD& facets, int lowest, int highest)
{
    // Writes the limited count back through the reference, so the shape's own member, and with it
    // what is saved next, takes the corrected value.
    facets = WORD(std::clamp(int(facets), lowest, highest));
}

// The wall of a pipe between the radii at x = 0 and at x = length, swept about X. The ring is
// (length, inner end), (length, outer end), (0, outer start), (0, inner start); its four quads per
// step are the far end face (flat), the outer wall (smooth), the near end face (flat) and the inner
// wall (smooth).
void SweepPipeWall(Blob& pipe, CByteArray& flags, double startRadius, double endRadius, double wall, double length,
                   double sweep, WORD& facets)
{
    // facets + 1 rings of four vertices.
    LimitFacets(facets, 3, kMaxShapeVertices / 4 - 1);
    // The comparison is exact: 360 leaves the ends uncapped since the last ring lands on the
    // first, while 359.9 gets both caps.
    const bool full = sweep == 360.0;
    const Vector in(0.0, -1.0, 0.0), out(0.0, 1.0, 0.0);
    const int p0 = pipe.AddVertex(Vector(length, endRadius - wall, 0.0), &in);
    const int p1 = pipe.AddVertex(Vector(length, endRadius, 0.0), &out);
    const int p2 = pipe.AddVertex(Vector(0.0, startRadius, 0.0), &out);
    const int p3 = pipe.AddVertex(Vector(0.0, startRadius - wall, 0.0), &in);
    flags.RemoveAll();
    if (!full) {
        pipe.AddQuad(p3, p2, p1, p0);
        flags.Add(0);
    }
    // With a sweep of 180 and 8 facets each step turns 22.5 degrees, giving 9 rings, 36 vertices
    // and 32 wall quads, plus 2 caps and so 34 flags.
    const Transform step = TurnAboutX(sweep / facets);
    int first = p0;
    int last = p3;
    for (int i = 0; i < facets; ++i) {
        last = pipe.SweepClosedProfile(first, last, step);
        first = last - 3;
        for (const BYTE flag : {BYTE(0), BYTE(1), BYTE(0), BYTE(1)})
            flags.Add(flag);
    }
    if (!full) {
        pipe.AddQuad(last - 3, last - 2, last - 1, last);
        flags.Add(0);
    }
}
} // namespace

// ---- Pipe ----

void Pipe::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 1;
    if (ar.IsStoring()) {
        ar << version << m_outerDiameter << m_wall << m_sweep << m_length << m_facets;
        return;
    }
    ar >> version >> m_outerDiameter >> m_wall >> m_sweep >> m_length >> m_facets;
    // A version 0 record holds radians, and dividing by DTR, the degrees-to-radians factor, turns
    // about 3.1416 into 180. Saving writes version 1 with degrees.
    if (version == 0)
        m_sweep /= DTR;
}

Blob* Pipe::Clone()
{
    auto copy = std::make_unique<Pipe>();
    copy->m_outerDiameter = m_outerDiameter;
    copy->m_wall = m_wall;
    copy->m_sweep = m_sweep;
    copy->m_length = m_length;
    copy->m_facets = m_facets;
    CopyBaseTo(*copy);
    // The mesh is rebuilt from the copied dimensions rather than copied, so this comes after every
    // assignment. The caller owns the returned object.
    copy->UpdateGeometry();
    return copy.release();
}

void Pipe::ScaleGeometry(double factor)
{
    m_outerDiameter *= factor;
    m_wall *= factor;
    m_length *= factor;
}

// Stops short of Blob::UpdateGeometry so that CutPipe can move vertices before that final step.
void Pipe::BuildPipeMesh()
{
    ClearGraphics();
    const double r = m_outerDiameter / 2.0;
    SweepPipeWall(*this, m_smoothFaces, r, r, m_wall, m_length, m_sweep, m_facets);
}

void Pipe::UpdateGeometry()
{
    BuildPipeMesh();
    Blob::UpdateGeometry();
}

// ---- CutPipe ----

void CutPipe::UpdateGeometry()
{
    BuildPipeMesh();
    if (m_cutActive) {
        // The far end's vertices (the first two of every ring) move along X onto the plane.
        Ray ray(Vector(), Vector(1.0, 0.0, 0.0));
        for (int i = 0; i < GetVertexCount(); ++i) {
            // Depends on the ring order of SweepPipeWall and on indices starting at 0: remainders
            // 0 and 1 are the far inner and outer vertices, 2 and 3 the near ones. Vertex 5 moves,
            // vertex 6 stays.
            if (i % 4 > 1)
                continue;
            Vector& position = m_vertices[i]->GetPosition();
            ray.SetOrigin(Vector(0.0, position.y, position.z));
            position = ray.IntersectWithPlane(m_cutPlane);
        }
    }
    Blob::UpdateGeometry();
}

// ---- TapPipe ----

void TapPipe::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 1;
    if (ar.IsStoring()) {
        ar << version << m_diameter1 << m_diameter2 << m_wall << m_sweep << m_length << m_facets;
        return;
    }
    ar >> version >> m_diameter1 >> m_diameter2 >> m_wall >> m_sweep >> m_length >> m_facets;
    if (version == 0)
        m_sweep /= DTR;
}

Blob* TapPipe::Clone()
{
    auto copy = std::make_unique<TapPipe>();
    copy->m_diameter1 = m_diameter1;
    copy->m_diameter2 = m_diameter2;
    copy->m_wall = m_wall;
    copy->m_sweep = m_sweep;
    copy->m_length = m_length;
    copy->m_facets = m_facets;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void TapPipe::ScaleGeometry(double factor)
{
    m_diameter1 *= factor;
    m_diameter2 *= factor;
    m_wall *= factor;
    m_length *= factor;
}

void TapPipe::UpdateGeometry()
{
    ClearGraphics();
    // The wall is taken off each radius along Y, so the defaults give inner radii of 4 at x = 0
    // and 1.5 at x = length.
    SweepPipeWall(*this, m_smoothFaces, m_diameter1 / 2.0, m_diameter2 / 2.0, m_wall, m_length, m_sweep, m_facets);
    Blob::UpdateGeometry();
}

// ---- Sphere ----

void Sphere::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 1;
    if (ar.IsStoring()) {
        ar << version << m_outerRadius << m_wall << m_thetaSpan << m_phiSpan << m_thetaFacets << m_phiFacets;
        return;
    }
    ar >> version >> m_outerRadius >> m_wall >> m_thetaSpan >> m_phiSpan >> m_thetaFacets >> m_phiFacets;
    if (version == 0) {
        m_thetaSpan /= DTR;
        m_phiSpan /= DTR;
    }
}

Blob* Sphere::Clone()
{
    auto copy = std::make_unique<Sphere>();
    copy->m_outerRadius = m_outerRadius;
    copy->m_wall = m_wall;
    copy->m_thetaSpan = m_thetaSpan;
    copy->m_phiSpan = m_phiSpan;
    copy->m_thetaFacets = m_thetaFacets;
    copy->m_phiFacets = m_phiFacets;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void Sphere::ScaleGeometry(double factor)
{
    m_outerRadius *= factor;
    m_wall *= factor;
}

void Sphere::UpdateGeometry()
{
    ClearGraphics();
    // phi facets + 1 rings of 2 (theta facets + 1) vertices.
    LimitFacets(m_thetaFacets, 3, kMaxShapeVertices / 8 - 1);
    const int ringSize = 2 * (m_thetaFacets + 1);
    // The theta limit has to come first. It keeps a ring to at most a quarter of
    // kMaxShapeVertices, so the upper bound here is at least 3 and std::clamp gets a valid range.
    LimitFacets(m_phiFacets, 3, kMaxShapeVertices / ringSize - 1);
    const int tf = m_thetaFacets;
    const double thetaStep = m_thetaSpan / tf;
    const double inner = m_outerRadius - m_wall;
    for (int i = 0; i <= tf; ++i) {
        const double theta = i * thetaStep * DTR;
        const Vector normal(std::cos(theta), std::sin(theta), 0.0);
        AddVertex(normal * m_outerRadius, &normal);
    }
    // The inner arc runs backwards so that the ring closes on itself. With 5 theta facets, outer
    // vertices are 0 to 5 and inner ones 6 to 11; vertex 11 - s lies at the same theta as vertex
    // s.
    for (int i = tf; i >= 0; --i) {
        const double theta = i * thetaStep * DTR;
        const Vector radial(std::cos(theta), std::sin(theta), 0.0);
        const Vector normal = -radial;
        AddVertex(radial * inner, &normal);
    }
    const int lastOfRing = ringSize - 1;
    const bool full = m_phiSpan == 360.0;
    m_smoothFaces.RemoveAll();
    if (!full) {
        for (int s = 0; s < tf; ++s) {
            m_smoothFaces.Add(0);
            AddQuad(lastOfRing - s, lastOfRing - s - 1, s + 1, s);
        }
    }
    const Transform step = TurnAboutX(m_phiSpan / m_phiFacets);
    int first = 0;
    int last = lastOfRing;
    for (int i = 0; i < m_phiFacets; ++i) {
        last = SweepClosedProfile(first, last, step);
        first = last - lastOfRing;
        // Per step: the outer arc (smooth), the rim at the theta span (flat), the inner arc (smooth)
        // and the rim at theta 0 (flat).
        for (int run = 0; run < 2; ++run) {
            for (int s = 0; s < tf; ++s)
                m_smoothFaces.Add(1);
            m_smoothFaces.Add(0);
        }
    }
    if (!full) {
        // first and last now name the final ring; the corner order is the reverse of the start
        // cap's, so the two caps face apart.
        for (int s = 0; s < tf; ++s) {
            const int c = first + s;
            AddQuad(c, c + 1, last - s - 1, last - s);
            m_smoothFaces.Add(0);
        }
    }
    Blob::UpdateGeometry();
}
