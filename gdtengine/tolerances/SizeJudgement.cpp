/*
 * Compares a measured diameter with the annotation's limits and stores the outcome in it. Radius
 * tolerances are judged in diameter terms too and halved only when written.
 */
#include "gdtengine/tolerances/SizeJudgement.h"

#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <cmath>

namespace GDTAnalysis
{

bool JudgeSize(IGDTAnnotation* annotation, double diameter, double nominalDiameter)
{
    IGDTSizeTolerance* limits = SizeToleranceOf(annotation);
    if (!limits) {
        annotation->SetStatus(3);
        return false;
    }
    double lower = 0.0, upper = 0.0;
    // No size is supplied, so the limits follow from the dimension itself.
    if (!limits->GetSizeLimits(lower, upper, false, 0.0)) {
        GetErrorList()->emplace_back(ErrorCodes::DimensionValuesUndefined, annotation->GetName());
        annotation->SetStatus(3);
        return false;
    }
    const bool outside = diameter < lower - PassAllowance || diameter > upper + PassAllowance;
    // Distance from the middle of the limits less half their span. Limits 9.9 and 10.1 with
    // diameter 10.15 give 0.15 - 0.1 = 0.05. The allowance is not applied here, so a size passing
    // by it can show a tiny positive excess.
    const double excess = std::fabs((lower + upper) / 2.0 - diameter) - (upper - lower) / 2.0;
    void* out = nullptr;
    if (annotation->QueryInterface(GDTIds::RadiusType, &out)) {
        auto* radius = static_cast<IGDTRadius*>(static_cast<IGDTAnnotation*>(out));
        radius->SetResults({CRadiusResult(radius->GetFeature(), diameter / 2.0, excess / 2.0, nominalDiameter / 2.0)});
        radius->SetMeasuredValue(diameter / 2.0);
        radius->SetStatus(outside ? 2 : 1);
        return true;
    }
    if (!annotation->QueryInterface(GDTIds::DiameterType, &out)) {
        annotation->SetStatus(3);
        return false;
    }
    auto* tolerance = static_cast<IGDTDiameter*>(static_cast<IGDTAnnotation*>(out));
    tolerance->SetResults({CDiameterResult(tolerance->GetFeature(), diameter, excess, nominalDiameter)});
    tolerance->SetMeasuredValue(diameter);
    tolerance->SetStatus(outside ? 2 : 1);
    return true;
}
} // namespace GDTAnalysis
