#pragma once
// World-placed copies of trimmed-surface models (or single faces) built into one kernel shape that
// answers closest-point, measured-point and projection queries. Build before querying: a query
// answers 0 while no shape was built, and a shape built earlier answers without later additions.
#include "objects/CadFace.h"
#include "platform/core/CObject.h"
#include "surfacing/SurfUtils.h"

#include <memory>
#include <mutex>
#include <vector>

class BSCurve;
class Line;
class CollectionArray;
class IwBrep;
class IwShape;
class ShapeTopologyTrees;
class TrimmedSurf;
class Vector;

class SurfAnalysisShape : public CObject
{
    DECLARE_DYNAMIC(SurfAnalysisShape)
public:
    explicit SurfAnalysisShape(const double& tolerance);
    ~SurfAnalysisShape() override;
    SurfAnalysisShape(const SurfAnalysisShape&) = delete;
    SurfAnalysisShape& operator=(const SurfAnalysisShape&) = delete;

    void Clear();
    // Adds the surface's world-placed copy of its model (TrimmedSurf::GetWorldBrep); its index, -1 for
    // a surface without one.
    int AddSurface(const TrimmedSurf& surface);
    // Adds every visible trimmed surface of the job, stopping early on a stop request; the index of
    // the last copy added, -1 when none was.
    int AddVisibleJobSurfaces(CollectionArray& database);
    // One copy per face (U and V swapped where its flag is set), then builds; false for no faces.
    using FaceRef = CadFace;
    bool BuildFromFaces(const std::vector<FaceRef>& faces, const std::vector<short>& swapFlags);
    // A copy of that one face of a model (as placed), then builds; false for a bad face.
    bool BuildFromBrepFace(const IwBrep& brep, int face);
    void RemoveSurface(int index);
    // Builds the kernel shape over the copies; always 0: callers ask IsBuilt.
    int Build();

    unsigned GetBrepCount() const { return unsigned(m_breps.size()); }
    int GetSize() const { return int(m_breps.size()); }
    bool IsEmpty() const { return m_breps.empty(); }
    bool IsBuilt() const { return m_built != 0; }
    // The copy at an index (world placed).
    const IwBrep& GetBrep(int index) const { return *m_breps[size_t(index)]; }
    // The job's face that a query touched; no surface when the hit is not one of this shape's copies.
    CadFace GetJobFace(const FaceHit& hit) const;

    // The kernel shape over the copies; none before a build.
    const IwShape* GetKernelShape() const { return m_shape.get(); }
    // The search trees over the built copies' vertices and edges, made at the first call after a build.
    const ShapeTopologyTrees& GetTopologyTrees() const;

    // Signed distance of the point and the result point, with an offset applied; 1 when found.
    virtual int Query(const Vector& point, double& distance, Vector& result, double offset, int* onEdge);
    // Closest point with its unit normal; 1 when found. hint carries the search's start from one query
    // of a point to its next (IwShape::ClosestPoint).
    virtual int FindClosestPoint(const Vector& point, Vector& hit, Vector& normal, int* onEdge, FaceHitList* faces,
                                 int* hint = nullptr);
    int MeasurePoint(const Vector& point, double offset, Vector& hit, Vector& offsetSurfacePoint,
                     Vector& offsetPoint, Vector& normal, double& distance, int& onEdge, FaceHitList* faces,
                     int* hint = nullptr);
    // The hit of the line from the first point towards the second; 1 when there is one.
    int ProjectAlongDirection(const Vector& from, const Vector& towards, Vector& hit, Vector& normal,
                              FaceHitList* faces);
    // Where the curve object meets the shape within the tolerance; 1 when it does.
    int IntersectCurve(const BSCurve& curve, Vector& hit, double tolerance);
    // The first hit of the segment between the line object's two end points; 1 when it meets the shape.
    int IntersectLineSegment(const Line& line, Vector& hit, double tolerance);
    int GetExtents(Vector& minimum, Vector& maximum) const;

private:
    void ForgetTrees();

    const double& m_tolerance;
    std::vector<std::shared_ptr<const IwBrep>> m_breps;
    // Where each copy came from: a whole model (face -1) or one face of it.
    std::vector<CadFace> m_sources;
    std::shared_ptr<const IwShape> m_shape;
    int m_built = 0;
    size_t m_builtModels = 0; // the copies the kernel shape and the trees are made of
    mutable std::mutex m_treesMutex;
    mutable std::unique_ptr<const ShapeTopologyTrees> m_trees;
};
