#include "gdtengine/features/SlotSizes.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/SizeAllowances.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include <vector>

namespace GDTAnalysis
{

namespace
{
constexpr int SlotMultipleSizeTolerances = 17;
constexpr int SlotNoSizeTolerance = 18;

using PatternMembers::Answer;

// The size tolerance of a width (2004) or length (2005) kind and whether it came through a pattern.
struct SizeToleranceLink {
    IGDTSizeTolerance* size;
    int type;
    bool throughPattern;
};

std::vector<SizeToleranceLink> SizeTolerancesOf(IGDTFeature& feature)
{
    std::vector<SizeToleranceLink> found;
    VisitAnnotations(feature, false, [&found](IGDTObject* annotation, AnnotationSource source, IGDTObject*) {
        if (auto* size = Answer<IGDTSizeTolerance>(annotation, GDTIds::SizeTolerance))
            found.push_back({size, annotation->GetTypeId(), source == AnnotationSource::Pattern});
    });
    return found;
}

// The smallest position tolerance (a composite's lower tier) on the feature with datums matching
// `tolerance`'s; 0 when there is none.
double SmallestRelatedPosition(IGDTFeature& feature, IGDTWithDatums& tolerance, bool exact)
{
    double smallest = 0.0;
    VisitAnnotations(feature, false, [&](IGDTObject* annotation, AnnotationSource, IGDTObject*) {
        auto* position = Answer<IGDTAnnotation>(annotation, GDTIds::PositionType);
        auto* composite = Answer<IGDTAnnotation>(annotation, GDTIds::CompositePositionType);
        double value = 0.0;
        IGDTWithDatums* own = nullptr;
        if (composite) {
            auto* tiered = static_cast<IGDTCompositePosition*>(composite);
            own = tiered;
            value = tiered->GetLowerTierTolerance();
        } else if (position) {
            auto* plain = static_cast<IGDTPosition*>(position);
            own = plain;
            value = plain->GetTolerance();
        }
        if (own && DatumsMatch(tolerance, *own, exact) && (smallest == 0.0 || value < smallest))
            smallest = value;
    });
    return smallest;
}
} // namespace

bool SlotMaterialSize(IGDTFeature& feature, bool internal, double nominalWidth, bool mmc, double& size)
{
    if (!mmc)
        size = nominalWidth;
    bool found = false;
    for (const SizeToleranceLink& link : SizeTolerancesOf(feature)) {
        if (link.type != GDTIds::WidthType)
            continue;
        double lower = 0.0, upper = 0.0;
        if (!link.size->GetSizeLimits(lower, upper, link.throughPattern, link.throughPattern ? nominalWidth : 0.0))
            continue;
        if (found) {
            GetErrorList()->emplace_back(SlotMultipleSizeTolerances, feature.GetName());
            continue;
        }
        found = true;
        size = MaterialConditionSize(internal, mmc ? 1 : 2, lower, upper);
    }
    if (!found)
        return Refuse(SlotNoSizeTolerance, feature);
    return true;
}

bool SlotBonus(const SlotSizeFacts& sizes, int condition, double& value, IGDTWithDatums* related, bool exact)
{
    value = 0.0;
    if (condition != 1 && condition != 2)
        return true;
    bool widthUsed = false, lengthUsed = false;
    for (const SizeToleranceLink& link : SizeTolerancesOf(sizes.feature)) {
        const bool isWidth = link.type == GDTIds::WidthType;
        if (!isWidth && (sizes.widthOnly || link.type != GDTIds::LengthType))
            continue;
        const double given = isWidth ? sizes.nominalWidth : sizes.nominalLength;
        double lower = 0.0, upper = 0.0;
        if (!link.size->GetSizeLimits(lower, upper, link.throughPattern, link.throughPattern ? given : 0.0))
            continue;
        bool& used = isWidth ? widthUsed : lengthUsed;
        if (used) {
            GetErrorList()->emplace_back(SlotMultipleSizeTolerances, sizes.feature.GetName());
            continue;
        }
        const bool otherUsed = isWidth ? lengthUsed : widthUsed;
        used = true;
        const double size = isWidth ? sizes.actualWidth : sizes.actualLength;
        bool beyondOwnLimit = false;
        const double bonus = SizeBonus(sizes.internal, condition, size, lower, upper, beyondOwnLimit);
        if (!WithinLimits(size, lower, upper) || !otherUsed || bonus < value)
            value = bonus;
        if (beyondOwnLimit && related)
            related->SetDatumShiftFlag(true);
    }
    if (!widthUsed || (!lengthUsed && !sizes.widthOnly))
        return Refuse(SlotNoSizeTolerance, sizes.feature);
    if (related)
        value += SmallestRelatedPosition(sizes.feature, *related, exact);
    return true;
}
} // namespace GDTAnalysis
