#pragma once
// The profile of sphere fits.
#include "tessagar/GFitProfile.h"

class GFSphereProfile : public GFitProfile
{
    DECLARE_SERIAL(GFSphereProfile)
public:
    GFSphereProfile() { m_nGeometryKind = sphere; }

    int GetProfileType() const override { return 4; }
    // The profile's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
