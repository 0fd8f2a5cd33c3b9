#include "gdtengine/features/SlotSizes.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/SizeAllowances.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include <cmath>
#include <limits>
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

// As the other features' rule, except that a tolerance without datums matches one without datums
// when the match need not be exact: each datum of `own` then occurs in the empty list.
bool RelatedDatumsMatch(IGDTWithDatums& tolerance, IGDTWithDatums& own, bool exact)
{
    if (!exact && tolerance.GetPrimaryDatums().empty())
        return own.GetPrimaryDatums().empty();
    return DatumsMatch(tolerance, own, exact);
}

// The bonus of one size tolerance: a material condition other than MMC and LMC has the bonus of
// the upper limit within the limits, and none beyond them.
double Bonus(bool internal, int condition, double size, double lower, double upper, bool& beyondOwnLimit)
{
    if (condition == 1 || condition == 2)
        return SizeBonus(internal, condition, size, lower, upper, beyondOwnLimit);
    beyondOwnLimit = !WithinLimits(size, lower, upper);
    return beyondOwnLimit ? 0.0 : upper - size;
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
        if (own && RelatedDatumsMatch(tolerance, *own, exact) && (smallest == 0.0 || value < smallest))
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
        // A pattern's tolerance at LMC: its own limits, used whenever it gives them.
        const bool ownLimits = link.throughPattern && !mmc;
        if (ownLimits && nominalWidth == 0.0)
            continue;
        double lower = std::numeric_limits<double>::quiet_NaN(), upper = lower;
        const bool computed =
            link.size->GetSizeLimits(lower, upper, link.throughPattern && mmc, link.throughPattern ? nominalWidth : 0.0);
        if (!(computed || ownLimits) || !std::isfinite(lower) || !std::isfinite(upper))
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
    if (condition == 0 || condition == 3)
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
        const double bonus = Bonus(sizes.internal, condition, size, lower, upper, beyondOwnLimit);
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
