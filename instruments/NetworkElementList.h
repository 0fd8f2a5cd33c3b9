#pragma once
// The owning, ordered list of an instrument's network elements; an element's position is its identity
// for every NetworkElementIndex.
#include "instruments/NetworkElement.h"
#include "olmarek/BKWObArray.h"

class VXIPNetworkElementList;

class NetworkElementList : public CObject, public BKWObArray<NetworkElement>
{
    DECLARE_SERIAL(NetworkElementList)
public:
    NetworkElementList() = default;

    // Replaces the elements by copies of the other's, each of its own class.
    void Copy(const NetworkElementList& other);
    // Replaces the elements by new ones made from the packet's, in its order, with default flags.
    void SetFromPacketList(const VXIPNetworkElementList& packets);
    // Multiplies every element's translation by the factor.
    void ScaleLengths(double factor);

    // Version byte 0, then the elements as an object array.
    void Serialize(CArchive& ar) override;
};
