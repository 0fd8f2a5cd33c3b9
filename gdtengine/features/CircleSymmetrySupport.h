#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/SymmetrySupport.h"

namespace GDTAnalysis
{

class CGDTCircle;

// Symmetry of a circle's centre about a datum plane along the zone direction.
class CCircleSymmetrySupport : public CFeatureSupport<CGDTCircle, GDTIds::SymmetryType, ISupportGDTSymmetry>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Datums with a primary, not a datum itself, a zone direction (85), the material condition's size.
    bool Check(IGDTAnnotation* tolerance) override;
    // Without `a` the circle is refused as a feature type (74). With `b`: a nominal circle (143)
    // whose centre lies in the datum plane and whose normal lies along it (142).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // Error 4 without comparison points.
    bool Evaluate(IGDTAnnotation* tolerance) override;
    // The measured centre against the nominal centre, twice, with the tolerance plus the bonus.
    bool GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                             std::vector<double>& zones) override;
};
} // namespace GDTAnalysis
