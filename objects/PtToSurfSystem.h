#pragma once
// A point-to-surface least-squares system in the surface's two parameters (u, v): the residuals are
// the surface point at (u, v) minus the target. Each sweep is one Gauss-Newton step in both
// parameters from the surface's partial derivatives, halved until the distance drops, the parameters
// kept inside the owner's range.
#include "olmarek/IsoSystem.h"
#include "olmarek/Vector.h"

class PtToSurfSystem : public IsoSystem
{
public:
    // The surface the system solves against.
    class Owner
    {
    public:
        virtual ~Owner() = default;
        // Point and partial derivatives at (u, v); false when the surface cannot be evaluated.
        virtual bool EvaluateForSystem(double u, double v, Vector& point, Vector& du, Vector& dv) = 0;
        virtual void GetParameterRange(double& u0, double& u1, double& v0, double& v1) const = 0;
    };

    explicit PtToSurfSystem(Owner& owner);
    ~PtToSurfSystem() override;

    // Sizes the system; a surface system has 3 residuals in 2 parameters, other sizes are refused.
    bool Prepare(int residualCount, int parameterCount) override;
    void SetTarget(const Vector& target) { m_target = target; }
    void SetUnknowns(double u, double v);
    // The surface point at (u, v) minus the target; not finite where the surface cannot be evaluated.
    void ComputeResiduals(double* residuals) override;
    int Move() override;
    // Iterates from the unknowns set, first brought into the range; 0 when the system is not prepared
    // or the surface could not be evaluated.
    int Solve() override;

    double GetU() const { return IsPrepared() ? m_parameters[0] : 0.0; }
    double GetV() const { return IsPrepared() ? m_parameters[1] : 0.0; }
    // The surface point of the last evaluation.
    const Vector& GetLastPoint() const { return m_lastPoint; }

private:
    bool IsPrepared() const { return m_parameters.size() == 2 && m_residuals.size() == 3; }
    // (u, v) inside the owner's range.
    void Clamp(double& u, double& v) const;

    Owner& m_owner;
    Vector m_target;
    Vector m_lastPoint;
};
