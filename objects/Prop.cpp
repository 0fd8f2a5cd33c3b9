/*
 * Holds a fixed model as points, optional normals, packed edges and index faces, read either from
 * a compact model record or from the job file. Points and normals stay in the prop's own
 * coordinates, and UpdateGeometry derives the placed vertices from them. m_normals runs parallel
 * to m_points, with null for a point that has no normal. Both readers check the stored indices
 * before BuildDisplayTopology turns them into the edges and faces that are displayed. Changes to
 * the stored points reach the vertices only at the next UpdateGeometry.
 */
#include "objects/Prop.h"

#include "objects/Bpoint.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>

IMPLEMENT_SERIAL(Prop, Blob, 0)

namespace
{
constexpr BYTE kPropPointWithNormal = 1;

Vector ReadPropFloats(CArchive& ar)
{
    float x, y, z;
    ar >> x >> y >> z;
    return Vector(x, y, z);
}

[[noreturn]] void RefusePropRecord(const char* message)
{
    throw CArchiveException(CArchiveException::badIndex, message);
}
} // namespace

Prop::~Prop()
{
    ClearModel();
    ForgetStoredTopology();
}

void Prop::ClearModel()
{
    ClearGraphics();
}

void Prop::ForgetStoredTopology()
{
    m_storedEdges.RemoveAll();
    // The array holds owning raw pointers, so the faces are deleted before RemoveAll drops them.
    // The edges are plain numbers and need no such step.
    for (INT_PTR f = 0; f < m_storedFaces.GetSize(); ++f)
        delete m_storedFaces[f];
    m_storedFaces.RemoveAll();
}

void Prop::ForgetModel()
{
    ClearModel();
    ForgetStoredTopology();
    m_points.clear();
    m_normals.clear();
}

void Prop::BuildDisplayTopology()
{
    // Cleared first, so a repeated call replaces the display topology and does not duplicate it.
    m_edges.clear();
    m_faces.clear();
    // Each edge packs two point indices into 32 bits, the first in the low word: 0x00020001 joins
    // points 1 and 2.
    for (INT_PTR e = 0; e < m_storedEdges.GetSize(); ++e)
        AddEdge(int(m_storedEdges[e] & 0xFFFF), int(m_storedEdges[e] >> 16));
    for (INT_PTR f = 0; f < m_storedFaces.GetSize(); ++f) {
        const CWordArray& face = *m_storedFaces[f];
        m_faces.emplace_back(face.GetData(), face.GetData() + face.GetSize());
    }
}

void Prop::ReadModel(CArchive& ar)
{
    try {
        ReadModelRecord(ar);
    } catch (...) {
        // A refused record leaves no part of itself behind.
        ForgetModel();
        throw;
    }
}

void Prop::ReadModelRecord(CArchive& ar)
{
    ForgetModel();
    BYTE version, kind;
    WORD count;
    ar >> version >> count;
    // 13 bytes is the least a point can take: one kind byte and three 4-byte floats. So 1000
    // points need at least 13000 bytes, and a point with a normal takes 12 more. Checking first
    // keeps a damaged count from driving the loop.
    ar.EnsureAvailable(ULONGLONG(count) * 13, "prop points");
    for (WORD i = 0; i < count; ++i) {
        ar >> kind;
        const Vector position = ReadPropFloats(ar);
        std::unique_ptr<Vector> normal;
        if (kind == kPropPointWithNormal)
            normal = std::make_unique<Vector>(ReadPropFloats(ar));
        AddVertex(position, normal.get());
        m_points.push_back(position);
        // Pushed for every point, null when there is no normal, because UpdateGeometry looks
        // normals up by point index.
        m_normals.push_back(std::move(normal));
    }
    ar >> count;
    ar.EnsureAvailable(ULONGLONG(count) * 4, "prop edges");
    for (WORD i = 0; i < count; ++i) {
        LONG edge;
        ar >> edge;
        // Valid indices run from 0 to the point count less one. In a prop of 8 points, 0x00080001
        // is refused because its high word names point 8.
        if ((DWORD(edge) & 0xFFFF) >= m_points.size() || (DWORD(edge) >> 16) >= m_points.size())
            RefusePropRecord("A model edge names a point the prop does not have.");
        m_storedEdges.Add(DWORD(edge));
    }
    WORD faces;
    ar >> faces;
    // 3 bytes is the least a face can take: a 2-byte index count and a flag byte. The indices are
    // checked face by face, once their count is known.
    ar.EnsureAvailable(ULONGLONG(faces) * 3, "prop faces");
    for (WORD f = 0; f < faces; ++f) {
        BYTE flag;
        ar >> count >> flag;
        m_smoothFaces.Add(flag);
        ar.EnsureAvailable(ULONGLONG(count) * 2, "prop face indices");
        // Held by a unique_ptr until it is complete, so a refused index frees the half-read face.
        auto face = std::make_unique<CWordArray>();
        for (WORD k = 0; k < count; ++k) {
            WORD index;
            ar >> index;
            if (index >= m_points.size())
                RefusePropRecord("A model face names a point the prop does not have.");
            face->Add(index);
        }
        m_storedFaces.Add(face.release());
    }
    BuildDisplayTopology();
}

void Prop::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion;
        // The loader below takes fields in exactly this order: normals, material, points,
        // vertices, edges, faces, smooth flags. A change here needs a new version and a matching
        // branch there.
        ar.WriteCount(DWORD(m_normals.size()));
        for (const std::unique_ptr<Vector>& normal : m_normals)
            ar << normal.get();
        m_material.Serialize(ar);
        ar.WriteCount(DWORD(m_points.size()));
        for (const Vector& point : m_points)
            ar << &point;
        m_vertices.Serialize(ar);
        m_storedEdges.Serialize(ar);
        m_storedFaces.Serialize(ar);
        m_smoothFaces.Serialize(ar);
        return;
    }

    ForgetModel();
    BYTE version;
    ar >> version;
    // Version 0 has no list of normals; they are taken from the vertices further down, once those
    // have been read.
    if (version != 0) {
        const DWORD count = ar.ReadCount(2);
        for (DWORD i = 0; i < count; ++i)
            m_normals.push_back(ReadOwned<Vector>(ar, CArchive::Empty::allowed));
    }
    m_material.Serialize(ar);
    const DWORD points = ar.ReadCount(2);
    // Edges and faces hold 16-bit indices, so the count is refused before any point is read.
    if (points > DWORD(kMaxPoints))
        RefusePropRecord("A prop holds more points than its vertex indices can name.");
    for (DWORD i = 0; i < points; ++i)
        m_points.push_back(*ReadOwned<Vector>(ar));
    ReadOwnedObjects(ar, m_vertices);
    m_storedEdges.Serialize(ar);
    ReadOwnedObjects(ar, m_storedFaces);
    m_smoothFaces.Serialize(ar);
    if (version == 0) {
        for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i) {
            const Vector* attached = m_vertices[i]->GetAttachment();
            m_normals.push_back(attached ? std::make_unique<Vector>(*attached) : nullptr);
        }
        // Kept parallel to the points: a point without a vertex has no normal.
        m_normals.resize(m_points.size());
    }
    // Must precede the display topology, which uses the indices without checking them.
    CheckStoredIndices();
    BuildDisplayTopology();
}

void Prop::CheckStoredIndices() const
{
    if (m_normals.size() != m_points.size())
        RefusePropRecord("A prop's normals do not match its points.");
    // Vertices missing behind the points are added when the display model is rebuilt.
    const std::size_t vertices = std::max<std::size_t>(m_points.size(), std::size_t(m_vertices.GetSize()));
    for (INT_PTR e = 0; e < m_storedEdges.GetSize(); ++e) {
        const DWORD edge = m_storedEdges[e];
        if ((edge & 0xFFFF) >= vertices || (edge >> 16) >= vertices)
            RefusePropRecord("A prop's edge names a vertex the prop does not have.");
    }
    for (INT_PTR f = 0; f < m_storedFaces.GetSize(); ++f)
        for (WORD index : *m_storedFaces[f])
            if (index >= vertices)
                RefusePropRecord("A prop's face names a vertex the prop does not have.");
}

bool Prop::ProjectPoint(const Vector&, Vector&, Vector&)
{
    // A prop offers no surface to project onto; the output arguments are left untouched.
    return false;
}

Prop* Prop::Clone()
{
    auto copy = std::make_unique<Prop>();
    copy->m_points = m_points;
    for (const std::unique_ptr<Vector>& normal : m_normals)
        copy->m_normals.push_back(normal ? std::make_unique<Vector>(*normal) : nullptr);
    copy->m_storedEdges.Copy(m_storedEdges);
    // Each face array is copied, not shared, because both props delete their own.
    for (INT_PTR f = 0; f < m_storedFaces.GetSize(); ++f)
        copy->m_storedFaces.Add(new CWordArray(*m_storedFaces[f]));
    copy->BuildDisplayTopology();
    copy->m_smoothFaces = m_smoothFaces;
    copy->m_facesShown = m_facesShown;
    copy->m_material = m_material;
    // The vertices are not copied. This call creates them from the copied points, so points and
    // normals must already be in place.
    copy->UpdateGeometry();
    return copy.release();
}

void Prop::UpdateGeometry()
{
    const Transform placement = GetTransform();
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        // Adds a vertex only where one is missing: with 3 vertices, i = 3 adds the fourth.
        // Existing vertices are reused and moved.
        if (GetVertexCount() < int(i) + 1)
            AddVertex(Vector());
        Bpoint& vertex = *m_vertices[INT_PTR(i)];
        // Computed afresh from the stored point, so repeated calls do not pile up the placement.
        vertex.GetPosition() = placement.Multiply(m_points[i]);
        if (const Vector* normal = m_normals[i].get()) {
            if (!vertex.GetAttachment())
                vertex.SetAttachment(new Vector);
            *vertex.GetAttachment() = placement.MultiplyRot(*normal);
        }
    }
    ComputeFaceNormals(false);
}

void Prop::ScaleGeometry(double factor)
{
    // A factor of 2 takes (1, 2, 3) to (2, 4, 6). Normals are left alone, as an even scale does
    // not turn them.
    for (Vector& point : m_points)
        point *= factor;
}

void Prop::OpenPropertiesDialog()
{
    AfxMessageBox(BKWLang.Get("Sorry.  You cannot edit this object."));
}

void Prop::BuildGraphics(const Transform& transform)
{
    // Rewrites the stored points themselves, so calls add up: a shift of 5 applied twice moves the
    // model by 10. Normals take only the rotation.
    for (Vector& point : m_points)
        point = transform.Multiply(point);
    for (std::unique_ptr<Vector>& normal : m_normals)
        if (normal)
            *normal = transform.MultiplyRot(*normal);
}

const Vector* Prop::GetVertexNormal(int index) const
{
    // Reads the vertex, not m_normals, so the result is the placed normal from the last
    // UpdateGeometry, or null if the vertex has none. The index must name an existing vertex.
    return m_vertices.GetAt(index)->GetAttachment();
}
