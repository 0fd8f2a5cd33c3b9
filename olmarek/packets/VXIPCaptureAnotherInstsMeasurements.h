#pragma once
// Asks that the measurements of another instrument of the job reach this interface program as well, or
// stops that; the same packet then carries each such measurement to it. The other instrument is named by
// its collection (blank: the active one) and its index there.
#include "olmarek/packets/VXIPMeasurement.h"

class VXIPCaptureAnotherInstsMeasurements : public VXPacket
{
    DECLARE_SERIAL(VXIPCaptureAnotherInstsMeasurements)
public:
    VXIPCaptureAnotherInstsMeasurements() = default;

    void Serialize(CArchive& ar) override;

    CString m_collection;
    LONG m_instrumentIndex = 0;
    // Set: start capturing; clear: stop.
    LONG m_add = 0;
    // With add: the other instrument's measure button is pressed at once.
    LONG m_trigger = 0;
    // A captured measurement, as the other instrument stored it.
    VXIPMeasurement m_measurement;
};
