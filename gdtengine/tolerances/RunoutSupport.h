#pragma once

#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/SupportInterfaces.h"

#include <vector>

namespace GDTAnalysis
{

// A feature's support for circular runout (3014): besides checking and evaluating, it appends
// its comparison points as one list, and a flag telling whether they lie on a face (true: measured
// in rings about the axis) or about it (false: measured in cross-sections).
class ISupportGDTCircularRunout : public ISupportGDT<GDTIds::CircularRunoutType>
{
public:
    virtual bool GetSections(std::vector<std::vector<CCompPt>>& lists, std::vector<bool>& planarFaces) = 0;
};

// A feature's support for total runout (3015): it appends its comparison points as one list.
class ISupportGDTTotalRunout : public ISupportGDT<GDTIds::TotalRunoutType>
{
public:
    virtual bool GetSections(std::vector<std::vector<CCompPt>>& lists) = 0;
};

// The support a feature answers, or null.
ISupportGDTCircularRunout* CircularRunoutSupportOf(IGDTObject* feature);
ISupportGDTTotalRunout* TotalRunoutSupportOf(IGDTObject* feature);
} // namespace GDTAnalysis
