#pragma once
// The profile of cylinder fits.
#include "tessagar/GFitProfile.h"

class GFCylProfile : public GFitProfile
{
    DECLARE_SERIAL(GFCylProfile)
public:
    GFCylProfile() { m_nGeometryKind = cylinder; }

    int GetProfileType() const override { return 2; }
    // The profile's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
