#include "gdtengine/features/CircleSupports.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/SizeJudgement.h"
#include "gdtengine/tolerances/SizeTolerances.h"

namespace GDTAnalysis
{

template <int ToleranceType> bool CCircleSizeSupport<ToleranceType>::Check(IGDTAnnotation* tolerance)
{
    IGDTSizeTolerance* limits = SizeToleranceOf(tolerance);
    double lower = 0.0, upper = 0.0;
    return limits && limits->GetSizeLimits(lower, upper, false, 0.0);
}

template <int ToleranceType> bool CCircleSizeSupport<ToleranceType>::Evaluate(IGDTAnnotation* tolerance)
{
    CGDTCircle& circle = this->m_owner;
    if (!tolerance)
        return false;
    if (!circle.GetActualCircle().IsValid())
        circle.Solve();
    if (!circle.GetActualCircle().IsValid())
    {
        tolerance->SetStatus(3);
        GetErrorList()->emplace_back(ErrorCodes::FeatureNotEvaluated, circle.GetName());
        return false;
    }
    return JudgeSize(tolerance, circle.GetActualCircle().GetDiameter(), circle.GetNominalCircle().GetDiameter());
}

template class CCircleSizeSupport<GDTIds::DiameterType>;
template class CCircleSizeSupport<GDTIds::RadiusType>;
} // namespace GDTAnalysis
