#pragma once

#include "gdtengine/evaluation/ProfileZones.h"
#include "gdtengine/model/SupportInterfaces.h"

namespace GDTAnalysis
{

class CDatumEvaluator;
class IGDTProfile;

// A feature's support for surface profile (3018): besides checking and evaluating, it builds one
// profile zone per comparison point, the nominal side in the evaluator's frame 0 and the
// measured side in frame 1, the zone from U - t to U.
class ISupportGDTSurfaceProfile : public ISupportGDT<GDTIds::SurfaceProfileType>
{
public:
    // The number of zones CreateZones appends.
    virtual bool GetZoneCount(IGDTProfile* tolerance, int& count) = 0;
    // Appends the zones; nothing without a tolerance or an evaluator.
    virtual bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) = 0;
};

// The surface-profile support a feature answers, or null.
ISupportGDTSurfaceProfile* SurfaceProfileSupportOf(IGDTObject* feature);
} // namespace GDTAnalysis
