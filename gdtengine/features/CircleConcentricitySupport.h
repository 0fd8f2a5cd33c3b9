#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/ConcentricitySupport.h"

namespace GDTAnalysis
{

class CGDTCircle;

// Concentricity of a circle: the centres of its comparison points' sections across the datum
// axis (or its measured centre), each within the tolerance plus the size bonus.
class CCircleConcentricitySupport
    : public CFeatureSupport<CGDTCircle, GDTIds::ConcentricityType, ISupportGDTConcentricity>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Datums with a primary, not a datum itself, and the material condition's size.
    bool Check(IGDTAnnotation* tolerance) override;
    // Without `a`: no material condition on the tolerance (126) nor MMC/LMC on its datums (70).
    // With `b`: a nominal circle (141) on the datum axis (140).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // Needs comparison points or a measured circle (4).
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator, std::vector<CPoint>& points,
                             std::vector<double>& values) override;
};
} // namespace GDTAnalysis
