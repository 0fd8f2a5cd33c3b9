#include "gdtengine/features/NotchFeature.h"

#include "gdtengine/features/NotchGeometry.h"
#include "gdtengine/features/SlotSizes.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GDTAnalysis
{

bool IGDTNotch::ComputeDepth(int which, double& value)
{
    const CPlane end = which == 0 ? GetNominalEndPlane() : GetActualEndPlane();
    if (!m_reference || (which != 0 && which != 1) || !end.IsValid())
        return Refuse(ErrorCodes::NoReferenceFeature, *this);
    const std::optional<CPoint> reference = ReferencePoint(m_reference, which == 1);
    const CUnitVector direction(end.GetNormal());
    if (!reference || !direction.IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::FeatureNotEvaluated, GetName());
        return reference.has_value();
    }
    value = std::fabs(CVector(direction).Dot(CVector(end.GetPoint(), *reference)));
    return true;
}

bool IGDTNotch::GetAxisEndPoints(const CNotch& notch, bool usePlanes, CPoint& p1, CPoint& p2)
{
    const NotchEnds ends{m_reference, GetNominalEndPlane(), GetActualEndPlane(), GetActualNotch().IsValid()};
    return NotchAxisEndPoints(ends, MeasuredPoints(), notch, usePlanes, p1, p2);
}

bool IGDTNotch::GetMeasuredAxisExtent(const CNotch& notch, CPoint& p1, CPoint& p2)
{
    return MeasuredAxisExtent(MeasuredPoints(), notch, p1, p2);
}

bool IGDTNotch::FitLeastSquares(const std::vector<CPoint>& points, int, CNotch& notch, int& status)
{
    return NotchLeastSquares(points, GetNominalNotch(), notch, status);
}

bool CGDTNotch::UpdateComparisonPoints(std::vector<CCompPt>& points)
{
    const CNotch nominal = GetNominalNotch(), actual = GetActualNotch();
    if (!nominal.IsValid())
        return false;
    // The measured points are carried from the actual notch's frame into the nominal one's.
    CTransform actualFrame, nominalFrame;
    if (actual.IsValid()) {
        const CVector axis = nominal.GetNormal(), x = nominal.GetNormal().GetUnitPerpendicular(), y = axis.Cross(x);
        const PointList foot = ProjectPointOnLine(nominal.GetCenter(), CLine(actual.GetCenter(), actual.GetNormal()));
        if (foot.empty())
            return true;
        const CVector actualAxis = actual.GetNormal(), actualX = y.Cross(actualAxis);
        nominalFrame = CTransform(nominal.GetCenter(), x, y);
        actualFrame = CTransform(foot.front(), actualX, actualAxis.Cross(actualX));
    }
    for (CCompPt& c : points) {
        const CPoint moved = c.GetPoint1().InverseTransform(actualFrame).Transform(nominalFrame);
        CPoint surface;
        CUnitVector normal;
        if (!nominal.ClosestPoint(moved, surface, normal))
            continue;
        c.SetPoint2(moved);
        c.SetNormal2(IsInternal() ? CVector(normal) * -1.0 : CVector(normal));
    }
    return true;
}
} // namespace GDTAnalysis
