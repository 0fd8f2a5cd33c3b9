#include "gdtengine/features/ExtrudeFeature.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/DepthEvaluation.h"
#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"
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

} // namespace

std::vector<IGDTObject*> IGDTExtrude::GetComponentFeatures()
{
    std::vector<IGDTObject*> components = IGDTFeature::GetComponentFeatures();
    if (m_end)
        components.push_back(m_end);
    return components;
}

IGDTExtrude::IGDTExtrude(const IGDTExtrude& other)
    : IGDTFeature(other), m_flag1(other.m_flag1), m_end(other.m_end),
      m_direction(other.m_direction), m_value(other.m_value), m_flag2(other.m_flag2)
{
}

IGDTExtrude::~IGDTExtrude()
{
    for (IGDTFeature* feature : {m_reference, m_second, m_third})
        if (feature)
            feature->RemoveLink(this);
}

CGDTExtrude::~CGDTExtrude()
{
    SetSubFeatures({});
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
    case GDTIds::SubFeatures:
        *out = static_cast<IGDTSubFeatures*>(this);
        return true;
    case GDTIds::SupportFor(GDTIds::PositionType):
        *out = m_position.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositePositionType):
        *out = m_compositePosition.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceProfileType):
        *out = m_surfaceProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeSurfaceProfileType):
        *out = m_compositeSurfaceProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::CompositeLineProfileType):
        *out = m_compositeLineProfile.AsAnswer();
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

void CGDTExtrude::ReleaseObject(IGDTObject* dying)
{
    Forget(dying);
    RemoveSubFeature(dying);
}

void CGDTExtrude::CollectReferences(std::vector<IGDTObject*>& out)
{
    const std::vector<IGDTObject*> members = GetSubFeatures();
    out.insert(out.end(), members.begin(), members.end());
    for (IGDTFeature* feature : {GetEndFeature(), GetReferenceFeature(), GetSecondFeature(), GetThirdFeature()})
        if (feature)
            out.push_back(feature);
}

bool CGDTExtrude::Solve()
{
    GetErrorList()->clear();
    const bool solved = SolveUnsolvedMembers(GetSubFeatures());
    SetSolved(solved);
    return solved;
}

bool IGDTExtrude::GetDepth(bool actual, double& depth)
{
    if (!GetEndFeature() || !GetReferenceFeature())
        return Refuse(ErrorCodes::NoReferenceFeature, *this);
    const ExtrudeEnd first = ExtrudeDepthEnd(GetEndFeature(), actual);
    const ExtrudeEnd second = ExtrudeDepthEnd(GetReferenceFeature(), actual);
    const CUnitVector n = second.normal.IsValid() ? second.normal : first.normal;
    if (first.point && second.point && n.IsValid()) {
        depth = std::fabs(CVector(n).Dot(CVector(*second.point, *first.point)));
        return true;
    }
    // Two point ends, or an end whose geometry could not be had, give no depth.
    GetErrorList()->emplace_back(ErrorCodes::FeatureNotEvaluated, GetName());
    return false;
}

namespace
{
constexpr int ExtrudeSphericalZone = 26;
constexpr int ExtrudeDiameterZone = 48;
constexpr int ExtrudeRadialZone = 49;
constexpr int ExtrudeMaterialCondition = 50;
constexpr int ExtrudeProjectedZone = 130;

// Each tolerance kind on the extrude: its interface and its shared evaluation body.
template <int ToleranceType> struct ExtrudeKind;
template <> struct ExtrudeKind<GDTIds::PositionType> {
    using Tolerance = IGDTPosition;
    static bool Evaluate(CFittingGDT& fitting, Tolerance* t) { return fitting.EvaluatePosition(t); }
};
template <> struct ExtrudeKind<GDTIds::CompositePositionType> {
    using Tolerance = IGDTCompositePosition;
    static bool Evaluate(CFittingGDT& fitting, Tolerance* t) { return fitting.EvaluateCompositePosition(t); }
};
template <> struct ExtrudeKind<GDTIds::SurfaceProfileType> {
    using Tolerance = IGDTSurfaceProfile;
    static bool Evaluate(CFittingGDT& fitting, Tolerance* t) { return fitting.EvaluateSurfaceProfile(t); }
};
template <> struct ExtrudeKind<GDTIds::CompositeSurfaceProfileType> {
    using Tolerance = IGDTCompositeSurfaceProfile;
    static bool Evaluate(CFittingGDT& fitting, Tolerance* t) { return fitting.EvaluateCompositeSurfaceProfile(t); }
};
template <> struct ExtrudeKind<GDTIds::LineProfileType> {
    using Tolerance = IGDTLineProfile;
    static bool Evaluate(CFittingGDT& fitting, Tolerance* t) { return fitting.EvaluateLineProfile(t); }
};
template <> struct ExtrudeKind<GDTIds::CompositeLineProfileType> {
    using Tolerance = IGDTCompositeLineProfile;
    static bool Evaluate(CFittingGDT& fitting, Tolerance* t) { return fitting.EvaluateCompositeLineProfile(t); }
};

bool CheckExtrudePosition(CGDTExtrude& extrude, IGDTPosition& tolerance, bool refuseProjected)
{
    bool ok = tolerance.CheckDatums(false);
    if (!tolerance.CheckNotDatum(&extrude))
        ok = false;
    switch (tolerance.GetZoneType()) {
    case 2:
        ok = Refuse(ExtrudeSphericalZone, extrude);
        break;
    case 0:
        ok = Refuse(ExtrudeDiameterZone, extrude);
        break;
    case 3:
    case 4:
        ok = Refuse(ExtrudeRadialZone, extrude);
        break;
    default:
        break;
    }
    const int condition = tolerance.GetMaterialCondition();
    if (condition == 1 || condition == 2)
        ok = Refuse(ExtrudeMaterialCondition, tolerance);
    if (refuseProjected && tolerance.IsProjectedZone())
        ok = Refuse(ExtrudeProjectedZone, tolerance);
    return ok;
}
} // namespace

template <int ToleranceType, class Interface>
bool CExtrudeSupport<ToleranceType, Interface>::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<typename ExtrudeKind<ToleranceType>::Tolerance>(annotation, ToleranceType);
    if (!tolerance)
        return false;
    if constexpr (ToleranceType == GDTIds::PositionType || ToleranceType == GDTIds::CompositePositionType) {
        return CheckExtrudePosition(this->m_owner, *tolerance, ToleranceType == GDTIds::PositionType);
    } else {
        const bool framed = tolerance->CheckDatums(false);
        if constexpr (ToleranceType == GDTIds::LineProfileType || ToleranceType == GDTIds::CompositeLineProfileType) {
            if (!tolerance->GetPlanarDirection().IsValid())
                return Refuse(ExtrudeNoPlanarDirection, *tolerance);
        }
        return framed;
    }
}

template <int ToleranceType, class Interface>
bool CExtrudeSupport<ToleranceType, Interface>::Evaluate(IGDTAnnotation* annotation)
{
    CGDTExtrude& extrude = this->m_owner;
    auto* tolerance = ToleranceOfKind<typename ExtrudeKind<ToleranceType>::Tolerance>(annotation, ToleranceType);
    if (tolerance && !extrude.IsSolved())
        extrude.Solve();
    if (!tolerance || !extrude.IsSolved()) {
        Refuse(ExtrudeProfileIncomplete, extrude);
        if (tolerance)
            tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    const bool done = ExtrudeKind<ToleranceType>::Evaluate(fitting, tolerance);
    if (!done)
        tolerance->SetStatus(3);
    return done;
}

template class CExtrudeSupport<GDTIds::PositionType, ISupportGDTPosition>;
template class CExtrudeSupport<GDTIds::CompositePositionType>;
template class CExtrudeSupport<GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile>;
template class CExtrudeSupport<GDTIds::LineProfileType, ISupportGDTLineProfile>;
template class CExtrudeSupport<GDTIds::CompositeSurfaceProfileType>;
template class CExtrudeSupport<GDTIds::CompositeLineProfileType>;

bool CExtrudePositionSupport::GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                const CVector& direction, std::vector<IGDTFeature*>& features,
                                                std::vector<CPoint>& points, std::vector<CVector>& directions,
                                                std::vector<CPoint>& pointsA, std::vector<CPoint>& pointsB,
                                                std::vector<CPoint>& pointsC, std::vector<CPoint>& pointsD,
                                                std::vector<double>& tolerances)
{
    if (!tolerance)
        return false;
    bool answer = false;
    for (IGDTObject* component : m_owner.GetSubFeatures()) {
        if (IGDTObject* plane = Answer<IGDTObject>(component, GDTIds::SimplePlane)) {
            if (ISupportGDTPosition* position = PositionSupportOf(plane))
                answer = position->GetPlanarZoneData(tolerance, evaluator, direction, features, points, directions,
                                                     pointsA, pointsB, pointsC, pointsD, tolerances);
        } else if (ISupportGDTSurfaceProfile* surface = SurfaceProfileSupportOf(component)) {
            // A member without a zone count adds nothing.
            CGDTSurfaceProfile probe;
            int count = 0;
            ProfileZones zones;
            if (!surface->GetZoneCount(&probe, count))
                continue;
            // Only zones the support answers for are entered.
            if (!surface->CreateZones(&probe, evaluator, zones))
                continue;
            for (const auto& zone : zones) {
                if (!zone)
                    continue;
                const CCompPt c = zone->GetCompPt();
                features.push_back(AsFeature(component));
                points.push_back(c.GetPoint2());
                directions.push_back(CVector(c.GetNormal2()));
                for (std::vector<CPoint>* actual : {&pointsA, &pointsB, &pointsC, &pointsD})
                    actual->push_back(c.GetPoint1());
                tolerances.push_back(tolerance->GetTolerance());
            }
        }
    }
    return answer;
}

template <int ToleranceType, class Interface>
bool CExtrudeProfileSupport<ToleranceType, Interface>::GetZoneCount(IGDTProfile* tolerance, int& count)
{
    CGDTExtrude& extrude = this->m_owner;
    if (!extrude.IsSolved() || !tolerance)
        return false;
    count = 0;
    const std::vector<IGDTObject*> components = extrude.GetSubFeatures();
    if (components.empty())
        return false;
    bool answer = true;
    for (IGDTObject* component : components) {
        if (!answer)
            break;
        if (const CProfileZoneSource source = CProfileZoneSource::Of(component)) {
            int own = 0;
            answer = source.GetZoneCount(tolerance, own);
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
    const std::vector<IGDTObject*> components = extrude.GetSubFeatures();
    if (components.empty())
        return false;
    bool answer = true;
    for (IGDTObject* component : components) {
        if (!answer)
            break;
        if (const CProfileZoneSource source = CProfileZoneSource::Of(component)) {
            int own = 0;
            answer = source.GetZoneCount(tolerance, own);
            if (answer)
                source.CreateZones(tolerance, evaluator, zones);
        }
    }
    return answer;
}

template class CExtrudeProfileSupport<GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile>;
template class CExtrudeProfileSupport<GDTIds::LineProfileType, ISupportGDTLineProfile>;

bool CExtrudeDepthSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    double lower = 0.0, upper = 0.0;
    const bool limits = tolerance && tolerance->ComputeLimits(&lower, &upper);
    if (!m_owner.GetEndFeature() || !m_owner.GetReferenceFeature())
        return Refuse(ErrorCodes::NoNominalDefinition, m_owner);
    return limits;
}

bool CExtrudeDepthSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateSolvedDepth(m_owner, annotation, [this](double& depth) { return m_owner.GetDepth(true, depth); });
}
} // namespace GDTAnalysis
