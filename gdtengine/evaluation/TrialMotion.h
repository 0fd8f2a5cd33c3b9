#pragma once
// Single-freedom trial motions, with which the objectives probe how the datum shift and their zones
// respond.
#include "gdtengine/model/Transform.h"

namespace GDTAnalysis
{

// Trial motions that change a datum check, an objective or an excess by less than this change nothing.
constexpr double TrialUnchanged = 1e-7;

// The motion of the value along one freedom (0-2 translations, 3-5 rotations).
inline CTransform TrialMotion(int freedom, double value)
{
    double v[6] = {0, 0, 0, 0, 0, 0};
    v[freedom] = value;
    return CTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
}

} // namespace GDTAnalysis
