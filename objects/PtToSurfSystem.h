#pragma once
// A point-to-surface least-squares system in the surface's two parameters (u, v): the residuals are
// the surface point at (u, v) minus the target. Each sweep is one Gauss-Newton step in both
// parameters from the surface's partial derivatives, halved until the distance drops, the parameters
// kept inside the surface's range. The NURBS component that embeds the system sets itself as its owner
// and prepares it for 3 residuals in 2 parameters.
#include "olmarek/IsoSystem.h"
#include "olmarek/Vector.h"

class NurbsComp;

class PtToSurfSystem : public IsoSystem
{
public:
    PtToSurfSystem();
    ~PtToSurfSystem() override;

    // A surface system has 3 residuals in 2 parameters; other sizes are refused.
    bool Prepare(int residualCount, int parameterCount) override;
    // The owner's surface point at (p0, p1) minus the target; not finite where the surface cannot be
    // evaluated or there is no owner.
    void ComputeResiduals(double* residuals) override;
    int Move() override;
    // Iterates from the parameters set, first brought into the range; 0 when the system is not prepared,
    // has no owner or the surface could not be evaluated.
    int Solve() override;

    // The surface, set by the component that embeds the system.
    NurbsComp* m_owner = nullptr;
    Vector m_target;
    // The surface point of the last evaluation.
    Vector m_lastPoint;

private:
    bool IsPrepared() const { return m_owner && m_parameters.size() == 2 && m_residuals.size() == 3; }
    // (u, v) inside the owner's range.
    void Clamp(double& u, double& v) const;
};
