#pragma once

#include "gdtengine/model/Slots.h"
#include "gdtengine/numerics/Statistics.h"

#include <cmath>
#include <initializer_list>

// Small pieces that several fits share.
namespace GDTAnalysis
{

// Passes of the shape fits, and the Gauss-Newton steps of each pass.
constexpr int fitPasses = 200;
constexpr int solverIterations = 20;

inline Points ToFrame(const Points& points, const CTransform& frame)
{
    Points local;
    local.reserve(points.size());
    for (const CPoint& p : points)
        local.push_back(p.InverseTransform(frame));
    return local;
}

// Whether every value moved by less than 1e-10 between two passes.
inline bool Unchanged(std::initializer_list<double> before, std::initializer_list<double> after)
{
    for (auto b = before.begin(), a = after.begin(); b != before.end(); ++b, ++a)
        if (!(std::fabs(*b - *a) < 1e-10))
            return false;
    return true;
}

// |distance from the centre plane| - width/2 of every point.
inline std::vector<double> WallResiduals(const Points& points, const COpenSlot& slot)
{
    std::vector<double> residuals;
    CPlane plane = slot.GetPlane();
    for (const CPoint& p : points)
        residuals.push_back(std::fabs(plane.GetNormal().Dot(CVector(plane.GetPoint(), p))) - slot.GetWidth() / 2.0);
    return residuals;
}

// Of the trials that succeeded, the first whose residuals spread least about their mean.
template <typename Trial>
int BestTrial(const std::vector<Trial>& trials)
{
    int best = -1;
    double spread = HugeValue;
    for (size_t i = 0; i < trials.size(); ++i)
        if (trials[i].ok && trials[i].spread < spread) {
            spread = trials[i].spread;
            best = static_cast<int>(i);
        }
    return best;
}

// Turns an axis lying in the local x-y plane by `angle` about z.
inline CUnitVector TurnInPlane(const CVector& axis, double angle)
{
    double c = std::cos(angle), s = std::sin(angle);
    return CUnitVector(axis.GetX() * c - axis.GetY() * s, axis.GetX() * s + axis.GetY() * c, axis.GetZ());
}

} // namespace GDTAnalysis
