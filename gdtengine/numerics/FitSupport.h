#pragma once

#include "gdtengine/model/Slots.h"
#include "gdtengine/numerics/Statistics.h"

#include <cmath>
#include <initializer_list>
#include <vector>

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

// Signed distance of every point from the circle's outline, in and out of its plane.
inline std::vector<double> CircleResiduals(const Points& points, const CCircle& circle)
{
    CLine axis(circle.GetCenter(), circle.GetNormal());
    CPlane mid(circle.GetCenter(), circle.GetNormal());
    std::vector<double> residuals;
    for (const CPoint& p : points) {
        double e = axis.DistanceTo(p) - circle.GetRadius(), z = mid.DistanceTo(p);
        residuals.push_back(std::copysign(std::hypot(z, e), e));
    }
    return residuals;
}

// Of the trials that succeeded, the first of the smallest standard deviation.
template <typename Trial>
int BestTrial(const std::vector<Trial>& trials)
{
    int best = -1;
    double smallest = HugeValue;
    for (size_t i = 0; i < trials.size(); ++i)
        if (trials[i].ok && trials[i].deviation < smallest) {
            smallest = trials[i].deviation;
            best = static_cast<int>(i);
        }
    return best;
}

// The fits without a start try the principal directions d, n x d and n of the points (n the plane's
// normal): the start made from the axis whose trial fit has the smallest standard deviation is `chosen`.
template <typename Fitter, typename Start, typename MakeStart, typename FitTrial>
bool ChooseTrialStart(const CPlane& plane, const CVector& d, MakeStart makeStart, FitTrial fitTrial, Start& chosen)
{
    struct Trial {
        Start start;
        bool ok;
        double deviation;
    };
    std::vector<Trial> trials;
    CVector n = plane.GetNormal();
    for (const CVector& axis : {d, n.Cross(d), n}) {
        Start start = makeStart(axis);
        Fitter trialFit;
        bool ok = fitTrial(trialFit, start);
        trials.push_back({start, ok, trialFit.GetStandardDeviation()});
    }
    int best = BestTrial(trials);
    if (best < 0)
        return false;
    chosen = trials[static_cast<size_t>(best)].start;
    return true;
}

// Turns an axis lying in the local x-y plane by `angle` about z.
inline CUnitVector TurnInPlane(const CVector& axis, double angle)
{
    double c = std::cos(angle), s = std::sin(angle);
    return CUnitVector(axis.GetX() * c - axis.GetY() * s, axis.GetX() * s + axis.GetY() * c, axis.GetZ());
}

} // namespace GDTAnalysis
