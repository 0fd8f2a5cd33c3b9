#include "gdtengine/features/CircularitySupport.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ProfileSupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/FormTolerances.h"

namespace GDTAnalysis
{

namespace
{
CVector CircularitySectionDirection(CGDTCircle& circle)
{
    return circle.GetActualCircle().GetNormal();
}

CVector CircularitySectionDirection(CGDTCylinder& cylinder)
{
    return cylinder.GetActualCylinder().GetAxis();
}
} // namespace

template <class Owner> bool CCircularitySupport<Owner>::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTCircularity>(annotation, GDTIds::CircularityType);
    if (!tolerance)
        return false;
    Owner& feature = this->m_owner;
    if (!HasActualGeometry(feature))
        feature.Solve();
    const std::vector<CCompPt> points = feature.GetComparisonPoints();
    if (points.empty()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    if (CFittingGDT().EvaluateCircularity(tolerance, points, CircularitySectionDirection(feature)))
        return true;
    tolerance->SetStatus(3);
    return false;
}

template class CCircularitySupport<CGDTCircle>;
template class CCircularitySupport<CGDTCylinder>;
} // namespace GDTAnalysis
