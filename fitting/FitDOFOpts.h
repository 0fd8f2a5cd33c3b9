#pragma once
// Which degrees of freedom of a rigid transform a fit may change, and whether it turns about the centroid.
#include "platform/core/CObject.h"

class FitDOFOpts : public CObject
{
    DECLARE_SERIAL(FitDOFOpts)
public:
    enum Flag { allowX, allowY, allowZ, allowRx, allowRy, allowRz, allowScale, rotateAboutCentroid, flagCount };

    FitDOFOpts() = default;
    FitDOFOpts(const FitDOFOpts& other) : CObject() { CopyFrom(other); }
    FitDOFOpts& operator=(const FitDOFOpts& other)
    {
        CopyFrom(other);
        return *this;
    }

    // Version byte 1, then the eight flags as bytes; version 0 has no rotate-about-centroid flag.
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const FitDOFOpts& other);

    // Indexed by Flag; 0 or 1.
    BYTE m_flags[flagCount] = {1, 1, 1, 1, 1, 1, 0, 1};
};
