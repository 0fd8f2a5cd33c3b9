#include "gdtengine/features/NotchGeometry.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/Statistics.h"

#include <algorithm>

namespace GDTAnalysis
{

namespace
{
constexpr int NotchLeastSquaresStatus = 10;
using PatternMembers::Answer;

// Only the closed end is measured: the fitted notch moved along its axis to the nominal's centre, its
// length running from there to the fitted closed end (unchanged when that end lies behind the centre).
CNotch AlongNominalCentre(const CNotch& fitted, const CNotch& nominal)
{
    const CVector axis = fitted.GetLengthAxis();
    const double along = CVector(fitted.GetCenter(), nominal.GetCenter()).Dot(axis);
    const double length = fitted.GetLength() - 2.0 * along;
    if (!nominal.IsValid() || length <= 0.0)
        return fitted;
    return CNotch(fitted.GetShape(), fitted.GetCenter() + axis * along, fitted.GetNormal(), fitted.GetLengthAxis(),
                  length, fitted.GetWidth());
}
} // namespace

std::optional<CPoint> ReferencePoint(IGDTObject* reference, bool actual)
{
    if (auto* planar = Answer<ISupportPlaneReducible>(reference, GDTIds::PlaneReducible)) {
        CPlane plane;
        if (actual ? planar->GetActualPlane(plane) : planar->GetNominalPlane(plane))
            return plane.GetPoint();
        return std::nullopt;
    }
    if (auto* pointLike = Answer<ISupportPointReducible>(reference, GDTIds::PointReducible)) {
        CPoint point;
        CUnitVector direction;
        if (actual ? pointLike->GetActualPoint(point, direction) : pointLike->GetNominalPoint(point, direction))
            return point;
    }
    return std::nullopt;
}

bool NotchLeastSquares(const std::vector<CPoint>& points, const CNotch& nominal, CNotch& notch, int& status)
{
    status = 0;
    CNotch fitted;
    CLeastSquares fit;
    if (!points.empty() && fit.FitNotch(points, nominal, fitted)) {
        notch = AlongNominalCentre(fitted, nominal);
        status = NotchLeastSquaresStatus;
    } else {
        notch = CNotch();
    }
    return true;
}

bool MeasuredAxisExtent(const std::vector<CPoint>& measured, const CPoint& centre, const CVector& axis, CPoint& p1,
                        CPoint& p2)
{
    if (measured.empty())
        return false;
    double high = -HugeValue, low = HugeValue;
    for (const CPoint& q : measured) {
        const double t = CVector(centre, q).Dot(axis);
        high = std::max(high, t);
        low = std::min(low, t);
    }
    p1 = centre + axis * high;
    p2 = centre + axis * low;
    return true;
}

bool MeasuredAxisExtent(const std::vector<CPoint>& measured, const CNotch& notch, CPoint& p1, CPoint& p2)
{
    return notch.IsValid() && MeasuredAxisExtent(measured, notch.GetCenter(), CVector(notch.GetNormal()), p1, p2);
}

CPlane FacingReference(const CPlane& plane, const CVector& reference)
{
    return plane.GetNormal().Dot(reference) < 0.0 ? CPlane(plane.GetPoint(), plane.GetNormal() * -1.0) : plane;
}

CPlane NotchPlaneAcross(const CNotch& nominal, const CNotch& actual, const CVector& a, const CVector& b)
{
    const CVector normal = a.Cross(b), reference = nominal.GetNormal();
    CPlane plane = FacingReference(CPlane(nominal.GetCenter(), normal), reference);
    if (actual.IsValid())
        plane = FacingReference(CPlane(actual.GetCenter(), normal), reference);
    return plane;
}

CPlane NotchPlaneContaining(const CNotch& nominal, const CNotch& actual, const CVector& w)
{
    const auto containing = [&w](const CNotch& notch) {
        const CVector n = ShapeCentrePlane(notch).GetNormal();
        return FacingReference(CPlane(notch.GetCenter(), w.Cross(n).Cross(w)), n);
    };
    return actual.IsValid() ? containing(actual) : containing(nominal);
}

bool NotchAxisEndPoints(const NotchEnds& ends, const std::vector<CPoint>& measured, const CNotch& notch,
                        bool usePlanes, CPoint& p1, CPoint& p2)
{
    if (!ends.reference)
        return false;
    const std::optional<CPoint> actualReference = ReferencePoint(ends.reference, true);
    const std::optional<CPoint> nominalReference = ReferencePoint(ends.reference, false);
    if ((!actualReference && !nominalReference) || !ends.hasActualNotch)
        return false;
    const CLine axis(notch.GetCenter(), notch.GetNormal());
    if (usePlanes || measured.empty()) {
        const auto between = [&](const CPoint& reference, const CPlane& end) {
            const PointList foot = ProjectPointOnLine(reference, axis), cut = IntersectLinePlane(axis, end);
            if (foot.empty() || cut.empty())
                return false;
            p1 = foot.front();
            p2 = cut.front();
            return true;
        };
        if (ends.actualEnd.IsValid() && actualReference)
            return between(*actualReference, ends.actualEnd);
        if (ends.nominalEnd.IsValid() && nominalReference)
            return between(*nominalReference, ends.nominalEnd);
    }
    if (!measured.empty())
        return MeasuredAxisExtent(measured, notch, p1, p2);
    p1 = p2 = notch.GetCenter();
    return true;
}
} // namespace GDTAnalysis
