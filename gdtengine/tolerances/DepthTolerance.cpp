#include "gdtengine/tolerances/DepthTolerance.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/PatternNominal.h"

namespace GDTAnalysis
{

namespace
{
constexpr int NoNominalForTolerance = 105;

CGDTCylinder* AsCylinderFeature(IGDTObject& feature)
{
    void* out = nullptr;
    if (!feature.QueryInterface(GDTIds::CylinderType, &out) || !out)
        return nullptr;
    return dynamic_cast<CGDTCylinder*>(static_cast<IGDTObject*>(out));
}
} // namespace

bool IGDTDepth::ComputeLimits(double* lower, double* upper)
{
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    return ComputeLimitsByType(lower, upper);
}

bool IGDTDepth::EndPlaneDepth(IGDTObject& feature, double& depth)
{
    CGDTCylinder* cylinder = AsCylinderFeature(feature);
    if (!cylinder)
        return false;
    const CCylinder nominal = cylinder->GetNominalCylinder();
    const CPlane end1 = cylinder->GetNominalBoundingPlane1(), end2 = cylinder->GetNominalBoundingPlane2();
    if (!nominal.IsValid() || !end1.IsValid() || !end2.IsValid())
        return Refuse(NoNominalForTolerance, *this);
    const PointList cut1 = IntersectLinePlane(nominal.GetAxisLine(), end1);
    const PointList cut2 = IntersectLinePlane(nominal.GetAxisLine(), end2);
    if (cut1.empty() || cut2.empty())
        return Refuse(NoNominalForTolerance, *this);
    if (m_useFeatureDepth && cylinder->IsDepthGiven() && cylinder->GetDepth() != 0.0)
        depth = cylinder->GetDepth();
    else
        depth = cut1.front().DistanceTo(cut2.front());
    return true;
}

bool IGDTDepth::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    // Of the kinds with a depth only the cylinder exists in this engine.
    const auto common = CommonMemberNominal(*feature, *nominal, [&](IGDTObject* member, double& value) {
        return AsCylinderFeature(*member) ? EndPlaneDepth(*member, value)
                                          : Refuse(ErrorCodes::NotAFeatureOfSize, *feature);
    });
    if (common)
        return *common;
    double depth = 0.0;
    if (!AsCylinderFeature(*feature))
        return Refuse(NoNominalForTolerance, *this);
    if (!EndPlaneDepth(*feature, depth))
        return false;
    *nominal = depth;
    return true;
}
} // namespace GDTAnalysis
