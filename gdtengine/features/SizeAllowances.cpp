/*
 * Turns the size tolerances linked to a feature into limits, and those limits into a bonus or a
 * datum shift. One walk over the feature's links hands each candidate to a callback, which filters
 * for size limits in one pass and for position or orientation zones in another. The limits feed a
 * pure bonus calculation, and the datum shift adds the smallest matching zone to its result. No
 * state is kept between calls, but missing or repeated size tolerances are appended to the shared
 * error list.
 */
#include "gdtengine/features/SizeAllowances.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace GDTAnalysis
{

namespace
{
constexpr double Eps = 1e-12;
constexpr int MultipleSizeTolerances = 17;
constexpr int NoSizeTolerance = 18;

// Tolerances answer their kind's ids with their annotation.
template <class Kind> Kind* AnnotationAnswer(IGDTObject* object, int id)
{
    // The cast is unchecked beyond the id, so a caller must pair Kind with the id that belongs to
    // it.
    auto* annotation = PatternMembers::Answer<IGDTAnnotation>(object, id);
    return annotation ? static_cast<Kind*>(annotation) : nullptr;
}

// The zone of a position (a composite's lower tier) or orientation tolerance; false for others.
bool LocatingTolerance(IGDTObject* object, IGDTWithDatums*& located, double& value)
{
    // Asked before the plain position, so an object answering both ids yields its lower tier.
    if (auto* composite = AnnotationAnswer<IGDTCompositePosition>(object, GDTIds::CompositePositionType)) {
        located = composite;
        value = composite->GetLowerTierTolerance();
        return true;
    }
    if (auto* position = AnnotationAnswer<IGDTPosition>(object, GDTIds::PositionType)) {
        located = position;
        value = position->GetTolerance();
        return true;
    }
    if (auto* orientation = AnnotationAnswer<IGDTOrientation>(object, GDTIds::Orientation)) {
        located = orientation;
        value = orientation->GetTolerance();
        return true;
    }
    return false;
}

// No cylinder among the compound's members is smaller than a feature of this nominal diameter.
bool IsSmallestMember(IGDTObject* compound, double nominal)
{
    // The comparison is strict: members of equal diameter all count as smallest, and so does a
    // feature whose compound has no cylinders.
    for (IGDTObject* member : SubFeaturesOf(compound).value_or(std::vector<IGDTObject*>{}))
        if (auto* cylinder = FeatureAs<IGDTSimpleCylinder>(member, GDTIds::CylinderType);
            cylinder && cylinder->GetNominalCylinder().GetDiameter() < nominal)
            return false;
    return true;
}
} // namespace

void VisitAnnotations(IGDTFeature& feature, bool compounds,
                      const std::function<void(IGDTObject*, AnnotationSource, IGDTObject*)>& visit)
{
    for (IGDTObject* link : feature.GetLinks()) {
        if (link->IsExcluded())
            continue;
        // The link is passed on whatever it is, even a pattern or compound itself, so visitors
        // must filter by type.
        visit(link, AnnotationSource::Own, nullptr);
        if (auto* pattern = PatternMembers::Answer<IGDTPattern>(link, GDTIds::PatternType)) {
            std::vector<IGDTObject*> annotations;
            pattern->GetLinksSupporting(GDTIds::Annotation, annotations);
            for (IGDTObject* annotation : annotations)
                visit(annotation, AnnotationSource::Pattern, link);
        }
        if (compounds && FeatureAs<IGDTCompoundFeature>(link, GDTIds::CompoundType))
            for (IGDTObject* annotation : link->GetLinks())
                visit(annotation, AnnotationSource::Compound, link);
    }
}

bool DatumsMatch(IGDTWithDatums& tolerance, IGDTWithDatums& own, bool same)
{
    const auto datums = tolerance.GetPrimaryDatums(), ownDatums = own.GetPrimaryDatums();
    const auto modifiers = tolerance.GetPrimaryModifiers(), ownModifiers = own.GetPrimaryModifiers();
    if (same)
        return datums == ownDatums && modifiers == ownModifiers;
    // Without datums the tolerance matches nothing here, not even an equally empty list; with
    // datums it accepts an `own` that has none, because the loop then finds nothing to refuse.
    if (datums.empty())
        return false;
    for (size_t i = 0; i < ownDatums.size(); ++i) {
        // Modifiers run parallel to datums, so each is looked up at its datum's index. With datums
        // A, B and modifiers 0, 1, an own B with modifier 1 matches although it stands first in
        // its list; with modifier 0 it does not.
        const auto at = std::find(datums.begin(), datums.end(), ownDatums[i]);
        if (at == datums.end() || i >= ownModifiers.size() || modifiers.at(at - datums.begin()) != ownModifiers[i])
            return false;
    }
    return true;
}

bool FindSizeLimits(const FeatureSize& size, CompoundSizes rule, double& lower, double& upper)
{
    bool found = false;
    double nearestCounterBore = HugeValue;
    VisitAnnotations(size.feature, size.compounds, [&](IGDTObject* annotation, AnnotationSource source,
                                                       IGDTObject* holder) {
        auto* sizeTolerance = PatternMembers::Answer<IGDTSizeTolerance>(annotation, GDTIds::SizeTolerance);
        if (!sizeTolerance)
            return;
        const bool aboutNominal = source != AnnotationSource::Own;
        if (source == AnnotationSource::Compound && rule == CompoundSizes::Members) {
            const bool counterBore = PatternMembers::Answer<void>(annotation, GDTIds::CounterBoreType) != nullptr;
            if (!IsSmallestMember(holder, size.nominal)) {
                double l = 0.0, u = 0.0;
                if (!counterBore || !sizeTolerance->GetSizeLimits(l, u, false, 0.0))
                    return;
                // For a nominal of 10, limits 9.8 to 10.4 have their middle at 10.1 and lie 0.1
                // away, so they displace limits 11.8 to 12.2, which lie 2 away. On a tie the
                // earlier counterbore stays.
                const double distance = std::fabs(0.5 * (l + u) - size.nominal);
                if (distance < nearestCounterBore) {
                    nearestCounterBore = distance;
                    // Also makes any ordinary size tolerance met later count as a further one,
                    // which raises error 17.
                    found = true;
                    lower = l;
                    upper = u;
                }
                return;
            }
            if (counterBore)
                return;
        }
        double l = 0.0, u = 0.0;
        // Asked before the duplicate test, so a tolerance that yields no limits neither counts as
        // the first nor raises error 17.
        if (!sizeTolerance->GetSizeLimits(l, u, aboutNominal, aboutNominal ? size.nominal : 0.0))
            return;
        if (found) {
            GetErrorList()->emplace_back(MultipleSizeTolerances, size.feature.GetName());
            return;
        }
        found = true;
        lower = l;
        upper = u;
    });
    if (!found)
        GetErrorList()->emplace_back(NoSizeTolerance, size.feature.GetName());
    return found;
}

double MaterialConditionSize(bool internal, int condition, double lower, double upper)
{
    // Both sides true is a hole at MMC, both false a pin at LMC; these two take the lower limit.
    return internal == (condition == 1) ? lower : upper;
}

double SizeBonus(bool internal, int condition, double actual, double lower, double upper, bool& beyondOwnLimit)
{
    beyondOwnLimit = false;
    if (condition != 1 && condition != 2)
        return 0.0;
    // The condition's own size is the lower limit for a hole at MMC or a pin at LMC.
    const bool ownIsLower = internal == (condition == 1);
    // For a hole of 10.0 to 10.2 measured at 10.15, MMC gives 0.15 and LMC gives 0.05.
    if (actual >= lower - Eps && actual <= upper + Eps)
        return ownIsLower ? actual - lower : upper - actual;
    // Past the far limit the bonus stops growing: the same hole at 10.3 earns 0.2 at MMC, while at
    // 9.9 it falls through to no bonus and the flag.
    if (ownIsLower ? actual > upper + Eps : actual < lower - Eps)
        return upper - lower;
    beyondOwnLimit = true;
    return 0.0;
}

bool BonusTolerance(const FeatureSize& size, int condition, double& bonus)
{
    bonus = 0.0;
    // Returns before the search, so a feature without a size tolerance raises no error when no
    // bonus is due.
    if (condition != 1 && condition != 2)
        return true;
    double lower = 0.0, upper = 0.0;
    if (!FindSizeLimits(size, CompoundSizes::Members, lower, upper))
        return false;
    bool beyond = false;
    bonus = SizeBonus(size.internal, condition, size.actual, lower, upper, beyond);
    return true;
}

bool DatumShiftAllowance(const FeatureSize& size, IGDTWithDatums& tolerance, bool sameDatumsOnly, int condition,
                         double& shift)
{
    shift = 0.0;
    if (condition != 1 && condition != 2)
        return true;
    double lower = 0.0, upper = 0.0;
    // A failed search does not end the function, since the located part is still wanted; the
    // result is only reported at the end.
    const bool sized = FindSizeLimits(size, CompoundSizes::All, lower, upper);
    bool beyond = false;
    const double bonus = sized ? SizeBonus(size.internal, condition, size.actual, lower, upper, beyond) : 0.0;
    // The flag is only ever raised here, never cleared, so an earlier setting survives.
    if (beyond)
        tolerance.SetDatumShiftFlag(true);
    double located = 0.0; // 0: none found yet
    VisitAnnotations(size.feature, size.compounds, [&](IGDTObject* annotation, AnnotationSource, IGDTObject*) {
        IGDTWithDatums* own = nullptr;
        double value = 0.0;
        if (LocatingTolerance(annotation, own, value) && DatumsMatch(tolerance, *own, sameDatumsOnly) &&
            (located == 0.0 || value < located))
            located = value;
    });
    shift = bonus + located;
    return sized;
}
} // namespace GDTAnalysis
