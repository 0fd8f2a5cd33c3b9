#pragma once
// The nearest-object index over a fixed set of job objects and points: which of them is nearest to
// a point, where on it, and the signed, probe-offset-compensated deviation.
//
// Trimmed surfaces form one analysis shape, asked first with one closest-point search; the owner
// of its answer is found from the face it hit. Mesh surfaces are merged, placed, into one mesh
// asked next (each one by itself when the owner is asked for). Every other object and every point
// is then measured, in list order, on every query.
#include "document/database/BlobRef.h"
#include "objects/TargetRef.h"
#include "objects/CadFace.h"
#include "objects/PolySurf.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Vector.h"
#include "surfacing/SurfUtils.h"

#include <memory>
#include <vector>

class CTDoc;
class SurfAnalysisShape;

// FindNearestBlock's parameters: the point, where the deviation and the closest point go, the offset,
// where the edge flag goes, and optionally where the touched faces and the owner go.
struct NearestQuery
{
    const Vector* point = nullptr;
    double* deviation = nullptr;
    Vector* closest = nullptr;
    double offset = 0.0;
    int* edge = nullptr;
    FaceHitList* faces = nullptr;
    const BlobRef** owner = nullptr;
};

class ObjectCluster : public CObject
{
    DECLARE_DYNAMIC(ObjectCluster)
public:
    // The deviation reported when nothing answers.
    static constexpr double kNothingFound = 1000000.0;

    // Empty, on a tolerance value of its own (0.00001).
    ObjectCluster();
    // The objects of the job; the tolerance value stays the caller's.
    ObjectCluster(CTDoc* doc, const BKWObArray<BlobRef>& objects, double* tolerance);
    ~ObjectCluster() override;
    ObjectCluster(const ObjectCluster&) = delete;
    ObjectCluster& operator=(const ObjectCluster&) = delete;

    // Forgets the sorted lists and the index; the objects list and the document stay.
    void Clear();
    void Scale(double factor);
    void SetObjects(CTDoc* doc, const BKWObArray<BlobRef>& objects);
    // Sorts the objects, builds the surface shape over the trimmed surfaces and the merged mesh. 1; 0
    // (and an empty index) when a reference does not resolve.
    int Build();

    // 0 when nothing is indexed; otherwise 1, with the deviation kNothingFound and zero vectors when
    // no object could project. faces (when asked) receives the faces of the surface shape's answer,
    // whichever kind wins. The owner (when asked) is the cluster's copy of the entry that answered, a
    // TargetRef for a point (with its point, which a copy into a BlobRef would cut off); null when
    // none did. At equal distances trimmed surfaces win over mesh surfaces, mesh surfaces over other
    // objects, other objects over points, and earlier entries over later ones. The edge flag is 1 when
    // the answer lies on an edge or corner of a trimmed or mesh surface. hint carries the surface
    // shape's search start from one query of a point to its next (IwShape::ClosestPoint), a speed
    // help of the fits: the answer does not depend on it.
    int FindNearest(const Vector& point, const double* offset, Vector& closest, Vector& surfaceSide,
                    Vector& compensated, Vector& normal, double& deviation, int& edge, FaceHitList* faces = nullptr,
                    const BlobRef** owner = nullptr, int* hint = nullptr) const;
    // FindNearest with its parameters in a block, the other outputs dropped; 0 without a query when
    // the cluster holds points only.
    int FindNearestBlock(const NearestQuery& query) const;

    // Whether FindNearest may be asked from several threads at a time, the job unchanged meanwhile:
    // when the objects are trimmed surfaces only.
    bool FindsConcurrently() const { return !m_hasMeshSurfaces && !m_hasOtherObjects && !m_hasPoints; }

    void GetTrimmedSurfaces(BKWObArray<BlobRef>& surfaces) const;
    // The job's face that a face of FindNearest's answer names; no surface for one of no built shape.
    CadFace GetJobFace(const FaceHit& hit) const;
    int GetObjectCount() const { return int(m_objects.GetSize()); }
    double GetTolerance() const { return *m_tolerance; }
    // The tolerance value the surface shape works with.
    void SetTolerance(double tolerance) { *m_tolerance = tolerance; }

private:
    struct Answer;

    void Sort();
    void BuildSurfaceShape();
    void BuildMergedMesh();
    // The answer of the surface shape and the position in the trimmed surfaces of the surface it hit.
    bool MeasureSurfaces(const Vector& point, double offset, Answer& answer, int& surface, int* hint,
                         FaceHitList* faces) const;
    // The mesh's projection with the offset compensated and its edge flag.
    static bool ProjectOnMesh(PolySurf& mesh, const Vector& point, double offset, Answer& answer);
    // The answer of the merged mesh or, when the owner is wanted, of the nearest mesh surface (its
    // position in the mesh surfaces in mesh).
    bool MeasureMeshes(const Vector& point, double offset, bool wantOwner, Answer& answer, int& mesh) const;
    // The exact answer of one entry: object (kind 0) or point (kind 1), by its position in its list.
    bool Measure(int kind, int index, const Vector& point, double offset, Answer& answer) const;

    BKWObArray<BlobRef> m_objects;
    double m_ownTolerance = 0.00001;
    double* m_tolerance = &m_ownTolerance;
    std::unique_ptr<SurfAnalysisShape> m_surfaceShape;
    // The placed meshes of the mesh surfaces merged into one.
    mutable PolySurf m_mergedMesh;
    // Sorted from the objects, in list order.
    BKWObArray<BlobRef> m_trimmedSurfaces;
    BKWObArray<BlobRef> m_meshSurfaces;
    BKWObArray<BlobRef> m_otherObjects;
    BKWObArray<TargetRef> m_points;
    // Set by sorting when the list of the kind is not empty.
    int m_hasOtherObjects = 0;
    int m_hasTrimmedSurfaces = 0;
    int m_hasMeshSurfaces = 0;
    int m_hasPoints = 0;
    CTDoc* m_doc = nullptr;
    // The position in the trimmed surfaces of each model in the surface shape, in the shape's order.
    std::vector<int> m_shapeOwners;
};
