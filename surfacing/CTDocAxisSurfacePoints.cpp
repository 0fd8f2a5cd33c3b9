// CTDoc: the points where the principal axes of objects pierce a set of surfaces, for the plans and
// for the picks of the view.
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
#include "surfacing/SurfAnalysisShape.h"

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
    doc.ConstructAxisSurfacePoints(axes, surfaces, active.GetName(), group, suffix);
}

const bool g_axisSurfacePointsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersectionPrincipleObjectAxesAnd",
                              [](SelectionBodyCall& call) { AxisSurfacePointsFromPicks(call.doc); });
    return true;
}();

} // namespace

bool CTDoc::ConstructAxisSurfacePoints(const BKWObArray<BlobRef>& axisObjects, const BKWObArray<BlobRef>& surfaces,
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
