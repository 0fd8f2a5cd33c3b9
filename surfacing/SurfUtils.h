#pragma once
// The surface utilities: closest points and projections of points against kernel models and
// analysis shapes, each answered with the hit point, the outward normal, an on-edge flag and the
// faces touched. Queries answer 1000 when they found a point and 0 otherwise; kernel failures are
// reported to the kernel's error reporter under this file's stem.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <string>
#include <vector>

class IwBSplineCurve;
class IwBrep;
class IwPlane;
class IwPolyBrep;
class IwSurface;
struct IwMesh;
class IwShape;
class SurfAnalysisShape;
class Vector;

// A face touched by a query: the model's index in the shape (0 for a single model) and the face's.
struct FaceHit
{
    int brep = 0;
    int face = 0;
    bool operator==(const FaceHit&) const = default;
};
using FaceHitList = std::vector<FaceHit>;

class SurfUtils : public CObject
{
    DECLARE_DYNAMIC(SurfUtils)
public:
    static constexpr const char* kSource = "Surfacing\\surfutils";

    // Keeps a reference to a tolerance owned elsewhere, read at every query.
    explicit SurfUtils(const double& tolerance) : m_tolerance(tolerance) {}

    // The closest point among the analysis shape's vertices, edges and faces: the first answer of the
    // topology solver. A vertex or edge answer without a face normal gives the normal (0, 0, 1). On a
    // solver failure the outputs stay as they were; without an answer the point and normal are zero.
    // hint carries the face search's start from one query of a point to its next.
    long ClosestPointOnShape(const SurfAnalysisShape& shape, const Vector& point, Vector& hit, Vector* normal,
                             int* onEdge, FaceHitList* faces, int* hint = nullptr) const;
    // The same on a kernel shape, by its own search.
    long ClosestPointOnShape(const IwShape& shape, const Vector& point, Vector& hit, Vector* normal, int* onEdge,
                             FaceHitList* faces, int* hint = nullptr) const;
    // The closest point of a polygonal mesh with the unit normal of its facet there, and (when asked)
    // 1 when it lies on a facet's edge or corner; false for an empty mesh, outputs untouched.
    bool ClosestPointOnMesh(const IwPolyBrep& mesh, const Vector& point, Vector& hit, Vector& normal,
                            int* onEdge = nullptr) const;
    // direction in, the normal at the hit out.
    long ProjectAlongDirectionOnShape(const IwShape& shape, const Vector& point, Vector& hit, Vector& direction,
                                      int* onEdge, FaceHitList* faces) const;
    long ClosestPointOnBrep(const IwBrep& brep, const Vector& point, Vector& hit, Vector* normal, int* onEdge) const;
    long ProjectAlongDirectionOnBrep(const IwBrep& brep, const Vector& point, Vector& hit, Vector& direction,
                                     int* onEdge) const;
    // Where the curve meets the shape within the tolerance; (0, 0, 0) and 0 when it does not.
    long IntersectCurveWithShape(const IwShape& shape, const IwBSplineCurve& curve, Vector& hit,
                                 double tolerance) const;
    // The closest point of the mesh and its normal: inside a triangle the triangle's, on an edge
    // the first triangle's along it, at a node the summed normals of the triangles around it.
    long ClosestPointOnPolyBrep(const IwMesh& mesh, const Vector& point, Vector& hit, Vector& normal) const;
    // The foot of the point on the unbounded plane; the on-edge flag stays as the caller set it.
    long ClosestPointOnPlane(const IwPlane& plane, const Vector& point, Vector& hit, Vector* normal,
                             int* onEdge) const;
    // U and V of the surface's closest point over its natural domain.
    long ClosestUVOnSurface(const IwSurface& surface, const Vector& point, double uv[2]) const;
    // The point measured against that face alone: the signed distance and the closest point, and
    // where asked the U and V of the closest point of the face's untrimmed surface; 1 or 0.
    long MeasurePointOnFace(const IwBrep& brep, int face, const Vector& point, Vector& hit, double& distance,
                            int* onEdge, double* uv) const;

    // Two faces are duplicates when they have as many vertices and edges, perimeters and vertex
    // centroids within the tolerance, and lie on one surface within it.
    static bool AreFacesDuplicates(const IwBrep& brepA, int faceA, const IwBrep& brepB, int faceB,
                                   double tolerance);
    // Text to the kernel's string (UTF-8): 1.
    static long ToKernelString(const CString& text, std::string& kernel);
    static void FromKernelString(const std::string& kernel, CString& text);

private:
    const double& m_tolerance;
};
