#pragma once
// A scale bar from an interface program: its two end points by collection, group and point name, its
// length and uncertainty in inches, and whether it is added as a bar, as a bar type, or both.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPScaleBar : public VXPacket
{
    DECLARE_SERIAL(VXIPScaleBar)
public:
    VXIPScaleBar() = default;

    void Serialize(CArchive& ar) override;

    CString m_beginCollection;
    CString m_beginGroup;
    CString m_beginPoint;
    CString m_endCollection;
    CString m_endGroup;
    CString m_endPoint;
    double m_length = 0.0;
    double m_uncertainty = 0.0;
    LONG m_addAsType = 0;
    LONG m_addAsBar = 0;
};
