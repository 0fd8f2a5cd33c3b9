#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/ConcentricitySupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;

// Concentricity of the cylinder: the centres of its cross-sections across the datum axis, each
// within the tolerance plus the size bonus.
class CCylinderConcentricitySupport
    : public CFeatureSupport<CGDTCylinder, GDTIds::ConcentricityType, ISupportGDTConcentricity>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Datums with a primary, not a datum itself, and the material condition's size.
    bool Check(IGDTAnnotation* tolerance) override;
    // Without `a`: no material condition on the tolerance (126) nor MMC/LMC on its datums (70).
    // With `b`: the nominal axis on the primary datum axis (within 1 degree and 0.001; 140).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator, std::vector<CPoint>& points,
                             std::vector<double>& values) override;
};
} // namespace GDTAnalysis
