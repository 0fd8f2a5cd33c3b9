#include "objects/PtToSurfSystem.h"

#include <algorithm>
#include <cmath>

bool PtToSurfSystem::Prepare(int residualCount, int unknownCount)
{
    m_prepared = residualCount == 3 && unknownCount == 2;
    return m_prepared;
}

bool PtToSurfSystem::Solve()
{
    if (!m_prepared)
        return false;
    double u0, u1, v0, v1;
    m_owner.GetParameterRange(u0, u1, v0, v1);
    m_u = std::clamp(m_u, std::min(u0, u1), std::max(u0, u1));
    m_v = std::clamp(m_v, std::min(v0, v1), std::max(v0, v1));
    Vector du, dv;
    if (!m_owner.EvaluateForSystem(m_u, m_v, m_lastPoint, du, dv))
        return false;
    for (int iteration = 0; iteration < m_maxIterations; ++iteration) {
        const Vector r = m_lastPoint - m_target;
        // Normal equations of the 3 x 2 Jacobian [du dv].
        const double a = du.Dot(du), b = du.Dot(dv), c = dv.Dot(dv);
        const double gu = du.Dot(r), gv = dv.Dot(r);
        const double det = a * c - b * b;
        if (!(std::fabs(det) > 1e-300))
            break;
        double stepU = -(c * gu - b * gv) / det;
        double stepV = -(a * gv - b * gu) / det;
        // Halve the step until the distance does not grow.
        const double before = r.Dot(r);
        bool moved = false;
        for (int halving = 0; halving < 30; ++halving) {
            const double u = std::clamp(m_u + stepU, std::min(u0, u1), std::max(u0, u1));
            const double v = std::clamp(m_v + stepV, std::min(v0, v1), std::max(v0, v1));
            Vector point, nu, nv;
            if (!m_owner.EvaluateForSystem(u, v, point, nu, nv))
                return false;
            const Vector after = point - m_target;
            if (after.Dot(after) <= before) {
                moved = std::fabs(u - m_u) + std::fabs(v - m_v) > m_tolerance;
                m_u = u;
                m_v = v;
                m_lastPoint = point;
                du = nu;
                dv = nv;
                break;
            }
            stepU /= 2;
            stepV /= 2;
        }
        if (!moved)
            break;
    }
    return true;
}
