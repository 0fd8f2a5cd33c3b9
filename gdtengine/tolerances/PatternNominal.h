#pragma once

#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/FeatureAspects.h"

#include <cmath>
#include <optional>

namespace GDTAnalysis
{

// Pattern members' nominal values agree within this.
inline constexpr double SameMemberNominal = 0.00001;

// The nominal value of a pattern whose members share one type: `memberValue(member, value)` for
// each member in order; a failure ends it, a value off the first member's fails it without a
// message; the first member's value is the result. Without a member list the value is left as
// it is. Nothing (no optional value) when the feature is no such pattern.
template <class MemberValue>
std::optional<bool> CommonMemberNominal(IGDTFeature& feature, double& value, MemberValue memberValue)
{
    IGDTPattern* pattern = AsPattern(&feature);
    if (!pattern || pattern->GetMemberTypeId() == GDTIds::PatternType)
        return std::nullopt;
    void* out = nullptr;
    if (!feature.QueryInterface(GDTIds::SubFeatures, &out) || !out)
        return true;
    std::optional<double> first;
    for (IGDTObject* member : static_cast<IGDTSubFeatures*>(out)->GetSubFeatures()) {
        double memberNominal = 0.0;
        if (!memberValue(member, memberNominal))
            return false;
        if (!first)
            first = memberNominal;
        else if (std::fabs(memberNominal - *first) > SameMemberNominal)
            return false;
    }
    if (first)
        value = *first;
    return true;
}
} // namespace GDTAnalysis
