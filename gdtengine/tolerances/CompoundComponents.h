#pragma once
// How the kinds that name a component of a compound feature find that component in each member
// of a pattern: by the position the named component has in the first member's component list.

#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/PatternNominal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace GDTAnalysis
{

// The pattern's members when `feature` is a pattern whose members share one type; an empty
// optional inside when the pattern gives no member list. Nothing when it is no such pattern.
inline std::optional<std::optional<std::vector<IGDTObject*>>> OneTypeMembers(IGDTFeature& feature)
{
    IGDTPattern* pattern = AsPattern(&feature);
    if (!pattern || pattern->GetMemberTypeId() == GDTIds::PatternType)
        return std::nullopt;
    return SubFeaturesOf(&feature);
}

// Visits the members of a one-type pattern of compound features with their component at the
// position the reference has in the first member's component list (null when a member has
// none there): `visit(member, component)`, whose false ends the walk with false. A member that is
// no compound feature gives error 20 with the pattern's name; a member without a component list
// is passed over. True without a visit when there is no reference or no member list; false
// without a message when the first member does not hold the reference. Nothing when the feature
// is no such pattern.
template <class Visit>
std::optional<bool> VisitMemberComponents(IGDTFeature& feature, IGDTObject* reference, Visit visit)
{
    const auto members = OneTypeMembers(feature);
    if (!members)
        return std::nullopt;
    if (!reference || !*members)
        return true;
    std::optional<std::size_t> position;
    for (IGDTObject* member : **members) {
        auto* compound = FeatureAs<IGDTCompoundFeature>(member, GDTIds::CompoundType);
        if (!compound)
            return Refuse(ErrorCodes::NotAFeatureOfSize, feature);
        const auto components = SubFeaturesOf(compound);
        if (!position) {
            if (!components)
                return false;
            const auto found = std::find(components->begin(), components->end(), reference);
            if (found == components->end())
                return false;
            position = static_cast<std::size_t>(found - components->begin());
        }
        if (!components)
            continue;
        if (!visit(*compound, *position < components->size() ? (*components)[*position] : nullptr))
            return false;
    }
    return true;
}

// The common nominal of such a pattern: `componentValue(member, component, value)` per member;
// the values must agree with the first within 0.00001, else false without a message.
template <class ComponentValue>
std::optional<bool> CompoundMemberNominal(IGDTFeature& feature, IGDTObject* reference, double& value,
                                          ComponentValue componentValue)
{
    std::optional<double> first;
    const auto visited = VisitMemberComponents(feature, reference, [&](IGDTCompoundFeature& member,
                                                                       IGDTObject* component) {
        double memberValue = 0.0;
        if (!componentValue(member, component, memberValue))
            return false;
        if (!first)
            first = memberValue;
        return std::fabs(memberValue - *first) <= SameMemberNominal;
    });
    if (visited && *visited && first)
        value = *first;
    return visited;
}
} // namespace GDTAnalysis
