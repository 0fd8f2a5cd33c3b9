#include "gdtengine/tolerances/BetweenTolerances.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/FeatureAspects.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
// Pattern members' nominal distances agree within this.
constexpr double BetweenSameDistance = 0.00001;
// Pattern members' nominal angles agree within this (radians).
constexpr double BetweenSameAngle = 0.00001;
constexpr int NoOriginFeature = 122;

ISupportGDTBase* BetweenSupportOf(IGDTFeature* feature, int supportId)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(supportId, &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTBase*>(out);
}

// Moves the tolerance's link from its origin to `to`.
void Relink(IGDTObject& tolerance, IGDTFeature*& origin, IGDTFeature* to)
{
    if (to == origin)
        return;
    if (origin)
        origin->RemoveLink(&tolerance);
    origin = to;
    if (origin)
        origin->AddLink(&tolerance);
}

void ForgetIfDying(IGDTFeature*& origin, IGDTObject* dying)
{
    if (origin && static_cast<IGDTObject*>(origin) == dying)
        origin = nullptr;
}

bool ValidateBetween(IGDTDimensionTolerance& tolerance, IGDTFeature* origin, int supportId, int invalidFeatureError)
{
    GetErrorList()->clear();
    IGDTFeature* feature = tolerance.GetFeature();
    if (!feature || !origin || feature->IsExcluded() || origin->IsExcluded()) {
        if (!feature)
            Refuse(ErrorCodes::NoToleranceFeature, tolerance);
        // An excluded feature or origin fails without an error of its own.
        return origin ? false : Refuse(NoOriginFeature, tolerance);
    }
    ISupportGDTBase* support = BetweenSupportOf(feature, supportId);
    if (!support)
        return Refuse(invalidFeatureError, *feature);
    return support->Check(&tolerance);
}

bool EvaluateBetween(IGDTDimensionTolerance& tolerance, IGDTFeature* origin, int supportId, int invalidFeatureError)
{
    GetErrorList()->clear();
    if (!ValidateBetween(tolerance, origin, supportId, invalidFeatureError))
        return false;
    IGDTFeature* feature = tolerance.GetFeature();
    if (!feature->IsSolved())
        feature->Solve();
    if (!origin->IsSolved())
        origin->Solve();
    return BetweenSupportOf(feature, supportId)->Evaluate(&tolerance);
}

bool PrepareBetween(IGDTDimensionTolerance& tolerance, IGDTFeature* origin, int supportId, int invalidFeatureError,
                    int a, int b)
{
    if (!ValidateBetween(tolerance, origin, supportId, invalidFeatureError))
        return false;
    return BetweenSupportOf(tolerance.GetFeature(), supportId)->Prepare(&tolerance, a, b);
}
} // namespace

IGDTDistanceBetween::IGDTDistanceBetween(const IGDTDistanceBetween& other)
    : IGDTDimensionTolerance(other), m_results(other.m_results), m_nominalFrame(other.m_nominalFrame),
      m_actualFrame(other.m_actualFrame), m_directionMode(other.m_directionMode),
      m_distanceKind(other.m_distanceKind), m_featureAligned(other.m_featureAligned),
      m_extremeDistances(other.m_extremeDistances), m_direction(other.m_direction), m_originSide(other.m_originSide),
      m_featureSide(other.m_featureSide), m_patternCircle(other.m_patternCircle)
{
    SetOriginFeature(other.m_origin);
}

IGDTDistanceBetween::~IGDTDistanceBetween()
{
    SetOriginFeature(nullptr);
}

void IGDTDistanceBetween::SetOriginFeature(IGDTFeature* origin)
{
    Relink(*this, m_origin, origin);
}

bool IGDTDistanceBetween::Validate()
{
    return ValidateBetween(*this, m_origin, GDTIds::SupportFor(GDTIds::DistanceBetweenType), InvalidFeatureError);
}

bool IGDTDistanceBetween::Evaluate()
{
    return EvaluateBetween(*this, m_origin, GDTIds::SupportFor(GDTIds::DistanceBetweenType), InvalidFeatureError);
}

bool IGDTDistanceBetween::Prepare(int a, int b)
{
    return PrepareBetween(*this, m_origin, GDTIds::SupportFor(GDTIds::DistanceBetweenType), InvalidFeatureError, a,
                          b);
}

void IGDTDistanceBetween::ReleaseObject(IGDTObject* dying)
{
    IGDTDimensionTolerance::ReleaseObject(dying);
    ForgetIfDying(m_origin, dying);
}

void IGDTDistanceBetween::CollectReferences(std::vector<IGDTObject*>& out)
{
    IGDTDimensionTolerance::CollectReferences(out);
    if (m_origin)
        out.push_back(m_origin);
}

CVector IGDTDistanceBetween::GetMeasuringDirection()
{
    switch (m_directionMode) {
    case 1:
        return {1.0, 0.0, 0.0};
    case 2:
        return {0.0, 1.0, 0.0};
    case 3:
        return {0.0, 0.0, 1.0};
    case 4: {
        const CUnitVector stored = m_direction;
        return {stored.GetX(), stored.GetY(), stored.GetZ()};
    }
    default:
        return {};
    }
}

bool IGDTDistanceBetween::ComputeLimits(double* lower, double* upper)
{
    if (m_patternCircle == 1) {
        IGDTFeature* feature = GetFeature();
        if (!feature)
            return Refuse(ErrorCodes::NoToleranceFeature, *this);
        CCircle pitch;
        if (!PatternPitchCircle(*feature, pitch))
            return false;
    }
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    if (type == 3 || type == 7 || type == 9)
        *lower = *upper = 0.0;
    return ComputeLimitsByType(lower, upper);
}

bool IGDTDistanceBetween::NominalDistanceOn(IGDTFeature* feature, double& distance)
{
    auto* self = dynamic_cast<CGDTDistanceBetween*>(this);
    if (!self)
        return false;
    CGDTDistanceBetween copy(*self);
    copy.SetFeature(feature);
    bool twoSided = false;
    double dMin = 0.0, dMax = 0.0;
    CUnitVector direction;
    CFittingGDT fitting;
    if (!fitting.ComputeDistanceBetween(&copy, 0, twoSided, dMin, dMax, direction, nullptr, nullptr, nullptr, nullptr))
        return false;
    distance = twoSided ? (dMin + dMax) / 2.0 : dMin;
    return true;
}

bool IGDTDistanceBetween::PatternPitchCircle(IGDTFeature& feature, CCircle& pitch)
{
    IGDTPattern* pattern = AsPattern(&feature);
    if (!pattern)
        return Refuse(InvalidFeatureError, feature);
    return pattern->GetMemberCircle(pitch) || Refuse(ErrorCodes::NotACircularPattern, feature);
}

bool IGDTDistanceBetween::PatternCircleNominal(double& distance)
{
    IGDTFeature* feature = GetFeature();
    CCircle pitch;
    if (!PatternPitchCircle(*feature, pitch))
        return false;
    CGDTCircle circle;
    circle.SetName(feature->GetName());
    circle.SetNominalCircle(pitch);
    return NominalDistanceOn(&circle, distance);
}

bool IGDTDistanceBetween::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = GetFeature();
    if (!GetOriginFeature() || !feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    if (m_patternCircle == 1)
        return PatternCircleNominal(*nominal);

    IGDTPattern* pattern = AsPattern(feature);
    void* answer = nullptr;
    if (pattern && pattern->GetMemberTypeId() != GDTIds::PatternType &&
        feature->QueryInterface(GDTIds::SubFeatures, &answer) && answer) {
        bool first = true;
        double reference = 0.0;
        for (IGDTObject* member : static_cast<IGDTSubFeatures*>(answer)->GetSubFeatures()) {
            double distance = 0.0;
            IGDTFeature* memberFeature = AsFeature(member);
            if (!memberFeature || !NominalDistanceOn(memberFeature, distance) ||
                (!first && std::fabs(distance - reference) > BetweenSameDistance))
                return Refuse(InvalidFeatureError, *feature);
            if (first)
                reference = distance;
            first = false;
        }
        if (!first) {
            *nominal = reference;
            return true;
        }
    }
    return NominalDistanceOn(feature, *nominal) || Refuse(InvalidFeatureError, *feature);
}

IGDTAngleBetween::IGDTAngleBetween(const IGDTAngleBetween& other)
    : IGDTDimensionTolerance(other), m_results(other.m_results), m_nominalTransform(other.m_nominalTransform),
      m_actualTransform(other.m_actualTransform), m_projectionPlane(other.m_projectionPlane),
      m_threeDimensional(other.m_threeDimensional), m_direction(other.m_direction), m_supplement(other.m_supplement)
{
    SetOriginFeature(other.m_origin);
}

IGDTAngleBetween::~IGDTAngleBetween()
{
    SetOriginFeature(nullptr);
}

void IGDTAngleBetween::SetOriginFeature(IGDTFeature* origin)
{
    Relink(*this, m_origin, origin);
}

bool IGDTAngleBetween::Validate()
{
    return ValidateBetween(*this, m_origin, GDTIds::SupportFor(GDTIds::AngleBetweenType), InvalidFeatureError);
}

bool IGDTAngleBetween::Evaluate()
{
    return EvaluateBetween(*this, m_origin, GDTIds::SupportFor(GDTIds::AngleBetweenType), InvalidFeatureError);
}

bool IGDTAngleBetween::Prepare(int a, int b)
{
    return PrepareBetween(*this, m_origin, GDTIds::SupportFor(GDTIds::AngleBetweenType), InvalidFeatureError, a, b);
}

void IGDTAngleBetween::ReleaseObject(IGDTObject* dying)
{
    IGDTDimensionTolerance::ReleaseObject(dying);
    ForgetIfDying(m_origin, dying);
}

void IGDTAngleBetween::CollectReferences(std::vector<IGDTObject*>& out)
{
    IGDTDimensionTolerance::CollectReferences(out);
    if (m_origin)
        out.push_back(m_origin);
}

CVector IGDTAngleBetween::GetProjectionNormal()
{
    switch (m_projectionPlane) {
    case 0:
        return {1.0, 0.0, 0.0};
    case 1:
        return {0.0, 1.0, 0.0};
    case 3: {
        const CUnitVector stored = m_direction;
        return {stored.GetX(), stored.GetY(), stored.GetZ()};
    }
    default:
        return {0.0, 0.0, 1.0};
    }
}

bool IGDTAngleBetween::RefuseMissingFeatures()
{
    return GetFeature() ? Refuse(NoOriginFeature, *this) : Refuse(ErrorCodes::NoToleranceFeature, *this);
}

bool IGDTAngleBetween::MeasureNominal(IGDTFeature* feature, double* angle, double* length)
{
    auto* self = dynamic_cast<CGDTAngleBetween*>(this);
    if (!self)
        return false;
    CGDTAngleBetween copy(*self);
    copy.SetFeature(feature);
    CFittingGDT fitting;
    return fitting.ComputeAngleBetween(&copy, 0, angle, length);
}

std::vector<IGDTFeature*> IGDTAngleBetween::SameTypeMembers(bool& isPattern)
{
    std::vector<IGDTFeature*> members;
    IGDTPattern* pattern = AsPattern(GetFeature());
    isPattern = pattern && pattern->GetMemberTypeId() != GDTIds::PatternType;
    void* answer = nullptr;
    if (isPattern && GetFeature()->QueryInterface(GDTIds::SubFeatures, &answer) && answer)
        for (IGDTObject* member : static_cast<IGDTSubFeatures*>(answer)->GetSubFeatures())
            members.push_back(AsFeature(member));
    return members;
}

bool IGDTAngleBetween::ComputeLimits(double* lower, double* upper)
{
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    if (type == 3 || type == 7 || type == 9)
        *lower = *upper = 0.0;
    if (type != 8 && type != 9)
        return ComputeLimitsByType(lower, upper);
    double nominal = 0.0;
    if (!ComputeNominal(&nominal))
        return false;
    double length = 0.0;
    ComputeReferenceLength(&length);
    CGDTBlockTolerances* block = GetBlockTolerances();
    const double t = block ? block->LookUpAngularTolerance(GetPrecision(), length) : 0.0;
    *lower = nominal - t;
    *upper = nominal + t;
    return true;
}

bool IGDTAngleBetween::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = GetFeature();
    if (!feature || !GetOriginFeature())
        return RefuseMissingFeatures();
    bool isPattern = false;
    const std::vector<IGDTFeature*> members = SameTypeMembers(isPattern);
    double scratch = 1.0;
    if (!isPattern)
        return MeasureNominal(feature, nominal, &scratch) || Refuse(InvalidFeatureError, *feature);
    double reference = 0.0;
    for (size_t i = 0; i < members.size(); ++i) {
        double angle = 0.0;
        if (!members[i] || !MeasureNominal(members[i], &angle, &scratch) ||
            (i > 0 && std::fabs(angle - reference) > BetweenSameAngle))
            return Refuse(InvalidFeatureError, *feature);
        if (i == 0)
            reference = angle;
    }
    void* answer = nullptr;
    if (feature->QueryInterface(GDTIds::SubFeatures, &answer) && answer)
        *nominal = reference;
    return true;
}

bool IGDTAngleBetween::ComputeReferenceLength(double* length)
{
    IGDTFeature* feature = GetFeature();
    if (!feature || !GetOriginFeature())
        return RefuseMissingFeatures();
    bool isPattern = false;
    const std::vector<IGDTFeature*> members = SameTypeMembers(isPattern);
    double angle = 0.0;
    if (!isPattern)
        return MeasureNominal(feature, &angle, length) || Refuse(InvalidFeatureError, *feature);
    if (members.empty())
        return true;
    return (members.front() && MeasureNominal(members.front(), &angle, length)) ||
           Refuse(InvalidFeatureError, *feature);
}
} // namespace GDTAnalysis
