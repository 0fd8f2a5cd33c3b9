/*
 * Projects each moved point of the fit through the nearest-object index, which is held by
 * reference and must outlive the fit.
 */
#include "fitting/PointsToObjectsFit.h"

#include "relationships/ObjectCluster.h"

PointsToObjectsFit::PointsToObjectsFit(const OptimizationParameters& parameters, const ObjectCluster& objects)
    : Pt2SurfFit(parameters), m_objects(objects)
{
}

void PointsToObjectsFit::Project(double x, double y, double z, double& px, double& py, double& pz, int& side,
                                 int& edge, Vector& normal, int* pointIndex)
{
    // The fit takes the point's offset off the distance itself: the projection is the bare one.
    Vector closest, surfaceSide, compensated;
    double deviation = 0.0;
    const double noOffset = 0.0;
    // HintOf gives the search this point's own slot, so points projected at the same time do not
    // share one.
    if (!m_objects.FindNearest(Vector(x, y, z), &noOffset, closest, surfaceSide, compensated, normal, deviation,
                               edge, nullptr, nullptr, HintOf(pointIndex)))
        return;
    px = closest.x;
    py = closest.y;
    pz = closest.z;
    // Only the sign of the deviation is used: -0.2 gives side 0, while 0.2 and exactly 0 give side
    // 1.
    side = deviation >= 0.0 ? 1 : 0;
}

bool PointsToObjectsFit::ProjectsConcurrently() const
{
    return m_objects.FindsConcurrently();
}
