#pragma once
// One named vector for a vector group of the active collection: its point (inches) and its direction, both
// in the instrument frame.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"

class VXIPVectorContainerEntry : public VXPacket
{
    DECLARE_SERIAL(VXIPVectorContainerEntry)
public:
    VXIPVectorContainerEntry() = default;

    void Serialize(CArchive& ar) override;

    CString m_group;
    CString m_name;
    Vector m_point;
    Vector m_direction;
};
