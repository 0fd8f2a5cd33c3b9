#pragma once
// A named length and uncertainty preset for scale bars.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class VXIPScaleBar;

class ScaleBarType : public CObject
{
    DECLARE_SERIAL(ScaleBarType)
public:
    ScaleBarType() = default;
    ScaleBarType(const ScaleBarType& other) : CObject() { *this = other; }
    ScaleBarType& operator=(const ScaleBarType& other);
    ~ScaleBarType() override = default;
    bool operator==(const ScaleBarType& other) const;

    // Multiplies the length and the uncertainty.
    void ScaleLengths(double factor);
    // Length and uncertainty as sent (inches); the name "%s::%s::%s to %s::%s::%s" of the six point names.
    void SetFromPacket(const VXIPScaleBar& packet);

    // Version byte 1, length, uncertainty, the name from version 1.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    double m_dLength = 64.0;
    double m_dUncertainty = 0.0;
};
