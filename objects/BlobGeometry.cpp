// Blob: the display model (vertices, edges, faces and face normals) and the queries on it.
#include "objects/Blob.h"

#include "instruments/NamedVectorArray.h"
#include "objects/Bpoint.h"

int Blob::AddVertex(const Vector& position, const Vector* attachment)
{
    auto* vertex = new Bpoint(position);
    if (attachment)
        vertex->SetAttachment(std::make_unique<Vector>(*attachment));
    return int(m_vertices.Add(vertex));
}

const Vector& Blob::GetVertex(int index) const
{
    return m_vertices.GetAt(index)->GetPosition();
}

void Blob::AddEdge(int first, int second)
{
    m_edges.Add((DWORD(second) << 16) | (DWORD(first) & 0xFFFF));
}

void Blob::AddFace(const int* indices, int count)
{
    CWordArray face;
    for (int i = 0; i < count; ++i)
        face.Add(WORD(indices[i] & 0xFFFF));
    AddFaceIndices(face);
}

void Blob::AddFaceIndices(const CWordArray& indices)
{
    auto* face = new CWordArray(indices);
    m_faces.Add(face);
    // The first three vertices give the face normal: rotate the face until they are apart.
    const INT_PTR count = face->GetSize();
    if (count < 3)
        return;
    auto apart = [this](WORD a, WORD b) { return GetVertex(a).Distance(GetVertex(b)) >= 1e-5; };
    for (INT_PTR turn = 0; turn < count; ++turn) {
        const CWordArray& f = *face;
        if (apart(f[0], f[1]) && apart(f[1], f[2]) && apart(f[2], f[0]))
            return;
        WORD last = f[count - 1];
        face->RemoveAt(count - 1);
        face->InsertAt(0, last);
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
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i)
        delete m_vertices[i];
    m_vertices.RemoveAll();
    for (INT_PTR i = 0; i < m_faces.GetSize(); ++i)
        delete m_faces[i];
    m_faces.RemoveAll();
    for (INT_PTR i = 0; i < m_faceNormals.GetSize(); ++i)
        delete m_faceNormals[i];
    m_faceNormals.RemoveAll();
    m_smoothFaces.RemoveAll();
    m_edges.RemoveAll();
}

void Blob::ComputeFaceNormals(bool average)
{
    for (INT_PTR i = 0; i < m_faces.GetSize(); ++i) {
        const CWordArray& face = *m_faces.GetAt(i);
        const INT_PTR n = face.GetSize();
        Vector normal;
        if (average) {
            for (INT_PTR k = 0; k < n; ++k) {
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
        if (i < m_faceNormals.GetSize())
            *m_faceNormals.GetAt(i) = normal;
        else
            m_faceNormals.Add(new Vector(normal));
    }
}

void Blob::BuildGraphics(const Transform& transform)
{
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i) {
        Bpoint* vertex = m_vertices[i];
        vertex->GetPosition() = transform.Multiply(vertex->GetPosition());
        if (Vector* attachment = vertex->GetAttachment())
            *attachment = transform.MultiplyRot(*attachment);
    }
}

void Blob::GetBounds(const Transform& transform, Vector& minimum, Vector& maximum)
{
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i) {
        Vector q = transform.Multiply(m_vertices[i]->GetPosition());
        maximum.SetMax(q);
        minimum.SetMin(q);
    }
}

bool Blob::GetNamedPoints(NamedVectorArray& points)
{
    for (INT_PTR i = 0; i < m_vertices.GetSize(); ++i) {
        CString name;
        name.Format("%d", int(i));
        points.Add(new NameVec(m_vertices[i]->GetPosition(), name));
    }
    return points.GetSize() != 0;
}

bool Blob::FindFacesWithVertex(int vertex, CWordArray& faces)
{
    bool found = false;
    for (INT_PTR i = 0; i < m_faces.GetSize(); ++i) {
        for (WORD index : *m_faces.GetAt(i)) {
            if (index == vertex) {
                faces.Add(WORD(i));
                found = true;
            }
        }
    }
    return found;
}

bool Blob::FindEdgesWithVertex(int vertex, CWordArray& edges)
{
    bool found = false;
    for (INT_PTR i = 0; i < m_edges.GetSize(); ++i) {
        DWORD edge = m_edges[i];
        if (int(edge & 0xFFFF) == vertex || int(edge >> 16) == vertex) {
            edges.Add(WORD(i));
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
    return m_faces.GetAt(face)->GetAt(position);
}

void Blob::ReverseFace(int face)
{
    CWordArray& indices = *m_faces.GetAt(face);
    for (INT_PTR i = 0, j = indices.GetSize() - 1; i < j; ++i, --j) {
        const WORD held = indices[i];
        indices[i] = indices[j];
        indices[j] = held;
    }
}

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
    side(last, first);
    return added;
}

void Blob::ConnectVertexRows(int first, int last)
{
    const int n = last - first + 1;
    for (int i = first - n; i <= first - 2; ++i) {
        AddEdge(i, i + 1);
        AddEdge(i + 1, i + 1 + n);
        AddEdge(i + 1 + n, i + n);
        AddEdge(i + n, i);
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
    if (normal.Dot(direction) < 0.0)
        ReverseVertexRange(0, n - 1);
    CWordArray bottom;
    for (int i = 0; i < n; ++i)
        bottom.Add(WORD(i));
    for (int r = 1; r < n; ++r)
        AddEdge(r, r - 1);
    AddEdge(n - 1, 0);
    AddFaceIndices(bottom);
    ReverseFace(GetFaceCount() - 1);
    Transform translation;
    translation.SetTranslation(direction);
    SweepClosedProfile(0, n - 1, translation);
    CWordArray top;
    for (int i = n; i < 2 * n; ++i)
        top.Add(WORD(i));
    AddFaceIndices(top);
}
