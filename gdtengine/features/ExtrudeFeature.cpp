#include "gdtengine/features/ExtrudeFeature.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GDTAnalysis
{

namespace
{
constexpr int ExtrudeProfileIncomplete = 27;
constexpr int ExtrudeNoPlanarDirection = 79;
using PatternMembers::Answer;

// The zone source of a component: its surface-profile support, else its line-profile support.
IProfileZoneSource* ExtrudeZoneSource(IGDTObject* component)
{
    if (ISupportGDTSurfaceProfile* surface = SurfaceProfileSupportOf(component))
        return surface;
    return LineProfileSupportOf(component);
}

// A feature's point for the depth: its plane's point and normal (603), else its point (601).
struct ExtrudeEnd {
    std::optional<CPoint> point;
    CUnitVector normal;
};

ExtrudeEnd ExtrudeDepthEnd(IGDTObject* feature, bool actual)
{
    ExtrudeEnd end;
    if (auto* planar = Answer<ISupportPlaneReducible>(feature, GDTIds::PlaneReducible)) {
        CPlane plane;
        if (actual ? planar->GetActualPlane(plane) : planar->GetNominalPlane(plane)) {
            end.point = plane.GetPoint();
            end.normal = CUnitVector(plane.GetNormal());
        }
    } else if (auto* pointLike = Answer<ISupportPointReducible>(feature, GDTIds::PointReducible)) {
        CPoint point;
        CUnitVector direction;
        if (actual ? pointLike->GetActualPoint(point, direction) : pointLike->GetNominalPoint(point, direction))
            end.point = point;
    }
    return end;
}

template <class Tolerance> Tolerance* ExtrudeProfileOf(IGDTAnnotation* annotation, int type)
{
    return ToleranceOfKind<Tolerance>(annotation, type);
}
} // namespace

std::vector<IGDTObject*> IGDTExtrude::GetComponentFeatures()
{
    std::vector<IGDTObject*> components = IGDTFeature::GetComponentFeatures();
    if (m_end)
        components.push_back(m_end);
    return components;
}

IGDTExtrude::~IGDTExtrude()
{
    for (IGDTFeature* feature : {m_reference, m_second, m_third})
        if (feature)
            feature->RemoveLink(this);
}

CGDTExtrude::~CGDTExtrude()
{
    for (IGDTFeature* component : m_components)
        component->RemoveLink(this);
}

void IGDTExtrude::Relink(IGDTFeature*& stored, IGDTFeature* feature)
{
    if (feature == stored)
        return;
    if (stored)
        stored->RemoveLink(this);
    stored = feature;
    if (stored)
        stored->AddLink(this);
}

void IGDTExtrude::Forget(IGDTObject* dying)
{
    for (IGDTFeature** held : {&m_end, &m_reference, &m_second, &m_third})
        if (dying && *held == dying)
            *held = nullptr;
}

bool CGDTExtrude::QueryInterface(int id, void** out)
{
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::ExtrudeType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceProfileType):
        *out = m_surfaceProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::LineProfileType):
        *out = m_lineProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::DepthType):
        *out = m_depth.AsAnswer();
        return true;
    default:
        return false;
    }
}

void CGDTExtrude::AddComponent(IGDTFeature* feature)
{
    if (!feature || std::find(m_components.begin(), m_components.end(), feature) != m_components.end())
        return;
    m_components.push_back(feature);
    feature->AddLink(this);
}

void CGDTExtrude::ReleaseObject(IGDTObject* dying)
{
    Forget(dying);
    std::erase(m_components, dying);
}

void CGDTExtrude::CollectReferences(std::vector<IGDTObject*>& out)
{
    out.insert(out.end(), m_components.begin(), m_components.end());
    for (IGDTFeature* feature : {GetEndFeature(), GetReferenceFeature(), GetSecondFeature(), GetThirdFeature()})
        if (feature)
            out.push_back(feature);
}

bool CGDTExtrude::Solve()
{
    GetErrorList()->clear();
    bool solved = true;
    for (IGDTFeature* component : m_components)
        if (!component->IsSolved() && !component->Solve())
            solved = false;
    SetSolved(solved);
    return solved;
}

bool CGDTExtrude::ComputeDepth(int which, double& value)
{
    if (!GetEndFeature() || !GetReferenceFeature())
        return Refuse(ErrorCodes::NoReferenceFeature, *this);
    const ExtrudeEnd end = ExtrudeDepthEnd(GetEndFeature(), which != 0);
    const ExtrudeEnd reference = ExtrudeDepthEnd(GetReferenceFeature(), which != 0);
    const CUnitVector n = reference.normal.IsValid() ? reference.normal : end.normal;
    if (end.point && reference.point && n.IsValid()) {
        value = std::fabs(CVector(n).Dot(CVector(*end.point, *reference.point)));
        return true;
    }
    GetErrorList()->emplace_back(ErrorCodes::FeatureNotEvaluated, GetName());
    return end.point && reference.point;
}

template <int ToleranceType, class Interface>
bool CExtrudeProfileSupport<ToleranceType, Interface>::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ExtrudeProfileOf<IGDTProfile>(annotation, ToleranceType);
    if (!tolerance)
        return false;
    const bool framed = tolerance->CheckDatums(false);
    if constexpr (ToleranceType == GDTIds::LineProfileType) {
        if (!static_cast<IGDTLineProfile*>(tolerance)->GetPlanarDirection().IsValid())
            return Refuse(ExtrudeNoPlanarDirection, *tolerance);
    }
    return framed;
}

template <int ToleranceType, class Interface>
bool CExtrudeProfileSupport<ToleranceType, Interface>::Evaluate(IGDTAnnotation* annotation)
{
    CGDTExtrude& extrude = this->m_owner;
    auto* tolerance = ExtrudeProfileOf<IGDTProfile>(annotation, ToleranceType);
    if (tolerance && !extrude.IsSolved())
        extrude.Solve();
    if (!tolerance || !extrude.IsSolved()) {
        Refuse(ExtrudeProfileIncomplete, extrude);
        if (tolerance)
            tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    bool done = false;
    if constexpr (ToleranceType == GDTIds::LineProfileType)
        done = fitting.EvaluateLineProfile(static_cast<IGDTLineProfile*>(tolerance));
    else
        done = fitting.EvaluateSurfaceProfile(tolerance);
    if (!done)
        tolerance->SetStatus(3);
    return done;
}

template <int ToleranceType, class Interface>
bool CExtrudeProfileSupport<ToleranceType, Interface>::GetZoneCount(IGDTProfile* tolerance, int& count)
{
    CGDTExtrude& extrude = this->m_owner;
    if (!extrude.IsSolved() || !tolerance)
        return false;
    count = 0;
    const std::vector<IGDTFeature*> components = extrude.GetComponents();
    if (components.empty())
        return false;
    bool answer = true;
    for (IGDTFeature* component : components) {
        if (!answer)
            break;
        if (IProfileZoneSource* source = ExtrudeZoneSource(component)) {
            int own = 0;
            answer = source->GetZoneCount(tolerance, own);
            count += own;
        }
    }
    return answer;
}

template <int ToleranceType, class Interface>
bool CExtrudeProfileSupport<ToleranceType, Interface>::CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                                                   ProfileZones& zones)
{
    CGDTExtrude& extrude = this->m_owner;
    if (!extrude.IsSolved() || !tolerance || !evaluator)
        return false;
    const std::vector<IGDTFeature*> components = extrude.GetComponents();
    if (components.empty())
        return false;
    bool answer = true;
    for (IGDTFeature* component : components) {
        if (!answer)
            break;
        if (IProfileZoneSource* source = ExtrudeZoneSource(component)) {
            int own = 0;
            answer = source->GetZoneCount(tolerance, own);
            if (answer)
                source->CreateZones(tolerance, evaluator, zones);
        }
    }
    return answer;
}

template class CExtrudeProfileSupport<GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile>;
template class CExtrudeProfileSupport<GDTIds::LineProfileType, ISupportGDTLineProfile>;

bool CExtrudeDepthSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    if (!m_owner.GetEndFeature() || !m_owner.GetReferenceFeature())
        return Refuse(ErrorCodes::NoNominalDefinition, m_owner);
    double lower = 0.0, upper = 0.0;
    return tolerance && tolerance->ComputeLimits(&lower, &upper);
}

bool CExtrudeDepthSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    if (!tolerance)
        return false;
    if (!m_owner.IsSolved())
        return Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
    double lower = 0.0, upper = 0.0, depth = 0.0;
    if (!tolerance->ComputeLimits(&lower, &upper))
        return false;
    if (!m_owner.ComputeDepth(1, depth))
        return false;
    tolerance->SetStatus(WithinLimits(depth, lower, upper) ? 1 : 2);
    tolerance->SetMeasuredValue(depth);
    tolerance->SetResults({CDepthResult(tolerance->GetFeature(), depth, LimitExcess(depth, lower, upper))});
    return true;
}
} // namespace GDTAnalysis
