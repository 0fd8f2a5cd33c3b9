#pragma once
// Single-freedom trial motions, with which the objectives probe how the datum shift and their zones
// respond.
#include "gdtengine/model/Transform.h"
#include "gdtengine/numerics/ObjectiveFunction.h"

#include <array>
#include <vector>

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

// The motion of an objective's parameters: each free freedom, in the order Tx, Ty, Tz, Rx, Ry, Rz,
// takes the next parameter; a fixed one stays 0.
inline CTransform FreeMotion(const std::array<bool, 6>& free, const double* parameters)
{
    double v[6] = {0, 0, 0, 0, 0, 0};
    for (int j = 0, taken = 0; j < 6; ++j)
        if (free[static_cast<size_t>(j)])
            v[j] = parameters[taken++];
    return CTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// Appends the kind of each free freedom, translations then rotations in flag order; the count.
inline int AppendFreeKinds(const std::array<bool, 6>& free, std::vector<int>& kinds)
{
    int count = 0;
    for (size_t j = 0; j < 6; ++j)
        if (free[j]) {
            ++count;
            kinds.push_back(j < 3 ? TranslationKind : RotationKind);
        }
    return count;
}

} // namespace GDTAnalysis
