#pragma once

#include "gdtengine/features/PatternSupport.h"
#include "gdtengine/tolerances/ConcentricitySupport.h"

namespace GDTAnalysis
{

// Concentricity of a whole pattern: the members' cross-section centres in one fit about the
// datum axis.
class CPatternConcentricitySupport : public CPatternSupport<GDTIds::ConcentricityType, ISupportGDTConcentricity>
{
public:
    // Each member validates a copy of the tolerance; error 144 without members, 69 for a member
    // without the support.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // Solves the members, then evaluates them together; false without members.
    bool Evaluate(IGDTAnnotation* tolerance) override;
    // The members' points in member order, while each answers true; a member without the support
    // is skipped. False without members.
    bool GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator, std::vector<CPoint>& points,
                             std::vector<double>& values) override;
};
} // namespace GDTAnalysis
