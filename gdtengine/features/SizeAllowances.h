#pragma once

#include <functional>

namespace GDTAnalysis
{

class IGDTFeature;
class IGDTObject;
class IGDTWithDatums;

// Where an annotation that sizes or locates a feature was found: among the feature's own links,
// or among those of a pattern or of a compound feature (1052) that holds it.
enum class AnnotationSource { Own, Pattern, Compound };

// Calls `visit` for every annotation that refers to the feature: its own links and the links of
// the patterns that hold it and, with `compounds`, of the compound features that hold it, with
// where it was found and the pattern or compound it came through. The feature's excluded links
// are skipped, with what they hold.
void VisitAnnotations(IGDTFeature& feature, bool compounds,
                      const std::function<void(IGDTObject*, AnnotationSource, IGDTObject*)>& visit);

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
    bool compounds = false; // compound features holding it carry size tolerances too
};

// How the size tolerances of a compound holding the feature count: each about the feature's
// nominal (All); or so only for its smallest member, counterbores left out, while a larger
// member takes the counterbore whose middle of the limits lies nearest its nominal (Members).
enum class CompoundSizes { All, Members };

// The limits of the first size tolerance linked to the feature, directly or through a pattern
// (or, for size.compounds, a compound) it belongs to, excluded links skipped; error 17 for each
// further one, error 18 when there is none. A nearer counterbore replaces what was found.
bool FindSizeLimits(const FeatureSize& size, CompoundSizes rule, double& lower, double& upper);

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
// limit sets the tolerance's datum-shift flag. False, with error 18 and the located part alone,
// without a size tolerance.
bool DatumShiftAllowance(const FeatureSize& size, IGDTWithDatums& tolerance, bool sameDatumsOnly, int condition,
                         double& shift);
} // namespace GDTAnalysis
