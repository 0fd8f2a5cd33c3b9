#include "gdtengine/features/CylinderDepthSupport.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/DepthTolerance.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NoIntersection = 100;
constexpr double DepthLimitMargin = 1e-12;

IGDTDepth* AsDepth(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTDepth>(tolerance, GDTIds::DepthType);
}
} // namespace

bool CCylinderDepthSupport::Check(IGDTAnnotation* annotation)
{
    IGDTDepth* tolerance = AsDepth(annotation);
    double lower = 0.0, upper = 0.0;
    const bool limits = tolerance && tolerance->ComputeLimits(&lower, &upper);
    if (!m_owner.GetNominalBoundingPlane1().IsValid() || !m_owner.GetNominalBoundingPlane2().IsValid())
        return Refuse(ErrorCodes::NoNominalDefinition, m_owner);
    return limits;
}

bool CCylinderDepthSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTDepth* tolerance = AsDepth(annotation);
    if (!tolerance)
        return false;
    const CCylinder actual = m_owner.GetActualCylinder();
    const CPlane end1 = m_owner.GetActualBoundingPlane1(), end2 = m_owner.GetActualBoundingPlane2();
    if (!actual.IsValid() || !end1.IsValid() || !end2.IsValid())
        return Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
    double lower = 0.0, upper = 0.0;
    if (!tolerance->ComputeLimits(&lower, &upper))
        return false;
    const PointList cut1 = IntersectLinePlane(actual.GetAxisLine(), end1);
    const PointList cut2 = IntersectLinePlane(actual.GetAxisLine(), end2);
    if (cut1.empty() || cut2.empty())
        return Refuse(NoIntersection, m_owner);
    const double depth = cut1.front().DistanceTo(cut2.front());
    tolerance->SetMeasuredValue(depth);
    tolerance->SetStatus(depth < lower - DepthLimitMargin || depth > upper + DepthLimitMargin ? 2 : 1);
    const double excess = std::fabs((lower + upper) / 2.0 - depth) - (upper - lower) / 2.0;
    tolerance->SetResults({CDepthResult(tolerance->GetFeature(), depth, excess)});
    return true;
}
} // namespace GDTAnalysis
