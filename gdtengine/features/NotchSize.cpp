#include "gdtengine/features/NotchFeature.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/SlotSizes.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GDTAnalysis
{

namespace
{
constexpr int NotchLeastSquaresStatus = 10;

using PatternMembers::Answer;

// The point of the reference feature's plane (603) or, failing that interface, its point (601).
std::optional<CPoint> ReferencePoint(IGDTFeature* reference, bool actual)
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

} // namespace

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
    if (!m_reference)
        return false;
    const std::optional<CPoint> actualReference = ReferencePoint(m_reference, true);
    const std::optional<CPoint> nominalReference = ReferencePoint(m_reference, false);
    if ((!actualReference && !nominalReference) || !GetActualNotch().IsValid())
        return false;
    const CLine axis(notch.GetPoint(), notch.GetAxis());
    const std::vector<CPoint> measured = MeasuredPoints();
    if (usePlanes || measured.empty()) {
        const auto ends = [&](const CPoint& reference, const CPlane& end) {
            const PointList foot = ProjectPointOnLine(reference, axis), cut = IntersectLinePlane(axis, end);
            if (foot.empty() || cut.empty())
                return false;
            p1 = foot.front();
            p2 = cut.front();
            return true;
        };
        if (GetActualEndPlane().IsValid() && actualReference)
            return ends(*actualReference, GetActualEndPlane());
        if (GetNominalEndPlane().IsValid() && nominalReference)
            return ends(*nominalReference, GetNominalEndPlane());
    }
    if (!measured.empty())
        return GetMeasuredAxisExtent(notch, p1, p2);
    p1 = p2 = notch.GetPoint();
    return true;
}

bool IGDTNotch::GetMeasuredAxisExtent(const CNotch& notch, CPoint& p1, CPoint& p2)
{
    const std::vector<CPoint> measured = MeasuredPoints();
    if (measured.empty() || !notch.IsValid())
        return false;
    const CVector axis = notch.GetAxis();
    double high = -HugeValue, low = HugeValue;
    for (const CPoint& q : measured) {
        const double t = CVector(notch.GetPoint(), q).Dot(axis);
        high = std::max(high, t);
        low = std::min(low, t);
    }
    p1 = notch.GetPoint() + axis * high;
    p2 = notch.GetPoint() + axis * low;
    return true;
}

bool IGDTNotch::FitLeastSquares(const std::vector<CPoint>& points, int, CNotch& notch, int& status)
{
    status = 0;
    CNotch fitted;
    CLeastSquares fit;
    if (!points.empty() && fit.FitNotch(points, GetNominalNotch(), fitted)) {
        notch = fitted;
        status = NotchLeastSquaresStatus;
    } else {
        notch = CNotch();
    }
    return true;
}

bool CGDTNotch::UpdateComparisonPoints(std::vector<CCompPt>& points)
{
    const CNotch nominal = GetNominalNotch(), actual = GetActualNotch();
    if (!nominal.IsValid())
        return false;
    // The measured points are carried from the actual notch's frame into the nominal one's.
    CTransform actualFrame, nominalFrame;
    if (actual.IsValid()) {
        const CVector axis = nominal.GetAxis(), x = nominal.GetAxis().GetUnitPerpendicular(), y = axis.Cross(x);
        const PointList foot = ProjectPointOnLine(nominal.GetPoint(), CLine(actual.GetPoint(), actual.GetAxis()));
        if (foot.empty())
            return true;
        const CVector actualAxis = actual.GetAxis(), actualX = y.Cross(actualAxis);
        nominalFrame = CTransform(nominal.GetPoint(), x, y);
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

bool CGDTNotch::GetNominalSize(double& size, int kind, double)
{
    const CNotch nominal = GetNominalNotch();
    if (!nominal.IsValid())
        return Refuse(ErrorCodes::NoNominalDefinition, *this);
    size = kind ? nominal.GetLength() : nominal.GetWidth();
    return true;
}

bool CGDTNotch::MaterialSize(bool mmc, double& size)
{
    double nominalWidth = 0.0;
    return GetNominalSize(nominalWidth, 0, 0.0) && SlotMaterialSize(*this, IsInternal(), nominalWidth, mmc, size);
}

bool CGDTNotch::GetMMCSize(double& size)
{
    return MaterialSize(true, size);
}

bool CGDTNotch::GetLMCSize(double& size)
{
    return MaterialSize(false, size);
}

bool CGDTNotch::Bonus(int condition, double& value, IGDTWithDatums* related, bool exact)
{
    const CNotch nominal = GetNominalNotch(), actual = GetActualNotch();
    if (!actual.IsValid())
        return false;
    const SlotSizeFacts sizes{*this, IsInternal(), nominal.GetWidth(), nominal.GetLength(), actual.GetWidth(),
                              actual.GetLength()};
    return SlotBonus(sizes, condition, value, related, exact);
}

bool CGDTNotch::GetBonusTolerance(int materialCondition, double* bonus, bool, double)
{
    double value = 0.0;
    const bool done = Bonus(materialCondition, value, nullptr, false);
    if (done)
        *bonus = value;
    return done;
}

bool CGDTNotch::GetDatumShift(IGDTWithDatums* tolerance, bool sameDatumsOnly, int materialCondition, double* shift)
{
    double value = 0.0;
    const bool done = Bonus(materialCondition, value, tolerance, sameDatumsOnly);
    if (done)
        *shift = value;
    return done;
}
} // namespace GDTAnalysis
