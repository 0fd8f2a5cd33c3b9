#include "gdtengine/tolerances/WithDatums.h"

#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"

#include <algorithm>

namespace GDTAnalysis
{

namespace
{
constexpr int PrimaryDatumRequired = 22;
constexpr int FeatureIsADatum = 28;
} // namespace

IGDTWithDatums::IGDTWithDatums()
{
    for (size_t i = 0; i < m_limits.size(); i += 2) {
        m_limits[i] = -HugeValue;
        m_limits[i + 1] = HugeValue;
    }
}

IGDTWithDatums::IGDTWithDatums(const IGDTWithDatums& other)
    : IGDTAnnotation(other), m_datumShift(other.m_datumShift),
      m_override(other.m_override), m_overrideFrames{other.m_overrideFrames[0], other.m_overrideFrames[1]},
      m_limits(other.m_limits)
{
    for (int level = 0; level < 3; ++level)
        SetLevel(level, other.m_levels[level].datums, other.m_levels[level].modifiers);
    std::copy(std::begin(other.m_freedoms), std::end(other.m_freedoms), m_freedoms);
}

IGDTWithDatums::~IGDTWithDatums()
{
    for (int level = 0; level < 3; ++level)
        SetLevel(level, {}, {});
}

bool IGDTWithDatums::SetLevel(int level, const std::vector<IGDTDatum*>& datums, const std::vector<int>& modifiers)
{
    // A list of the wrong length, or one naming no label, is refused whole.
    if (datums.size() != modifiers.size() || std::find(datums.begin(), datums.end(), nullptr) != datums.end())
        return false;
    Level& current = m_levels[level];
    if (current.datums == datums && current.modifiers == modifiers)
        return true;
    for (IGDTDatum* datum : current.datums)
        datum->RemoveLink(this);
    current.datums = datums;
    current.modifiers = modifiers;
    for (IGDTDatum* datum : current.datums)
        datum->AddLink(this);
    return true;
}

bool IGDTWithDatums::SetPrimaryDatums(const std::vector<IGDTDatum*>& datums, const std::vector<int>& modifiers)
{
    return SetLevel(0, datums, modifiers);
}

bool IGDTWithDatums::SetSecondaryDatums(const std::vector<IGDTDatum*>& datums, const std::vector<int>& modifiers)
{
    return SetLevel(1, datums, modifiers);
}

bool IGDTWithDatums::SetTertiaryDatums(const std::vector<IGDTDatum*>& datums, const std::vector<int>& modifiers)
{
    return SetLevel(2, datums, modifiers);
}

void IGDTWithDatums::SetDegreesOfFreedom(bool custom, bool tx, bool ty, bool tz, bool rx, bool ry, bool rz)
{
    const bool values[7] = {custom, tx, ty, tz, rx, ry, rz};
    std::copy(values, values + 7, m_freedoms);
}

void IGDTWithDatums::GetDegreesOfFreedom(bool* custom, bool* tx, bool* ty, bool* tz, bool* rx, bool* ry, bool* rz)
{
    bool* out[7] = {custom, tx, ty, tz, rx, ry, rz};
    for (int i = 0; i < 7; ++i)
        *out[i] = m_freedoms[i];
}

void IGDTWithDatums::SetLimitValues(double txLow, double txHigh, double tyLow, double tyHigh, double tzLow,
                                    double tzHigh, double rxLow, double rxHigh, double ryLow, double ryHigh,
                                    double rzLow, double rzHigh)
{
    m_limits = {txLow, txHigh, tyLow, tyHigh, tzLow, tzHigh, rxLow, rxHigh, ryLow, ryHigh, rzLow, rzHigh};
}

void IGDTWithDatums::GetLimitValues(double* txLow, double* txHigh, double* tyLow, double* tyHigh, double* tzLow,
                                    double* tzHigh, double* rxLow, double* rxHigh, double* ryLow, double* ryHigh,
                                    double* rzLow, double* rzHigh)
{
    double* out[12] = {txLow, txHigh, tyLow, tyHigh, tzLow, tzHigh, rxLow, rxHigh, ryLow, ryHigh, rzLow, rzHigh};
    for (size_t i = 0; i < m_limits.size(); ++i)
        *out[i] = m_limits[i];
}

void IGDTWithDatums::SetOverrideDRF(bool override, const CTransform& frame0, const CTransform& frame1)
{
    m_override = override;
    m_overrideFrames[0] = frame0;
    m_overrideFrames[1] = frame1;
}

void IGDTWithDatums::GetOverrideDRF(bool* override, CTransform* frame0, CTransform* frame1)
{
    *override = m_override;
    *frame0 = m_overrideFrames[0];
    *frame1 = m_overrideFrames[1];
}

void IGDTWithDatums::ReleaseObject(IGDTObject* dying)
{
    for (Level& level : m_levels)
        for (size_t i = level.datums.size(); i-- > 0;)
            if (level.datums[i] == dying) {
                level.datums.erase(level.datums.begin() + static_cast<long>(i));
                level.modifiers.erase(level.modifiers.begin() + static_cast<long>(i));
            }
    IGDTAnnotation::ReleaseObject(dying);
}

void IGDTWithDatums::CollectReferences(std::vector<IGDTObject*>& out)
{
    for (const Level& level : m_levels)
        out.insert(out.end(), level.datums.begin(), level.datums.end());
    IGDTAnnotation::CollectReferences(out);
}

bool IGDTWithDatums::SetUpDatumEvaluator(CDatumEvaluator& evaluator)
{
    for (int level = 0; level < 3; ++level) {
        const std::vector<IGDTDatum*>& labels = m_levels[level].datums;
        IGDTObject* datum = nullptr;
        CGDTPattern* pattern = nullptr;
        if (labels.size() >= 2) {
            pattern = new CGDTPattern;
            std::vector<IGDTObject*> members;
            for (IGDTDatum* label : labels)
                if (!label->IsExcluded() && label->GetFeature())
                    members.push_back(label->GetFeature());
            pattern->SetSubFeatures(members);
            datum = pattern;
        } else if (labels.size() == 1 && !labels[0]->IsExcluded()) {
            datum = labels[0]->GetFeature();
        }
        if (level == 0) {
            evaluator.SetPrimaryDatum(datum);
            evaluator.SetPrimaryPattern(pattern);
        } else if (level == 1) {
            evaluator.SetSecondaryDatum(datum);
            evaluator.SetSecondaryPattern(pattern);
        } else {
            evaluator.SetTertiaryDatum(datum);
            evaluator.SetTertiaryPattern(pattern);
        }
    }
    evaluator.SetOverrideFrames(m_override, m_overrideFrames[0], m_overrideFrames[1]);
    return true;
}

bool IGDTWithDatums::GetPrimaryDatumAxis(CPoint& origin, CUnitVector& direction, bool& isAxis)
{
    isAxis = false;
    CDatumEvaluator evaluator;
    if (!SetUpDatumEvaluator(evaluator) || !evaluator.EvaluatePass(0))
        return false;
    const CTransform frame = evaluator.GetFrame0();
    direction = CVector(0, 0, 1).Transform(frame);
    origin = CPoint().Transform(frame);
    int primary, secondary, tertiary;
    evaluator.GetDatumKinds(primary, secondary, tertiary);
    if (primary == AxisDatum)
        isAxis = true;
    else if (primary == PatternDatum)
        if (auto* pattern = DatumAccess::DatumPatternOf(evaluator.GetPrimaryDatum()))
            isAxis = pattern->IsLinePattern();
    return true;
}

bool IGDTWithDatums::GetPrimaryDatumDirection(CUnitVector& direction, bool& isAxis)
{
    CPoint origin;
    return GetPrimaryDatumAxis(origin, direction, isAxis);
}

bool IGDTWithDatums::CheckDatums(bool requirePrimary)
{
    CDatumEvaluator evaluator;
    if (!SetUpDatumEvaluator(evaluator) || !evaluator.EvaluatePass(0) || !evaluator.CheckDatumModifiers(*this))
        return false;
    if (requirePrimary && !m_override && !evaluator.GetPrimaryDatum())
        return Refuse(PrimaryDatumRequired, *this);
    return true;
}

namespace
{
// Whether `feature` is one of `features` or, to any depth, a member of one of them that is a pattern.
bool AmongDatumFeatures(IGDTObject* feature, const std::vector<IGDTObject*>& features)
{
    for (IGDTObject* entry : features) {
        if (entry == feature)
            return true;
        void* pattern = nullptr;
        void* members = nullptr;
        if (entry && entry->QueryInterface(GDTIds::PatternType, &pattern) && pattern &&
            entry->QueryInterface(GDTIds::SubFeatures, &members) && members &&
            AmongDatumFeatures(feature, static_cast<IGDTSubFeatures*>(members)->GetSubFeatures()))
            return true;
    }
    return false;
}
} // namespace

bool IGDTWithDatums::CheckNotDatum(IGDTFeature* feature)
{
    std::vector<IGDTObject*> features;
    for (const Level& level : m_levels)
        for (IGDTDatum* label : level.datums)
            if (label->GetFeature())
                features.push_back(label->GetFeature());
    if (!AmongDatumFeatures(feature, features))
        return true;
    return Refuse(FeatureIsADatum, *feature);
}

} // namespace GDTAnalysis
