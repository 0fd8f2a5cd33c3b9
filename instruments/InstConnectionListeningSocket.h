#pragma once
// The socket on which an instrument's interface program connects back. It takes connections only from
// the address it expects: this machine, unless the instrument names another.
#include "platform/net/CSocket.h"

class Instrument;

class InstConnectionListeningSocket : public CSocket
{
    DECLARE_DYNAMIC(InstConnectionListeningSocket)
public:
    explicit InstConnectionListeningSocket(Instrument& instrument) : m_instrument(instrument) {}

    // Empty: any address of this machine.
    void SetExpectedPeer(const CString& address) { m_expectedPeer = address; }
    const CString& GetExpectedPeer() const { return m_expectedPeer; }
    bool IsExpectedPeer(const CString& address) const;

protected:
    void OnAccept(int errorCode) override;

private:
    Instrument& m_instrument;
    CString m_expectedPeer;
};
