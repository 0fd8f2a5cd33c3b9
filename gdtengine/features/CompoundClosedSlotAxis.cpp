#include "gdtengine/features/CompoundClosedSlotFeature.h"

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/NotchGeometry.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/ErrorCodes.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
// A measuring direction within this of square to the centre-plane normal runs along the length.
constexpr double AlongLengthCosine = 0.00015230484360876083;

// The cuts of `slot`'s axis with both planes; false when either plane is invalid or missed.
bool CutsWithPlanes(const CClosedSlot& slot, const CPlane& first, const CPlane& second, CPoint& p1, CPoint& p2)
{
    if (!first.IsValid() || !second.IsValid())
        return false;
    const CLine axis(slot.GetCenter(), slot.GetNormal());
    const PointList a = IntersectLinePlane(axis, first), b = IntersectLinePlane(axis, second);
    if (a.empty() || b.empty())
        return false;
    p1 = a.front();
    p2 = b.front();
    return true;
}
} // namespace

bool IGDTCompoundClosedSlot3D::GetMeasuredAxisExtent(const CClosedSlot& slot, CPoint& p1, CPoint& p2)
{
    return slot.IsValid() && MeasuredAxisExtent(GatheredPoints(), slot.GetCenter(), CVector(slot.GetNormal()), p1, p2);
}

bool IGDTCompoundClosedSlot3D::GetAxisEndPoints(const CClosedSlot& slot, bool usePlanes, CPoint& p1, CPoint& p2)
{
    if (!GetActualSlot().IsValid()) {
        if (!slot.IsValid())
            return false;
        if (m_nominalFirst.IsValid() && m_nominalSecond.IsValid())
            return CutsWithPlanes(slot, m_nominalFirst, m_nominalSecond, p1, p2);
        p1 = p2 = slot.GetCenter();
        return true;
    }
    const bool measured = !GatheredPoints().empty();
    if (!usePlanes && measured)
        return GetMeasuredAxisExtent(slot, p1, p2);
    if (m_actualFirst.IsValid() && m_actualSecond.IsValid())
        return CutsWithPlanes(slot, m_actualFirst, m_actualSecond, p1, p2);
    if (m_nominalFirst.IsValid() && m_nominalSecond.IsValid())
        return CutsWithPlanes(slot, m_nominalFirst, m_nominalSecond, p1, p2);
    if (measured)
        return GetMeasuredAxisExtent(slot, p1, p2);
    p1 = p2 = slot.GetCenter();
    return true;
}

bool CGDTCompoundClosedSlot3D::ConstructPoints(bool actual, std::vector<CPoint>& out)
{
    const CClosedSlot slot = actual ? GetActualSlot() : GetNominalSlot();
    CPoint p1, p2;
    if (actual) {
        if (!slot.IsValid() || !GetAxisEndPoints(slot, false, p1, p2))
            return Refuse(ErrorCodes::FeatureNotEvaluated, *this);
    } else {
        if (!slot.IsValid())
            return Refuse(ErrorCodes::NoNominalDefinition, *this);
        const CPlane first = GetNominalFirstBoundPlane(), second = GetNominalSecondBoundPlane();
        if (!first.IsValid() || !second.IsValid()) {
            p1 = p2 = slot.GetCenter();
        } else {
            CPoint c1, c2;
            if (CutsWithPlanes(slot, first, second, c1, c2)) {
                p1 = c1;
                p2 = c2;
            }
        }
    }
    const std::vector<CPoint> corners = CentrePlaneCorners(slot, p1, p2);
    out.insert(out.end(), corners.begin(), corners.end());
    return true;
}

bool CGDTCompoundClosedSlot3D::GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4)
{
    const CClosedSlot slot = GetActualSlot();
    if (!slot.IsValid())
        return false;
    ExtentCorners(GatheredPoints(), slot.GetCenter(), slot.GetNormal(), slot.GetLengthAxis(), c1, c2, c3, c4);
    return true;
}

CPlane CGDTCompoundClosedSlot3D::GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector& a, const CVector& b)
{
    const CVector normal = a.Cross(b), reference = ShapeCentrePlane(GetNominalSlot()).GetNormal();
    CPlane plane = FacingReference(CPlane(GetNominalSlot().GetCenter(), normal), reference);
    if (GetActualSlot().IsValid())
        plane = FacingReference(CPlane(GetActualSlot().GetCenter(), normal), reference);
    return plane;
}

CPlane CGDTCompoundClosedSlot3D::GetSecondaryDatumPlane(const CPlane&, const CVector& w)
{
    const auto containing = [&w](const CClosedSlot& slot) {
        const CVector n = ShapeCentrePlane(slot).GetNormal();
        return FacingReference(CPlane(slot.GetCenter(), w.Cross(n).Cross(w)), n);
    };
    CPlane plane = containing(GetNominalSlot());
    if (GetActualSlot().IsValid())
        plane = containing(GetActualSlot());
    return plane;
}

bool CGDTCompoundClosedSlot3D::GetDistanceOrigin(int which, int* kind, CPoint* point, CUnitVector* direction,
                                                 double* halfSize)
{
    *halfSize = 0.0;
    const CClosedSlot shape = which == 1 ? GetActualSlot() : GetNominalSlot();
    if (!shape.IsValid())
        return false;
    *point = shape.GetCenter();
    CPlane nominalCentre;
    if (GetNominalPlane(nominalCentre)) {
        const double across = std::fabs(nominalCentre.GetNormal().Dot(CVector(*direction)));
        if (across > SupportParallelCosine)
            *halfSize = shape.GetWidth() * 0.5;
        else if (across < AlongLengthCosine)
            *halfSize = shape.GetLength() * 0.5;
    }
    *kind = BetweenKind::Axial;
    *direction = shape.GetNormal();
    return true;
}

bool CGDTCompoundClosedSlot3D::GetDistanceBetweenOrigin(int which, CPoint* point, std::vector<CPoint>& points,
                                                        int* kind, CUnitVector* direction, double* halfSize)
{
    if (!GetDistanceOrigin(which, kind, point, direction, halfSize))
        return false;
    CPoint p1, p2;
    if (!GetAxisEndPoints(which == 1 ? GetActualSlot() : GetNominalSlot(), false, p1, p2))
        return false;
    points.push_back(p1);
    points.push_back(p2);
    return true;
}

// Angles are taken to the centre plane.
bool AngleGeometryOf(CGDTCompoundClosedSlot3D& slot, int side, CBetweenGeometry& geometry)
{
    CPlane centre;
    if (!(side == 1 ? slot.GetActualPlane(centre) : slot.GetNominalPlane(centre)))
        return false;
    geometry = {BetweenKind::Planar, centre.GetPoint(), CUnitVector(centre.GetNormal()), 0.0};
    return true;
}
} // namespace GDTAnalysis
