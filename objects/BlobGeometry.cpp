// Blob: the display model (vertices, edges, faces and face normals) and the queries on it.
#include "objects/Blob.h"

#include "instruments/NamedVectorArray.h"
#include "objects/Bpoint.h"
#include "olmarek/VectorArray.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <numeric>

// Builds, transforms and searches an indexed display model. Vertices are heap objects owned
// through a pointer array, and edges and faces refer to them by index, so vertices must exist
// before a face of three or more uses them. A class adds its shape in object coordinates,
// BuildGraphics then maps it in place, and ComputeFaceNormals derives the normals from the result.
// The sweep and extrusion helpers count on new vertices landing at the end of the array.
// ClearGraphics frees everything before a rebuild.
int Blob::AddVertex(const Vector& position, const Vector* attachment)
{
    auto* vertex = new Bpoint(position);
    if (attachment)
        vertex->SetAttachment(new Vector(*attachment));
    return int(m_vertices.Add(vertex));
}

const Vector& Blob::GetVertex(int index) const
{
    return m_vertices.GetAt(index)->GetPosition();
}

void Blob::AddEdge(int first, int second)
{
    m_edges.push_back({first, second});
}

void Blob::AddFace(const int* indices, int count)
{
    AddFaceIndices(BlobFace(indices, indices + count));
}

// The first three vertices give the face normal: the face turns right (its last index to the front)
// the fewest times that bring three vertices apart to its start, or not at all when none do.
void Blob::AddFaceIndices(BlobFace indices)
{
    BlobFace& face = m_faces.emplace_back(std::move(indices));
    const std::size_t count = face.size();
    if (count < 3)
        return;
    auto apart = [this, &face](std::size_t a, std::size_t b) {
        return GetVertex(face[a]).Distance(GetVertex(face[b])) >= 1e-5;
    };
    for (std::size_t turn = 0; turn < count; ++turn) {
        // After `turn` turns the face starts at the index now at count - turn.
        const std::size_t start = (count - turn) % count;
        const std::size_t second = (start + 1) % count;
        const std::size_t third = (start + 2) % count;
        if (apart(start, second) && apart(second, third) && apart(third, start)) {
            std::rotate(face.begin(), face.begin() + std::ptrdiff_t(start), face.end());
            return;
        }
    }
}

void Blob::AddTriangle(int a, int b, int c)
{
    const int indices[] = {a, b, c};
    AddFace(indices, 3);
}

void Blob::AddQuad(int a, int b, int c, int d)
{
    const int indices[] = {a, b, c, d};
    AddFace(indices, 4);
}

void Blob::ClearGraphics()
{
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i) {
        // The attachment is a separate allocation reached through its vertex, so it has to be
        // deleted first.
        delete m_vertices[i]->GetAttachment();
        delete m_vertices[i];
    }
    m_vertices.RemoveAll();
    m_faces.clear();
    for (INT_PTR i = 0; i < m_faceNormals.GetSize(); ++i)
        delete m_faceNormals[i];
    m_faceNormals.RemoveAll();
    m_smoothFaces.RemoveAll();
    m_edges.clear();
}

// Without averaging, the normal is the raw cross product at the second vertex, so its length
// varies with the face. With averaging, the cross products of all corners are summed and
// normalised: a counter-clockwise unit square in XY gives (0, 0, 1) four times, thus (0, 0, 4),
// and ends as (0, 0, 1).
void Blob::ComputeFaceNormals(bool average)
{
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        const BlobFace& face = m_faces[i];
        const std::size_t n = face.size();
        Vector normal;
        if (average) {
            for (std::size_t k = 0; k < n; ++k) {
                const Vector& a = GetVertex(face[k]);
                const Vector& b = GetVertex(face[(k + 1) % n]);
                const Vector& c = GetVertex(face[(k + 2) % n]);
                normal += (c - b).Cross(a - b);
            }
            normal.Normalize();
        } else if (n >= 3) {
            // A face of fewer than three vertices has no normal.
            const Vector& p0 = GetVertex(face[0]);
            const Vector& p1 = GetVertex(face[1]);
            const Vector& p2 = GetVertex(face[2]);
            normal = (p2 - p1).Cross(p0 - p1);
        }
        // Entry i belongs to face i. Existing vectors are overwritten rather than replaced, so
        // repeated calls neither leak nor add entries.
        if (INT_PTR(i) < m_faceNormals.GetSize())
            *m_faceNormals.GetAt(INT_PTR(i)) = normal;
        else
            m_faceNormals.Add(new Vector(normal));
    }
}

void Blob::BuildGraphics(const Transform& transform)
{
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i) {
        Bpoint* vertex = m_vertices[i];
        vertex->GetPosition() = transform.Multiply(vertex->GetPosition());
        // An attachment is a direction, so it is turned but not translated.
        if (Vector* attachment = vertex->GetAttachment())
            *attachment = transform.MultiplyRot(*attachment);
    }
}

// The box is input as well as output: the caller must give it starting values, and an object
// without vertices leaves them unchanged.
void Blob::GetBounds(const Transform& transform, Vector& minimum, Vector& maximum)
{
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i) {
        Vector q = transform.Multiply(m_vertices[i]->GetPosition());
        maximum.SetMax(q);
        minimum.SetMin(q);
    }
}

double Blob::GetVertexSpan() const
{
    VectorArray vertices;
    for (int v = 0; v < GetVertexCount(); ++v)
        vertices.Add(GetVertex(v));
    int first, second;
    if (!vertices.Find2FarthestPoints(first, second) || first == second)
        return 1.0;
    return vertices[first].Distance(vertices[second]);
}

// Names start at "0". The result looks at the whole array, so points already in it give true even
// when this object adds none.
bool Blob::GetNamedPoints(NamedVectorArray& points)
{
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i) {
        CString name;
        name.Format("%d", int(i));
        points.Add(new NameVec(m_vertices[i]->GetPosition(), name));
    }
    return points.GetSize() != 0;
}

// Appends to the caller's list without clearing it. A face that lists the vertex twice is entered
// twice, unlike an edge in FindEdgesWithVertex.
bool Blob::FindFacesWithVertex(int vertex, CDWordArray& faces)
{
    bool found = false;
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        for (int index : m_faces[i]) {
            if (index == vertex) {
                faces.Add(DWORD(i));
                found = true;
            }
        }
    }
    return found;
}

bool Blob::FindEdgesWithVertex(int vertex, CDWordArray& edges)
{
    bool found = false;
    for (std::size_t i = 0; i < m_edges.size(); ++i) {
        if (m_edges[i].first == vertex || m_edges[i].second == vertex) {
            edges.Add(DWORD(i));
            found = true;
        }
    }
    return found;
}

int Blob::DuplicateVertex(int index)
{
    const Bpoint& vertex = *m_vertices.GetAt(index);
    return AddVertex(vertex.GetPosition(), vertex.GetAttachment());
}

int Blob::GetFaceVertex(int face, int position) const
{
    // The face index is checked before it is used to reach the face's size.
    if (face < 0 || std::size_t(face) >= m_faces.size() || position < 0 ||
        std::size_t(position) >= m_faces[std::size_t(face)].size())
        throw CInvalidArgException();
    return m_faces[std::size_t(face)][std::size_t(position)];
}

// Turns the winding round, but leaves the stored normal as it was until ComputeFaceNormals runs
// again.
void Blob::ReverseFace(int face)
{
    BlobFace& indices = m_faces.at(std::size_t(face));
    std::reverse(indices.begin(), indices.end());
}

// For 0 to 3 it swaps 0 with 3 and 1 with 2; a middle vertex stays. Indices in existing edges and
// faces are not adjusted, so those would then join different positions.
void Blob::ReverseVertexRange(int first, int last)
{
    for (int i = first, j = last; i < j; ++i, --j)
        std::swap(m_vertices.GetAt(i)->GetPosition(), m_vertices.GetAt(j)->GetPosition());
}

void Blob::GetVertexTripleNormal(int first, Vector& normal) const
{
    const Vector& p0 = GetVertex(first);
    const Vector& p1 = GetVertex(first + 1);
    const Vector& p2 = GetVertex(first + 2);
    normal = (p2 - p1).Cross(p0 - p1);
}

// The appended copies lie beyond last and are not visited themselves. An empty range adds nothing
// and returns -1.
int Blob::DuplicateVerticesTransformed(int first, int last, const Transform& transform)
{
    int added = -1;
    for (int k = first; k <= last; ++k) {
        const Bpoint& vertex = *m_vertices.GetAt(k);
        const Vector position = transform.Multiply(vertex.GetPosition());
        if (const Vector* attachment = vertex.GetAttachment()) {
            const Vector turned = transform.MultiplyRot(*attachment);
            added = AddVertex(position, &turned);
        } else {
            added = AddVertex(position);
        }
    }
    return added;
}

int Blob::SweepClosedProfile(int first, int last, const Transform& transform)
{
    // The copies must exist before the quads, since adding a face reads its vertex positions. As
    // last is the final vertex, the copy of vertex i is at i + n.
    const int added = DuplicateVerticesTransformed(first, last, transform);
    const int n = last - first + 1;
    auto side = [this, n](int i, int j) {
        AddEdge(i, j);
        AddEdge(j, j + n);
        AddEdge(j + n, i + n);
        AddEdge(i + n, i);
        AddQuad(i, j, j + n, i + n);
    };
    for (int i = first; i < last; ++i)
        side(i, i + 1);
    // For a profile 0 to 3, n is 4 and this closing side is the quad 3, 0, 4, 7.
    side(last, first);
    return added;
}

void Blob::ConnectVertexRows(int first, int last)
{
    const int n = last - first + 1;
    // With first 4 and last 7, n is 4 and i runs from 0 to 2, giving three quads; the rows are not
    // closed into rings.
    for (int i = first - n; i <= first - 2; ++i) {
        AddEdge(i, i + 1);
        AddEdge(i + 1, i + 1 + n);
        AddEdge(i + 1 + n, i + n);
        AddEdge(i + n, i);
        // The last quad keeps the same winding but starts one corner earlier: 6, 2, 3, 7 in that
        // example instead of 2, 3, 7, 6. Its plain normal is thus taken at a different corner.
        if (i == first - 2)
            AddQuad(i + n, i, i + 1, i + 1 + n);
        else
            AddQuad(i, i + 1, i + 1 + n, i + n);
    }
}

void Blob::ExtrudeProfile(const Vector& direction)
{
    const int n = GetVertexCount();
    if (n < 3)
        return;
    Vector normal;
    GetVertexTripleNormal(0, normal);
    // The order is settled before any edge or face is added, so that the profile's first corner
    // turns counter-clockwise seen against the direction. The bottom is then reversed to face
    // away, while the top keeps the profile's order.
    if (normal.Dot(direction) < 0.0)
        ReverseVertexRange(0, n - 1);
    BlobFace bottom(static_cast<std::size_t>(n));
    std::iota(bottom.begin(), bottom.end(), 0);
    for (int r = 1; r < n; ++r)
        AddEdge(r, r - 1);
    AddEdge(n - 1, 0);
    AddFaceIndices(std::move(bottom));
    ReverseFace(GetFaceCount() - 1);
    Transform translation;
    translation.SetTranslation(direction);
    SweepClosedProfile(0, n - 1, translation);
    BlobFace top(static_cast<std::size_t>(n));
    // The sweep has put the copies at n to 2n - 1, so the top can be added only now. A four-point
    // profile ends with 8 vertices and 6 faces.
    std::iota(top.begin(), top.end(), n);
    AddFaceIndices(std::move(top));
}
