#pragma once
// The profile of ellipse fits.
#include "tessagar/GFitProfile.h"

class GFEllipseProfile : public GFitProfile
{
    DECLARE_SERIAL(GFEllipseProfile)
public:
    GFEllipseProfile() { m_nGeometryKind = ellipse; }

    int GetProfileType() const override { return 7; }
    // The profile's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
