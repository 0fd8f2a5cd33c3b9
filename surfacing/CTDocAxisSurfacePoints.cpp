// CTDoc: the points where the principal axes of objects pierce a set of surfaces, for the plans and
// for the picks of the view; the material thickness behind a point of a CAD face.
#include "surfacing/CTDocAxisSurfacePoints.h"

#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "kernel/IwBrep.h"
#include "surfacing/SurfAnalysisShape.h"

#include <algorithm>
#include <vector>

namespace
{

// How far an axis is followed each way.
constexpr double kAxisReach = 1000000.0;

// The hit of the axis from the origin along the direction (within the reach), and its distance.
bool AxisHit(SurfAnalysisShape& shape, const Vector& origin, const Vector& direction, double tolerance, Vector& hit,
             double& distance)
{
    if (!shape.IntersectLineSegment(origin, origin + direction * kAxisReach, hit, tolerance))
        return false;
    distance = origin.Distance(hit);
    return true;
}

void CollectPicks(const BKWObArray<CollectionRef>& picks, BKWObArray<BlobRef>& objects)
{
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(&picks[i]))
            objects.Add(*ref);
}

// Picks: the axis objects (first stage), the surfaces; the operator names the group and the suffix.
void AxisSurfacePointsFromPicks(CTDoc& doc)
{
    BKWObArray<BlobRef> axes, surfaces;
    CollectPicks(doc.m_pSelection->firstStagePicks, axes);
    CollectPicks(doc.m_pSelection->picks, surfaces);
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    CString group = active.GetBlobs().MakeUniqueGroupName(BKWLang.Get("Line Projected Points"), TRUE);
    CString suffix;
    if (!AskUser(BKWLang.Get("Resulting Group?"), group) ||
        !AskUser(BKWLang.Get("Points will have the same name as the object + the following optional suffix"), suffix))
        return;
    doc.AxisSurfaceIntersections(axes, surfaces, active.GetName(), group, suffix);
}

const bool g_axisSurfacePointsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersectionPrincipleObjectAxesAnd",
                              [](SelectionBodyCall& call) { AxisSurfacePointsFromPicks(call.doc); });
    return true;
}();

} // namespace

bool CTDoc::AxisSurfaceIntersections(const BKWObArray<BlobRef>& axisObjects, const BKWObArray<BlobRef>& surfaces,
                                     const CString& collection, const CString& group, const CString& suffix)
{
    SurfAnalysisShape shape(m_dSurfaceTolerance);
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i)
        if (auto* surface = dynamic_cast<TrimmedSurf*>(m_pCollections->GetBlob(surfaces[i])))
            shape.AddSurface(*surface);
    shape.Build();
    for (unsigned long i = 0; i < axisObjects.GetSize(); ++i) {
        Blob* object = m_pCollections->GetBlob(axisObjects[i]);
        Vector direction;
        if (!object || !object->GetDirection(direction) || !direction.Normalize())
            continue;
        const Vector origin = object->GetTranslation();
        Vector forward, backward;
        double forwardDistance = kAxisReach, backwardDistance = kAxisReach;
        const bool ahead = AxisHit(shape, origin, direction, m_dSurfaceTolerance, forward, forwardDistance);
        const bool behind = AxisHit(shape, origin, -direction, m_dSurfaceTolerance, backward, backwardDistance) &&
                            backwardDistance < kAxisReach && backwardDistance < forwardDistance;
        if (ahead || behind)
            AddUniqueTargetByName(collection, group, object->GetName() + suffix, behind ? backward : forward);
    }
    UpdateTreeAndView();
    return true;
}

int CTDoc::ThicknessAlongRay(ThicknessRay& ray)
{
    const TrimmedSurf* start = ray.startFace.surface;
    if (!start || !start->GetBrep() || ray.startFace.face < 0 || ray.startFace.face >= start->GetBrep()->GetFaceCount())
        return 0;
    ray.distance = 0.0;
    if (!ray.direction.Normalize())
        return 0;
    const unsigned startId = start->GetBrep()->GetFaceId(ray.startFace.face);
    std::vector<CadFace> faces;
    std::vector<short> swapFlags;
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        CollectionBlobs& blobs = m_pCollections->GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            const auto* surface = dynamic_cast<const TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
            const IwBrep* brep = surface ? surface->GetBrep() : nullptr;
            if (!brep)
                continue;
            const std::vector<bool> inner = brep->GetInnerShellFaces();
            for (int f = 0; f < brep->GetFaceCount(); ++f) {
                if (brep->GetFaceId(f) == startId)
                    continue;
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
    // The ray reaches past the farthest corner of the faces' box.
    Vector low, high;
    if (!shape.GetExtents(low, high))
        return 0;
    const double reach = std::max(ray.origin.Distance(low), ray.origin.Distance(high)) + (high - low).Length() + 1.0;
    Vector hit;
    if (!shape.IntersectLineSegment(ray.origin, ray.origin - ray.direction * reach, hit, m_dSurfaceTolerance))
        return 0;
    ray.distance = hit.Distance(ray.origin);
    if (ray.hitPoint)
        *ray.hitPoint = hit;
    if (ray.hitNormal) {
        Vector onFace, normal;
        if (shape.FindClosestPoint(hit, onFace, normal, nullptr, nullptr))
            *ray.hitNormal = normal;
    }
    return 1;
}
