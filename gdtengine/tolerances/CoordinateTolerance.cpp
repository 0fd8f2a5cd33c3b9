/*
 * Finds the nominal coordinate of a feature along one axis of the nominal frame, and the limits
 * around it. A stated nominal comes first, then the common value of a pattern's members, then the
 * feature's own support, which measures the offset.
 */
#include "gdtengine/tolerances/CoordinateTolerance.h"

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/CorTolSupport.h"
#include "gdtengine/tolerances/PatternNominal.h"

namespace GDTAnalysis
{

CVector IGDTCorTol::GetAxisDirection()
{
    switch (m_axis) {
    case 0:
        return {1.0, 0.0, 0.0};
    case 1:
        return {0.0, 1.0, 0.0};
    default:
        return {0.0, 0.0, 1.0};
    }
}

bool IGDTCorTol::ComputeLimits(double* lower, double* upper)
{
    // Types outside 1 to 9 are refused before the limits are worked out.
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    return ComputeLimitsByType(lower, upper);
}

bool IGDTCorTol::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    const CVector direction = GetAxisDirection();
    const CTransform frame = GetNominalFrame();
    const auto common = CommonMemberNominal(*feature, *nominal, [&](IGDTObject* member, double& value) {
        ISupportGDTCorTol* support = CorTolSupportOf(member);
        return support ? support->GetNominalOffset(direction, frame, value)
                       : Refuse(ErrorCodes::NotAFeatureOfSize, *feature);
    });
    // Also returns a contained false, so a failed pattern never reaches the single-feature path
    // and its different error.
    if (common)
        return *common;
    ISupportGDTCorTol* support = CorTolSupportOf(feature);
    if (!support)
        return Refuse(InvalidFeatureError, *feature);
    // A local offset, because the support sets it to 0 when geometry is missing; the caller's
    // nominal is written only on success.
    double offset = 0.0;
    if (!support->GetNominalOffset(direction, frame, offset))
        return false;
    *nominal = offset;
    return true;
}
} // namespace GDTAnalysis
