/*
 * Projects each point onto the one surface that shares its index, not onto the nearest of them
 * all, and reports the side relative to the normal as turned by the flip flag.
 */
#include "fitting/QuickAlignPtsToSurfFit.h"

#include "kernel/IwShape.h"
#include "olmarek/StopNow.h"
#include "olmarek/Vector.h"
#include "surfacing/SurfUtils.h"

QuickAlignPtsToSurfFit::QuickAlignPtsToSurfFit(const OptimizationParameters& parameters,
                                               const std::vector<const IwShape*>& surfaces,
                                               const std::vector<short>& flipFlags, const double& tolerance)
    : Pt2SurfFit(parameters), m_surfaces(surfaces), m_flipFlags(flipFlags), m_tolerance(tolerance)
{
}

void QuickAlignPtsToSurfFit::Project(double x, double y, double z, double& px, double& py, double& pz, int& side,
                                     int& edge, Vector& normal, int* pointIndex)
{
    const int index = pointIndex ? *pointIndex : -1;
    // The index picks both surface and flag, so it must lie within both lists.
    if (index < 0 || size_t(index) >= m_surfaces.size() || size_t(index) >= m_flipFlags.size())
        return;
    const Vector moved(x, y, z);
    Vector closest;
    if (!SurfUtils(m_tolerance).ClosestPointOnShape(*m_surfaces[size_t(index)], moved, closest, &normal, &edge,
                                                    nullptr, HintOf(pointIndex)))
        return;
    normal.Normalize();
    // The turn comes before the side test, so the positive side is the one the pick was seen from.
    if (m_flipFlags[size_t(index)])
        normal = normal * -1.0;
    Vector away = moved - closest;
    away.Normalize();
    // For a face normal (0, 0, 1) with its flag set, the normal is (0, 0, -1); a point 3 below the
    // face has the direction (0, 0, -1), the product is 1 and the side is 1.
    side = away.Dot(normal) >= 0.0 ? 1 : 0;
    px = closest.x;
    py = closest.y;
    pz = closest.z;
}

int QuickAlignPtsToSurfFit::StopRequested() { return StopNow; }
