/*
 * Answers the fit's projection requests from the nearest-object index and passes the global stop
 * flag and the index's threading ability on to the fit.
 */
#include "fitting/GSIPt2SurfFitTest.h"

#include "olmarek/StopNow.h"
#include "relationships/ObjectCluster.h"

void GSIPt2SurfFitTest::Project(double x, double y, double z, double& px, double& py, double& pz, int& side,
                                int& edge, Vector& normal, int* pointIndex)
{
    // These defaults stand when there is no cluster or nothing is found: the point is then its own
    // projection, at distance 0 on the positive side.
    px = x;
    py = y;
    pz = z;
    side = 1;
    edge = 0;
    if (!m_cluster)
        return;
    // The fit takes the point's offset off the distance itself: the projection is the bare one.
    Vector closest, surfaceSide, compensated;
    double deviation = 0.0;
    const double noOffset = 0.0;
    if (!m_cluster->FindNearest(Vector(x, y, z), &noOffset, closest, surfaceSide, compensated, normal, deviation,
                                edge, nullptr, nullptr, HintOf(pointIndex)))
        return;
    px = closest.x;
    py = closest.y;
    pz = closest.z;
    side = deviation >= 0.0 ? 1 : 0;
}

int GSIPt2SurfFitTest::StopRequested()
{
    return StopNow;
}

bool GSIPt2SurfFitTest::ProjectsConcurrently() const
{
    // Without a cluster the answer is false.
    return m_cluster && m_cluster->FindsConcurrently();
}
