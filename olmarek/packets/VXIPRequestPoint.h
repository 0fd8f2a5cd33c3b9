#pragma once
// A point requested by an interface program, picked by the operator or named; the answer carries the
// point's position (instrument frame, inches) or the not-found flag.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"

class VXIPRequestPoint : public VXPacket
{
    DECLARE_SERIAL(VXIPRequestPoint)
public:
    VXIPRequestPoint() = default;

    void Serialize(CArchive& ar) override;

    LONG m_interactive = 0;
    CString m_group;
    CString m_point;
    Vector m_position;
    LONG m_notFound = 0;
};
