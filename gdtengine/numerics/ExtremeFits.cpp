/*
 * Fits circumscribed and inscribed spheres, cylinders, circles, slots and ellipses by refining a
 * least-squares fit. Each public method calls Reset, runs CLeastSquares for a start shape and
 * hands it to MinimiseZone, directly or through a private helper; `make` builds the objective for
 * that search and `convert` turns its parameter vector back into a shape. Slots and ellipses are
 * searched in a local frame and transformed back. Statistics are computed from residuals against
 * the resulting shape. Inscribed spheres, cylinders and circles must also touch enough points, a
 * test made after the output is written, so false does not always mean the caller's shape is
 * unchanged.
 */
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
// An inscribed shape is held by the points whose residual lies strictly within the threshold.
bool HeldByContacts(const std::vector<double>& residuals, double threshold, std::size_t required)
{
    // The absolute value lets a point just inside the shape count as a contact as well as one just
    // outside.
    const auto contacts = std::count_if(residuals.begin(), residuals.end(),
                                        [threshold](double r) { return std::abs(r) < threshold; });
    // With `required` at 0 this holds for any residuals, which is the case when a caller keeps
    // both centre and radius.
    return static_cast<std::size_t>(contacts) >= required;
}
} // namespace

// Refines the least-squares sphere. After a failed search the caller's sphere is untouched, unless
// the radius is kept: then it has already been overwritten.
template <Extreme kind>
bool CExtremeFits<kind>::FitSphere(const Points& points, CSphere& sphere, bool keepRadius, bool keepCentre)
{
    Reset(points.size());
    // Four unknowns, three of the centre and the radius, need four points; the limit stays the
    // same when some of them are kept.
    if (points.size() < 4)
        return false;
    // The least-squares fit works on a copy, so its failure leaves the caller's sphere as it was.
    CSphere start = sphere;
    CLeastSquares leastSquares;
    if (!leastSquares.FitSphere(points, start, keepRadius, keepCentre))
        return false;
    CSphere fitted = start;
    auto make = [&](const CSphere& s) { return CSphereExtremeObjective<kind>(points, s.GetCenter(), s.GetRadius()); };
    auto convert = [](const CSphereExtremeObjective<kind>& f, const std::vector<double>& p) { return f.GetSphere(p); };
    const bool minimised = MinimiseZone(fitted, make, convert, {.skip = keepCentre});
    // A kept radius is the least-squares one about the fitted centre, also after a failed search.
    if (keepRadius)
        sphere = CSphere(fitted.GetCenter(), start.GetRadius());
    if (!minimised)
        return false;
    if (!keepRadius)
        sphere = fitted;
    std::vector<double> residuals;
    // Positive outside the sphere, negative inside: a point 5.2 from the centre of a sphere of
    // radius 5 gives 0.2.
    for (const CPoint& p : points)
        residuals.push_back(p.DistanceTo(sphere.GetCenter()) - sphere.GetRadius());
    ComputeStatistics(residuals, 4);
    // One contact is required for each free parameter: 3 + 1 = 4 with nothing kept, 3 with the
    // radius kept, 1 with the centre kept, 0 with both.
    if constexpr (kind == Extreme::Inscribed)
        return HeldByContacts(residuals, 1e-4, (keepCentre ? 0 : 3) + (keepRadius ? 0 : 1));
    return true;
}

// The search shared by both FitCylinder overloads. It has no check on the number of points itself:
// the callers refuse fewer than five, so the axis extent below is always set by real points.
template <Extreme kind>
bool CExtremeFits<kind>::CylinderFrom(const Points& points, const CCylinder& leastSquares, CCylinder& cylinder,
                                      bool keepRadius, bool keepAxis, const CylinderSearch& search)
{
    CPoint a0 = leastSquares.GetAxisPoint();
    CVector a = leastSquares.GetAxis();
    // The limits start crossed so that the first point sets both.
    double low = HugeValue, high = -HugeValue;
    for (const CPoint& p : points) {
        double t = CVector(a0, p).Dot(a);
        low = std::min(low, t);
        high = std::max(high, t);
    }
    // The axis is described by its ends over the points' extent: positions from -3 to 7 along it
    // give a bottom at a0 - 3a and a top at a0 + 7a.
    CPoint top = a0 + a * high, bottom = a0 + a * low;
    CCylinder fitted = leastSquares;
    // Unlike the other objectives here, this one ignores the cylinder it is given and is built on
    // the least-squares ends and radius each time.
    auto make = [&](const CCylinder&) {
        return CCylinderExtremeObjective<kind>(points, top, bottom, leastSquares.GetRadius(), keepAxis);
    };
    auto convert = [](const CCylinderExtremeObjective<kind>& f, const std::vector<double>& p) {
        return f.GetCylinder(p);
    };
    if (!MinimiseZone(fitted, make, convert, {.tolerance = search.tolerance}))
        return false;
    // This must come before the residuals, so that statistics and contacts are measured against
    // the kept radius and not the searched one.
    if (keepRadius)
        fitted = CCylinder(fitted.GetAxisPoint(), fitted.GetAxis(), leastSquares.GetRadius());
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(fitted.DistanceTo(p));
    // The axis point becomes the foot of the points' centroid on the fitted axis; direction and
    // radius stay. When the projection yields no point, the searched axis point is kept.
    auto foot = ProjectPointOnLine(Centroid(points), fitted.GetAxisLine());
    if (!foot.empty())
        fitted = CCylinder(foot[0], fitted.GetAxis(), fitted.GetRadius());
    // Written before the contact test, so an inscribed cylinder with too few contacts returns
    // false but still reaches the caller.
    cylinder = fitted;
    ComputeStatistics(residuals, 5);
    if constexpr (kind == Extreme::Inscribed)
        return HeldByContacts(residuals, search.contactThreshold, search.contactsRequired);
    return true;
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
    // A kept radius lowers the contacts required from three to two; a kept axis does not change
    // the number.
    const CylinderSearch search = kind == Extreme::Inscribed
                                      ? CylinderSearch{1e-8, 1e-4, keepRadius ? 2u : 3u}
                                      : CylinderSearch{};
    return CylinderFrom(points, leastSquares, cylinder, keepRadius, keepAxis, search);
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
    // With nothing kept, an inscribed cylinder needs five contacts within 1e-6, stricter than the
    // three within 1e-4 of the other overload. For a circumscribed one the contact values are not
    // read.
    return CylinderFrom(points, leastSquares, cylinder, false, false, CylinderSearch{0.0, 1e-6, 5});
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
    // Both helpers are compiled for either kind, since this is an ordinary conditional and not `if
    // constexpr`; they must therefore stay valid for both and return the same type.
    std::optional<CCircle> extreme = kind == Extreme::Circumscribed ? EnclosingCircle(points, start, keepCentre)
                                                                    : InscribedCircle(points, start, keepCentre);
    // A kept radius is the least-squares one about the fitted centre, also after a failed search,
    // which leaves the least-squares centre.
    if (!extreme) {
        if (keepRadius)
            circle = CCircle(start.GetCenter(), start.GetNormal(), start.GetRadius());
        return false;
    }
    circle = CCircle(extreme->GetCenter(), start.GetNormal(), keepRadius ? start.GetRadius() : extreme->GetRadius());
    // Measured from the caller's points, not from the projected copies the helpers search on.
    const std::vector<double> residuals = CircleResiduals(points, circle);
    ComputeStatistics(residuals, 3);
    // Three contacts with nothing kept, two with the radius kept, one with the centre kept, none
    // with both.
    if constexpr (kind == Extreme::Inscribed)
        return HeldByContacts(residuals, 1e-4, (keepCentre ? 0 : 2) + (keepRadius ? 0 : 1));
    return true;
}

template <Extreme kind>
std::optional<CCircle> CExtremeFits<kind>::EnclosingCircle(const Points& points, const CCircle& start, bool keepCentre)
{
    // The objective is minimised from the smallest enclosing circle, solved exactly in the
    // least-squares circle's plane: from the least-squares circle, whose centre a short arc's noise
    // can throw far off, the search stops short of it. A kept centre is not moved.
    const CVector normal = CUnitVector(CVector(start.GetNormal()));
    Points projected;
    // Each point is moved back by its signed height over the circle's plane: one 0.3 above it
    // moves 0.3 against the normal.
    for (const CPoint& p : points)
        projected.push_back(p + normal * -CVector(start.GetCenter(), p).Dot(normal));
    CCircle fitted = start;
    if (!keepCentre) {
        // About the points' centroid, whose digits a far least-squares centre would cost.
        const CVector u = normal.GetPerpendicular(), v = CUnitVector(normal.Cross(u));
        const CPoint origin = Centroid(projected);
        std::vector<PlanarPoint> planar;
        for (const CPoint& p : projected) {
            const CVector offset(origin, p);
            planar.push_back({offset.Dot(u), offset.Dot(v)});
        }
        const std::optional<PlanarCircle> smallest = SmallestEnclosingCircle(planar);
        if (!smallest)
            return std::nullopt;
        // Back to space by the same origin and axes the planar coordinates were taken with: a
        // planar centre (2, -1) becomes origin + 2u - v.
        fitted = CCircle(origin + u * smallest->centre.x + v * smallest->centre.y, start.GetNormal(),
                         smallest->radius);
    }
    auto make = [&](const CCircle& c) {
        return CCircleMinCircumscribeObjectiveFunc(projected, c.GetCenter(), c.GetNormal(), c.GetRadius());
    };
    auto convert = [](const CCircleMinCircumscribeObjectiveFunc& f, const std::vector<double>& p) {
        return f.GetCircle(p);
    };
    if (!MinimiseZone(fitted, make, convert, {.skip = keepCentre}))
        return std::nullopt;
    return fitted;
}

// Here the search starts from the least-squares circle itself, with no exact planar solution ahead
// of it as for the enclosing circle.
template <Extreme kind>
std::optional<CCircle> CExtremeFits<kind>::InscribedCircle(const Points& points, const CCircle& start, bool keepCentre)
{
    // The points are taken into the least-squares circle's plane.
    const CUnitVector normal(CVector(start.GetNormal()));
    Points projected;
    for (const CPoint& p : points)
        projected.push_back(p + CVector(normal) * -CVector(start.GetCenter(), p).Dot(normal));
    CCircle fitted = start;
    auto make = [&](const CCircle& c) {
        return CCircleMaxInscribeObjectiveFunc(projected, c.GetCenter(), c.GetNormal(), c.GetRadius());
    };
    auto convert = [](const CCircleMaxInscribeObjectiveFunc& f, const std::vector<double>& p) { return f.GetCircle(p); };
    if (!MinimiseZone(fitted, make, convert, {.skip = keepCentre}))
        return std::nullopt;
    return fitted;
}

// Both callers pass the same object as `leastSquares` and `slot`, so `leastSquares` must not be
// read once `slot` has been assigned.
template <Extreme kind>
bool CExtremeFits<kind>::OpenSlotFrom(const Points& points, const COpenSlot& leastSquares, const CVector& x,
                                      const CVector& y, bool planar, COpenSlot& slot)
{
    CPlane plane = leastSquares.GetPlane();
    Points sideA, sideB;
    // The walls are told apart once, by the least-squares mid-plane, and the search keeps that
    // division. A point exactly on the plane goes to side B.
    for (const CPoint& p : points)
        (CVector(plane.GetPoint(), p).Dot(plane.GetNormal()) > 0.0 ? sideA : sideB).push_back(p);
    if (sideA.empty() || sideB.empty())
        return false;
    // Computed ahead of the search so that a failed search still leaves statistics, those of the
    // least-squares slot.
    ComputeStatistics(WallResiduals(points, leastSquares), 3);
    CTransform frame(plane.GetPoint(), x, y);
    COpenSlot fitted(plane.InverseTransform(frame), leastSquares.GetWidth());
    Points localA = ToFrame(sideA, frame), localB = ToFrame(sideB, frame);
    auto convert = [](const auto& f, const std::vector<double>& p) { return f.GetOpenSlot(p); };
    // `planar` is known only at run time but is a template argument of the objective, so each
    // value needs its own call.
    const bool minimised =
        planar ? MinimiseZone(fitted, [&](const COpenSlot& s) { return COpenSlotExtremeObjective<kind, true>(localA, localB, s); }, convert)
               : MinimiseZone(fitted, [&](const COpenSlot& s) { return COpenSlotExtremeObjective<kind, false>(localA, localB, s); }, convert);
    if (!minimised)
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
    // The least-squares slot goes straight into the caller's object and remains there if the
    // search then fails.
    if (!fit.FitOpenSlot(points, direction, slot, CUnitVector()))
        return false;
    // As y is n × x, x × y gives n again: the frame's third axis is the slot's mid-plane normal.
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
    // Here the third axis is the normal of the plane through the points. With pn = (0,0,1) and a
    // slot normal (0,1,0), x is (-1,0,0), along the slot, and y is (0,-1,0), across it.
    CVector pn = plane.GetNormal(), x = CUnitVector(pn.Cross(slot.GetPlane().GetNormal()));
    return OpenSlotFrom(points, slot, x, pn.Cross(x), true, slot);
}

template <Extreme kind>
bool CExtremeFits<kind>::ClosedSlotFrom(const Points& points, const CClosedSlot& leastSquares, bool spatial,
                                        CClosedSlot& slot)
{
    CVector axis = leastSquares.GetLengthAxis();
    // The origin is the slot's centre, x its length axis and y the in-plane direction across it,
    // so the search starts from a slot centred at zero and aligned with the axes.
    CTransform frame(leastSquares.GetCenter(), axis, CUnitVector(CVector(leastSquares.GetNormal()).Cross(axis)));
    Points local = ToFrame(points, frame);
    CClosedSlot fitted = leastSquares.InverseTransform(frame);
    auto convert = [](const auto& f, const std::vector<double>& p) { return f.GetClosedSlot(p); };
    const bool minimised =
        spatial ? MinimiseZone(fitted, [&](const CClosedSlot& s) { return CClosedSlotExtremeObjective<kind, true>(local, s); }, convert)
                : MinimiseZone(fitted, [&](const CClosedSlot& s) { return CClosedSlotExtremeObjective<kind, false>(local, s); }, convert);
    if (!minimised)
        return false;
    // First write to the output: a failed search leaves the caller's slot alone. The residuals
    // that follow use the original points, as the slot is back in their frame.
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
    // The least-squares result stays in a local, and the search runs only if that fit succeeded.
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

// The ellipse passed in is not read as a start; it is assigned only when the whole fit succeeds.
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
    // A search can succeed and still end on parameters that form no valid ellipse, so the result
    // is checked before it is transformed back.
    if (!MinimiseZone(fitted, make, convert) || !fitted.IsValid())
        return false;
    ellipse = fitted.Transform(frame);
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(ellipse.DistanceTo(p));
    ComputeStatistics(residuals, 5);
    return true;
}

// The member templates are defined in this source file, so other sources can link only against the
// kinds instantiated here; a further kind needs its own line.
template class CExtremeFits<Extreme::Circumscribed>;
template class CExtremeFits<Extreme::Inscribed>;

} // namespace GDTAnalysis
