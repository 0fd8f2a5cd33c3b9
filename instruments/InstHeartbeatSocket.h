#pragma once
// The first connection of an interface program: while it is up, the instrument is connected. Only the
// program the instrument started may become it: a connection is offered first, and the one that
// presents the instrument's one-time link token becomes the heartbeat; the others are refused.
#include "olmarek/net/GreetingConnection.h"
#include "platform/net/CSocket.h"

#include <memory>
#include <vector>

class Instrument;

class InstHeartbeatSocket : public CSocket
{
    DECLARE_DYNAMIC(InstHeartbeatSocket)
public:
    // Connections that may be reading their token at the same time.
    static constexpr std::size_t kMaxOffered = 8;

    explicit InstHeartbeatSocket(Instrument& instrument) : m_instrument(instrument) {}
    ~InstHeartbeatSocket() override;

    bool IsConnected() const { return m_connected != 0; }
    void SetConnected(bool connected) { m_connected = connected ? 1 : 0; }

    // A new token for the next interface program; the one before is of no use from now on.
    const CString& IssueToken();
    // Takes an accepted connection over and waits for its token; the one that presents the token
    // issued becomes this heartbeat (Instrument::OnInterfaceConnected), which uses the token up.
    void Offer(CAsyncSocket& accepted, const CString& peer);

protected:
    // Anything sent on the heartbeat is read and dropped, so that its closing is seen.
    void OnReceive(int errorCode) override;
    // The interface program went away: the socket closes and the instrument is disconnected.
    void OnClose(int errorCode) override;

private:
    void OnGreeting(olmarek::net::GreetingConnection& offered);

    Instrument& m_instrument;
    LONG m_connected = 0;
    CString m_token;
    std::vector<std::unique_ptr<olmarek::net::GreetingConnection>> m_offered;
};
