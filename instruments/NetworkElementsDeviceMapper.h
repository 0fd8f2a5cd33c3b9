#pragma once
// A subset of one instrument's network elements, by position: those that take part in a move, or those
// that observed a measurement.
#include "document/database/NetworkElementIndex.h"
#include "olmarek/BKWObArray.h"

class NetworkElementsDeviceMapper : public CObject, public BKWObArray<NetworkElementIndex>
{
    DECLARE_SERIAL(NetworkElementsDeviceMapper)
public:
    NetworkElementsDeviceMapper() = default;

    void Copy(const NetworkElementsDeviceMapper& other);
    // Version byte 0, then the indices as an object array of plain ArrayIndex records.
    void Serialize(CArchive& ar) override;
};
