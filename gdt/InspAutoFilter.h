#pragma once
// The inspection auto-filter: picks the measured points that lie on CAD faces, face by face.
// In feature inspection (mode 1) the faces are those of the job's datums and feature checks and
// the points go into their point buckets; in mode 2 the faces are the chosen ones (all faces of
// the job when none was chosen) and the points become new point groups and clouds.
// Its settings record is InspAutoFilter::Settings (InspAutoFilterSettings.h).
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

#include <memory>

class CollectionRef;

class InspAutoFilter : public CObject
{
    DECLARE_SERIAL(InspAutoFilter)
public:
    class Settings;

    // Default settings, no faces.
    InspAutoFilter();
    // Copies the settings; the faces start empty.
    InspAutoFilter(const InspAutoFilter& other);
    // Copies the settings only.
    InspAutoFilter& operator=(const InspAutoFilter& other);
    ~InspAutoFilter() override;

    // Version byte 0, then the settings record; the faces are not stored.
    void Serialize(CArchive& ar) override;

    // Filters the picks (point references, point group and cloud references, in picking order)
    // onto the faces, one job per face under a status display that can stop the run; a stopped
    // run asks whether to keep what was found. Nothing happens unless the mode is 1 or 2 and
    // there are picks.
    void Run(const BKWObArray<CollectionRef>& picks);

    Settings& GetSettings() { return *m_settings; }
    const Settings& GetSettings() const { return *m_settings; }
    // The ids of the faces chosen for mode 2; empty means every face of the job.
    CDWordArray& GetFaceIds() { return m_faceIds; }

private:
    std::unique_ptr<Settings> m_settings;
    CDWordArray m_faceIds;
};
