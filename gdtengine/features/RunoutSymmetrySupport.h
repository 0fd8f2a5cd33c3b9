#pragma once
// What the runout and symmetry supports of the features share: their tolerance kinds and the
// evaluation of a runout on one feature.
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/ProfileSupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/RunoutTolerances.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <vector>

namespace GDTAnalysis
{

inline IGDTCircularRunout* AsCircularRunout(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTCircularRunout>(tolerance, GDTIds::CircularRunoutType);
}

inline IGDTTotalRunout* AsTotalRunout(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTTotalRunout>(tolerance, GDTIds::TotalRunoutType);
}

inline IGDTSymmetry* AsSymmetry(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTSymmetry>(tolerance, GDTIds::SymmetryType);
}

// A datum of the tolerance carries a material modifier (MMC or LMC).
inline bool HasDatumMaterialModifier(IGDTWithDatums& tolerance)
{
    for (const std::vector<int>& modifiers :
         {tolerance.GetPrimaryModifiers(), tolerance.GetSecondaryModifiers(), tolerance.GetTertiaryModifiers()})
        for (int modifier : modifiers)
            if (modifier == 1 || modifier == 2)
                return true;
    return false;
}

inline constexpr int ModifierOnCircularRunoutDatum = 71;
inline constexpr int ModifierOnTotalRunoutDatum = 72;

// A runout needs a primary datum and no MMC or LMC on any datum (`modifierError` names the
// tolerance otherwise).
inline bool CheckRunoutDatums(IGDTWithDatums& tolerance, int modifierError)
{
    const bool datums = tolerance.CheckDatums(true);
    if (HasDatumMaterialModifier(tolerance))
        return Refuse(modifierError, tolerance);
    return datums;
}

// A runout or symmetry on one feature: solves it when it has no actual geometry, then runs the
// body on it when it has comparison points (error 4 otherwise); a failure leaves status 3.
template <class Feature, class Tolerance, class Body>
bool EvaluateOnComparisonPoints(Feature& feature, Tolerance* tolerance, Body body)
{
    if (!tolerance)
        return false;
    if (!HasActualGeometry(feature))
        feature.Solve();
    if (feature.GetComparisonPoints().empty()) {
        Refuse(ErrorCodes::InvalidPointDistributionForTolerance, *tolerance);
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (body(fitting, tolerance, std::vector<IGDTFeature*>{&feature}))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

} // namespace GDTAnalysis
