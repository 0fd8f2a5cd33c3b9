#pragma once

#include <functional>

namespace GDTAnalysis
{

class IGDTFeature;
class IGDTObject;
class IGDTWithDatums;

// Calls `visit` for every annotation that refers to the feature: its own links and the links of
// the patterns that hold it, with whether the annotation came through a pattern. Excluded ones
// are skipped.
void VisitAnnotations(IGDTFeature& feature, const std::function<void(IGDTObject*, bool)>& visit);

// Every primary datum of `own` is among those of `tolerance` with the same modifier, or, with
// `same`, the two primary references are identical.
bool DatumsMatch(IGDTWithDatums& tolerance, IGDTWithDatums& own, bool same);

// What a hole, pin or circle earns from its actual size at a material condition. Sizes are
// diameters throughout.
struct FeatureSize {
    IGDTFeature& feature; // its links hold the size tolerance; errors name it
    double nominal;       // handed to a pattern's size tolerance as its nominal
    double actual;
    bool internal; // a hole: material outside
};

// The limits of the first size tolerance linked to the feature, directly or through a pattern it
// belongs to (excluded links skipped); error 17 for each further one, error 18 when there is none.
bool FindSizeLimits(IGDTFeature& feature, double nominal, double& lower, double& upper);

// The size of the material condition (1 MMC, else LMC): a hole's MMC size is its lower limit,
// a pin's its upper limit.
double MaterialConditionSize(bool internal, int condition, double lower, double upper);

// The bonus of the actual size at the condition (1 or 2): its departure from the condition's
// size; beyond the far limit the whole size tolerance, beyond the condition's own limit nothing
// (`beyondOwnLimit` then true). A size within 1e-12 of a limit counts as inside.
double SizeBonus(bool internal, int condition, double actual, double lower, double upper, bool& beyondOwnLimit);

// The bonus at the condition; 0 for conditions 0 and 3 without a size tolerance. False, with
// error 18, when a bonus is due and no size tolerance is found.
bool BonusTolerance(const FeatureSize& size, int condition, double& bonus);

// How far the datum simulated from the feature may shift when `tolerance` names it at the
// condition: the size bonus plus the smallest position (a composite's lower tier) or orientation
// tolerance that locates the feature itself to matching primary datums. A size beyond its own
// limit sets the tolerance's datum-shift flag. False, with error 18, without a size tolerance.
bool DatumShiftAllowance(const FeatureSize& size, IGDTWithDatums& tolerance, bool sameDatumsOnly, int condition,
                         double& shift);
} // namespace GDTAnalysis
