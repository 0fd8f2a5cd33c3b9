#pragma once
// The profile of paraboloid fits.
#include "tessagar/GFitProfile.h"

class GFParaboloidProfile : public GFitProfile
{
    DECLARE_SERIAL(GFParaboloidProfile)
public:
    GFParaboloidProfile() { m_nGeometryKind = paraboloid; }

    int GetProfileType() const override { return 6; }
    // The profile's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
