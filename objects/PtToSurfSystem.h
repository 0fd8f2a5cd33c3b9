#pragma once
// A point-to-surface least-squares system in the surface's two parameters (u, v): the residual is the
// surface point at (u, v) minus the target, its derivatives the surface's partial derivatives there.
// Solved by Gauss-Newton steps, the parameters kept inside the owner's range.
#include "olmarek/Vector.h"

class PtToSurfSystem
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

    explicit PtToSurfSystem(Owner& owner) : m_owner(owner) {}
    PtToSurfSystem(const PtToSurfSystem&) = delete;
    PtToSurfSystem& operator=(const PtToSurfSystem&) = delete;

    // Sizes the system; a surface system has 3 residuals in 2 unknowns.
    bool Prepare(int residualCount, int unknownCount);
    void SetTarget(const Vector& target) { m_target = target; }
    void SetUnknowns(double u, double v)
    {
        m_u = u;
        m_v = v;
    }
    // Iterates from the unknowns set; false when the surface could not be evaluated or the system is
    // not prepared.
    bool Solve();

    double GetU() const { return m_u; }
    double GetV() const { return m_v; }
    // The surface point of the last evaluation.
    const Vector& GetLastPoint() const { return m_lastPoint; }

    int m_maxIterations = 50;
    double m_tolerance = 1e-12;

private:
    Owner& m_owner;
    bool m_prepared = false;
    Vector m_target;
    double m_u = 0.0, m_v = 0.0;
    Vector m_lastPoint;
};
