#pragma once
// The header of a packet batch: where the sender listens for batches, and the token of the link it
// belongs to (empty when the link has none). On receipt the host is replaced by the address the batch
// really came from, so answers go to the connected peer.
#include "olmarek/net/SockAddress.h"
#include "olmarek/packets/VXPacket.h"

class QuickHeader : public VXPacket
{
    DECLARE_SERIAL(QuickHeader)
public:
    QuickHeader() = default;
    explicit QuickHeader(const SockAddress& address, const CString& token = CString())
        : m_address(address), m_token(token)
    {
    }

    const SockAddress& GetAddress() const { return m_address; }
    void SetAddress(const SockAddress& address) { m_address = address; }
    const CString& GetToken() const { return m_token; }

    // The record: version BYTE (0 without a token, 1 with), the address, from version 1 the token.
    void Serialize(CArchive& ar) override;

private:
    SockAddress m_address;
    CString m_token;
};
