#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/SizeAllowances.h"
#include "gdtengine/model/Constructions.h"

namespace GDTAnalysis
{

FeatureSize CGDTCircle::SizeOf()
{
    return {*this, GetNominalCircle().GetDiameter(), GetActualCircle().GetDiameter(), IsInternal()};
}

bool CGDTCircle::GetMMCSize(double* size, int, double)
{
    return MaterialSize(1, *size);
}

bool CGDTCircle::GetLMCSize(double* size, int, double)
{
    return MaterialSize(2, *size);
}

bool CGDTCircle::MaterialSize(int condition, double& size)
{
    const bool nominal = GetNominalSize(&size, 0, 0.0);
    if (!nominal || GetSecondFlag())
        return nominal;
    double lower = 0.0, upper = 0.0;
    if (!FindSizeLimits(SizeOf(), CompoundSizes::Members, lower, upper))
        return false;
    size = MaterialConditionSize(IsInternal(), condition, lower, upper);
    return true;
}

bool CGDTCircle::GetBonusTolerance(int materialCondition, double* bonus, bool, double)
{
    if (!GetActualCircle().IsValid())
        return false;
    if (GetSecondFlag()) {
        *bonus = 0.0;
        return true;
    }
    return BonusTolerance(SizeOf(), materialCondition, *bonus);
}

bool CGDTCircle::GetDatumShift(IGDTWithDatums* tolerance, bool sameDatumsOnly, int materialCondition, double* shift)
{
    if (!tolerance || !GetActualCircle().IsValid())
        return false;
    if (GetSecondFlag()) {
        *shift = 0.0;
        return true;
    }
    return DatumShiftAllowance(SizeOf(), *tolerance, sameDatumsOnly, materialCondition, *shift);
}

CLine CGDTCircle::SimulateAxis(const CVector& u)
{
    const CCircle actual = GetActualCircle();
    const CPlane across(CPoint(0, 0, 0), u);
    std::vector<CPoint> points;
    for (const CCompPt& c : GetComparisonPoints())
        for (const CPoint& p : ProjectPointOnPlane(c.GetPoint1(), across))
            points.push_back(p);
    CCircle fitted;
    int shape = 0;
    FitByKind(points, GetFitType(), fitted, shape, false, false);
    if (!actual.IsValid())
        return CLine(GetNominalCircle().GetCenter(), u);
    if (!fitted.IsValid())
        return CLine(actual.GetCenter(), u);
    const PointList foot = ProjectPointOnLine(actual.GetCenter(), CLine(fitted.GetCenter(), u));
    return CLine(foot.empty() ? GetNominalCircle().GetCenter() : foot.front(), u);
}
} // namespace GDTAnalysis
