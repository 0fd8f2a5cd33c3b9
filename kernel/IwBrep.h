#pragma once
// A boundary-representation model: trimmed faces, edges and vertices, each face carrying a
// job-unique id. Implemented on Open CASCADE; its headers stay in the kernel's .cpp files.
#include "kernel/IwTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kernel {
struct BrepData;
}
class IwBSplineCurve;
class IwContext;
class IwShape;
class IwSurface;

// Where a point query ended on a model.
struct IwPointSolution
{
    IwVector3d point;
    IwVector3d normal{0, 0, 1}; // unit, pointing out of the material; (0, 0, 1) when undetermined
    int onEdge = 0;             // 1 on an edge or vertex, 0 inside a face
    int face = -1;              // index of the face touched, -1 when none
    double u = 0.0, v = 0.0;    // parameters on that face's surface
};

// Triangles of the faces, with a unit normal per node (pointing out of the material).
struct IwMesh
{
    std::vector<IwVector3d> nodes;
    std::vector<IwVector3d> normals;
    std::vector<std::array<int, 3>> triangles;
};

// Limits of a triangulation; 0 switches a limit off. The aspect ratio of a facet is its longest edge
// over the height onto that edge (2/sqrt(3), about 1.155, for an equilateral facet).
struct IwTessLimits {
    double chordal = 0.0;      // largest deviation from the surface; 0 takes 1/500 of the box diagonal
    double angleDegrees = 0.0; // largest angle between neighbouring normals; 0 takes the mesher's own
    double maxEdgeLength = 0.0;
    double maxAspectRatio = 0.0;
};

class IwBrep
{
public:
    IwBrep();
    ~IwBrep();
    // A deep copy: its own geometry, the same face ids.
    IwBrep(const IwBrep& other);
    // A deep copy moved by the placement, made in one pass.
    IwBrep(const IwBrep& other, const IwAxis2Placement& placement);
    IwBrep& operator=(const IwBrep&) = delete;

    bool IsEmpty() const;
    int GetFaceCount() const;
    int GetEdgeCount() const;
    int GetVertexCount() const;
    // The model's vertex points in the kernel's order.
    std::vector<IwVector3d> GetVertices() const;
    // The vertices bounding one face, in the model's coordinates; none for a bad index.
    std::vector<IwVector3d> GetFaceVertices(int face) const;
    uint32_t GetFaceId(int face) const;
    void SetFaceId(int face, uint32_t id);
    // The model's tolerance: the one set, else the largest of its faces' (at least 1e-7). Copies keep it.
    double GetTolerance() const;
    // Sets the model's tolerance; a value that is not positive and finite is ignored.
    void SetTolerance(double tolerance);
    // Counts the model's changes (geometry, face ids, tolerance); a copy starts a count of its own.
    uint64_t GetGeneration() const;

    IwExtent3d CalculateBoundingBox() const;
    // Moves the model from the placement's local axes into its frame, scaled first by scale.
    void Transform(const IwAxis2Placement& placement, double scale = 1.0);
    // Stores the parameter curves of the edges on planar faces, which the kernel otherwise projects
    // anew at every use (every trim classification among them); the geometry stays as it is.
    void StorePlaneCurves();
    // Reflects the model in the XY plane of the placement; its faces then face the other way
    // (reversing every face turns them back outward).
    void Mirror(const IwAxis2Placement& plane);
    // Exchanges U and V of one face, which reverses its normal.
    void SwapUV(int face);
    // Replaces the model with one face over the surface's natural parameter range.
    IwStatus CreateFaceFromSurface(const IwSurface& surface);
    // Replaces the model with the planar face that the closed curve bounds, its outward side along
    // the normal. The curve must lie in a plane.
    IwStatus CreatePlanarFaceWith3DCurves(const IwBSplineCurve& curve, const IwVector3d& normal);
    // The same for a loop of curves, each ending where the next begins and the last at the first.
    IwStatus CreatePlanarFaceWith3DCurves(const std::vector<const IwBSplineCurve*>& loop, const IwVector3d& normal);
    // Replaces the model with one face bounded by the closed loop of curves (each beginning where
    // the one before ends) and passing within the tolerance of the points inside it.
    IwStatus CreateFilledFace(const std::vector<const IwBSplineCurve*>& loop, const std::vector<IwVector3d>& points,
                              double tolerance);
    // Appends copies of the given faces of another model (ids kept).
    IwStatus CopyFaces(const IwBrep& source, const std::vector<int>& faces);

    // Appends a copy of the whole other model (its shells and solids kept, face ids kept).
    IwStatus MergeBrep(const IwBrep& other);
    // Turns the faces of each shell to agree with their neighbours across shared edges.
    IwStatus OrientFaces();
    // Splits every face that closes on itself along a seam (an edge its loop runs twice), so that no
    // face is closed; each part keeps its face's id, and the indices of the parts go into madeFaces.
    // A model without such a face stays as it is.
    IwStatus SplitAtSeams(IwContext& context, int options, std::vector<int>& madeFaces);
    // Joins faces whose edges lie within the tolerance of each other into shells sharing those edges,
    // oriented alike. The faces are new: their ids are 0 until assigned again.
    IwStatus SewFaces(double tolerance);
    // Area and enclosed volume; the volume is 0 unless the model bounds a closed region.
    IwStatus ComputePreciseMassProperties(double tolerance, double& area, double& volume) const;
    double ComputeFaceArea(int face, double tolerance) const;

    // One polyline per edge (degenerate edges give an empty one), in the kernel's edge order.
    std::vector<std::vector<IwVector3d>> TessellateEdges(double chordal, double angleDegrees) const;
    // Triangulates the faces within the limits, neighbouring faces sharing their edges' points (the
    // mesh is closed where the model is). IW_ERR_GENERAL when the edge length could not be met within
    // a bounded number of facets (the mesh then holds the finest reached). The aspect ratio is sought
    // within a bounded effort: facets no split betters, as at the faces' corners, may stay over it.
    IwStatus Tessellate(const IwTessLimits& limits, IwMesh& mesh) const;
    // Triangulates one face (empty for an index out of range).
    IwMesh TessellateFace(int face, double chordal, double angleDegrees) const;
    // Whether the face's outward side is against its surface's natural normal.
    bool IsFaceReversed(int face) const;
    // Whether the side the face's surface normal points to lies in the infinite region: always for a
    // face of no closed shell (both its sides are outside), else when the face is not reversed.
    bool IsFaceUpSideInInfiniteRegion(int face) const;
    // The vertex points of each edge of the face in turn (each edge once, each of its vertices once),
    // so a vertex two edges share comes once per edge; none for a bad index (kernel/IwBrepFaceTopology.cpp).
    std::vector<IwVector3d> GetFaceEdgeVertices(int face) const;

    // The edges, silhouettes and smooth-edge lines of the model seen from the view placement (its Z
    // axis points to the viewer), as 3-D polylines of their visible parts.
    std::vector<std::vector<IwVector3d>> ComputeVisibleCurves(const IwAxis2Placement& view, double chordal,
                                                              double angleDegrees) const;

    // ---- One face (kernel/IwBrepFaceQueries.cpp) ----
    // The face's untrimmed surface over its natural domain; null for a bad index.
    std::unique_ptr<IwSurface> CopyFaceSurface(int face) const;
    int GetFaceEdgeCount(int face) const;
    // The summed lengths of the face's edge curves.
    double ComputeFacePerimeter(int face) const;
    // The face's own bounding box (empty for a bad index).
    IwExtent3d CalculateFaceBoundingBox(int face) const;
    // The box of an edge's curve between its vertices; empty for a bad index or an edge without curve.
    IwExtent3d CalculateEdgeBoundingBox(int edge) const;
    // The face's edges as indices among the model's edges (GetEdgeCount), each once; an edge that
    // two faces share has the same index in both lists.
    std::vector<int> GetFaceEdges(int face) const;
    // The edge uses of the shortest loop holding the edge (the first in face order among equals): the
    // model's edge indices in loop order, an edge used twice (a seam) listed twice. None for a bad
    // index or an edge that no face holds.
    std::vector<int> GetEdgeLoop(int edge) const;
    // The distance from p to the bounded edge; -1 for a bad index or an edge without a curve.
    double DistanceToEdge(int edge, const IwVector3d& p) const;
    // The point of the bounded edge nearest to p. IW_ERR_NOT_SUPPORTED for an edge without a curve,
    // IW_ERR_GENERAL for a bad index or when the kernel finds none.
    IwStatus ClosestPointOnEdge(int edge, const IwVector3d& p, IwVector3d& foot) const;
    // Whether the two faces lie on one surface within the tolerance: points spread over each face
    // lie within it of the other face's surface.
    bool FaceCoincidesWith(int face, const IwBrep& other, int otherFace, double tolerance) const;
    // One flag per face (in face order): whether it bounds a void of a solid (lies in a shell other
    // than the solid's outer one). Faces of open shells or of no solid are not.
    std::vector<bool> GetInnerShellFaces() const;
    // Whether the side the face's normal points to is a region the model encloses (the face of a solid
    // facing into its material); false for faces of open shells or of no solid.
    bool IsUpwardRegionBounded(int face) const;

    // Closest point of the model to p, among its faces, edges and vertices.
    IwStatus ClosestPoint(const IwVector3d& p, IwPointSolution& solution) const;
    // The hit of the line through p along direction nearest to p.
    IwStatus ProjectAlongDirection(const IwVector3d& p, const IwVector3d& direction, IwPointSolution& solution) const;

    // The curves where the face meets the other model, each joined from the section pieces that meet
    // within the tolerance; none when they do not meet. IW_ERR_GENERAL when the kernel cannot intersect.
    IwStatus IntersectFace(int face, const IwBrep& other, double tolerance,
                           std::vector<std::unique_ptr<IwBSplineCurve>>& curves) const;
    // The curves where the unbounded plane through origin with the normal cuts the model, as above.
    IwStatus SectionWithPlane(const IwVector3d& origin, const IwVector3d& normal, double tolerance,
                              std::vector<std::unique_ptr<IwBSplineCurve>>& curves) const;
    // Replaces the model by one face through the section curves in order (a skinned surface).
    IwStatus CreateSkinnedFace(const std::vector<const IwBSplineCurve*>& sections, double tolerance);

    // ---- Checks and dumps (kernel/IwBrepCheck.cpp) ----
    // The topology and geometry check of the model: IW_SUCCESS when it is sound (an empty model is),
    // IW_ERR_GENERAL otherwise.
    IwStatus ValidatePointers() const;
    // The model in the kernel's own dump format; IW_ERR_FILE when the file cannot be written.
    IwStatus WriteToFile(const std::string& path) const;

    // Our stored record of the model (its geometry, face ids and set tolerance), version-tagged;
    // version 1, without the tolerance, is read too.
    static constexpr int32_t kRecordVersion = 2;
    std::string WriteRecord() const;
    IwStatus ReadRecord(const std::string& record);

    // The searchable shape over this model alone, built at first use and again after each change; it
    // stays valid until the model next changes.
    const IwShape& SearchShape() const;

    kernel::BrepData& Data() { return *m_data; }
    const kernel::BrepData& Data() const { return *m_data; }

private:
    std::unique_ptr<kernel::BrepData> m_data;
    mutable std::mutex m_searchMutex;
    mutable std::unique_ptr<IwShape> m_searchShape;
    mutable uint64_t m_searchGeneration = 0;
};
