#pragma once
// A Cartesian observation with the standard uncertainty of each axis (inches, instrument axes) and the
// numbers of the network elements that saw the point.
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "platform/core/Arrays.h"

class VXIPMeasDataUncertXYZ : public VXIPMeasDataXYZ
{
    DECLARE_SERIAL(VXIPMeasDataUncertXYZ)
public:
    VXIPMeasDataUncertXYZ() = default;
    VXIPMeasDataUncertXYZ(const VXIPMeasDataUncertXYZ&) = default;
    VXIPMeasDataUncertXYZ& operator=(const VXIPMeasDataUncertXYZ&) = default;

    // The base record, then version BYTE 0, the uncertainty and the element numbers.
    void Serialize(CArchive& ar) override;

    Vector m_uncertainty;
    CWordArray m_elements;
};
