/*
 * Turns a point's signed distance into a weighted residual and its matching slope.
 */
#include "fitting/FitPoint.h"

double FitPoint::Residual(double d, bool onEdge) const
{
    // With goal 0, low tolerance -0.1, penalty 2 and unit weights, d = -0.3 gives -0.3 - 0.2 - 2 =
    // -2.5. Penalties enlarge the term in its own direction.
    double total = m_nominalOn ? (d - m_goal) * m_nominalWeight : 0.0;
    if (m_lowOn && m_lowTolerance > d)
        total += (d - m_lowTolerance) * m_lowWeight - m_lowPenalty;
    if (m_highOn && d > m_highTolerance)
        total += (d - m_highTolerance) * m_highWeight + m_highPenalty;
    if (onEdge)
        total += total >= 0.0 ? m_edgePenalty : -m_edgePenalty;
    return m_weight * total;
}

double FitPoint::Slope(double d) const
{
    double slope = m_nominalOn ? m_nominalWeight : 0.0;
    if (m_lowOn && m_lowTolerance > d)
        slope += m_lowWeight;
    if (m_highOn && d > m_highTolerance)
        slope += m_highWeight;
    return m_weight * slope;
}
