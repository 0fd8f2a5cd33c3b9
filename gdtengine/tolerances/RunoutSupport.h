#pragma once

#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/SupportInterfaces.h"

#include <vector>

namespace GDTAnalysis
{

// A feature's support for circular runout (3014): besides checking and evaluating, it hands
// over its comparison points and whether they lie on a face (measured in rings about the axis)
// rather than about it (measured in cross-sections).
class ISupportGDTCircularRunout : public ISupportGDT<GDTIds::CircularRunoutType>
{
public:
    virtual bool GetRunoutPoints(std::vector<CCompPt>& points, bool& planarFace) = 0;
};

// A feature's support for total runout (3015): it hands over its comparison points.
class ISupportGDTTotalRunout : public ISupportGDT<GDTIds::TotalRunoutType>
{
public:
    virtual bool GetRunoutPoints(std::vector<CCompPt>& points) = 0;
};

// The support a feature answers, or null.
ISupportGDTCircularRunout* CircularRunoutSupportOf(IGDTObject* feature);
ISupportGDTTotalRunout* TotalRunoutSupportOf(IGDTObject* feature);
} // namespace GDTAnalysis
