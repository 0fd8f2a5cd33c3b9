#pragma once
// The interface program asks the operator to pick an object to inspect: 1 a circle, otherwise a plane.
#include "olmarek/packets/VXPacket.h"

class VXIPInspectObject : public VXPacket
{
    DECLARE_SERIAL(VXIPInspectObject)
public:
    VXIPInspectObject() = default;
    explicit VXIPInspectObject(LONG kind) : m_kind(kind) {}

    void Serialize(CArchive& ar) override;

    LONG m_kind = 0;
};
