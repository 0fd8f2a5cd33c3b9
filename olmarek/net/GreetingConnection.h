#pragma once
// A connection that must first present its link token (see LinkToken.h): read without blocking until its
// greeting is complete, the peer closes, the bytes are not a greeting, or the time for it runs out. Then
// the owner is told once; it may take the handle over for the rest of the connection.
#include "olmarek/net/QuickBatch.h"
#include "platform/net/CAsyncSocket.h"

#include <functional>

namespace olmarek::net
{

class GreetingConnection : public CAsyncSocket
{
public:
    // Milliseconds a peer may take to present its token.
    static constexpr int kGreetingTimeoutMs = 10000;

    using Done = std::function<void(GreetingConnection&)>;
    // Takes the accepted handle over; done runs once, on the event loop, when the greeting ends. The
    // owner must not delete the connection inside done.
    GreetingConnection(SOCKET handle, const CString& peer, Done done);
    ~GreetingConnection() override;

    bool IsDone() const { return m_finished; }
    const CString& GetPeer() const { return m_peer; }
    // After IsDone: the token presented, or empty with the reason in GetError.
    const CString& GetToken() const { return m_token; }
    const CString& GetError() const { return m_error; }

protected:
    void OnReceive(int errorCode) override;
    void OnClose(int errorCode) override;

private:
    void ReadAvailable();
    void ReadToken();
    void Finish(const CString& error);

    CString m_peer;
    Done m_onDone;
    BatchFrameReader m_reader;
    std::size_t m_received = 0;
    CString m_token;
    CString m_error;
    bool m_finished = false;
    UINT_PTR m_timer = 0;
};

} // namespace olmarek::net
