#pragma once
// The listening socket of a packet link: every connection it accepts carries one batch for its link.
// It may be told the one address connections must come from; others are closed unread.
#include "platform/net/CAsyncSocket.h"

class QuickSock;

class QuickSockListen : public CAsyncSocket
{
    DECLARE_DYNAMIC(QuickSockListen)
public:
    QuickSockListen() = default;

    void SetOwner(QuickSock* owner) { m_owner = owner; }
    // Only connections from this dotted address are read; empty: from anywhere.
    void SetExpectedPeer(const CString& address) { m_expectedPeer = address; }
    const CString& GetExpectedPeer() const { return m_expectedPeer; }

protected:
    void OnAccept(int errorCode) override;

private:
    QuickSock* m_owner = nullptr;
    CString m_expectedPeer;
};
