#include "gdtengine/features/TangencySupports.h"
#include "gdtengine/features/CylinderTangencySupport.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/TangencyConstraint.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NoTangencyOrigin = 122;
constexpr int InvalidTangencyOrigin = 136;
// Tangent distances agree within this; a direction lies in a plane within asin of the other.
constexpr double TangencyDistance = 1e-5;
constexpr double TangencyInPlaneCosine = 0.00015230484360876083;

IGDTTangency* AsTangency(IGDTAnnotation* constraint)
{
    return ToleranceOfKind<IGDTTangency>(constraint, GDTIds::TangencyConstraintType);
}

// The constraint's origin when it has one that is not excluded; error 122 otherwise.
IGDTFeature* TangencyOrigin(IGDTTangency& constraint)
{
    IGDTFeature* origin = constraint.GetOriginFeature();
    if (origin && !origin->IsExcluded())
        return origin;
    Refuse(NoTangencyOrigin, constraint);
    return nullptr;
}

bool Answers(IGDTObject& object, int id)
{
    void* out = nullptr;
    return object.QueryInterface(id, &out);
}

CCylinder NominalCylinderOf(IGDTFeature& feature)
{
    auto* cylinder = PatternMembers::Answer<IGDTSimpleCylinder>(&feature, GDTIds::SimpleCylinder);
    return cylinder ? cylinder->GetNominalCylinder() : CCylinder();
}

// A cylinder of axis (a, u) and radius r lying on the plane.
bool CylinderOnPlane(const CCylinder& cylinder, const CPlane& plane)
{
    return plane.IsValid() && cylinder.IsValid() &&
           std::fabs(plane.GetNormal().Dot(CUnitVector(cylinder.GetAxis()))) < TangencyInPlaneCosine &&
           std::fabs(plane.DistanceTo(cylinder.GetAxisPoint()) - cylinder.GetRadius()) < TangencyDistance;
}

// Two parallel cylinders touching from outside.
bool CylindersTouch(const CCylinder& own, const CCylinder& origin)
{
    if (!own.IsValid() || !origin.IsValid())
        return false;
    const CUnitVector u(own.GetAxis());
    const bool parallel = std::fabs(u.Dot(CUnitVector(origin.GetAxis()))) > SupportParallelCosine;
    const double gap = CLine(origin.GetAxisPoint(), origin.GetAxis()).DistanceTo(own.GetAxisPoint()) -
                       origin.GetRadius() - own.GetRadius();
    return parallel && std::fabs(gap) < TangencyDistance;
}

// The relation is one of the nominal geometry, checked by Prepare: the evaluation passes it.
bool PassConstraint(IGDTAnnotation* annotation)
{
    if (!annotation)
        return false;
    annotation->SetStatus(1);
    return true;
}
} // namespace

bool CCylinderTangencySupport::Check(IGDTAnnotation* annotation)
{
    IGDTTangency* constraint = AsTangency(annotation);
    IGDTFeature* origin = constraint ? TangencyOrigin(*constraint) : nullptr;
    if (!origin)
        return false;
    return Answers(*origin, GDTIds::SupportFor(GDTIds::TangencyConstraintType)) ||
           Refuse(InvalidTangencyOrigin, *origin);
}

namespace
{
// A sphere centred on the cylinder's axis with the cylinder's radius.
bool SphereOnAxis(const CCylinder& cylinder, const CSphere& sphere)
{
    return CUnitVector(cylinder.GetAxis()).IsValid() &&
           CLine(cylinder.GetAxisPoint(), cylinder.GetAxis()).DistanceTo(sphere.GetCenter()) < TangencyDistance &&
           std::fabs(cylinder.GetRadius() - sphere.GetRadius()) < TangencyDistance;
}

// A cylinder lying in an open slot along its centre plane, as wide as the slot.
bool CylinderInSlot(const CCylinder& cylinder, const COpenSlot& slot)
{
    const CPlane centre = slot.GetPlane();
    return slot.IsValid() && cylinder.IsValid() && centre.DistanceTo(cylinder.GetAxisPoint()) < TangencyDistance &&
           std::fabs(CUnitVector(centre.GetNormal()).Dot(CUnitVector(cylinder.GetAxis()))) < TangencyInPlaneCosine &&
           std::fabs(slot.GetWidth() / 2.0 - cylinder.GetRadius()) < TangencyDistance;
}
} // namespace

bool CCylinderTangencySupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTTangency* constraint = AsTangency(annotation);
    if (!constraint)
        return false;
    if (!b)
        return true;
    IGDTFeature* origin = constraint->GetOriginFeature();
    if (!origin)
        return Refuse(NoTangencyOrigin, *constraint);
    const CCylinder own = m_owner.GetNominalCylinder();
    bool tangent = false;
    // An excluded origin fails like one of another kind.
    if (origin->IsExcluded())
        tangent = false;
    else if (Answers(*origin, GDTIds::CylinderType))
        tangent = CylindersTouch(own, NominalCylinderOf(*origin));
    else if (auto* face = PatternMembers::Answer<ISupportDatumPlane>(origin, GDTIds::DatumPlane)) {
        CPlane plane;
        plane = face->GetNominalPlane();
        tangent = Answers(*origin, GDTIds::PlaneType) && CylinderOnPlane(own, plane);
    } else if (auto* sphere = FeatureAs<IGDTSphereFeature>(origin, GDTIds::SphereType))
        tangent = SphereOnAxis(own, sphere->GetNominalSphere());
    else if (auto* slot = FeatureAs<IGDTOpenSlotFeature>(origin, GDTIds::OpenSlotType))
        tangent = CylinderInSlot(own, slot->GetNominalOpenSlot());
    return tangent || Refuse(InvalidTangencyOrigin, *origin);
}

bool CCylinderTangencySupport::Evaluate(IGDTAnnotation* constraint)
{
    return PassConstraint(constraint);
}

bool CPlaneTangencySupport::Check(IGDTAnnotation* annotation)
{
    IGDTTangency* constraint = AsTangency(annotation);
    IGDTFeature* origin = constraint ? TangencyOrigin(*constraint) : nullptr;
    if (!origin)
        return false;
    return (Answers(*origin, GDTIds::SupportFor(GDTIds::TangencyConstraintType)) &&
            Answers(*origin, GDTIds::CylinderType)) ||
           Refuse(InvalidTangencyOrigin, *origin);
}

bool CPlaneTangencySupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTTangency* constraint = AsTangency(annotation);
    if (!constraint)
        return false;
    if (!b)
        return true;
    IGDTFeature* origin = constraint->GetOriginFeature();
    if (!origin)
        return Refuse(NoTangencyOrigin, *constraint);
    // An excluded origin fails like one that is no cylinder.
    const bool tangent = !origin->IsExcluded() && Answers(*origin, GDTIds::CylinderType) &&
                         CylinderOnPlane(NominalCylinderOf(*origin), m_owner.GetNominalPlane());
    return tangent || Refuse(InvalidTangencyOrigin, *origin);
}

bool CPlaneTangencySupport::Evaluate(IGDTAnnotation* constraint)
{
    return PassConstraint(constraint);
}
} // namespace GDTAnalysis
