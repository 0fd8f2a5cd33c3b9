#pragma once
// Base of every object that crosses a packet link. A link creates only objects of classes derived from
// it, so a peer cannot make the receiver build any other kind of object.
#include "platform/core/CObject.h"

class VXPacket : public CObject
{
    DECLARE_DYNAMIC(VXPacket)
public:
    ~VXPacket() override = default;

protected:
    VXPacket() = default;
    VXPacket(const VXPacket&) = default;
    VXPacket& operator=(const VXPacket&) = default;
};
