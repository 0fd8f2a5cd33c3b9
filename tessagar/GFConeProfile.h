#pragma once
// The profile of cone fits.
#include "tessagar/GFitProfile.h"

class GFConeProfile : public GFitProfile
{
    DECLARE_SERIAL(GFConeProfile)
public:
    GFConeProfile() { m_nGeometryKind = cone; }

    int GetProfileType() const override { return 5; }
    // The profile's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
