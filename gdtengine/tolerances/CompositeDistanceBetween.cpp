#include "gdtengine/tolerances/CompositeDistanceBetween.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/BetweenSupport.h"

#include <algorithm>
#include <numeric>

namespace GDTAnalysis
{

namespace
{
ISupportGDTBase* CompositeSupportOf(IGDTFeature* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::SupportFor(GDTIds::CompositeDistanceBetweenType), &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTBase*>(out);
}

// The feature's nominal origin point for a distance between.
bool NominalOriginPoint(IGDTFeature* feature, CPoint& point)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::DistanceBetweenOrigin, &out) || !out)
        return false;
    int kind = 0;
    CUnitVector direction;
    double size = 0.0;
    return static_cast<ISupportGDTDistanceBetweenOrigin*>(out)->GetOriginGeometry(0, &kind, &point, &direction, &size);
}
} // namespace

IGDTCompositeDistanceBetween::IGDTCompositeDistanceBetween(const IGDTCompositeDistanceBetween& other)
    : IGDTDistanceBetween(other), m_lower(other.m_lower)
{
    SetSecondFeature(other.m_second);
}

void IGDTCompositeDistanceBetween::SetSecondFeature(IGDTFeature* feature)
{
    if (feature == m_second)
        return;
    if (m_second)
        m_second->RemoveLink(this);
    m_second = feature;
    if (m_second)
        m_second->AddLink(this);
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
    target.SetFeature(m_second);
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
    target.SetOriginSide(m_lower.originSide);
    target.SetFeatureSide(m_lower.featureSide);
    target.SetDimensionType(m_lower.dimensionType);
    target.SetNominal(m_lower.nominal);
    target.SetPlus(m_lower.plus);
    target.SetMinus(m_lower.minus);
    target.SetLowerLimit(m_lower.lowerLimit);
    target.SetUpperLimit(m_lower.upperLimit);
    target.SetText(m_lower.text);
    target.SetPrecision(m_lower.precision);
    target.SetBlockTolerances(GetBlockTolerances());
}

bool IGDTCompositeDistanceBetween::ChainMembers(const std::vector<IGDTFeature*>& members,
                                                std::vector<IGDTFeature*>& origins, std::vector<IGDTFeature*>& targets)
{
    origins.clear();
    targets.clear();
    IGDTFeature* start = m_second ? m_second : GetOriginFeature();
    const CUnitVector direction(GetMeasuringDirection());
    CPoint from;
    if (!start || !direction.IsValid() || !NominalOriginPoint(start, from))
        return false;
    std::vector<double> along;
    for (IGDTFeature* member : members) {
        CPoint point;
        if (!NominalOriginPoint(member, point))
            return false;
        along.push_back(CVector(from, point).Dot(direction));
    }
    std::vector<size_t> order(members.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return along[a] < along[b]; });
    for (size_t k = 1; k < order.size(); ++k) {
        origins.push_back(members[order[k - 1]]);
        targets.push_back(members[order[k]]);
    }
    return true;
}

bool IGDTCompositeDistanceBetween::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    if (!GetOriginFeature() || !m_second)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    CGDTDistanceBetween upper;
    CopyUpperTierTo(upper);
    bool twoSided = false;
    double dMin = 0.0, dMax = 0.0;
    CUnitVector direction;
    CFittingGDT fitting;
    if (!fitting.ComputeDistanceBetween(&upper, 0, twoSided, dMin, dMax, direction, nullptr, nullptr, nullptr,
                                        nullptr)) {
        IGDTFeature* feature = GetFeature();
        return feature ? Refuse(InvalidCompositeFeature, *feature) : Refuse(ErrorCodes::NoToleranceFeature, *this);
    }
    *nominal = twoSided ? (dMin + dMax) / 2.0 : dMin;
    return true;
}

void IGDTCompositeDistanceBetween::ReleaseObject(IGDTObject* dying)
{
    IGDTWithOrigin::ReleaseObject(dying);
    if (m_second && static_cast<IGDTObject*>(m_second) == dying)
        m_second = nullptr;
}

void IGDTCompositeDistanceBetween::CollectReferences(std::vector<IGDTObject*>& out)
{
    IGDTWithOrigin::CollectReferences(out);
    if (m_second)
        out.push_back(m_second);
}

bool IGDTCompositeDistanceBetween::Validate()
{
    GetErrorList()->clear();
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    if (feature->IsExcluded())
        return false;
    ISupportGDTBase* support = CompositeSupportOf(feature);
    return support ? support->Check(this) : Refuse(InvalidCompositeFeature, *feature);
}

bool IGDTCompositeDistanceBetween::Evaluate()
{
    GetErrorList()->clear();
    if (!Validate())
        return false;
    IGDTFeature* feature = GetFeature();
    if (!feature->IsSolved())
        feature->Solve();
    return CompositeSupportOf(feature)->Evaluate(this);
}

bool IGDTCompositeDistanceBetween::Prepare(int a, int b)
{
    return Validate() && CompositeSupportOf(GetFeature())->Prepare(this, a, b);
}
} // namespace GDTAnalysis
