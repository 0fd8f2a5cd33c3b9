#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/ConcentricitySupport.h"
#include "gdtengine/tolerances/SymmetrySupport.h"

namespace GDTAnalysis
{

class CGDTPoint;

// Concentricity of a point: its measured point is the one median point, in a zone of the
// tolerance value about the datum axis. A point has no size (50); the tolerance and its datums
// take no material condition (126, 70); aligned, the nominal point lies on the datum axis (140).
class CPointConcentricitySupport
    : public CFeatureSupport<CGDTPoint, GDTIds::ConcentricityType, ISupportGDTConcentricity>
{
public:
    using CFeatureSupport<CGDTPoint, GDTIds::ConcentricityType, ISupportGDTConcentricity>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int skipConditions, int aligned) override;
    // Error 4 without comparison points.
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator, std::vector<CPoint>& points,
                             std::vector<double>& values) override;
};

// Symmetry of a point: its measured point against its nominal point along the zone direction.
// A zone direction is needed (85); no material condition (50, 127, 73); aligned, the nominal
// point lies on the datum plane (142).
class CPointSymmetrySupport : public CFeatureSupport<CGDTPoint, GDTIds::SymmetryType, ISupportGDTSymmetry>
{
public:
    using CFeatureSupport<CGDTPoint, GDTIds::SymmetryType, ISupportGDTSymmetry>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int skipConditions, int aligned) override;
    // Error 4 without comparison points.
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                             std::vector<double>& zones) override;
};
} // namespace GDTAnalysis
