#pragma once
// Where the other program's main window goes: x, y, width, height, window-position flags, and
// whether it goes to the bottom and whether x is the right edge.
#include "olmarek/packets/VXPacket.h"

class VXIPWindowPos : public VXPacket
{
    DECLARE_SERIAL(VXIPWindowPos)
public:
    VXIPWindowPos() = default;

    void Serialize(CArchive& ar) override;

    LONG m_x = 0;
    LONG m_y = 0;
    LONG m_width = 0;
    LONG m_height = 0;
    LONG m_flags = 0;
    LONG m_bottom = 0;
    LONG m_rightEdge = 0;
};
