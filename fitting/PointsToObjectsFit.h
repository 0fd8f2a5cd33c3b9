#pragma once
// A points-to-surfaces fit onto job objects: each moved point is projected onto the nearest object of
// a prepared nearest-object index.
#include "fitting/Pt2SurfFit.h"

class ObjectCluster;

class PointsToObjectsFit : public Pt2SurfFit
{
public:
    PointsToObjectsFit(const OptimizationParameters& parameters, const ObjectCluster& objects);

    void Project(double x, double y, double z, double& px, double& py, double& pz, int& side, int& edge,
                 Vector& normal, int* pointIndex) override;
    bool ProjectsConcurrently() const override;

private:
    const ObjectCluster& m_objects;
};
