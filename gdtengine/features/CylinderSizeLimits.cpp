#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/SizeAllowances.h"
#include "gdtengine/model/Constructions.h"

namespace GDTAnalysis
{

FeatureSize CGDTCylinder::SizeOf()
{
    return {*this, GetNominalCylinder().GetDiameter(), GetActualCylinder().GetDiameter(), IsInternal(), true};
}

bool CGDTCylinder::MaterialSize(int condition, double& size)
{
    if (!GetNominalSize(&size, 0, 0.0))
        return false;
    if (IsDepthGiven())
        return true;
    double lower = 0.0, upper = 0.0;
    if (!FindSizeLimits(SizeOf(), CompoundSizes::Members, lower, upper))
        return false;
    size = MaterialConditionSize(IsInternal(), condition, lower, upper);
    return true;
}

bool CGDTCylinder::GetMMCSize(double* size, int, double)
{
    return MaterialSize(1, *size);
}

bool CGDTCylinder::GetLMCSize(double* size, int, double)
{
    return MaterialSize(2, *size);
}

namespace
{
bool EarnsBonus(int materialCondition)
{
    return materialCondition == 1 || materialCondition == 2;
}
} // namespace

bool CGDTCylinder::GetBonusTolerance(int materialCondition, double* bonus, bool, double)
{
    if (!GetActualCylinder().IsValid())
        return false;
    if (!EarnsBonus(materialCondition) || IsDepthGiven()) {
        *bonus = 0.0;
        return true;
    }
    // Without a size tolerance the caller's value stays.
    double found = 0.0;
    if (!BonusTolerance(SizeOf(), materialCondition, found))
        return false;
    *bonus = found;
    return true;
}

bool CGDTCylinder::GetDatumShift(IGDTWithDatums* tolerance, bool sameDatumsOnly, int materialCondition, double* shift)
{
    if (!GetActualCylinder().IsValid())
        return false;
    if (!EarnsBonus(materialCondition) || IsDepthGiven()) {
        *shift = 0.0;
        return true;
    }
    // The shift flag and the datums are the tolerance's: without one there is nothing to match.
    if (!tolerance)
        return false;
    return DatumShiftAllowance(SizeOf(), *tolerance, sameDatumsOnly, materialCondition, *shift);
}

CLine CGDTCylinder::SimulateAxis(const CVector& u)
{
    const CCylinder actual = GetActualCylinder();
    const CPlane across(CPoint(0, 0, 0), u);
    std::vector<CPoint> points;
    for (const CCompPt& c : GetComparisonPoints())
        for (const CPoint& p : ProjectPointOnPlane(c.GetPoint1(), across))
            points.push_back(p);
    // The points lie in one plane: the fit gives their circle as a cylinder along its normal.
    CCylinder fitted;
    int shape = 0;
    FitCylinder(points, GetFitType(), fitted, shape, false, false);
    if (!actual.IsValid())
        return CLine(GetNominalCylinder().GetAxisPoint(), u);
    if (!fitted.IsValid())
        return CLine(actual.GetAxisPoint(), u);
    const PointList foot = ProjectPointOnLine(actual.GetAxisPoint(), CLine(fitted.GetAxisPoint(), u));
    return CLine(foot.empty() ? GetNominalCylinder().GetAxisPoint() : foot.front(), u);
}
} // namespace GDTAnalysis
