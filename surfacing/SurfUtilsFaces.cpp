// The surface utilities for single faces, planes, untrimmed surfaces and meshes, and the texts
// handed to and taken from the kernel.
#include "surfacing/SurfUtils.h"

#include "kernel/IwBrep.h"
#include "kernel/IwSurfaces.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfAnalysisShape.h"

#include <limits>
#include <memory>

namespace {

// Where on a triangle its closest point to p lies: a corner (0, 1, 2), an edge (3: corners 0-1,
// 4: 1-2, 5: 2-0) or inside (6).
struct MeshTriangleHit
{
    Vector point;
    int region = 6;
};

// Classifies p by dot products along ab and ac, testing corners and edges before the inside, which
// is what remains when no earlier test holds. With a (0,0,0), b (4,0,0), c (0,4,0) and p (1,1,5),
// va is 128 and vb and vc are 64 each, so the weights of ab and ac are 64/256 = 0.25 and the
// result is (1,1,0), region 6.
MeshTriangleHit ClosestOnMeshTriangle(const Vector& p, const Vector& a, const Vector& b, const Vector& c)
{
    const Vector ab = b - a, ac = c - a, ap = p - a;
    const double d1 = ab.Dot(ap), d2 = ac.Dot(ap);
    if (d1 <= 0 && d2 <= 0)
        return {a, 0};
    const Vector bp = p - b;
    const double d3 = ab.Dot(bp), d4 = ac.Dot(bp);
    if (d3 >= 0 && d4 <= d3)
        return {b, 1};
    const double vc = d1 * d4 - d3 * d2;
    // The foot on edge a-b, as a fraction of ab. In the same triangle p (1,-2,0) gives d1 = 4 and
    // d3 = -12, so the fraction is 4/16 and the point (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return {a + ab * (d1 / (d1 - d3)), 3};
    const Vector cp = p - c;
    const double d5 = ab.Dot(cp), d6 = ac.Dot(cp);
    if (d6 >= 0 && d5 <= d6)
        return {c, 2};
    const double vb = d5 * d2 - d1 * d6;
    // Measured from a towards c, though the region is numbered as edge 2-0.
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return {a + ac * (d2 / (d2 - d6)), 5};
    const double va = d3 * d6 - d5 * d4;
    // Here d4 - d3 and d5 - d6 are the distances along b-c from its two ends, scaled alike. For p
    // (3,3,0) both are 16, which gives the middle of the edge, (2,2,0).
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return {b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))), 4};
    const double denominator = 1.0 / (va + vb + vc);
    return {a + ab * (vb * denominator) + ac * (vc * denominator), 6};
}

// The triangle's unit normal, turned to the side its nodes' normals point to.
Vector MeshTriangleNormal(const IwMesh& mesh, size_t triangle)
{
    const auto& t = mesh.triangles[triangle];
    const Vector a = FromIw(mesh.nodes[size_t(t[0])]);
    Vector normal = (FromIw(mesh.nodes[size_t(t[1])]) - a).Cross(FromIw(mesh.nodes[size_t(t[2])]) - a);
    // Node normals are used only when there is one for each node; otherwise the order of the
    // triangle's corners alone decides the side.
    if (mesh.normals.size() == mesh.nodes.size()) {
        Vector nodes;
        for (int corner : t)
            nodes += FromIw(mesh.normals[size_t(corner)]);
        if (normal.Dot(nodes) < 0)
            normal = -normal;
    }
    normal.Normalize();
    return normal;
}

} // namespace

long SurfUtils::ClosestPointOnPolyBrep(const IwMesh& mesh, const Vector& point, Vector& hit, Vector& normal) const
{
    double best = std::numeric_limits<double>::infinity();
    size_t bestTriangle = 0;
    MeshTriangleHit found;
    // Every triangle is measured, with no search structure, so the cost of a query grows with the
    // size of the mesh.
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        const auto& t = mesh.triangles[i];
        MeshTriangleHit candidate =
            ClosestOnMeshTriangle(point, FromIw(mesh.nodes[size_t(t[0])]), FromIw(mesh.nodes[size_t(t[1])]),
                                  FromIw(mesh.nodes[size_t(t[2])]));
        const double distance = (candidate.point - point).Length();
        // The strict comparison keeps the earliest triangle on a tie. A point nearest to an edge
        // shared by triangles 3 and 8, at equal computed distances, takes its normal from triangle
        // 3.
        if (distance < best) {
            best = distance;
            bestTriangle = i;
            found = candidate;
        }
    }
    if (mesh.triangles.empty()) {
        hit = Vector();
        normal = Vector();
        return 0;
    }
    hit = found.point;
    // Regions 0 to 2 are corners and double as the index into the triangle's three nodes below;
    // the larger values are edges and the inside, where one triangle's normal is enough.
    if (found.region > 2) {
        normal = MeshTriangleNormal(mesh, bestTriangle);
        return IW_SUCCESS;
    }
    // A node: the triangles around it all count.
    const int node = mesh.triangles[bestTriangle][size_t(found.region)];
    // Each triangle adds a unit normal, so a large one weighs no more than a small one: (0,0,1)
    // and (1,0,0) give about (0.707, 0, 0.707). Triangles are matched by node index, so a second
    // node at the same position does not bring in its own triangles.
    Vector sum;
    for (size_t i = 0; i < mesh.triangles.size(); ++i)
        for (int corner : mesh.triangles[i])
            if (corner == node)
                sum += MeshTriangleNormal(mesh, i);
    sum.Normalize();
    normal = sum;
    return IW_SUCCESS;
}

long SurfUtils::ClosestPointOnPlane(const IwPlane& plane, const Vector& point, Vector& hit, Vector* normal,
                                    int*) const
{
    double u = 0.0, v = 0.0;
    // A failed solve returns 0 without a report and leaves the point and normal as they were.
    if (plane.GlobalPointSolve(ToIw(point), m_tolerance, u, v) != IW_SUCCESS)
        return 0;
    hit = FromIw(plane.EvaluatePoint(u, v));
    if (normal)
        *normal = FromIw(plane.EvaluateNormal(u, v));
    return IW_SUCCESS;
}

long SurfUtils::ClosestUVOnSurface(const IwSurface& surface, const Vector& point, double uv[2]) const
{
    return surface.GlobalPointSolve(ToIw(point), m_tolerance, uv[0], uv[1]) == IW_SUCCESS ? IW_SUCCESS : 0;
}

long SurfUtils::MeasurePointOnFace(const IwBrep& brep, int face, const Vector& point, Vector& hit, double& distance,
                                   int* onEdge, double* uv) const
{
    // The shape is built from this one face for each call, so a neighbouring face cannot supply
    // the closest point. For many points on one face, building the shape once and querying it
    // repeatedly avoids that cost, as PrepareMorph does.
    SurfAnalysisShape shape(m_tolerance);
    if (!shape.BuildFromBrepFace(brep, face) || !shape.Query(point, distance, hit, 0.0, onEdge))
        return 0;
    if (!uv)
        return 1;
    // The parameters come from a separate search on the untrimmed surface, so they need not belong
    // to hit when the point lies beyond the trimmed boundary. If this step fails the answer is 0
    // although hit and distance are already filled.
    std::unique_ptr<IwSurface> surface = brep.CopyFaceSurface(face);
    return surface && ClosestUVOnSurface(*surface, point, uv) ? 1 : 0;
}

bool SurfUtils::AreFacesDuplicates(const IwBrep& brepA, int faceA, const IwBrep& brepB, int faceB, double tolerance)
{
    const std::vector<IwVector3d> verticesA = brepA.GetFaceVertices(faceA);
    const std::vector<IwVector3d> verticesB = brepB.GetFaceVertices(faceB);
    // The counts are compared first; equal vertex counts also keep the index into verticesB in
    // range in the loop below.
    if (verticesA.size() != verticesB.size() || brepA.GetFaceEdgeCount(faceA) != brepB.GetFaceEdgeCount(faceB))
        return false;
    if (std::abs(brepA.ComputeFacePerimeter(faceA) - brepB.ComputeFacePerimeter(faceB)) > tolerance)
        return false;
    Vector centreA, centreB;
    for (size_t i = 0; i < verticesA.size(); ++i) {
        centreA += FromIw(verticesA[i]);
        centreB += FromIw(verticesB[i]);
    }
    // Comparing sums makes the order of the vertices irrelevant. Sums 0.04 apart over 4 vertices
    // mean centroids 0.01 apart. Faces without vertices skip the test, and with it a division by
    // zero.
    if (!verticesA.empty() && (centreA - centreB).Length() / double(verticesA.size()) > tolerance)
        return false;
    // Equal counts, perimeter and centroid can still belong to different faces, so the surfaces
    // themselves decide last.
    return brepA.FaceCoincidesWith(faceA, brepB, faceB, tolerance);
}

// The kernel's string here is UTF-8 and always takes the text, an empty one too.
long SurfUtils::ToKernelString(const CString& text, std::string& kernel)
{
    kernel = text.GetString();
    return 1;
}

void SurfUtils::FromKernelString(const std::string& kernel, CString& text)
{
    text = CString(kernel.c_str());
}
