#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/EllipseStart.h"
#include "gdtengine/numerics/FitSupport.h"
#include "gdtengine/numerics/ShapeModels.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace GDTAnalysis
{

namespace
{

// The algebraic ellipse of the local points (z = 0), fitted at unit RMS size and scaled back.
bool AlgebraicStart(const Points& local, CEllipse& ellipse)
{
    double size = 0.0;
    for (const CPoint& p : local)
        size += p.GetX() * p.GetX() + p.GetY() * p.GetY();
    size = std::sqrt(size / static_cast<double>(local.size()));
    if (!(size > 0.0) || !std::isfinite(size))
        return false;
    Points unit;
    unit.reserve(local.size());
    for (const CPoint& p : local)
        unit.push_back(CPoint(p.GetX() / size, p.GetY() / size, 0.0));
    CEllipse e;
    if (!AlgebraicEllipse(unit, e))
        return false;
    ellipse = CEllipse(CPoint(e.GetCenterX() * size, e.GetCenterY() * size, 0.0), e.GetNormal(), e.GetMajorAxis(),
                       e.GetEccentricity(), e.GetSemiMajorAxis() * size);
    return true;
}

} // namespace

bool CStatistics::FitEllipse(const Points& points, CEllipse& ellipse)
{
    Reset(points.size());
    if (points.size() < 5)
        return false;
    CLeastSquares principal;
    CPlane plane;
    CVector g;
    if (!principal.FitPlaneAndDirection(points, plane, g, false, false))
        return false;
    Points projected;
    for (const CPoint& p : points)
        projected.push_back(ProjectPointOnPlane(p, plane)[0]);
    CTransform frame(Centroid(projected), g, plane.GetNormal().Cross(g));
    Points local = ToFrame(projected, frame);
    // The start is the ellipse-specific algebraic fit of the points (taken at unit size about their
    // centroid), which the passes then refine by distances.
    if (!AlgebraicStart(local, ellipse) || !ellipse.IsValid())
        return false;
    bool converged = false;
    for (int pass = 0; pass < fitPasses && !converged; ++pass) {
        CEllipse before = ellipse;
        CEllipseLeastSquares model(ellipse, local);
        CLeastSquaresSolver solver(&model, static_cast<int>(local.size()), 5, solverIterations);
        if (!solver.Solve())
            return false;
        ellipse = model.BuildEllipse(solver.GetParameters());
        // A step past a valid ellipse leaves no outline to measure from.
        if (!ellipse.IsValid())
            return false;
        CVector a0 = before.GetMajorAxis(), a1 = ellipse.GetMajorAxis();
        converged = Unchanged({before.GetCenterX(), before.GetCenterY(), before.GetCenterZ(), a0.GetX(), a0.GetY(),
                               a0.GetZ(), before.GetSemiMajorAxis(), before.GetEccentricity()},
                              {ellipse.GetCenterX(), ellipse.GetCenterY(), ellipse.GetCenterZ(), a1.GetX(), a1.GetY(),
                               a1.GetZ(), ellipse.GetSemiMajorAxis(), ellipse.GetEccentricity()});
    }
    if (!converged)
        return false;
    ellipse = ellipse.Transform(frame);
    std::vector<double> residuals;
    CPlane mid(ellipse.GetCenter(), ellipse.GetNormal());
    for (const CPoint& p : points) {
        double d = ellipse.DistanceTo(p), h = mid.DistanceTo(p);
        residuals.push_back(std::copysign(std::hypot(d, h), d));
    }
    ComputeStatistics(residuals, 5);
    return true;
}

bool CStatistics::FitTorus(const Points& points, const CTorus& start, CTorus& torus)
{
    Reset(points.size());
    if (points.size() < 7 || !start.IsValid())
        return false;
    torus = start;
    for (int pass = 0; pass < fitPasses; ++pass) {
        CTorus before = torus;
        CVector a = torus.GetAxis(), x = a.GetPerpendicular();
        CTransform frame(torus.GetCenter(), x, a.Cross(x));
        Points local;
        for (const CPoint& p : points)
            local.push_back(p.InverseTransform(frame));
        torus = torus.InverseTransform(frame);
        CTorusLeastSquares model(torus, local);
        CLeastSquaresSolver solver(&model, static_cast<int>(local.size()), 7, solverIterations);
        if (!solver.Solve())
            return false;
        torus = model.BuildTorus(solver.GetParameters()).Transform(frame);
        if (Unchanged({before.GetCenterX(), before.GetCenterY(), before.GetCenterZ(), before.GetAxisX(),
                       before.GetAxisY(), before.GetAxisZ(), before.GetMajorRadius(), before.GetMinorRadius()},
                      {torus.GetCenterX(), torus.GetCenterY(), torus.GetCenterZ(), torus.GetAxisX(), torus.GetAxisY(),
                       torus.GetAxisZ(), torus.GetMajorRadius(), torus.GetMinorRadius()})) {
            std::vector<double> residuals;
            for (const CPoint& p : points)
                residuals.push_back(torus.DistanceTo(p));
            ComputeStatistics(residuals, 7);
            return true;
        }
    }
    return false;
}

bool CStatistics::FitPointToPoint(const Points& moving, const Points& targets, CTransform& transform)
{
    Reset(targets.size());
    if (moving.size() != targets.size() || moving.size() < 3)
        return false;
    transform = CTransform();
    for (int pass = 0; pass < fitPasses; ++pass) {
        CPointToPointLeastSquares model(transform, moving, targets);
        CLeastSquaresSolver solver(&model, static_cast<int>(moving.size() * 3), 6, solverIterations);
        if (!solver.Solve())
            return false;
        std::vector<double> step = solver.GetParameters();
        transform = model.BuildTransform(step);
        if (model.IsConverged(step))
            break;
    }
    std::vector<double> residuals;
    for (size_t i = 0; i < moving.size(); ++i)
        residuals.push_back(moving[i].InverseTransform(transform).DistanceTo(targets[i]));
    ComputeStatistics(residuals, 3);
    return true;
}

} // namespace GDTAnalysis
