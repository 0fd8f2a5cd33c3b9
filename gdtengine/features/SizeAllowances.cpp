#include "gdtengine/features/SizeAllowances.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include <algorithm>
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
    auto* annotation = PatternMembers::Answer<IGDTAnnotation>(object, id);
    return annotation ? static_cast<Kind*>(annotation) : nullptr;
}

// The zone of a position (a composite's lower tier) or orientation tolerance; false for others.
bool LocatingTolerance(IGDTObject* object, IGDTWithDatums*& located, double& value)
{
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
} // namespace

void VisitAnnotations(IGDTFeature& feature, const std::function<void(IGDTObject*, bool)>& visit)
{
    for (IGDTObject* link : feature.GetLinks()) {
        if (link->IsExcluded())
            continue;
        visit(link, false);
        if (auto* pattern = PatternMembers::Answer<IGDTPattern>(link, GDTIds::PatternType)) {
            std::vector<IGDTObject*> annotations;
            pattern->GetLinksSupporting(GDTIds::Annotation, annotations);
            for (IGDTObject* annotation : annotations)
                visit(annotation, true);
        }
    }
}

bool DatumsMatch(IGDTWithDatums& tolerance, IGDTWithDatums& own, bool same)
{
    const auto datums = tolerance.GetPrimaryDatums(), ownDatums = own.GetPrimaryDatums();
    const auto modifiers = tolerance.GetPrimaryModifiers(), ownModifiers = own.GetPrimaryModifiers();
    if (same)
        return datums == ownDatums && modifiers == ownModifiers;
    if (datums.empty())
        return false;
    for (size_t i = 0; i < ownDatums.size(); ++i) {
        const auto at = std::find(datums.begin(), datums.end(), ownDatums[i]);
        if (at == datums.end() || i >= ownModifiers.size() || modifiers.at(at - datums.begin()) != ownModifiers[i])
            return false;
    }
    return true;
}

bool FindSizeLimits(IGDTFeature& feature, double nominal, double& lower, double& upper)
{
    bool found = false;
    VisitAnnotations(feature, [&](IGDTObject* annotation, bool throughPattern) {
        auto* size = PatternMembers::Answer<IGDTSizeTolerance>(annotation, GDTIds::SizeTolerance);
        double l = 0.0, u = 0.0;
        if (!size || !size->GetSizeLimits(l, u, throughPattern, throughPattern ? nominal : 0.0))
            return;
        if (found) {
            GetErrorList()->emplace_back(MultipleSizeTolerances, feature.GetName());
            return;
        }
        found = true;
        lower = l;
        upper = u;
    });
    if (!found)
        GetErrorList()->emplace_back(NoSizeTolerance, feature.GetName());
    return found;
}

double MaterialConditionSize(bool internal, int condition, double lower, double upper)
{
    return internal == (condition == 1) ? lower : upper;
}

double SizeBonus(bool internal, int condition, double actual, double lower, double upper, bool& beyondOwnLimit)
{
    beyondOwnLimit = false;
    if (condition != 1 && condition != 2)
        return 0.0;
    // The condition's own size is the lower limit for a hole at MMC or a pin at LMC.
    const bool ownIsLower = internal == (condition == 1);
    if (actual >= lower - Eps && actual <= upper + Eps)
        return ownIsLower ? actual - lower : upper - actual;
    if (ownIsLower ? actual > upper + Eps : actual < lower - Eps)
        return upper - lower;
    beyondOwnLimit = true;
    return 0.0;
}

bool BonusTolerance(const FeatureSize& size, int condition, double& bonus)
{
    bonus = 0.0;
    if (condition != 1 && condition != 2)
        return true;
    double lower = 0.0, upper = 0.0;
    if (!FindSizeLimits(size.feature, size.nominal, lower, upper))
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
    if (!FindSizeLimits(size.feature, size.nominal, lower, upper))
        return false;
    bool beyond = false;
    const double bonus = SizeBonus(size.internal, condition, size.actual, lower, upper, beyond);
    if (beyond)
        tolerance.SetDatumShiftFlag(true);
    double located = 0.0; // 0: none found yet
    VisitAnnotations(size.feature, [&](IGDTObject* annotation, bool) {
        IGDTWithDatums* own = nullptr;
        double value = 0.0;
        if (LocatingTolerance(annotation, own, value) && DatumsMatch(tolerance, *own, sameDatumsOnly) &&
            (located == 0.0 || value < located))
            located = value;
    });
    shift = bonus + located;
    return true;
}
} // namespace GDTAnalysis
