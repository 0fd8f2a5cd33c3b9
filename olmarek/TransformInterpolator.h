#pragma once
// Steps from one transform to another: the rotation turns about the one axis that takes the start
// to the end, the translation moves on a straight line, both in equal steps.
#include "olmarek/Transform.h"

class TransformInterpolator
{
public:
    // The change from the start to the end: end = delta x start.
    void CalcDelta(const Transform& start, const Transform& end);
    // Sets the delta directly (start at the identity).
    void SetDelta(const Transform& delta);
    // Prepares the per-step fraction from the step count: step count - 1 reaches the end.
    void Init();
    // The i-th transform between the identity and the delta.
    Transform GetTrans(int step) const;
    // The i-th transform between the start and the end.
    Transform GetTotalTrans(int step) const { return GetTrans(step) * m_start; }

    WORD m_nSteps = 10;
    double m_dStepFraction = 0.0;

private:
    Transform m_start;
    Vector m_axis{0, 0, 1};
    double m_angle = 0.0;
    Vector m_translation;
};
