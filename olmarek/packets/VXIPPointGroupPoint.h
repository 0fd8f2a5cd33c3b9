#pragma once
// One point of a point group sent to an interface program: its name and position (instrument frame,
// inches).
#include "olmarek/Vector.h"

class VXIPPointGroupPoint : public CObject
{
    DECLARE_SERIAL(VXIPPointGroupPoint)
public:
    VXIPPointGroupPoint() = default;
    VXIPPointGroupPoint(const CString& name, const Vector& position) : m_name(name), m_position(position) {}

    void Serialize(CArchive& ar) override;

    CString m_name;
    Vector m_position;
};
