#pragma once
// The elements of an instrument network (cameras, transmitters), in the interface program's order.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/VXIPNetworkElement.h"
#include "olmarek/packets/VXPacket.h"

class VXIPNetworkElementList : public VXPacket, public BKWObArray<VXIPNetworkElement>
{
    DECLARE_SERIAL(VXIPNetworkElementList)
public:
    VXIPNetworkElementList() = default;
    VXIPNetworkElementList(const VXIPNetworkElementList& other) : VXPacket(other), BKWObArray<VXIPNetworkElement>(other)
    {
    }

    // Index of the first element equal to the given one, or -1.
    int Find(const VXIPNetworkElement& element) const;
    // Multiplies every element's translation by the factor.
    void ScaleLengths(double factor);

    // The record: version BYTE 0, then the elements as an object array.
    void Serialize(CArchive& ar) override;
};
