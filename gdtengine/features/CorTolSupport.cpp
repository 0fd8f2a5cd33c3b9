#include "gdtengine/features/CorTolSupport.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/ClosedSlotFeature.h"
#include "gdtengine/features/CompoundClosedSlotFeature.h"
#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/CoordinateTolerance.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr double CorTolLimitMargin = 1e-12;

IGDTCorTol* AsCorTol(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTCorTol>(tolerance, GDTIds::CorTolType);
}

// The coordinate of `location` along `direction` in `frame`.
double CoordinateIn(const CPoint& location, const CVector& direction, const CTransform& frame)
{
    return CUnitVector(direction).Dot(CVector(CPoint(0.0, 0.0, 0.0), location.InverseTransform(frame)));
}
} // namespace

bool NominalLocation(CGDTCircle& circle, CPoint& location)
{
    location = circle.GetNominalCircle().GetCenter();
    return circle.GetNominalCircle().IsValid();
}

bool NominalLocation(CGDTCylinder& cylinder, CPoint& location)
{
    location = cylinder.GetNominalCylinder().GetAxisPoint();
    return cylinder.GetNominalCylinder().IsValid();
}

bool NominalLocation(CGDTPlane& plane, CPoint& location)
{
    location = plane.GetNominalPlane().GetPoint();
    return plane.GetNominalPlane().IsValid();
}

bool NominalLocation(CGDTPoint& point, CPoint& location)
{
    location = point.GetNominalPoint();
    return point.GetNominalVector().IsValid();
}

bool ActualLocation(CGDTCircle& circle, CPoint& location)
{
    location = circle.GetActualCircle().GetCenter();
    return circle.GetActualCircle().IsValid();
}

bool ActualLocation(CGDTCylinder& cylinder, CPoint& location)
{
    location = cylinder.GetActualCylinder().GetAxisPoint();
    return cylinder.GetActualCylinder().IsValid();
}

bool ActualLocation(CGDTPlane& plane, CPoint& location)
{
    location = plane.GetActualPlane().GetPoint();
    return plane.GetActualPlane().IsValid();
}

bool ActualLocation(CGDTPoint& point, CPoint& location)
{
    location = point.GetActualPoint();
    return point.GetActualVector().IsValid();
}

template <class Owner> bool CCorTolSupport<Owner>::Check(IGDTAnnotation* annotation)
{
    IGDTCorTol* tolerance = AsCorTol(annotation);
    double lower = 0.0, upper = 0.0;
    return tolerance && tolerance->ComputeLimits(&lower, &upper);
}

template <class Owner> bool CCorTolSupport<Owner>::Evaluate(IGDTAnnotation* annotation)
{
    Owner& feature = this->m_owner;
    IGDTCorTol* tolerance = AsCorTol(annotation);
    if (!tolerance)
        return Refuse(ErrorCodes::FeatureNotEvaluated, feature);
    CPoint location;
    if (!ActualLocation(feature, location))
        feature.Solve();
    if (!ActualLocation(feature, location)) {
        tolerance->SetStatus(3);
        return Refuse(ErrorCodes::FeatureNotEvaluated, feature);
    }
    double lower = 0.0, upper = 0.0;
    if (!tolerance->ComputeLimits(&lower, &upper)) {
        tolerance->SetStatus(3);
        return Refuse(ErrorCodes::DimensionValuesUndefined, *tolerance);
    }
    const CVector direction = tolerance->GetAxisDirection();
    double actual = 0.0, nominal = 0.0;
    if (!GetActualOffset(direction, tolerance->GetActualFrame(), actual) ||
        !GetNominalOffset(direction, tolerance->GetNominalFrame(), nominal)) {
        tolerance->SetStatus(3);
        return Refuse(ErrorCodes::FeatureNotEvaluated, feature);
    }
    tolerance->SetMeasuredValue(actual);
    tolerance->SetStatus(actual < lower - CorTolLimitMargin || actual > upper + CorTolLimitMargin ? 2 : 1);
    const double excess = std::fabs((lower + upper) / 2.0 - actual) - (upper - lower) / 2.0;
    tolerance->SetResults({CCorTolResult(tolerance->GetFeature(), nominal, actual, excess)});
    return true;
}

template <class Owner>
bool CCorTolSupport<Owner>::GetNominalOffset(const CVector& direction, const CTransform& frame, double& offset)
{
    CPoint location;
    offset = 0.0;
    if (!NominalLocation(this->m_owner, location))
        return false;
    offset = CoordinateIn(location, direction, frame);
    return true;
}

template <class Owner>
bool CCorTolSupport<Owner>::GetActualOffset(const CVector& direction, const CTransform& frame, double& offset)
{
    CPoint location;
    offset = 0.0;
    if (!ActualLocation(this->m_owner, location))
        return false;
    offset = CoordinateIn(location, direction, frame);
    return true;
}

template class CCorTolSupport<CGDTCircle>;
template class CCorTolSupport<CGDTCylinder>;
template class CCorTolSupport<CGDTPlane>;
template class CCorTolSupport<CGDTPoint>;
template class CCorTolSupport<CGDTNotch>;
template class CCorTolSupport<CGDTCompoundNotch>;
template class CCorTolSupport<CGDTCompoundClosedSlot3D>;
template class CCorTolSupport<CGDTClosedSlot>;
} // namespace GDTAnalysis
