#pragma once
// One point of a points-to-surfaces fit: its position before the motion, its weight and offset, the terms
// that drive it (towards a goal distance, and penalties outside low and high tolerances or on an edge),
// and the deviation found by the last evaluation.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class FitPoint : public CObject
{
public:
    CString m_name;
    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
    double m_weight = 1.0;
    // Subtracted from the signed distance (target or probe offset).
    double m_offset = 0.0;
    int m_nominalOn = 1;
    double m_goal = 0.0;
    double m_nominalWeight = 1.0;
    int m_lowOn = 0;
    double m_lowTolerance = 0.0, m_lowPenalty = 0.0, m_lowWeight = 1.0;
    int m_highOn = 0;
    double m_highTolerance = 0.0, m_highPenalty = 0.0, m_highWeight = 1.0;
    // Added to the size of the term when the projection ended on a surface edge.
    double m_edgePenalty = 0.0;
    // Signed distance minus offset after the last evaluation.
    double m_deviation = 0.0;

    // The weighted residual of a signed distance d (offset already taken off), projected onto an edge or not.
    double Residual(double d, bool onEdge) const;
    // The derivative of the residual by the signed distance d (the edge penalty is a step).
    double Slope(double d) const;
};
