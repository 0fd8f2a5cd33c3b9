#pragma once

#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/SupportInterfaces.h"

#include <vector>

namespace GDTAnalysis
{

class IGDTSymmetry;

// A feature's support for symmetry (3017): besides checking and evaluating, it appends one list
// of comparison points and the zone width that applies to it.
class ISupportGDTSymmetry : public ISupportGDT<GDTIds::SymmetryType>
{
public:
    virtual bool GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                                     std::vector<double>& zones) = 0;
};

// The symmetry support a feature answers, or null.
ISupportGDTSymmetry* SymmetrySupportOf(IGDTObject* feature);
} // namespace GDTAnalysis
