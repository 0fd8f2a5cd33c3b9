// CTDoc: the points where the principal axes of objects pierce a set of surfaces.
#include "document/CTDoc.h"

#include "document/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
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
