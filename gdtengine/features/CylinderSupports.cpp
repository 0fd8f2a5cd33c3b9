#include "gdtengine/features/CylinderSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ToleranceWithBonus.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/SizeJudgement.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <algorithm>

namespace GDTAnalysis
{

namespace
{
constexpr int MedianLineBetweenPlanesKind = 1;
} // namespace

bool CCylinderStraightnessSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTStraightness>(annotation, GDTIds::StraightnessType);
    if (!tolerance)
        return false;
    bool result = true;
    if (tolerance->GetKind() == MedianLineBetweenPlanesKind && !tolerance->GetDirection().IsValid())
        result = Refuse(ErrorCodes::StraightnessNeedsDirection, *tolerance);
    if (tolerance->GetKind() == IGDTStraightness::SurfaceKind && tolerance->GetMaterialCondition() != 0)
        result = Refuse(ErrorCodes::StraightnessMaterialCondition, *tolerance);
    if (!HasMaterialConditionSize(m_owner, tolerance->GetMaterialCondition()))
        result = false;
    if (tolerance->IsPerUnitLength() && !(tolerance->GetUnitLength() > 0.0))
        return Refuse(ErrorCodes::IncompleteStraightnessPerUnitLength, *tolerance);
    return result;
}

bool CCylinderStraightnessSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTStraightness>(annotation, GDTIds::StraightnessType);
    if (!tolerance)
        return false;
    if (!m_owner.GetActualCylinder().IsValid())
        m_owner.Solve();
    const CCylinder actual = m_owner.GetActualCylinder();
    if (!actual.IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    const double value = tolerance->GetTolerance();
    bool evaluated = false;
    if (tolerance->GetKind() == IGDTStraightness::SurfaceKind) {
        evaluated = fitting.EvaluateStraightness(tolerance, m_owner.GetComparisonPoints(), ThroughAxis,
                                                 actual.GetAxisLine(), CVector(), value);
    } else {
        double total = 0.0;
        ToleranceWithBonus(m_owner, *tolerance, total);
        evaluated = fitting.EvaluateMedianLineStraightness(tolerance, m_owner.GetComparisonPoints(),
                                                           actual.GetAxisLine(), total);
    }
    if (!evaluated)
        tolerance->SetStatus(3);
    return evaluated;
}
template <int ToleranceType> bool CCylinderSizeSupport<ToleranceType>::Check(IGDTAnnotation* tolerance)
{
    IGDTSizeTolerance* limits = SizeToleranceOf(tolerance);
    double lower = 0.0, upper = 0.0;
    return limits && limits->GetSizeLimits(lower, upper, false, 0.0);
}

template <int ToleranceType> bool CCylinderSizeSupport<ToleranceType>::Evaluate(IGDTAnnotation* tolerance)
{
    CGDTCylinder& cylinder = this->m_owner;
    if (!tolerance)
        return false;
    if (!cylinder.GetActualCylinder().IsValid())
        cylinder.Solve();
    if (!cylinder.GetActualCylinder().IsValid()) {
        tolerance->SetStatus(3);
        return Refuse(ErrorCodes::FeatureNotEvaluated, cylinder);
    }
    return JudgeSize(tolerance, cylinder.GetActualCylinder().GetDiameter(),
                     cylinder.GetNominalCylinder().GetDiameter());
}

template class CCylinderSizeSupport<GDTIds::DiameterType>;
template class CCylinderSizeSupport<GDTIds::RadiusType>;
} // namespace GDTAnalysis
