#include "gdtengine/numerics/ExtremeFits.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/FitSupport.h"
#include "gdtengine/numerics/PlanarCircles.h"
#include "gdtengine/numerics/ZoneSearch.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GDTAnalysis
{

namespace
{
// The simplex stops about 1e-5 short of a round shape's contacts; searching again about the
// shape it found brings them within the contact threshold.
constexpr int polishRounds = 20;
// Residuals within this (mm) touch the sphere.
constexpr double sphereContactLimit = 0.0001;

constexpr bool inscribedOnly(Extreme kind)
{
    return kind == Extreme::Inscribed;
}
} // namespace

template <Extreme kind>
bool CExtremeFits<kind>::Held(const std::vector<double>& residuals, double limit, int needed)
{
    auto contacts = std::count_if(residuals.begin(), residuals.end(), [&](double r) { return std::fabs(r) < limit; });
    return contacts >= needed;
}

template <Extreme kind>
bool CExtremeFits<kind>::FitSphere(const Points& points, CSphere& sphere, bool keepRadius, bool keepCentre)
{
    Reset(points.size());
    if (points.size() < 4)
        return false;
    CSphere start = sphere;
    CLeastSquares leastSquares;
    if (!leastSquares.FitSphere(points, start, keepRadius, keepCentre))
        return false;
    // Every round searches from the last sphere but keeps the least-squares leash, so the centre
    // cannot walk away from the points round by round.
    CSphere fitted = start;
    auto make = [&](const CSphere& s) {
        return CSphereExtremeObjective<kind>(points, s.GetCenter(), start.GetCenter(), start.GetRadius());
    };
    auto convert = [](const CSphereExtremeObjective<kind>& f, const std::vector<double>& p) { return f.GetSphere(p); };
    bool ok = MinimiseZone(fitted, make, convert, {.skip = keepCentre, .restarts = polishRounds});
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
    if (!inscribedOnly(kind))
        return true;
    // An empty sphere that ends on the leash grows without bound there (the points leave a side
    // open): no largest one exists.
    if (sphere.GetCenter().DistanceTo(start.GetCenter()) > start.GetRadius() - sphereContactLimit)
        return false;
    return Held(residuals, sphereContactLimit, (keepCentre ? 0 : 3) + (keepRadius ? 0 : 1));
}

template <Extreme kind>
bool CExtremeFits<kind>::CylinderFrom(const Points& points, const CCylinder& leastSquares, CCylinder& cylinder,
                                      bool keepRadius, bool keepAxis, double tolerance, double contactLimit,
                                      int contactsNeeded)
{
    CPoint a0 = leastSquares.GetAxisPoint();
    CVector a = leastSquares.GetAxis();
    double low = HugeValue, high = -HugeValue;
    for (const CPoint& p : points) {
        double t = CVector(a0, p).Dot(a);
        low = std::min(low, t);
        high = std::max(high, t);
    }
    CPoint top = a0 + a * high, bottom = a0 + a * low;
    CCylinder fitted = leastSquares;
    auto make = [&](const CCylinder&) {
        return CCylinderExtremeObjective<kind>(points, top, bottom, leastSquares.GetRadius(), keepAxis);
    };
    auto convert = [](const CCylinderExtremeObjective<kind>& f, const std::vector<double>& p) {
        return f.GetCylinder(p);
    };
    if (!MinimiseZone(fitted, make, convert, {.tolerance = tolerance}))
        return false;
    // An empty cylinder whose axis ends on the leash grows without bound there: none exists.
    const CLine axis = fitted.GetAxisLine();
    const double moved = std::max(axis.DistanceTo(top), axis.DistanceTo(bottom));
    if (inscribedOnly(kind) && moved > leastSquares.GetRadius() - contactLimit)
        return false;
    if (keepRadius)
        fitted = CCylinder(fitted.GetAxisPoint(), fitted.GetAxis(), leastSquares.GetRadius());
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(fitted.DistanceTo(p));
    auto foot = ProjectPointOnLine(Centroid(points), fitted.GetAxisLine());
    if (!foot.empty())
        fitted = CCylinder(foot[0], fitted.GetAxis(), fitted.GetRadius());
    cylinder = fitted;
    ComputeStatistics(residuals, 5);
    return !inscribedOnly(kind) || Held(residuals, contactLimit, contactsNeeded);
}

template <Extreme kind>
bool CExtremeFits<kind>::FitCylinder(const Points& points, const CVector& startAxis, CCylinder& cylinder,
                                     bool keepRadius, bool keepAxis)
{
    Reset(points.size());
    if (points.size() < 5)
        return false;
    CCylinder leastSquares = cylinder;
    CLeastSquares fit;
    if (!fit.FitCylinder(points, startAxis, leastSquares, keepRadius, keepAxis))
        return false;
    double tolerance = inscribedOnly(kind) ? 1e-8 : 0.0;
    return CylinderFrom(points, leastSquares, cylinder, keepRadius, keepAxis, tolerance, 0.0001, keepRadius ? 2 : 3);
}

template <Extreme kind>
bool CExtremeFits<kind>::FitCylinder(const Points& points, CCylinder& cylinder)
{
    Reset(points.size());
    if (points.size() < 5)
        return false;
    CCylinder leastSquares = cylinder;
    CLeastSquares fit;
    if (!fit.FitCylinder(points, leastSquares))
        return false;
    return CylinderFrom(points, leastSquares, cylinder, false, false, 0.0, 1e-6, 5);
}

template <Extreme kind>
bool CExtremeFits<kind>::FitCircle(const Points& points, CCircle& circle, bool keepRadius, bool keepCentre)
{
    Reset(points.size());
    if (points.size() < 3)
        return false;
    CCircle start = circle;
    CLeastSquares leastSquares;
    if (!leastSquares.FitCircle(points, start, keepRadius, keepCentre))
        return false;
    // Solved exactly in the least-squares circle's plane, about its centre.
    const CVector normal = CUnitVector(CVector(start.GetNormal()));
    const CVector u = normal.GetPerpendicular(), v = CUnitVector(normal.Cross(u));
    std::vector<PlanarPoint> planar;
    for (const CPoint& p : points) {
        const CVector offset(start.GetCenter(), p);
        planar.push_back({offset.Dot(u), offset.Dot(v)});
    }
    std::optional<PlanarCircle> extreme;
    if (keepCentre) {
        // Only the radius is fitted: the farthest or the nearest point from the axis.
        double nearest = HugeValue, farthest = 0.0;
        for (const PlanarPoint& p : planar) {
            nearest = std::min(nearest, std::hypot(p.x, p.y));
            farthest = std::max(farthest, std::hypot(p.x, p.y));
        }
        extreme = PlanarCircle{{}, kind == Extreme::Circumscribed ? farthest : nearest};
    } else if (kind == Extreme::Circumscribed) {
        extreme = SmallestEnclosingCircle(planar);
    } else {
        extreme = LargestEmptyCircle(planar);
    }
    if (!extreme)
        return false;
    circle = CCircle(start.GetCenter() + u * extreme->centre.x + v * extreme->centre.y, start.GetNormal(),
                     keepRadius ? start.GetRadius() : extreme->radius);
    const std::vector<double> residuals = CircleResiduals(points, circle);
    ComputeStatistics(residuals, 3);
    return !inscribedOnly(kind) || Held(residuals, 0.0001, (keepCentre ? 0 : 2) + (keepRadius ? 0 : 1));
}

template <Extreme kind>
bool CExtremeFits<kind>::OpenSlotFrom(const Points& points, const COpenSlot& leastSquares, const CVector& x,
                                      const CVector& y, bool planar, COpenSlot& slot)
{
    CPlane plane = leastSquares.GetPlane();
    Points sideA, sideB;
    for (const CPoint& p : points)
        (CVector(plane.GetPoint(), p).Dot(plane.GetNormal()) > 0.0 ? sideA : sideB).push_back(p);
    if (sideA.empty() || sideB.empty())
        return false;
    ComputeStatistics(WallResiduals(points, leastSquares), 3);
    CTransform frame(plane.GetPoint(), x, y);
    COpenSlot fitted(plane.InverseTransform(frame), leastSquares.GetWidth());
    Points localA = ToFrame(sideA, frame), localB = ToFrame(sideB, frame);
    auto make = [&](const COpenSlot& s) { return COpenSlotExtremeObjective<kind>(localA, localB, s, planar); };
    auto convert = [](const COpenSlotExtremeObjective<kind>& f, const std::vector<double>& p) {
        return f.GetOpenSlot(p);
    };
    if (!MinimiseZone(fitted, make, convert))
        return false;
    slot = COpenSlot(fitted.GetPlane().Transform(frame), fitted.GetWidth());
    ComputeStatistics(WallResiduals(points, slot), 3);
    return true;
}

template <Extreme kind>
bool CExtremeFits<kind>::FitOpenSlot(const Points& points, const CVector& direction, COpenSlot& slot)
{
    Reset(points.size());
    CLeastSquares fit;
    if (!fit.FitOpenSlot(points, direction, slot, CUnitVector()))
        return false;
    CVector n = slot.GetPlane().GetNormal(), x = n.GetPerpendicular();
    return OpenSlotFrom(points, slot, x, n.Cross(x), false, slot);
}

template <Extreme kind>
bool CExtremeFits<kind>::FitOpenSlot2D(const Points& points, const CVector& direction, COpenSlot& slot)
{
    Reset(points.size());
    CLeastSquares fit;
    CPlane plane;
    if (!fit.FitOpenSlot2D(points, direction, slot) || !fit.FitPlane(points, plane, false, false))
        return false;
    CVector pn = plane.GetNormal(), x = CUnitVector(pn.Cross(slot.GetPlane().GetNormal()));
    return OpenSlotFrom(points, slot, x, pn.Cross(x), true, slot);
}

template <Extreme kind>
bool CExtremeFits<kind>::ClosedSlotFrom(const Points& points, const CClosedSlot& leastSquares, bool spatial,
                                        CClosedSlot& slot)
{
    CVector axis = leastSquares.GetLengthAxis();
    CTransform frame(leastSquares.GetCenter(), axis, CUnitVector(CVector(leastSquares.GetNormal()).Cross(axis)));
    Points local = ToFrame(points, frame);
    CClosedSlot fitted = leastSquares.InverseTransform(frame);
    auto make = [&](const CClosedSlot& s) { return CClosedSlotExtremeObjective<kind>(local, s, spatial); };
    auto convert = [](const CClosedSlotExtremeObjective<kind>& f, const std::vector<double>& p) {
        return f.GetClosedSlot(p);
    };
    if (!MinimiseZone(fitted, make, convert))
        return false;
    slot = fitted.Transform(frame);
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(slot.DistanceTo(p));
    ComputeStatistics(residuals, spatial ? 6 : 5);
    return true;
}

template <Extreme kind>
bool CExtremeFits<kind>::FitClosedSlot(const Points& points, const CClosedSlot& start, CClosedSlot& slot)
{
    Reset(points.size());
    CClosedSlot leastSquares;
    CLeastSquares fit;
    return fit.FitClosedSlot(points, start, leastSquares) && ClosedSlotFrom(points, leastSquares, false, slot);
}

template <Extreme kind>
bool CExtremeFits<kind>::FitClosedSlot3D(const Points& points, const CClosedSlot& start, CClosedSlot& slot)
{
    Reset(points.size());
    CClosedSlot leastSquares;
    CLeastSquares fit;
    return fit.FitClosedSlot3D(points, start, leastSquares) && ClosedSlotFrom(points, leastSquares, true, slot);
}

template <Extreme kind>
bool CExtremeFits<kind>::FitEllipse(const Points& points, CEllipse& ellipse)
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
    auto make = [&](const CEllipse& s) { return CEllipseExtremeObjective<kind>(local, s); };
    auto convert = [](const CEllipseExtremeObjective<kind>& f, const std::vector<double>& p) {
        return f.GetEllipse(p);
    };
    if (!MinimiseZone(fitted, make, convert) || !fitted.IsValid())
        return false;
    ellipse = fitted.Transform(frame);
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(ellipse.DistanceTo(p));
    ComputeStatistics(residuals, 5);
    return true;
}

template class CExtremeFits<Extreme::Circumscribed>;
template class CExtremeFits<Extreme::Inscribed>;

} // namespace GDTAnalysis
