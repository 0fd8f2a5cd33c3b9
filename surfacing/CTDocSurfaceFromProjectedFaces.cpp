// CTDoc: a surface of copies of the faces that picked points project onto.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "relationships/ObjectCluster.h"
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/SurfUtils.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using PickedFace = std::pair<TrimmedSurf*, int>;

// Shapes of single surfaces, built when first asked for, that tell which face a closest point is on.
class FaceFinder
{
public:
    // The tolerance is held by reference, so the variable passed in must outlive the finder.
    explicit FaceFinder(double& tolerance) : m_tolerance(tolerance) {}

    // Finds the face by a closest-point search on a shape that holds this surface alone. Returns
    // false when nothing is hit or the hit has no valid face index; in the latter case face has
    // already been overwritten, so read it only on success.
    bool FaceOf(TrimmedSurf& surface, const Vector& point, int& face)
    {
        // Indexing the map adds an empty entry for a surface met for the first time, and the
        // reference lets the block below fill it in place. Later points on the same surface reuse
        // the built shape.
        std::unique_ptr<SurfAnalysisShape>& shape = m_shapes[&surface];
        if (!shape) {
            shape = std::make_unique<SurfAnalysisShape>(m_tolerance);
            shape->AddSurface(surface);
            shape->Build();
        }
        Vector hit, normal;
        FaceHitList hits;
        if (!shape->FindClosestPoint(point, hit, normal, nullptr, &hits) || hits.empty())
            return false;
        face = shape->GetJobFace(hits.front()).face;
        return face >= 0;
    }

private:
    double& m_tolerance;
    // Keyed by address and never refreshed, so the surfaces must be neither changed nor deleted
    // while the finder is in use.
    std::map<const TrimmedSurf*, std::unique_ptr<SurfAnalysisShape>> m_shapes;
};

// The face of a trimmed surface that holds the point's closest point among the objects, or none.
bool NearestFace(CTDoc& doc, const ObjectCluster& cluster, FaceFinder& finder, const Vector& point,
                 PickedFace& found)
{
    // Works in two steps: the cluster names the object nearest to the point, then the finder
    // searches that object alone for the face. Most of these outputs are needed only to make the
    // first call.
    Vector closest, surfaceSide, compensated, normal;
    double deviation = 0.0;
    int edge = 0;
    const BlobRef* owner = nullptr;
    // A successful call is not enough: there must also be an owner, and a deviation of
    // kNothingFound or more counts as no hit.
    if (!cluster.FindNearest(point, nullptr, closest, surfaceSide, compensated, normal, deviation, edge, &owner) ||
        !owner || deviation >= ObjectCluster::kNothingFound)
        return false;
    // The nearest object may be of another kind; the cast then gives null and the point selects no
    // face, even if a trimmed surface lies a little further away.
    auto* surface = dynamic_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(*owner));
    int face = -1;
    if (!surface || !finder.FaceOf(*surface, point, face))
        return false;
    found = {surface, face};
    return true;
}

// The least of the tolerance and those of the models of the trimmed surfaces the cluster holds.
double LeastSurfaceTolerance(CTDoc& doc, const ObjectCluster& cluster, double tolerance)
{
    // The passed tolerance is the upper bound: starting at 0.001 with models at 0.01 and 0.0005,
    // the result is 0.0005. With no trimmed surfaces it comes back unchanged.
    BKWObArray<BlobRef> surfaces;
    cluster.GetTrimmedSurfaces(surfaces);
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i)
        if (const auto* surface = dynamic_cast<const TrimmedSurf*>(doc.GetDatabase().GetBlob(*surfaces.GetAt(i))))
            if (const IwBrep* brep = surface->GetBrep())
                tolerance = std::min(tolerance, brep->GetTolerance());
    return tolerance;
}

// The constant exists for its initialiser, which registers the command's body during static
// initialisation, before any command can run.
const bool g_surfaceFromProjectedFacesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceSelectFacesByProjectingPoints",
                              [](SelectionBodyCall& call) { call.doc.SurfaceFromProjectionSelectedFaces(); });
    return true;
}();
} // namespace

// Picks: objects, then the points; each face that receives a point's closest point is copied, once, in
// job coordinates into a new surface of the active collection.
void CTDoc::SurfaceFromProjectionSelectedFaces()
{
    CTDoc& doc = *this;
    SelectionWrapper& selection = *doc.m_pSelection;
    Collection* active = doc.GetDatabase().GetActiveCollection();
    if (!active)
        return;
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
            objects.Add(*ref);
    BKWProgress progress(BKWLang.Get("Create Surface from Projection Selected Faces"));
    progress.SetMsg(BKWLang.Get("Pass 1 - Projecting Points"));
    ObjectCluster cluster(&doc, objects, &doc.m_dSurfaceTolerance);
    cluster.Build();
    FaceFinder finder(doc.m_dSurfaceTolerance);
    std::vector<PickedFace> faces;
    const BKWObArray<TargetRef>& points = selection.pointPicks;
    // StopNow ends only this pass; the faces found up to then still go through the copying and
    // creation below.
    for (unsigned long i = 0; i < points.GetSize() && !StopNow; ++i) {
        const Target* point = doc.GetDatabase().GetTarget(*points.GetAt(i));
        PickedFace face;
        if (!point || !NearestFace(doc, cluster, finder, *point->GetPosition(), face))
            continue;
        // Surface and face index are compared together. Points landing on face 4 of A, face 4 of A
        // again and face 4 of B give two entries, not one or three.
        if (std::find(faces.begin(), faces.end(), face) == faces.end())
            faces.push_back(face);
        progress.Update(long(i), long(points.GetSize()));
    }
    progress.SetMsg(BKWLang.Get("Pass 2 - Copying faces to new Surface"));
    auto brep = std::make_unique<IwBrep>();
    brep->SetTolerance(LeastSurfaceTolerance(doc, cluster, brep->GetTolerance()));
    // Each copied face's model gives the new one its tolerance.
    for (size_t i = 0; i < faces.size(); ++i) {
        // The copy brings faces from differently placed surfaces into one coordinate system. The
        // index found on the original surface is used on this copy, so both must number their
        // faces alike.
        const std::unique_ptr<IwBrep> world(faces[i].first->CopyBrepToWorld());
        if (world) {
            brep->CopyFaces(*world, {faces[i].second});
            brep->SetTolerance(faces[i].first->GetBrep()->GetTolerance());
        }
        progress.Update(long(i), long(faces.size()));
    }
    progress.SetMsg(BKWLang.Get("Pass 3 - Creating new surface topology"));
    auto* surface = new TrimmedSurf;
    surface->GetColor() = doc.m_pWorkingColor->GetWorkingColor();
    surface->GetNoteLines().Add(BKWLang.Get("Surface Generated by Projecting Points to faces"));
    // Ownership of the model passes to the surface here; brep is null afterwards, so the faces and
    // tolerance have to be set before this line.
    surface->SetBrep(brep.release());
    active->GetBlobs().Add(surface);
    surface->UpdateGeometry();
    surface->AssignFaceIds();
    doc.EndSelectionMode();
    doc.UpdateTreeAndView();
}
