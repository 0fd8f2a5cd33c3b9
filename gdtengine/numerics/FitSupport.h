#pragma once

#include "gdtengine/model/Slots.h"
#include "gdtengine/numerics/Statistics.h"

#include <cmath>
#include <cstddef>
#include <future>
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

// The point's coordinates in the frame, as CPoint::InverseTransform gives them, for loops over many points.
inline void PointInFrame(const CTransform& frame, const CPoint& p, double out[3])
{
    const double x = p.GetX() - frame.GetElement(9), y = p.GetY() - frame.GetElement(10),
                 z = p.GetZ() - frame.GetElement(11);
    out[0] = frame.R(0, 0) * x + frame.R(1, 0) * y + frame.R(2, 0) * z;
    out[1] = frame.R(0, 1) * x + frame.R(1, 1) * y + frame.R(2, 1) * z;
    out[2] = frame.R(0, 2) * x + frame.R(1, 2) * y + frame.R(2, 2) * z;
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

// Each point's distance from the axis, across it, less the radius.
inline std::vector<double> RadialResiduals(const Points& points, const CPoint& axisPoint, const CVector& axis,
                                           double radius)
{
    const CUnitVector direction(axis);
    std::vector<double> residuals;
    residuals.reserve(points.size());
    for (const CPoint& p : points) {
        const CVector q(axisPoint, p);
        residuals.push_back((q - direction * direction.Dot(q)).Length() - radius);
    }
    return residuals;
}

// The fits without a start try the principal directions d, n x d and n of the points (n the plane's
// normal). Of the trials that succeed, the first of the smallest standard deviation is the fit: its
// statistics go to `fit` and its shape to `shape`. No trial reads the incoming shape, so rerunning the
// chosen one would repeat it exactly. The trials share nothing but the points they read: for many
// points (`pointCount`) the second and third run on threads of their own beside the first, or after
// it where the system has no thread to spare.
template <typename Trial, typename Shape, typename MakeStart, typename FitTrial>
bool FitBestTrial(const CPlane& plane, const CVector& d, MakeStart makeStart, FitTrial fitTrial, CStatistics& fit,
                  Shape& shape, std::size_t pointCount)
{
    constexpr std::size_t concurrentTrialPoints = 1000;
    struct Outcome {
        Trial fit;
        Shape shape;
        bool found = false;
    };
    auto run = [&](const CVector& axis) {
        Outcome outcome;
        outcome.found = fitTrial(outcome.fit, makeStart(axis), outcome.shape);
        return outcome;
    };
    const CVector n = plane.GetNormal();
    const CVector axes[3] = {d, n.Cross(d), n};
    const std::launch aside = std::launch::async | std::launch::deferred;
    const std::launch launch = pointCount >= concurrentTrialPoints ? aside : std::launch::deferred;
    std::future<Outcome> second = std::async(launch, run, axes[1]), third = std::async(launch, run, axes[2]);
    const Outcome outcomes[3] = {run(axes[0]), second.get(), third.get()};
    double best = HugeValue;
    bool found = false;
    for (const Outcome& outcome : outcomes)
        if (outcome.found && outcome.fit.GetStandardDeviation() < best) {
            best = outcome.fit.GetStandardDeviation();
            fit = outcome.fit;
            shape = outcome.shape;
            found = true;
        }
    return found;
}

// Turns an axis lying in the local x-y plane by `angle` about z.
inline CUnitVector TurnInPlane(const CVector& axis, double angle)
{
    double c = std::cos(angle), s = std::sin(angle);
    return CUnitVector(axis.GetX() * c - axis.GetY() * s, axis.GetX() * s + axis.GetY() * c, axis.GetZ());
}

} // namespace GDTAnalysis
