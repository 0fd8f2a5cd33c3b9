#pragma once
// A CAD surface of the job: one boundary-representation model (trimmed faces, edges, vertices) in
// the object's own coordinates, placed by its transform. Keeps derived data in step with the
// model: edge polylines and samples, the local box, cached area and volume, and the faces' mesh
// for display. Every face carries a job-unique id.
#include "objects/Blob.h"
#include "olmarek/GLRCLocalStorage.h"
#include "platform/core/Arrays.h"

#include <map>
#include <cstdint>
#include <memory>
#include <vector>

class BlobRef;
class BKWProgress;
class Container;
class CTView;
class HoleFeature;
class IwBSplineCurve;
class NamedVectorArray;
template <class T> class BKWObArray;
class IwBrep;
class IwShape;
class Plane;
class PolySurf;
class TessOptions;
struct IwMesh;

// The display lists of one rendering context: the shaded faces and the hidden-line curves.
struct TrimmedSurfLocalStorageBlock {
    unsigned facesList = 0;
    bool facesValid = false;
    unsigned facesGeneration = 0; // of the geometry the list was recorded from
    unsigned curvesList = 0;
    bool curvesValid = false;
    unsigned curvesGeneration = 0; // of the geometry and placement they were computed for
};

// The blocks of every rendering context; a context's block goes with the context.
class TrimmedSurfDisplayStorage : public GLRCLocalStorage
{
public:
    std::map<const void*, TrimmedSurfLocalStorageBlock> blocks;

protected:
    void ForgetContext(const void* context) override { blocks.erase(context); }
};

class TrimmedSurf : public Blob
{
    DECLARE_SERIAL(TrimmedSurf)
public:
    // Version of the surface's record and the kernel data version written with the model; version 4
    // is the record of earlier builds, our model straight after the version byte.
    static constexpr BYTE kVersion = 3;
    static constexpr LONG kKernelVersion = 43;
    static constexpr BYTE kEarlierOwnVersion = 4;
    static constexpr const char* kSource = "Surfacing\\TrimmedSurf";

    TrimmedSurf();
    ~TrimmedSurf() override;

    // Takes over the model (may be null).
    void SetBrep(IwBrep* model);
    IwBrep* GetBrep() const { return brep.get(); }
    // A copy of the model placed in job coordinates; the caller owns it. Null without a model.
    IwBrep* CopyBrepToWorld() const;
    // The model placed in job coordinates (its plane curves stored) and its search structure, kept
    // until the model or its placement changes and shared with the searches made over them, so that
    // a run of commands neither copies the model nor builds its search again. Null without a model.
    std::shared_ptr<const IwBrep> GetWorldBrep() const;
    std::shared_ptr<const IwShape> GetWorldShape() const;

    CString GetTypeName() override { return "Surface"; }
    bool IsSurface() override { return true; }
    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;
    // "Trimmed Surface", the surface's one modeless property dialog (objects/TrimmedSurfDialog.cpp).
    void OpenPropertiesDialog() override;
    // Why a stored surface could not be read ("" when it could).
    const CString& GetLoadProblem() const { return m_loadProblem; }

    void GetBounds(const Transform& transform, Vector& minimum, Vector& maximum) override;
    bool GetLocation(Vector& location) override;
    void SetTransform(const Transform& transform) override;
    void MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre) override;
    // Showing or hiding a surface changes what the job's surface queries see.
    void SetVisible(bool visible, bool noLayerRefresh) override;
    // Closest point in job coordinates with the outward normal; face is 1 on an edge or vertex.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    bool ProjectPointOnFace(const Vector& point, Vector& projected, Vector& normal, int& face) override;
    // Splits the group's points by their signed distance from the surface, in the job's active
    // collection: above the threshold into name + "HighPts" (made unique, red), below into name +
    // "LowPts" (blue), a distance equal to it into neither; points "P0", "P1", ... in each, with a
    // vector from the closest surface point to the point in a vector group of the group's name +
    // "VC". Both references are invalidated first; a group is made (or found) on its first point.
    // False without a job.
    bool AnalyseEdgePoints(const Container& group, const CString& name, double threshold, BlobRef& high,
                           BlobRef& low);
    // ---- Point and ray queries in job coordinates (TrimmedSurfQueries.cpp) ----
    // The closest point c with the unit normal n there. Without an offset the distance is |point - c|,
    // negative behind the surface (on the side against n), and foot is c. With an offset d the foot is
    // moved d from c towards the point, or, when onEdge is asked and c lies inside a face, d along n;
    // the distance is then |point - foot|, negative when the foot lies beyond the point. onEdge, where
    // given, is 1 when c lies on an edge or vertex. False without a model or an answer.
    bool ClosestPoint(const Vector& point, double& distance, Vector& foot, Vector& normal, double offset,
                      int* onEdge);
    // The same projection of a point given in the surface's own coordinates, searched with the given
    // tolerance: the foot in its own coordinates and the signed distance.
    bool ProjectPoint(const Vector& point, double& distance, Vector& foot, double tolerance);
    // Where the line from first through second meets the surface nearest to first, with the unit
    // normal there. False without a model or a hit; the outputs are then left as they were.
    bool IntersectRay(const Vector& first, const Vector& second, Vector& hit, Vector& normal);
    // Whether the point lies in the surface's own box grown by the tolerance on every side (the
    // boundary counts as inside).
    bool IsNearBounds(const Vector& point, double tolerance) const;
    // Whether low <= signed distance <= high, and, with refuseEdge, the closest point lies inside a
    // face.
    bool IsDistanceWithin(const Vector& point, double low, double high, bool refuseEdge);
    // Whether the face (index in the model) holds the point within the tolerance: inside it, or, unless
    // strict, on its boundary.
    bool IsPointOnFace(const Vector& point, int face, double tolerance, bool strict) const;
    // The first face, in the model's order, that holds the point (boundary included).
    bool FindFaceOfPoint(const Vector& point, double tolerance, int& face) const;
    // For each face, the points of an a x b grid over the middle 40 % of its parameter box that lie
    // inside it (a or b of 1 takes the middle); a face may get none. True when any point was found.
    bool SampleFacePoints(int a, int b, std::vector<std::vector<Vector>>& points) const;
    // For each face, the point and unit normal at the middle of its parameter box (which need not lie
    // inside the trimmed face). Appends; true.
    bool GetFaceCentresAndNormals(std::vector<Vector>& points, std::vector<Vector>& normals) const;
    bool GetFaceCentres(std::vector<Vector>& points) const;
    // The point the three surfaces share: where a curve along which the first meets the second
    // crosses one along which it meets the third, within the kernel's intersection tolerance (job
    // coordinates). False when any has no model or no such crossing exists.
    static bool IntersectThree(const TrimmedSurf& a, const TrimmedSurf& b, const TrimmedSurf& c, Vector& point);
    // ---- Holes and grids (TrimmedSurfHoles.cpp) ----
    // The circle through the curves sampled at 13 parameters each (the end of each range left out):
    // a plane fitted to the samples, the samples laid onto it and a circle fitted to them. False
    // when either fit fails; residual is the circle fit's standard deviation.
    static bool FitCircleToCurves(const std::vector<const IwBSplineCurve*>& curves, Vector& centre, Vector& normal,
                                  double& radius, double& residual);
    // One hole per loop of one or two edge uses that is a circle within the tolerance with a radius
    // in [rMin, rMax]: centre and axis in job coordinates, named "<surface>-Center<n>" counting from
    // 0. False without a model.
    bool FindHoles(double tolerance, double rMin, double rMax, BKWObArray<HoleFeature>& holes) const;
    // The same holes as named centres appended to the list.
    bool FindHoleCentres(double tolerance, double rMin, double rMax, NamedVectorArray& centres) const;
    // An a x b grid over each face's parameter box: the points inside a face or on its edges as
    // points "pt<n>" of point groups of the job's active collection named from name: one group per
    // face (the unique form of name, stored back), or with perRow one per grid row ("<name>_<i>",
    // made unique, on the row's first point). The progress runs from a*b*done to a*b*total. False
    // without a model or a job.
    bool CreateGridPoints(int a, int b, CString& name, bool perRow, BKWProgress* progress, int total, int done);
    // Places the plane through the three display vertices farthest apart (job coordinates) and returns
    // the largest distance of the vertices from it; 1000 when no such plane exists.
    double FitPlane(Plane& plane);
    // A polygon mesh of the surface, placed, by the tessellation limits the operator confirms in
    // "Surface Rendering Options": a new mesh surface in this surface's collection, named after it
    // (made unique), in the new-object colour. False on Cancel, without a job, or after telling the
    // operator that the surface could not be meshed (surfacing/CTDocMeshFromSurface.cpp).
    bool CreateMesh(PolySurf*& created);
    // One B-spline curve object along each edge (source "From Surf", the new-object colour, this
    // surface's placement) in this surface's collection, named "<surface>Curve<i>" by the edge's
    // index. False without a model or a job.
    bool CreateCurvesFromEdges();
    Blob* Clone() override;
    // Rebuilds the derived data, then shows the edge samples in pairs as the display model.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    // Bakes the placement into the model, reflects it and turns its normals back outward.
    void Mirror(const Transform& plane) override;

    void RebuildDerivedData();
    void RebuildEdges();
    // Exchanges U and V of every face, which reverses the normals.
    void ReverseNormals();

    bool GetArea(double& out);
    bool GetVolume(double& out);
    bool ComputeAreaAndVolume();
    int GetAreaState() const { return areaState; }
    int GetVolumeState() const { return volumeState; }
    // The cached value is valid (computed and not failed).
    bool IsAreaKnown() const { return areaState == 1; }
    bool IsVolumeKnown() const { return volumeState == 1; }

    // New job-unique ids for every face, from the owning job's counter.
    void AssignFaceIds();
    // The same with the ids drawn from that job's counter.
    void AssignFaceIds(CTDoc& counter);
    // Empties the array, then fills it with the face ids in face order.
    void GetFaceIds(CDWordArray& ids) const;

    const std::vector<std::vector<Vector>>& GetEdgePolylines() const { return edgePolylines; }
    const std::vector<Vector>& GetEdgeSamples() const { return edgeSamples; }
    const Vector& GetBoxMin() const { return boxMin; }
    const Vector& GetBoxMax() const { return boxMax; }
    // The distance between the box's corners.
    double GetBoxDiagonal() const { return (boxMax - boxMin).Length(); }
    double GetSize() const { return size; }

    // ---- Drawing (view/render/items/TrimmedSurfDraw.cpp) ----
    // Each rendering context keeps its own lists, made on the first draw in it; the calls below act on
    // the context current at the time.
    void Draw(CTView* view) override;
    // Drops the faces list; with rebuild, tessellates and records it again at once.
    void InvalidateDisplay(bool rebuild);
    // Deletes both lists of the current context; the next draw records them again.
    void ReleaseDisplayLists();
    // Tessellates the faces (chordal tolerance from the surface's size) and records their list.
    void BuildFacesList();
    void EnsureFacesList();
    bool IsFacesListValid();
    void DrawEdges();
    // The object's colour as the OpenGL material of front and back faces; the ambient and diffuse
    // part is kept in material.
    void ApplyMaterial();
    // The curves visible from the current view in hidden-line mode, in job coordinates: drawn from
    // what was last computed (computed first when nothing is), and computed again on request.
    void DrawViewDependentCurves();
    void UpdateViewDependentCurves();
    bool AreViewDependentCurvesValid();
    const std::vector<std::vector<Vector>>& GetViewDependentCurves() const { return m_visibleCurves; }
    // The mesh the faces are drawn from (local coordinates).
    const IwMesh* GetFacesMesh() const { return m_facesMesh.get(); }
    // ---- end of drawing ----

private:
    // The job's tessellation limits, or their defaults without a job.
    const TessOptions& TessellationLimits() const;
    void InvalidateJobShape(bool quiet = true);
    double SurfaceTolerance() const;
    // A cached area or volume by its state: 0 computes, 1 gives it, 2 gives 0 and false.
    bool CachedValue(int& state, const double& value, double& out);
    // Makes the placed copy and its search again when the model or its placement changed.
    void UpdateWorldModel() const;
    // Drops the placed copy's search structure after a change of the model or its placement.
    void DropQueryShapes();
    TrimmedSurfLocalStorageBlock& CurrentBlock();

    std::unique_ptr<IwBrep> brep;
    double size = 10.0;
    int edgesBuilt = 0;
    std::vector<std::vector<Vector>> edgePolylines;
    std::vector<Vector> edgeSamples;
    // The ambient and diffuse material last applied.
    float material[4] = {};
    TrimmedSurfDisplayStorage displayStorage;
    Vector boxMax;
    Vector boxMin;
    double area = 0.0;
    int areaState = 0;
    double volume = 0.0;
    int volumeState = 0;
    // Counts the changes of the faces' geometry, so that a context whose list was recorded before the
    // last change (while another context was current) records it again.
    unsigned m_facesGeneration = 1;
    // The same for the hidden-line curves, which also follow the placement (they are in job
    // coordinates).
    unsigned m_curvesGeneration = 1;
    std::unique_ptr<IwMesh> m_facesMesh;
    std::vector<std::vector<Vector>> m_visibleCurves;
    CString m_loadProblem;
    // World-placed copy answering point queries, for the placement and model change it was made with.
    mutable std::shared_ptr<const IwBrep> m_worldBrep;
    mutable std::shared_ptr<const IwShape> m_worldShape;
    mutable Transform m_worldTransform;
    mutable uint64_t m_worldGeneration = 0;
};
