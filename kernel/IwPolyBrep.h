#pragma once
// A polygonal boundary representation: vertices and planar polygonal faces, which may be gathered
// into shells. Each face's boundary is one loop of polygon edges; an edge starts at a vertex and
// stands for that vertex as used by its face (a vertex use), which may carry a record with a value
// and a normal. Neighbouring faces share an edge: each has its own edge on it, running the other way.
#include "kernel/IwTypes.h"

#include <memory>
#include <string>
#include <vector>

class IwPolyBrep;
class IwPolyEdge;
class IwPolyFace;
class IwPolyLoop;
class IwPolyShell;
struct IwPointSolution;

// The record of a vertex use; a copied mesh has records of its own.
struct IwPolyVertAuxData
{
    float value = 0.0f;
    IwVector3d normal;
};

enum class IwFileType { StlAscii, StlBinary };

class IwPolyVertex
{
public:
    explicit IwPolyVertex(const IwVector3d& point) : m_point(point) {}
    const IwVector3d& GetPoint() const { return m_point; }
    void SetPoint(const IwVector3d& point) { m_point = point; }
    // The polygon edges that start at this vertex, one per face using it.
    const std::vector<IwPolyEdge*>& GetPolyEdges() const { return m_edges; }

private:
    friend class IwPolyBrep;
    friend class IwPolyLoop;
    IwVector3d m_point;
    std::vector<IwPolyEdge*> m_edges;
};

class IwPolyEdge
{
public:
    IwPolyVertex* GetStartVertex() const { return m_start; }
    IwPolyVertex* GetEndVertex() const { return m_end; }
    IwPolyLoop* GetPolyLoop() const { return m_loop; }
    // The neighbouring face's edge between the same two vertices, running the other way; null on an
    // open boundary.
    IwPolyEdge* GetSymmetricPolyEdge() const { return m_symmetric; }
    // The vertex-use record; null when none is attached.
    IwPolyVertAuxData* GetAuxData() const { return m_aux.get(); }
    void SetAuxData(std::shared_ptr<IwPolyVertAuxData> aux) { m_aux = std::move(aux); }

private:
    friend class IwPolyBrep;
    friend class IwPolyLoop;
    IwPolyVertex* m_start = nullptr;
    IwPolyVertex* m_end = nullptr;
    IwPolyLoop* m_loop = nullptr;
    IwPolyEdge* m_symmetric = nullptr;
    std::shared_ptr<IwPolyVertAuxData> m_aux;
};

class IwPolyLoop
{
public:
    IwPolyFace* GetPolyFace() const { return m_face; }
    // The polygon edges in loop order.
    const std::vector<std::unique_ptr<IwPolyEdge>>& GetPolyEdges() const { return m_edges; }
    // Appends the edge from one point to the next. A vertex not given is the previous edge's end at
    // the start, the first edge's start at the end when the loop closes there (within the
    // tolerance), else a new vertex at the point. IW_ERR_GENERAL for an edge from a vertex to itself.
    IwStatus AddEdge(double tolerance, const IwVector3d& from, const IwVector3d& to, IwPolyVertex* start,
                     IwPolyVertex* end);
    // Closes the loop: IW_ERR_GENERAL unless it has three edges or more, each ending where the next
    // begins and the last where the first does. The edges then meet their neighbours'.
    IwStatus FinishEdgeLoop();

private:
    friend class IwPolyBrep;
    IwPolyFace* m_face = nullptr;
    std::vector<std::unique_ptr<IwPolyEdge>> m_edges;
};

class IwPolyFace
{
public:
    const IwPolyLoop& GetPolyLoop() const { return m_loop; }
    // The unit normal (Newell's method over the loop); (0, 0, 1) for a degenerate face.
    IwVector3d GetNormal() const;
    // Null for a face made without one.
    IwPolyShell* GetPolyShell() const { return m_shell; }
    // Begins the boundary of a face made empty (IwPolyBrep::CreatePolyFace).
    IwPolyLoop* StartEdgeLoop() { return &m_loop; }

private:
    friend class IwPolyBrep;
    friend class IwPolyLoop;
    IwPolyBrep* m_brep = nullptr;
    IwPolyShell* m_shell = nullptr;
    IwPolyLoop m_loop;
};

class IwPolyShell
{
public:
    // The faces in the order they joined the shell.
    const std::vector<IwPolyFace*>& GetPolyFaces() const { return m_faces; }

private:
    friend class IwPolyBrep;
    std::vector<IwPolyFace*> m_faces;
};

class IwPolyBrep
{
public:
    explicit IwPolyBrep(double tolerance = 0.01);
    ~IwPolyBrep();
    // A deep copy, vertex-use records included.
    IwPolyBrep(const IwPolyBrep& other);
    IwPolyBrep& operator=(const IwPolyBrep&) = delete;

    double GetTolerance() const { return m_tolerance; }
    IwPolyVertex* AddVertex(const IwVector3d& point);
    // A face over vertices of this mesh in loop order, in the shell when one is given; null for
    // fewer than three.
    IwPolyFace* AddFace(const std::vector<IwPolyVertex*>& loop, IwPolyShell* shell = nullptr);
    // A face without edges, its loop to be built edge by edge, in the shell; without one it makes a
    // shell of its own (GetPolyShell).
    IwPolyFace* CreatePolyFace(IwPolyShell* shell);
    // Removes the face and its edges; its vertices stay in the mesh.
    void DeletePolyFace(IwPolyFace* face);
    const std::vector<std::unique_ptr<IwPolyFace>>& GetPolyFaces() const { return m_faces; }
    const std::vector<std::unique_ptr<IwPolyVertex>>& GetPolyVertices() const { return m_vertices; }
    // Takes every face and vertex of the source, which is left empty.
    void MoveFaces(IwPolyBrep& source);

    IwExtent3d CalculateBoundingBox() const;
    // Moves the mesh from the placement's local axes into its frame, scaled first by scale.
    void Transform(const IwAxis2Placement& placement, double scale = 1.0);
    // Reflects the mesh in the XY plane of the placement; the loops are reversed so that the faces
    // keep facing out of the mirrored body.
    void Mirror(const IwAxis2Placement& plane);
    // Sews the faces: vertices closer than the tolerance become one (the first in vertex order), faces
    // left with fewer than three corners are removed, and the vertices merged away are deleted. The
    // mesh stays sewn in any case; IW_ERR_GENERAL when the facets do not fit together afterwards: an
    // edge used twice in the same direction (neighbours facing opposite ways, or more than two faces
    // on one edge).
    IwStatus Sew(double tolerance);
    // The closest point of the mesh with its face's normal; onEdge is 1 on a face's boundary.
    // IW_ERR_GENERAL for an empty mesh.
    IwStatus ClosestPoint(const IwVector3d& point, IwPointSolution& solution) const;

    IwStatus WriteToSTLFile(const std::string& path, IwFileType type) const;
    // A new mesh of the file's triangles, equal corners sharing a vertex.
    static IwStatus ReadFromSTLFile(const std::string& path, IwFileType type, std::unique_ptr<IwPolyBrep>& mesh);

    // Our own stored form: the vertices, the faces' loops and the vertex-use records.
    std::string WriteRecord() const;
    IwStatus ReadRecord(const std::string& record);

private:
    friend class IwPolyLoop;
    IwPolyFace* NewFace(IwPolyShell* shell);
    // Pairs each edge of the face with its neighbour's, where that has none yet.
    static void LinkEdges(IwPolyFace& face);
    // Pairs every edge again, after the loops changed.
    void RelinkEdges();

    double m_tolerance;
    std::vector<std::unique_ptr<IwPolyVertex>> m_vertices;
    std::vector<std::unique_ptr<IwPolyFace>> m_faces;
    std::vector<std::unique_ptr<IwPolyShell>> m_shells;
};
