#pragma once
// The profile of plane fits.
#include "tessagar/GFitProfile.h"

class GFPlaneProfile : public GFitProfile
{
    DECLARE_SERIAL(GFPlaneProfile)
public:
    GFPlaneProfile() { m_nGeometryKind = plane; }

    int GetProfileType() const override { return 3; }
    // The profile's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
