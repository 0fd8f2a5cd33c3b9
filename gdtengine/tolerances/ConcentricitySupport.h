#pragma once

#include "gdtengine/model/Point.h"
#include "gdtengine/model/SupportInterfaces.h"

#include <vector>

namespace GDTAnalysis
{

class CDatumEvaluator;
class IGDTConcentricity;

// A feature's support for concentricity (3016): besides checking and evaluating, it appends its
// median points in the datum system and the zone diameter of each.
class ISupportGDTConcentricity : public ISupportGDT<GDTIds::ConcentricityType>
{
public:
    virtual bool GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator,
                                     std::vector<CPoint>& points, std::vector<double>& values) = 0;
};

// The concentricity support a feature answers, or null.
ISupportGDTConcentricity* ConcentricitySupportOf(IGDTObject* feature);
} // namespace GDTAnalysis
