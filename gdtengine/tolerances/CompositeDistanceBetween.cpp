#include "gdtengine/tolerances/CompositeDistanceBetween.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GDTAnalysis
{

namespace
{
constexpr int NoOriginAssigned = 122;
// Member pairs' nominal spacings agree within this.
constexpr double SameSpacing = 0.00001;

ISupportGDTBase* CompositeSupportOf(IGDTFeature* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::SupportFor(GDTIds::CompositeDistanceBetweenType), &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTBase*>(out);
}

// The nominal distance a plain distance between measures (the middle of its range when it gives
// two).
std::optional<double> NominalDistance(CGDTDistanceBetween& tolerance)
{
    bool twoSided = false;
    double dMin = 0.0, dMax = 0.0;
    CUnitVector direction;
    CFittingGDT fitting;
    if (!fitting.ComputeDistanceBetween(&tolerance, 0, twoSided, dMin, dMax, direction, nullptr, nullptr, nullptr,
                                        nullptr))
        return std::nullopt;
    return twoSided ? (dMin + dMax) / 2.0 : dMin;
}
} // namespace

IGDTCompositeDistanceBetween::IGDTCompositeDistanceBetween(const IGDTCompositeDistanceBetween& other)
    : IGDTDistanceBetween(other), m_lowerOption1(other.m_lowerOption1), m_lowerOption2(other.m_lowerOption2),
      m_lowerType(other.m_lowerType), m_lowerNominal(other.m_lowerNominal), m_lowerPlus(other.m_lowerPlus),
      m_lowerMinus(other.m_lowerMinus), m_lowerLower(other.m_lowerLower), m_lowerUpper(other.m_lowerUpper),
      m_lowerText(other.m_lowerText), m_lowerPlaces(other.m_lowerPlaces)
{
    SetReferenceMember(other.m_referenceMember);
}

IGDTCompositeDistanceBetween::~IGDTCompositeDistanceBetween()
{
    SetReferenceMember(nullptr);
}

void IGDTCompositeDistanceBetween::SetReferenceMember(IGDTFeature* member)
{
    if (member == m_referenceMember)
        return;
    if (m_referenceMember)
        m_referenceMember->RemoveLink(this);
    m_referenceMember = member;
    if (m_referenceMember)
        m_referenceMember->AddLink(this);
}

void IGDTCompositeDistanceBetween::SetLowerToleranceOnly(double lowerDeviation, double upperDeviation)
{
    m_lowerType = 3;
    m_lowerNominal = 0.0;
    m_lowerMinus = lowerDeviation;
    m_lowerPlus = upperDeviation;
    m_lowerLower = m_lowerUpper = 0.0;
}

void IGDTCompositeDistanceBetween::SetLowerPlusMinus(double nominal, double lowerDeviation, double upperDeviation)
{
    m_lowerType = 1;
    m_lowerNominal = nominal;
    m_lowerMinus = lowerDeviation;
    m_lowerPlus = upperDeviation;
    m_lowerLower = m_lowerUpper = 0.0;
}

void IGDTCompositeDistanceBetween::SetLowerLimits(double lower, double upper)
{
    m_lowerType = 2;
    m_lowerNominal = m_lowerMinus = m_lowerPlus = 0.0;
    m_lowerLower = lower;
    m_lowerUpper = upper;
}

bool IGDTCompositeDistanceBetween::GetPlusMinus(double& nominal, double& lowerDeviation, double& upperDeviation)
{
    if (m_lowerType != 1)
        return false;
    nominal = m_lowerNominal;
    lowerDeviation = m_lowerMinus;
    upperDeviation = m_lowerPlus;
    return true;
}

bool IGDTCompositeDistanceBetween::GetLimitsPair(double& lower, double& upper)
{
    if (m_lowerType != 2)
        return false;
    lower = m_lowerLower;
    upper = m_lowerUpper;
    return true;
}

bool IGDTCompositeDistanceBetween::GetToleranceOnly(double& lowerDeviation, double& upperDeviation)
{
    if (m_lowerType != 3)
        return false;
    lowerDeviation = m_lowerMinus;
    upperDeviation = m_lowerPlus;
    return true;
}

bool IGDTCompositeDistanceBetween::GetLowerLimits(double& lower, double& upper)
{
    double nominal = m_lowerNominal;
    switch (m_lowerType) {
    case 1:
        lower = m_lowerNominal + m_lowerMinus;
        upper = m_lowerNominal + m_lowerPlus;
        return true;
    case 2:
    case 4:
    case 5:
        lower = m_lowerLower;
        upper = m_lowerUpper;
        return true;
    case 3:
        if (!GetLowerNominalValue(nominal))
            return false;
        lower = nominal + m_lowerMinus;
        upper = nominal + m_lowerPlus;
        return true;
    case 7:
        if (!GetLowerNominalValue(nominal))
            return false;
        [[fallthrough]];
    case 6:
        return LookUpLimitsAndFits(m_lowerText, nominal, &lower, &upper);
    case 9:
        if (!GetLowerNominalValue(nominal))
            return false;
        [[fallthrough]];
    case 8: {
        // As the upper tier: without the drawing's general tolerances t is 0.
        CGDTBlockTolerances* general = GetBlockTolerances();
        const double t = general ? general->LookUpLinearTolerance(m_lowerPlaces, nominal, false) : 0.0;
        lower = nominal - t;
        upper = nominal + t;
        return true;
    }
    default:
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    }
}

std::vector<IGDTFeature*> IGDTCompositeDistanceBetween::PairedMembers()
{
    IGDTFeature* feature = GetFeature();
    std::vector<IGDTFeature*> members;
    IGDTPattern* pattern = AsPattern(feature);
    void* answer = nullptr;
    std::vector<IGDTObject*> direct;
    if (pattern && feature->QueryInterface(GDTIds::SubFeatures, &answer) && answer)
        direct = static_cast<IGDTSubFeatures*>(answer)->GetSubFeatures();
    // Members of any kinds, as long as none is a pattern itself.
    const bool flat = std::none_of(direct.begin(), direct.end(),
                                   [](IGDTObject* member) { return member->GetTypeId() == GDTIds::PatternType; });
    if (pattern && flat)
        pattern->GetLeafFeatures(members);
    else if (feature)
        members.push_back(feature);
    return members;
}

bool IGDTCompositeDistanceBetween::GetLowerNominalValue(double& value)
{
    if (m_lowerType < 1 || m_lowerType > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    if (m_lowerType == 1 || m_lowerType == 6 || m_lowerType == 8) {
        value = m_lowerNominal;
        return true;
    }
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    std::vector<IGDTFeature*> from, to;
    // Without pairs there is nothing to measure: the value stays as it was.
    if (!GetFeaturePairs(PairedMembers(), from, to) || from.empty())
        return true;
    std::optional<double> reference;
    for (std::size_t n = 0; n < from.size(); ++n) {
        CGDTDistanceBetween pair;
        CopyLowerTierTo(pair);
        pair.SetOriginFeature(from[n]);
        pair.SetFeature(to[n]);
        const std::optional<double> spacing = NominalDistance(pair);
        if (!spacing || (reference && std::fabs(*spacing - *reference) > SameSpacing))
            return Refuse(InvalidFeatureError, *feature);
        if (!reference)
            reference = spacing;
    }
    value = *reference;
    return true;
}

void IGDTCompositeDistanceBetween::CopyUpperTierTo(IGDTDistanceBetween& target)
{
    target.SetOriginFeature(GetOriginFeature());
    target.SetNominalFrame(GetNominalFrame());
    target.SetActualFrame(GetActualFrame());
    target.SetDirectionMode(GetDirectionMode());
    target.SetDistanceKind(GetDistanceKind());
    target.SetFeatureAlignedDirection(IsFeatureAlignedDirection());
    target.SetExtremeDistances(GetExtremeDistances());
    target.SetDirection(GetDirection());
    target.SetOriginSide(GetOriginSide());
    target.SetFeatureSide(GetFeatureSide());
    target.SetDimensionType(GetDimensionType());
    target.SetNominal(GetNominal());
    target.SetPlus(GetPlus());
    target.SetMinus(GetMinus());
    target.SetLowerLimit(GetLowerLimit());
    target.SetUpperLimit(GetUpperLimit());
    target.SetText(GetText());
    target.SetPrecision(GetPrecision());
    target.SetBlockTolerances(GetBlockTolerances());
    target.SetFeature(m_referenceMember);
}

void IGDTCompositeDistanceBetween::CopyLowerTierTo(IGDTDistanceBetween& target)
{
    target.SetNominalFrame(GetNominalFrame());
    target.SetActualFrame(GetActualFrame());
    target.SetDirectionMode(GetDirectionMode());
    target.SetDistanceKind(GetDistanceKind());
    target.SetFeatureAlignedDirection(IsFeatureAlignedDirection());
    target.SetExtremeDistances(GetExtremeDistances());
    target.SetDirection(GetDirection());
    target.SetOriginSide(m_lowerOption1);
    target.SetFeatureSide(m_lowerOption2);
    target.SetDimensionType(m_lowerType);
    target.SetNominal(m_lowerNominal);
    target.SetPlus(m_lowerPlus);
    target.SetMinus(m_lowerMinus);
    target.SetLowerLimit(m_lowerLower);
    target.SetUpperLimit(m_lowerUpper);
    target.SetText(m_lowerText);
    target.SetPrecision(m_lowerPlaces);
    target.SetBlockTolerances(GetBlockTolerances());
}

bool IGDTCompositeDistanceBetween::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    if (!GetOriginFeature() || !m_referenceMember)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    CGDTDistanceBetween upperTier;
    CopyUpperTierTo(upperTier);
    const std::optional<double> distance = NominalDistance(upperTier);
    if (!distance) {
        IGDTFeature* feature = GetFeature();
        return feature ? Refuse(InvalidFeatureError, *feature) : Refuse(ErrorCodes::NoToleranceFeature, *this);
    }
    *nominal = *distance;
    return true;
}

bool IGDTCompositeDistanceBetween::Validate()
{
    GetErrorList()->clear();
    IGDTFeature* feature = GetFeature();
    IGDTFeature* origin = GetOriginFeature();
    if (!feature || !origin || feature->IsExcluded() || origin->IsExcluded()) {
        if (!feature)
            Refuse(ErrorCodes::NoToleranceFeature, *this);
        if (!origin)
            Refuse(NoOriginAssigned, *this);
        return false;
    }
    ISupportGDTBase* support = CompositeSupportOf(feature);
    return support ? support->Check(this) : Refuse(InvalidFeatureError, *feature);
}

bool IGDTCompositeDistanceBetween::Evaluate()
{
    GetErrorList()->clear();
    if (!Validate())
        return false;
    for (IGDTFeature* solved : {GetFeature(), GetOriginFeature(), m_referenceMember})
        if (solved && !solved->IsSolved())
            solved->Solve();
    ISupportGDTBase* support = CompositeSupportOf(GetFeature());
    return support && support->Evaluate(this);
}

bool IGDTCompositeDistanceBetween::Prepare(int a, int b)
{
    const bool valid = Validate();
    ISupportGDTBase* support = valid ? CompositeSupportOf(GetFeature()) : nullptr;
    return support ? support->Prepare(this, a, b) : valid;
}

void IGDTCompositeDistanceBetween::ReleaseObject(IGDTObject* dying)
{
    IGDTDistanceBetween::ReleaseObject(dying);
    if (m_referenceMember && static_cast<IGDTObject*>(m_referenceMember) == dying)
        m_referenceMember = nullptr;
}

void IGDTCompositeDistanceBetween::CollectReferences(std::vector<IGDTObject*>& out)
{
    IGDTDistanceBetween::CollectReferences(out);
    if (m_referenceMember)
        out.push_back(m_referenceMember);
}
} // namespace GDTAnalysis
