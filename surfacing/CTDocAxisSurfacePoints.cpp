// CTDoc: the points where the principal axes of objects pierce a set of surfaces, for the plans and
// for the picks of the view; the wall thickness behind a point of a CAD face.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/Blob.h"
#include "objects/CadFace.h"
#include "objects/Line.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/ThicknessRay.h"

#include <vector>

namespace
{

// The distance the second cast of an axis must beat when the first found nothing.
constexpr double kAxisReach = 1000000.0;

// Appends to objects rather than clearing it first, and keeps the pick order. Picks that are not a
// BlobRef are dropped without a message.
void CollectPicks(const BKWObArray<CollectionRef>& picks, BKWObArray<BlobRef>& objects)
{
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(&picks[i]))
            objects.Add(*ref);
}

const bool g_axisSurfacePointsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersectionPrincipleObjectAxesAnd",
                              [](SelectionBodyCall& call) { call.doc.AxisSurfaceIntersectionsCommand(); });
    return true;
}();

} // namespace

void CTDoc::AxisSurfaceIntersectionsCommand()
{
    // The first stage of the selection supplies the objects whose axes are cast, the second stage
    // the surfaces they are cast against. An empty list is not refused: its loop simply runs zero
    // times.
    BKWObArray<BlobRef> axes, surfaces;
    CollectPicks(m_pSelection->firstStagePicks, axes);
    CollectPicks(m_pSelection->picks, surfaces);
    const Collection* active = GetDatabase().GetActiveCollection();
    if (!active)
        return;
    // The unique name is only a proposal that the operator may overtype. Cancelling either prompt
    // leaves before anything is cast or added.
    CString group = active->GetBlobs().MakeUniqueGroupName(BKWLang.Get("Line Projected Points"), TRUE);
    CString suffix;
    if (!AskUser(BKWLang.Get("Resulting Group?"), group) ||
        !AskUser(BKWLang.Get("Points will have the same name as the object + the following optional suffix"), suffix))
        return;
    AxisSurfaceIntersections(axes, surfaces, active->GetName(), group, suffix);
}

// The cast takes its line from two points, point and point + direction. Callers that want both
// ways along an axis call this twice, with direction and with -direction.
bool CTDoc::ProjectPointAlongDirection(const Vector& point, Vector& hit, SurfAnalysisShape& shape,
                                       const Vector& direction, Vector* normal)
{
    FaceHitList faces;
    Vector at;
    if (!shape.ProjectAlongDirection(point, point + direction, hit, at, &faces))
        return false;
    // Written only after a hit, so on a miss the caller's normal keeps its old value.
    if (normal)
        *normal = at;
    return true;
}

bool CTDoc::AxisSurfaceIntersections(const BKWObArray<BlobRef>& axisObjects, const BKWObArray<BlobRef>& surfaces,
                                     const CString& collection, const CString& group, const CString& suffix)
{
    SurfAnalysisShape shape(m_dSurfaceTolerance);
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i)
        if (auto* surface = dynamic_cast<TrimmedSurf*>(m_pCollections->GetBlob(surfaces[i])))
            shape.AddSurface(*surface);
    // Comes after the last AddSurface and before the first cast; the one built shape then serves
    // every axis object.
    shape.Build();
    for (unsigned long i = 0; i < axisObjects.GetSize(); ++i) {
        Blob* object = m_pCollections->GetBlob(axisObjects[i]);
        Vector direction;
        // An object that is gone, has no direction, or has one that cannot be normalized gets no
        // point, and the loop goes on with the next.
        if (!object || !object->GetDirection(direction) || !direction.Normalize())
            continue;
        const Vector origin = object->GetTranslation();
        // The first cast's hit; the second's replaces it when strictly nearer (from 1000000 when the
        // first found nothing).
        Vector hit, other;
        double best = kAxisReach;
        bool found = ProjectPointAlongDirection(origin, hit, shape, direction);
        if (found)
            best = origin.Distance(hit);
        // With a forward hit 40 away and a backward hit 25 away, 25 < 40 and the backward hit
        // wins; at 40 and 40 the forward one stays. With no forward hit, 25 is compared with
        // 1000000 and sets found.
        if (ProjectPointAlongDirection(origin, other, shape, -direction) && origin.Distance(other) < best) {
            hit = other;
            found = true;
        }
        // At most one point per object: "Axis" with the suffix "_P" gives "Axis_P", and an empty
        // suffix gives the object's own name.
        if (found)
            AddPointToGroup(collection, group, object->GetName() + suffix, hit);
    }
    UpdateTreeAndView();
    // True even when no axis met a surface; it does not tell whether points were made.
    return true;
}

// Returns 1 with the distance filled, or 0 with the distance at zero. The optional hitPoint and
// hitNormal are written only on a hit, so callers test the result before reading them.
int CTDoc::ThicknessAlongRay(ThicknessRay& ray)
{
    ray.distance = 0.0;
    const TrimmedSurf* start = ray.startFace ? ray.startFace->surface : nullptr;
    const int startFace = ray.startFace ? ray.startFace->face : -1;
    // The face index must be proved in range here because GetFaceId is called with it below; a
    // missing start face arrives as -1 and ends here too.
    if (!start || !start->GetBrep() || startFace < 0 || startFace >= start->GetBrep()->GetFaceCount())
        return 0;
    Vector direction = ray.direction;
    if (!direction.Normalize())
        return 0;
    const unsigned startId = start->GetBrep()->GetFaceId(startFace);
    std::vector<CadFace> faces;
    std::vector<short> swapFlags;
    // Candidates come from every collection of the job, not just the active one, so the far side
    // of the wall may belong to another object.
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        CollectionBlobs& blobs = m_pCollections->GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            const auto* surface = dynamic_cast<const TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
            const IwBrep* brep = surface ? surface->GetBrep() : nullptr;
            if (!brep)
                continue;
            // Indexed by face number within this brep, so it is fetched anew for each surface.
            const std::vector<bool> inner = brep->GetInnerShellFaces();
            for (int f = 0; f < brep->GetFaceCount(); ++f) {
                if (brep->GetFaceId(f) == startId)
                    continue;
                // faces and swapFlags run in parallel: entry n of one describes entry n of the
                // other, so both are pushed together and a skipped face adds to neither. Faces of
                // an inner shell carry 1.
                faces.push_back(CadFace{surface, f});
                swapFlags.push_back(inner[size_t(f)] ? 1 : 0);
            }
        }
    }
    if (faces.empty())
        return 0;
    SurfAnalysisShape shape(m_dSurfaceTolerance);
    if (!shape.BuildFromFaces(faces, swapFlags) || !shape.IsBuilt())
        return 0;
    Vector hit, hitNormal;
    // Cast against the direction: from origin (0, 0, 10) with direction (0, 0, 2), normalized to
    // (0, 0, 1), the second point of the line is (0, 0, 9). A hit at (0, 0, 4) gives a thickness
    // of 6.
    if (!ProjectPointAlongDirection(ray.origin, hit, shape, -direction, ray.hitNormal ? &hitNormal : nullptr))
        return 0;
    ray.distance = hit.Distance(ray.origin);
    if (ray.hitPoint)
        *ray.hitPoint = hit;
    if (ray.hitNormal)
        *ray.hitNormal = hitNormal;
    return 1;
}
