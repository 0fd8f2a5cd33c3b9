/*
 * Answers point queries against analysis shapes, kernel shapes and polygon meshes. The topology
 * solver or the kernel does the search, and the code here turns its reply into vectors, an on-edge
 * flag and a list of touched faces without repeats. The Brep variants forward to the shape
 * variants with the model's search shape. Pointer outputs are optional and skipped when null.
 */
#include "surfacing/SurfUtils.h"

#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "kernel/IwPolyBrep.h"
#include "kernel/IwShape.h"
#include "surfacing/BKWTopologySolver.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfAnalysisShape.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(SurfUtils, CObject)

namespace {
// Keeps the order in which faces were first met. The list is not cleared here or by the queries,
// so a caller that reuses one list gathers the faces of several queries in it.
void AddFace(FaceHitList& faces, const FaceHit& touched)
{
    if (std::find(faces.begin(), faces.end(), touched) == faces.end())
        faces.push_back(touched);
}

// Shared by the closest-point and the projection query on kernel shapes. The normal is passed on
// as the kernel gave it, without normalizing.
void Decode(const IwShapeSolution& s, Vector& hit, Vector* normal, int* onEdge, FaceHitList* faces)
{
    hit = FromIw(s.point);
    if (normal)
        *normal = FromIw(s.normal);
    if (onEdge)
        *onEdge = s.onEdge;
    if (!faces)
        return;
    // A vertex or an edge touches every face it bounds.
    for (const auto& [brep, face] : s.faces)
        AddFace(*faces, {brep, face});
    // With no list of bounded faces the single face index counts. A negative model index is raised
    // to 0, the number of a single model: brep -1 with face 5 is recorded as {0, 5}.
    if (s.faces.empty() && s.face >= 0)
        AddFace(*faces, {std::max(s.brep, 0), s.face});
}

// The faces of the model that a vertex or edge answer bounds: those holding the edge, or the vertex
// among their corners.
void AddBoundedFaces(const IwBrep& brep, const TopologySolution& answer, FaceHitList& faces)
{
    for (int f = 0; f < brep.GetFaceCount(); ++f) {
        bool bounds = false;
        // An edge index of 0 or more marks an edge answer; otherwise the answer is taken as a
        // vertex and found by its position.
        if (answer.edge >= 0) {
            const std::vector<int> edges = brep.GetFaceEdges(f);
            bounds = std::find(edges.begin(), edges.end(), answer.edge) != edges.end();
        } else {
            // The corner is compared without a tolerance, so a face counts only when one of its
            // vertices has exactly the answer's coordinates.
            const IwVector3d corner = ToIw(answer.point);
            for (const IwVector3d& vertex : brep.GetFaceVertices(f))
                bounds = bounds || (vertex.x == corner.x && vertex.y == corner.y && vertex.z == corner.z);
        }
        if (bounds)
            AddFace(faces, {answer.brep, f});
    }
}
} // namespace

long SurfUtils::ClosestPointOnShape(const SurfAnalysisShape& shape, const Vector& point, Vector& hit,
                                    Vector* normal, int* onEdge, FaceHitList* faces, int* hint) const
{
    std::vector<TopologySolution> solutions;
    if (const long status =
            BKWTopologySolver::SolvePointQuery(shape, point, 3, 0, m_tolerance, 1e20, nullptr, solutions, false, hint);
        status != IW_SUCCESS) {
        iwos_ErrorMessage(IwStatus(status), kSource, __LINE__);
        return 0;
    }
    // Without an answer only the point and normal are zeroed; onEdge and faces keep what the
    // caller put in them.
    if (solutions.empty()) {
        hit = Vector();
        if (normal)
            *normal = Vector();
        return 0;
    }
    const TopologySolution& first = solutions.front();
    hit = first.point;
    if (normal)
        *normal = first.normal.Length() > 0 ? first.normal : Vector(0, 0, 1);
    if (onEdge)
        *onEdge = first.onEdge;
    // The faces come from one of three sources. A list of bounded faces is taken whole; with an
    // empty list and face 7, that face alone is added; with face -1 on an edge or vertex, the
    // model's faces are searched for those that share it. The search can also follow a filled
    // list, and AddFace then drops the repeats.
    if (faces) {
        for (const auto& [brep, face] : first.boundedFaces)
            AddFace(*faces, {brep, face});
        if (first.boundedFaces.empty() && first.face >= 0)
            AddFace(*faces, {first.brep, first.face});
        else if (first.face < 0 && first.onEdge && first.brep >= 0 && first.brep < int(shape.GetBrepCount()))
            AddBoundedFaces(shape.GetBrep(first.brep), first, *faces);
    }
    return IW_SUCCESS;
}

long SurfUtils::ClosestPointOnShape(const IwShape& shape, const Vector& point, Vector& hit, Vector* normal,
                                    int* onEdge, FaceHitList* faces, int* hint) const
{
    // A shape without faces has no solution: the zero hit, no error. A failure is reported and
    // leaves the outputs.
    if (shape.IsEmpty()) {
        hit = Vector();
        if (normal)
            *normal = Vector();
        return 0;
    }
    IwShapeSolution s;
    if (const IwStatus status = shape.ClosestPoint(ToIw(point), s, hint); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kSource, __LINE__);
        return 0;
    }
    Decode(s, hit, normal, onEdge, faces);
    return IW_SUCCESS;
}

// Unlike the shape queries, this one normalizes the normal itself. Both the point and the normal
// are written only after the kernel has succeeded.
bool SurfUtils::ClosestPointOnMesh(const IwPolyBrep& mesh, const Vector& point, Vector& hit, Vector& normal,
                                   int* onEdge) const
{
    IwPointSolution s;
    if (const IwStatus status = mesh.ClosestPoint(ToIw(point), s); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kSource, __LINE__);
        return false;
    }
    hit = FromIw(s.point);
    normal = FromIw(s.normal);
    normal.Normalize();
    if (onEdge)
        *onEdge = s.onEdge;
    return true;
}

long SurfUtils::ProjectAlongDirectionOnShape(const IwShape& shape, const Vector& point, Vector& hit,
                                             Vector& direction, int* onEdge, FaceHitList* faces) const
{
    // A line that meets nothing, or a shape without faces, gives the zero hit; a failure is
    // reported and leaves the outputs.
    IwShapeSolution s;
    if (shape.IsEmpty()) {
        hit = Vector();
        return 0;
    }
    if (const IwStatus status = shape.ProjectAlongDirection(ToIw(point), ToIw(direction), m_tolerance, s);
        status != IW_SUCCESS) {
        if (status == IW_NO_HIT)
            hit = Vector();
        else
            iwos_ErrorMessage(status, kSource, __LINE__);
        return 0;
    }
    // The normal at the hit overwrites the caller's direction, so a caller projecting several
    // points along one direction must set it again before each call. When the answer is 0 the
    // direction is left as it was.
    Decode(s, hit, &direction, onEdge, faces);
    return IW_SUCCESS;
}

long SurfUtils::ClosestPointOnBrep(const IwBrep& brep, const Vector& point, Vector& hit, Vector* normal,
                                   int* onEdge) const
{
    // No face list is asked for and no hint is passed, so each call starts its search afresh.
    return ClosestPointOnShape(brep.SearchShape(), point, hit, normal, onEdge, nullptr);
}

long SurfUtils::ProjectAlongDirectionOnBrep(const IwBrep& brep, const Vector& point, Vector& hit, Vector& direction,
                                            int* onEdge) const
{
    return ProjectAlongDirectionOnShape(brep.SearchShape(), point, hit, direction, onEdge, nullptr);
}

long SurfUtils::IntersectCurveWithShape(const IwShape& shape, const IwBSplineCurve& curve, Vector& hit,
                                        double tolerance) const
{
    IwShapeSolution s;
    // Nothing goes to the error reporter here: a curve that misses the shape and a kernel failure
    // both give the zero point and 0.
    if (shape.IntersectCurve(curve, tolerance, s) != IW_SUCCESS) {
        hit = Vector();
        return 0;
    }
    hit = FromIw(s.point);
    return IW_SUCCESS;
}
