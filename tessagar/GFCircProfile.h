#pragma once
// The profile of circle fits.
#include "tessagar/GFitProfile.h"

class GFCircProfile : public GFitProfile
{
    DECLARE_SERIAL(GFCircProfile)
public:
    GFCircProfile() { m_nGeometryKind = circle; }

    int GetProfileType() const override { return 1; }
    // The profile's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
