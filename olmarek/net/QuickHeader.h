#pragma once
// The header of a packet batch: where the sender listens for batches. On receipt the host is replaced
// by the address the batch really came from, so answers go to the connected peer.
#include "olmarek/net/SockAddress.h"
#include "olmarek/packets/VXPacket.h"

class QuickHeader : public VXPacket
{
    DECLARE_SERIAL(QuickHeader)
public:
    QuickHeader() = default;
    explicit QuickHeader(const SockAddress& address) : m_address(address) {}

    const SockAddress& GetAddress() const { return m_address; }
    void SetAddress(const SockAddress& address) { m_address = address; }

    // The record: version BYTE 0, the address. A record of version 1 or later also carries a text
    // after the address, which is read and not used.
    void Serialize(CArchive& ar) override;

private:
    SockAddress m_address;
};
