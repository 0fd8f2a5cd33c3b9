#include "gdtengine/numerics/MinimumSeparation.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/ConeZone.h"
#include "gdtengine/numerics/CylinderZone.h"
#include "gdtengine/numerics/FitSupport.h"
#include "gdtengine/numerics/SphereZone.h"
#include "gdtengine/numerics/ZoneObjectives.h"
#include "gdtengine/numerics/ZoneSearch.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
double ConeResidual(const CCone& cone, const CPoint& p)
{
    CPoint foot = ProjectPointOnLine(p, CLine(cone.GetVertex(), cone.GetAxis()))[0];
    double half = cone.GetAngle() * 0.5;
    return (foot.DistanceTo(p) - std::tan(half) * foot.DistanceTo(cone.GetVertex())) * std::cos(half);
}
} // namespace

bool CMinimumSeparation::FitLine(const Points& points, CLine& line, bool keepPoint, bool keepDirection)
{
    Reset(points.size());
    if (points.size() < 2)
        return false;
    if (points.size() == 2) {
        CVector direction = keepDirection ? line.GetDirection() : CVector(CUnitVector(points[0], points[1]));
        CPoint point = keepPoint ? line.GetPoint() : (points[0] + points[1]) / 2.0;
        line = CLine(point, direction);
        if (!line.IsValid())
            return false;
        ComputeStatistics({line.DistanceTo(points[0]), line.DistanceTo(points[1])}, 2);
        SetRange(GetMaximum());
        return true;
    }
    CLine working = line;
    CLeastSquares start;
    if (!start.FitLine(points, working, keepPoint, keepDirection))
        working = CLine(keepPoint ? line.GetPoint() : points[0],
                        keepDirection ? line.GetDirection() : CVector(points[0], points[1]));
    CVector h = working.GetDirection();
    double low = HugeValue, high = -HugeValue;
    for (const CPoint& p : points) {
        double t = h.Dot(CVector(working.GetPoint(), p));
        low = std::min(low, t);
        high = std::max(high, t);
    }
    CLine fitted(working.GetPoint() + h * ((low + high) / 2.0), h);
    auto make = [&](const CLine& s) {
        return CStraightnessAxisObjectiveFunction(points, s.GetPoint(), s.GetDirection(), keepPoint, keepDirection);
    };
    auto convert = [](const CStraightnessAxisObjectiveFunction& f, const std::vector<double>& p) {
        return f.GetLine(p);
    };
    if (!MinimiseZone(fitted, make, convert))
        return false;
    if (!fitted.IsValid())
        return false;
    line = fitted;
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(line.DistanceTo(p));
    ComputeStatistics(residuals, 2);
    SetRange(GetMaximum());
    return true;
}

bool CMinimumSeparation::FitPlane(const Points& points, CPlane& plane, CVector& direction, bool keepNormal)
{
    Reset(points.size());
    CPlane start = plane;
    CLeastSquares leastSquares;
    if (!leastSquares.FitPlaneAndDirection(points, start, direction, false, keepNormal))
        return false;
    CPlane fitted(CPoint(), start.GetNormal());
    auto make = [&](const CPlane& s) { return CFlatnessObjectiveFunction(points, s.GetNormal()); };
    auto convert = [](const CFlatnessObjectiveFunction& f, const std::vector<double>& p) { return f.GetPlane(p); };
    if (!MinimiseZone(fitted, make, convert, {.skip = keepNormal}))
        return false;
    if (fitted.IsValid())
        fitted = CPlane(ProjectPointOnPlane(start.GetPoint(), fitted)[0], fitted.GetNormal());
    plane = fitted;
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(plane.GetNormal().Dot(CVector(plane.GetPoint(), p)));
    ComputeStatistics(residuals, 3);
    return true;
}

bool CMinimumSeparation::FitPlane(const Points& points, CPlane& plane, bool keepNormal)
{
    CVector direction;
    return FitPlane(points, plane, direction, keepNormal);
}

bool CMinimumSeparation::FitSphere(const Points& points, CSphere& sphere, bool keepRadius, bool keepCentre)
{
    Reset(points.size());
    if (points.size() < 4)
        return false;
    CSphere start = sphere;
    CLeastSquares leastSquares;
    if (!leastSquares.FitSphere(points, start, keepRadius, keepCentre))
        return false;
    CSphere fitted = start;
    auto make = [&](const CSphere& s) { return CSphereMinimumSeparationObjectiveFunction(points, s.GetCenter()); };
    auto convert = [](const CSphereMinimumSeparationObjectiveFunction& f, const std::vector<double>& p) {
        return f.GetSphere(p);
    };
    bool ok = MinimiseZone(fitted, make, convert, {.skip = keepCentre});
    CPoint centre = start.GetCenter();
    if (!keepCentre && NarrowestSphere(points, centre)) {
        KeepNarrower(fitted, ok, convert(make(CSphere(centre, start.GetRadius())), std::vector<double>(3, 0.0)), make);
        ok = true;
    }
    if (keepRadius)
        sphere = CSphere(ok ? fitted.GetCenter() : sphere.GetCenter(), start.GetRadius());
    if (!ok)
        return false;
    if (!keepRadius)
        sphere = fitted;
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(p.DistanceTo(sphere.GetCenter()) - sphere.GetRadius());
    ComputeStatistics(residuals, 4);
    return true;
}

bool CMinimumSeparation::FitCylinder(const Points& points, const CVector& startAxis, CCylinder& cylinder,
                                     bool keepRadius, bool keepAxis)
{
    Reset(points.size());
    if (points.size() < 5)
        return false;
    CCylinder start = cylinder;
    CLeastSquares leastSquares;
    if (!leastSquares.FitCylinder(points, startAxis, start, keepRadius, keepAxis))
        return false;
    CCylinder fitted = start;
    auto make = [&](const CCylinder& s) {
        return CCylindricityObjectiveFunction(points, s.GetAxisPoint(), s.GetAxis(), keepAxis);
    };
    auto convert = [](const CCylindricityObjectiveFunction& f, const std::vector<double>& p) {
        return f.GetCylinder(p);
    };
    bool ok = MinimiseZone(fitted, make, convert);
    CPoint axisPoint = start.GetAxisPoint();
    CVector axis = start.GetAxis();
    if (!keepAxis && NarrowestCylinder(points, axisPoint, axis)) {
        const CCylinder exact =
            convert(make(CCylinder(axisPoint, axis, start.GetRadius())), std::vector<double>(4, 0.0));
        KeepNarrower(fitted, ok, exact, make);
        ok = true;
    }
    if (!ok)
        return false;
    if (keepRadius)
        fitted = CCylinder(fitted.GetAxisPoint(), fitted.GetAxis(), start.GetRadius());
    ComputeStatistics(RadialResiduals(points, fitted.GetAxisPoint(), fitted.GetAxis(), fitted.GetRadius()), 5);
    auto foot = ProjectPointOnLine(Centroid(points), fitted.GetAxisLine());
    if (!foot.empty())
        fitted = CCylinder(foot[0], fitted.GetAxis(), fitted.GetRadius());
    cylinder = fitted;
    return true;
}

bool CMinimumSeparation::FitCylinder(const Points& points, CCylinder& cylinder)
{
    CMinimumSeparation zonePlane;
    CPlane plane;
    CVector d;
    if (!zonePlane.FitPlane(points, plane, d, false))
        return false;
    auto fitTrial = [&points](CMinimumSeparation& fit, const CVector& axis, CCylinder& trial) {
        return fit.FitCylinder(points, axis, trial, false, false);
    };
    return FitBestTrial<CMinimumSeparation>(
        plane, d, [](const CVector& a) { return a; }, fitTrial, *this, cylinder, points.size());
}

bool CMinimumSeparation::FitCone(const Points& points, const CCone& start, CCone& cone, bool keepAngle,
                                 bool keepAxis, bool keepVertex)
{
    Reset(points.size());
    if (points.size() < 6)
        return false;
    CCone leastSquaresCone = cone;
    CLeastSquares leastSquares;
    if (!leastSquares.FitCone(points, start, leastSquaresCone, keepAngle, keepAxis, keepVertex))
        return false;
    CCone fitted = leastSquaresCone;
    auto make = [&](const CCone& s) {
        return CConeMinimumSeparationObjectiveFunction(points, s.GetVertex(), s.GetAxis(), s.GetAngle(), keepAngle,
                                                       keepAxis, keepVertex);
    };
    auto convert = [](const CConeMinimumSeparationObjectiveFunction& f, const std::vector<double>& p) {
        return f.GetCone(p);
    };
    bool ok = MinimiseZone(fitted, make, convert);
    CCone exact = leastSquaresCone;
    if (!keepAngle && !keepAxis && !keepVertex && NarrowestCone(points, exact)) {
        KeepNarrower(fitted, ok, exact, make);
        ok = true;
    }
    if (!ok)
        return false;
    if (fitted.GetAngle() < 0.0)
        fitted = CCone(fitted.GetVertex(), fitted.GetAxis(), -fitted.GetAngle());
    if (CVector(fitted.GetVertex(), points[0]).Dot(fitted.GetAxis()) < 0.0)
        fitted = CCone(fitted.GetVertex(), fitted.GetAxis() * -1.0, fitted.GetAngle());
    cone = fitted;
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(ConeResidual(cone, p));
    ComputeStatistics(residuals, 6);
    return true;
}

bool CMinimumSeparation::FitCone(const Points& points, CCone& cone)
{
    CMinimumSeparation zonePlane;
    CPlane plane;
    CVector d;
    if (!zonePlane.FitPlane(points, plane, d, false))
        return false;
    auto fromAxis = [&](const CVector& axis) {
        CCone start;
        EstimateConeFromAxis(points, CCone(plane.GetPoint(), axis, 0.7071), start);
        return start;
    };
    auto fitTrial = [&points](CMinimumSeparation& fit, const CCone& start, CCone& trial) {
        return fit.FitCone(points, start, trial, false, false, false);
    };
    return FitBestTrial<CMinimumSeparation>(plane, d, fromAxis, fitTrial, *this, cone, points.size());
}

bool CMinimumSeparation::FitCircle(const Points& points, CCircle& circle, bool keepRadius, bool keepCentre)
{
    Reset(points.size());
    if (points.size() < 3)
        return false;
    CCircle start = circle;
    CLeastSquares leastSquares;
    if (!leastSquares.FitCircle(points, start, keepRadius, keepCentre))
        return false;
    CPlane plane(start.GetCenter(), start.GetNormal());
    Points projected;
    for (const CPoint& p : points)
        projected.push_back(plane.IsValid() ? ProjectPointOnPlane(p, plane)[0] : p);
    CCircle fitted = start;
    auto make = [&](const CCircle& s) { return CCircularityObjectiveFunction(projected, s); };
    auto convert = [](const CCircularityObjectiveFunction& f, const std::vector<double>& p) { return f.GetCircle(p); };
    bool ok = MinimiseZone(fitted, make, convert, {.skip = keepCentre});
    const CCircularityObjectiveFunction objective = make(start);
    if (const std::optional<std::vector<double>> exact =
            keepCentre ? std::nullopt : objective.Exact(std::vector<double>{0.0, 0.0})) {
        KeepNarrower(fitted, ok, objective.GetCircle(*exact), make);
        ok = true;
    }
    if (keepRadius)
        circle = CCircle(ok ? fitted.GetCenter() : circle.GetCenter(), ok ? fitted.GetNormal() : circle.GetNormal(),
                         start.GetRadius());
    if (!ok)
        return false;
    if (!keepRadius)
        circle = fitted;
    std::vector<double> residuals = CircleResiduals(points, circle);
    ComputeStatistics(residuals, 3);
    return true;
}

namespace
{
template <typename Objective>
bool SlotZone(CStatistics& statistics, const Points& points, const CClosedSlot& leastSquares, CClosedSlot& slot, int p)
{
    CVector axis = leastSquares.GetLengthAxis();
    CTransform frame(leastSquares.GetCenter(), axis, CUnitVector(CVector(leastSquares.GetNormal()).Cross(axis)));
    Points local = ToFrame(points, frame);
    CClosedSlot fitted = leastSquares.InverseTransform(frame);
    auto make = [&](const CClosedSlot& s) { return Objective(local, s); };
    auto convert = [](const Objective& f, const std::vector<double>& q) { return f.GetClosedSlot(q); };
    if (!MinimiseZone(fitted, make, convert))
        return false;
    slot = fitted.Transform(frame);
    std::vector<double> residuals;
    for (const CPoint& point : points)
        residuals.push_back(slot.DistanceTo(point));
    statistics.ComputeStatistics(residuals, p);
    return true;
}
} // namespace

bool CMinimumSeparation::FitClosedSlot(const Points& points, const CClosedSlot& start, CClosedSlot& slot)
{
    Reset(points.size());
    CClosedSlot leastSquares;
    CLeastSquares fit;
    if (!fit.FitClosedSlot(points, start, leastSquares))
        return false;
    return SlotZone<CClosedSlotMinimumSeparationObjectiveFunction>(*this, points, leastSquares, slot, 5);
}

bool CMinimumSeparation::FitClosedSlot3D(const Points& points, const CClosedSlot& start, CClosedSlot& slot)
{
    Reset(points.size());
    CClosedSlot leastSquares;
    CLeastSquares fit;
    if (!fit.FitClosedSlot3D(points, start, leastSquares))
        return false;
    return SlotZone<CClosedSlot3DMinimumSeparationObjectiveFunction>(*this, points, leastSquares, slot, 6);
}

bool CMinimumSeparation::FitEllipse(const Points& points, CEllipse& ellipse)
{
    Reset(points.size());
    CEllipse leastSquares;
    CLeastSquares fit;
    if (!fit.FitEllipse(points, leastSquares))
        return false;
    CVector axis = leastSquares.GetMajorAxis();
    CTransform frame(leastSquares.GetCenter(), axis, CUnitVector(CVector(leastSquares.GetNormal()).Cross(axis)));
    Points local = ToFrame(points, frame);
    CEllipse fitted = leastSquares.InverseTransform(frame);
    auto make = [&](const CEllipse& s) { return CEllipseMinimumSeparationObjectiveFunction(local, s); };
    auto convert = [](const CEllipseMinimumSeparationObjectiveFunction& f, const std::vector<double>& p) {
        return f.GetEllipse(p);
    };
    if (!MinimiseZone(fitted, make, convert))
        return false;
    ellipse = fitted.Transform(frame);
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(ellipse.DistanceTo(p));
    ComputeStatistics(residuals, 5);
    return true;
}

bool CMinimumSeparation::FitTorus(const Points& points, const CTorus& start, CTorus& torus)
{
    Reset(points.size());
    CTorus leastSquares;
    CLeastSquares fit;
    if (!fit.FitTorus(points, start, leastSquares))
        return false;
    CVector axis = leastSquares.GetAxis(), x = axis.GetPerpendicular();
    CTransform frame(leastSquares.GetCenter(), x, CUnitVector(axis.Cross(x)));
    Points local = ToFrame(points, frame);
    CTorus fitted = leastSquares.InverseTransform(frame);
    auto make = [&](const CTorus& s) { return CTorusMinimumSeparationObjectiveFunction(local, s); };
    auto convert = [](const CTorusMinimumSeparationObjectiveFunction& f, const std::vector<double>& p) {
        return f.GetTorus(p);
    };
    if (!MinimiseZone(fitted, make, convert))
        return false;
    torus = fitted.Transform(frame);
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(torus.DistanceTo(p));
    ComputeStatistics(residuals, 7);
    return true;
}

} // namespace GDTAnalysis
