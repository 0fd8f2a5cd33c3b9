#pragma once
// A scan perimeter asked for by an interface program (picked by the operator or named) and the
// answer: the perimeter's points (instrument frame, inches) and flag, or the not-found flag, and up to
// three texts (parameter set, group and collection names).
#include "olmarek/VectorArray.h"
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPScanPerimeter : public VXPacket
{
    DECLARE_SERIAL(VXIPScanPerimeter)
public:
    VXIPScanPerimeter() = default;

    void Serialize(CArchive& ar) override;

    LONG m_interactive = 0;
    LONG m_byName = 0;
    LONG m_notFound = 0;
    CString m_name;
    VectorArray m_points;
    LONG m_perimeterFlag = 0;
    LONG m_hasText = 0;
    CString m_parameterSet;
    CString m_group;
    CString m_collection;
};
