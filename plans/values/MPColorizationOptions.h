#pragma once
// The colorization block of plan values: a colour scale's options and a vector group's display
// options, copied and stored together.
#include "objects/VectorContainerDisplayOpt.h"
#include "olmarek/ColorObOpt.h"

class CArchive;

class MPColorizationOptions : public CObject
{
    DECLARE_SERIAL(MPColorizationOptions)
public:
    MPColorizationOptions() = default;
    MPColorizationOptions(const MPColorizationOptions& other) : CObject() { CopyFrom(other); }
    MPColorizationOptions& operator=(const MPColorizationOptions& other)
    {
        CopyFrom(other);
        return *this;
    }

    // Version byte 0, the colour scale's options, the display options (each in its own form).
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const MPColorizationOptions& other);
    // The scale's saturation and tolerance limits, its colours, and the magnification and blotch size.
    bool HoldsFiniteNumbers() const;

    ColorObOpt m_colorOptions;
    VectorContainerDisplayOpt m_displayOptions;
};
