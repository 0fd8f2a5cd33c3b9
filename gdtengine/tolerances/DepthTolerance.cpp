#include "gdtengine/tolerances/DepthTolerance.h"

#include "gdtengine/features/CompoundClosedSlotFeature.h"
#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ExtrudeFeature.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/tolerances/CompoundComponents.h"
#include "gdtengine/tolerances/PatternNominal.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{

// The nominal depth of the kinds that know their own: the extrude (1058), notch (1059), compound
// notch (1062) and compound closed 3-D slot (1063), asked in that order; none for other kinds.
std::optional<bool> OwnNominalDepth(IGDTObject& feature, double& depth)
{
    if (auto* extrude = FeatureAs<IGDTExtrude>(&feature, GDTIds::ExtrudeType))
        return extrude->GetDepth(false, depth);
    if (auto* notch = FeatureAs<IGDTNotch>(&feature, GDTIds::NotchType))
        return notch->ComputeDepth(0, depth);
    if (auto* notch = FeatureAs<IGDTCompoundNotch>(&feature, GDTIds::CompoundNotchType))
        return notch->ComputeDepth(0, depth);
    if (auto* slot = FeatureAs<IGDTCompoundClosedSlot3D>(&feature, GDTIds::CompoundClosedSlot3DType))
        return slot->ComputeDepth(0, depth);
    return std::nullopt;
}

CGDTCylinder* AsCylinderFeature(IGDTObject& feature)
{
    void* out = nullptr;
    if (!feature.QueryInterface(GDTIds::CylinderType, &out) || !out)
        return nullptr;
    return dynamic_cast<CGDTCylinder*>(static_cast<IGDTObject*>(out));
}

// Where a hole enters the compound's base plane: on the plane's point, or, with a bore among the
// components (the widest one), where the bore's rim leaves the plane.
CPoint EntryPoint(IGDTCompoundFeature& compound, const CPlane& base)
{
    const CUnitVector n(base.GetNormal());
    std::optional<CCylinder> widest;
    for (IGDTObject* component : SubFeaturesOf(&compound).value_or(std::vector<IGDTObject*>{})) {
        CGDTCylinder* cylinder = AsCylinderFeature(*component);
        if (!cylinder || !cylinder->GetNominalCylinder().IsValid())
            continue;
        if (!widest || cylinder->GetNominalCylinder().GetRadius() > widest->GetRadius())
            widest = cylinder->GetNominalCylinder();
    }
    if (!widest)
        return base.GetPoint();
    CVector a = widest->GetAxis();
    const double r = widest->GetRadius();
    const double c = std::fabs(a.Dot(n));
    if (c <= 0.0)
        return base.GetPoint();
    const double square = (r / c) * (r / c) - r * r;
    const double h = square < 0.0 ? 0.0 : std::sqrt(square);
    if (a.Dot(n) < 0.0)
        a = a * -1.0;
    const PointList cut = IntersectLinePlane(CLine(widest->GetAxisPoint(), a), CPlane(base.GetPoint(), n));
    return cut.empty() ? base.GetPoint() : cut.front() + n * h;
}
} // namespace

bool CGDTDepth::ComputeLimits(double* lower, double* upper)
{
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    return ComputeLimitsByType(lower, upper);
}

std::optional<bool> IGDTDepth::EndPlaneDepth(IGDTObject& feature, int type, double& depth)
{
    bool valid = false;
    CLine axis;
    CPlane end1, end2;
    std::optional<double> given;
    if (type == GDTIds::CylinderType) {
        CGDTCylinder* cylinder = AsCylinderFeature(feature);
        if (!cylinder)
            return std::nullopt;
        const CCylinder nominal = cylinder->GetNominalCylinder();
        valid = nominal.IsValid();
        axis = nominal.GetAxisLine();
        end1 = cylinder->GetNominalBoundingPlane1();
        end2 = cylinder->GetNominalBoundingPlane2();
        if (m_useFeatureDepth && cylinder->IsDepthGiven() && cylinder->GetDepth() != 0.0)
            given = cylinder->GetDepth();
    } else if (type == GDTIds::SlotType) {
        auto* slot = FeatureAs<IGDTSlot>(&feature, type);
        if (!slot)
            return std::nullopt;
        const CClosedSlot nominal = slot->GetNominalSlot();
        valid = nominal.IsValid();
        axis = CLine(nominal.GetCenter(), nominal.GetNormal());
        end1 = slot->GetNominalEndPlane1();
        end2 = slot->GetNominalEndPlane2();
    } else {
        auto* cone = FeatureAs<IGDTCone>(&feature, type);
        if (!cone)
            return std::nullopt;
        const CCone nominal = cone->GetNominalCone();
        valid = nominal.IsValid();
        axis = CLine(nominal.GetVertex(), nominal.GetAxis());
        end1 = cone->GetNominalEndPlane1();
        end2 = cone->GetNominalEndPlane2();
    }
    if (!valid || !end1.IsValid() || !end2.IsValid())
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    const PointList cut1 = IntersectLinePlane(axis, end1);
    const PointList cut2 = IntersectLinePlane(axis, end2);
    if (cut1.empty() || cut2.empty())
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    depth = given ? *given : cut1.front().DistanceTo(cut2.front());
    return true;
}

bool IGDTDepth::CompoundDepth(IGDTCompoundFeature& compound, IGDTObject* reference, double& depth)
{
    IGDTFeature* base = compound.GetBaseFeature();
    if (!base)
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    CPoint entry;
    void* out = nullptr;
    CPlane basePlane;
    if (base->QueryInterface(GDTIds::PlaneReducible, &out) && out) {
        if (static_cast<ISupportPlaneReducible*>(out)->GetNominalPlane(basePlane))
            entry = EntryPoint(compound, basePlane);
    } else if (base->QueryInterface(GDTIds::PointReducible, &out) && out) {
        CUnitVector direction;
        static_cast<ISupportPointReducible*>(out)->GetNominalPoint(entry, direction);
    }
    if (reference && reference->QueryInterface(GDTIds::PlaneType, &out) && out) {
        auto* plane = dynamic_cast<IGDTSimplePlane*>(static_cast<IGDTObject*>(out));
        const CPlane end = plane ? plane->GetNominalPlane() : CPlane();
        if (!end.IsValid())
            return Refuse(ErrorCodes::NoNominalForTolerance, *this);
        depth = std::fabs(end.DistanceTo(entry));
        return true;
    }
    CGDTCylinder* cylinder = reference ? AsCylinderFeature(*reference) : nullptr;
    if (!cylinder)
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    const bool given = m_useFeatureDepth && cylinder->IsDepthGiven() && cylinder->GetDepth() != 0.0;
    const CPlane end = given ? cylinder->GetNominalBoundingPlane1() : cylinder->GetNominalBoundingPlane2();
    if (!end.IsValid())
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    depth = std::fabs(end.DistanceTo(entry)) + (given ? cylinder->GetDepth() : 0.0);
    return true;
}

std::optional<bool> IGDTDepth::FeatureDepth(IGDTObject& feature, double& depth)
{
    for (int type : {GDTIds::CylinderType, GDTIds::SlotType}) {
        if (const auto found = EndPlaneDepth(feature, type, depth))
            return found;
    }
    if (auto* compound = FeatureAs<IGDTCompoundFeature>(&feature, GDTIds::CompoundType); compound && m_reference)
        return CompoundDepth(*compound, m_reference, depth);
    if (const auto found = EndPlaneDepth(feature, GDTIds::ConeType, depth))
        return found;
    return OwnNominalDepth(feature, depth);
}

bool CGDTDepth::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    if (GetReferenceFeature()) {
        // Members that are compound features reach their component where the reference sits.
        const auto members = OneTypeMembers(*feature);
        if (members && *members && !(*members)->empty() &&
            FeatureAs<IGDTCompoundFeature>((*members)->front(), GDTIds::CompoundType)) {
            return CompoundMemberNominal(*feature, GetReferenceFeature(), *nominal,
                                          [this](IGDTCompoundFeature& member, IGDTObject* component, double& value) {
                                              return CompoundDepth(member, component, value);
                                          })
                .value_or(false);
        }
    }
    const auto common = CommonMemberNominal(*feature, *nominal, [&](IGDTObject* member, double& value) {
        value = 0.0;
        const auto found = FeatureDepth(*member, value);
        return found ? *found : Refuse(ErrorCodes::NotAFeatureOfSize, *feature);
    });
    if (common)
        return *common;
    double depth = 0.0;
    const auto found = FeatureDepth(*feature, depth);
    if (!found)
        return Refuse(ErrorCodes::NoNominalForTolerance, *this);
    if (!*found)
        return false;
    *nominal = depth;
    return true;
}
} // namespace GDTAnalysis
