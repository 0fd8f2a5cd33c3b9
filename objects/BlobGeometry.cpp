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
        } else {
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
