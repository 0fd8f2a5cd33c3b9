#pragma once
// The profile of line fits.
#include "tessagar/GFitProfile.h"

class GFLineProfile : public GFitProfile
{
    DECLARE_SERIAL(GFLineProfile)
public:
    GFLineProfile() { m_nGeometryKind = line; }

    int GetProfileType() const override { return 8; }
    // The profile's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
