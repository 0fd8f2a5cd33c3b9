#pragma once

#include "gdtengine/evaluation/ProfileZones.h"
#include "gdtengine/model/SupportInterfaces.h"

namespace GDTAnalysis
{

class CDatumEvaluator;
class IGDTProfile;

// A feature's support for surface profile (3018). Its zone operations give one profile zone per
// comparison point, the nominal side in the evaluator's frame 0 and the measured side in frame 1,
// the zone from U - t to U.
class ISupportGDTSurfaceProfile : public ISupportGDT<GDTIds::SurfaceProfileType>
{
public:
    // The number of zones CreateZones appends.
    virtual bool GetZoneCount(IGDTProfile* tolerance, int& count) = 0;
    // Appends the zones; nothing without a tolerance or an evaluator.
    virtual bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) = 0;
};

// A feature's support for line profile (3019), with the same zone operations: the zones are
// grouped into line elements by the evaluation.
class ISupportGDTLineProfile : public ISupportGDT<GDTIds::LineProfileType>
{
public:
    virtual bool GetZoneCount(IGDTProfile* tolerance, int& count) = 0;
    virtual bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) = 0;
};

// The surface-profile support a feature answers, or null.
ISupportGDTSurfaceProfile* SurfaceProfileSupportOf(IGDTObject* feature);
// The line-profile support a feature answers, or null.
ISupportGDTLineProfile* LineProfileSupportOf(IGDTObject* feature);

// The zone operations of either profile support, or of none.
class CProfileZoneSource
{
public:
    CProfileZoneSource(ISupportGDTSurfaceProfile* surface) : m_surface(surface) {}
    CProfileZoneSource(ISupportGDTLineProfile* line) : m_line(line) {}
    // The feature's surface-profile support, else its line-profile support.
    static CProfileZoneSource Of(IGDTObject* feature)
    {
        if (ISupportGDTSurfaceProfile* surface = SurfaceProfileSupportOf(feature))
            return surface;
        return LineProfileSupportOf(feature);
    }

    explicit operator bool() const { return m_surface || m_line; }
    bool GetZoneCount(IGDTProfile* tolerance, int& count) const
    {
        return m_surface ? m_surface->GetZoneCount(tolerance, count) : m_line->GetZoneCount(tolerance, count);
    }
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) const
    {
        return m_surface ? m_surface->CreateZones(tolerance, evaluator, zones)
                         : m_line->CreateZones(tolerance, evaluator, zones);
    }

private:
    ISupportGDTSurfaceProfile* m_surface = nullptr;
    ISupportGDTLineProfile* m_line = nullptr;
};
} // namespace GDTAnalysis
