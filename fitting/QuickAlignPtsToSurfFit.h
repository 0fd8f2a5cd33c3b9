#pragma once
// The points-to-surface fit of the quick alignment: fit point i is projected onto surface i, with that
// surface's normal turned where the pick was seen from its back.
#include "fitting/Pt2SurfFit.h"

#include <vector>

class IwShape;

class QuickAlignPtsToSurfFit : public Pt2SurfFit
{
public:
    // The surfaces stay owned by the caller.
    QuickAlignPtsToSurfFit(const OptimizationParameters& parameters, const std::vector<const IwShape*>& surfaces,
                           const std::vector<short>& flipFlags, const double& tolerance);

    void Project(double x, double y, double z, double& px, double& py, double& pz, int& side, int& edge,
                 Vector& normal, int* pointIndex) override;
    // The program's stop flag.
    int StopRequested() override;
    // The shapes answer closest points on any thread.
    bool ProjectsConcurrently() const override { return true; }

private:
    std::vector<const IwShape*> m_surfaces;
    std::vector<short> m_flipFlags;
    const double& m_tolerance;
};
