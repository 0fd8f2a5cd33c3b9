#pragma once
// The points-to-surfaces fit of the document's fit commands: each moved point is projected onto the
// nearest object of a nearest-object index that the caller sets before the fit, and the fit stops
// when the operator asks it to.
#include "fitting/Pt2SurfFit.h"

class ObjectCluster;

class GSIPt2SurfFitTest : public Pt2SurfFit
{
public:
    explicit GSIPt2SurfFitTest(const OptimizationParameters& parameters) : Pt2SurfFit(parameters) {}

    // Without a cluster the point stays where it is.
    void Project(double x, double y, double z, double& px, double& py, double& pz, int& side, int& edge,
                 Vector& normal, int* pointIndex) override;
    int StopRequested() override;
    bool ProjectsConcurrently() const override;

    ObjectCluster* m_cluster = nullptr;
};
