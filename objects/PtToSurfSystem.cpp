#include "objects/PtToSurfSystem.h"

#include "objects/NurbsComp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr int kHalvings = 30;
} // namespace

PtToSurfSystem::PtToSurfSystem()
{
    // Sweep until a step no longer shortens the distance: a tolerance on the change of the distance
    // stops a point's foot short along the surface.
    m_tolerance = 0.0;
}

PtToSurfSystem::~PtToSurfSystem() = default;

bool PtToSurfSystem::Prepare(int residualCount, int parameterCount)
{
    return residualCount == 3 && parameterCount == 2 && IsoSystem::Prepare(residualCount, parameterCount);
}

void PtToSurfSystem::Clamp(double& u, double& v) const
{
    u = std::clamp(u, std::min(m_owner->uMin, m_owner->uMax), std::max(m_owner->uMin, m_owner->uMax));
    v = std::clamp(v, std::min(m_owner->vMin, m_owner->vMax), std::max(m_owner->vMin, m_owner->vMax));
}

void PtToSurfSystem::ComputeResiduals(double* residuals)
{
    if (!IsPrepared() || !m_owner->Evaluate(m_parameters[0], m_parameters[1], m_lastPoint)) {
        std::fill(residuals, residuals + m_residuals.size(), std::numeric_limits<double>::quiet_NaN());
        return;
    }
    residuals[0] = m_lastPoint.x - m_target.x;
    residuals[1] = m_lastPoint.y - m_target.y;
    residuals[2] = m_lastPoint.z - m_target.z;
}

int PtToSurfSystem::Move()
{
    if (!IsPrepared())
        return -1;
    double& u = m_parameters[0];
    double& v = m_parameters[1];
    Vector point, normal, du, dv;
    if (!m_owner->Evaluate(u, v, point, &normal, &du, &dv))
        return -1;
    const Vector r = point - m_target;
    // Normal equations of the 3 x 2 Jacobian [du dv].
    const double a = du.Dot(du), b = du.Dot(dv), c = dv.Dot(dv);
    const double gu = du.Dot(r), gv = dv.Dot(r);
    const double det = a * c - b * b;
    if (!(std::fabs(det) > 1e-300))
        return 0;
    double stepU = -(c * gu - b * gv) / det;
    double stepV = -(a * gv - b * gu) / det;
    const double before = r.Dot(r);
    const double startU = u, startV = v;
    for (int halving = 0; halving < kHalvings; ++halving, stepU /= 2, stepV /= 2) {
        u = startU + stepU;
        v = startV + stepV;
        Clamp(u, v);
        const double after = SumOfSquares();
        if (after < before)
            return 1;
        if (!std::isfinite(after))
            break;
    }
    // No shorter distance: back to the start, its point the last one evaluated.
    u = startU;
    v = startV;
    return std::isfinite(SumOfSquares()) ? 0 : -1;
}

int PtToSurfSystem::Solve()
{
    if (!IsPrepared())
        return 0;
    Clamp(m_parameters[0], m_parameters[1]);
    return IsoSystem::Solve();
}
