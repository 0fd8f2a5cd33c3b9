#pragma once
// Context-sensitive measurement between an interface program and the job: the job tells the program what
// the operator selected (class name, for a perimeter followed by " CLOSED" or " OPEN", and an object's full
// name; both empty: nothing); the program switches the mode on or off, or asks that the selection be
// measured (for a point group point by point with the per-point flag).
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPContextSensitiveMeasurement : public VXPacket
{
    DECLARE_SERIAL(VXIPContextSensitiveMeasurement)
public:
    VXIPContextSensitiveMeasurement() = default;

    void Serialize(CArchive& ar) override;

    LONG m_enable = 0;
    LONG m_request = 0;
    CString m_className;
    CString m_objectName;
    LONG m_perPoint = 0;
};
