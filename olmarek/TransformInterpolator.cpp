/*
 * Splits a motion into an axis, an angle and a translation, then scales angle and translation by
 * the step's fraction; Init must run after m_nSteps changes and before steps are requested.
 */
#include "olmarek/TransformInterpolator.h"

void TransformInterpolator::CalcDelta(const Transform& start, const Transform& end)
{
    // SetDelta resets m_start to the identity, so the start must be stored after it.
    SetDelta(end * start.GetInverse());
    m_start = start;
}

void TransformInterpolator::SetDelta(const Transform& delta)
{
    m_start.SetIdentity();
    delta.GetRotation(m_axis, m_angle);
    if (m_angle > 180.0) { // the short way round
        m_angle = 360.0 - m_angle;
        m_axis = m_axis * -1.0;
    }
    m_translation = delta.GetTranslation();
}

void TransformInterpolator::Init()
{
    // Ten steps give 1/9, so step 9 reaches the end.
    m_dStepFraction = m_nSteps > 1 ? 1.0 / (m_nSteps - 1) : 1.0;
}

Transform TransformInterpolator::GetTrans(int step) const
{
    const double fraction = step * m_dStepFraction;
    Transform result;
    result.SetRotation(m_axis, m_angle * fraction);
    result.SetTranslation(m_translation * fraction);
    return result;
}
