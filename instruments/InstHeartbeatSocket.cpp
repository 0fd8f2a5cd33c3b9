#include "instruments/InstHeartbeatSocket.h"

#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "olmarek/net/LinkToken.h"

IMPLEMENT_DYNAMIC(InstHeartbeatSocket, CSocket)

InstHeartbeatSocket::~InstHeartbeatSocket() = default;

const CString& InstHeartbeatSocket::IssueToken()
{
    m_token = olmarek::net::NewLinkToken();
    return m_token;
}

void InstHeartbeatSocket::Offer(CAsyncSocket& accepted, const CString& peer)
{
    std::erase_if(m_offered, [](const auto& offered) { return offered->IsDone(); });
    if (m_token.IsEmpty() || m_offered.size() >= kMaxOffered) {
        accepted.Close();
        m_instrument.GetQuickSock().ReportRefusal(
            "Refused a connection from " + peer +
            (m_token.IsEmpty() ? ": no interface program was started for it." : ": too many connections at once."));
        return;
    }
    SOCKET handle = accepted.Detach();
    if (handle == INVALID_SOCKET)
        return;
    m_offered.push_back(std::make_unique<olmarek::net::GreetingConnection>(
        handle, peer, [this](olmarek::net::GreetingConnection& offered) { OnGreeting(offered); }));
}

// The offered connection stays in the list until the next offer or the end of this socket, since it
// is still running its own handler.
void InstHeartbeatSocket::OnGreeting(olmarek::net::GreetingConnection& offered)
{
    if (IsConnected() || !olmarek::net::IsLinkToken(m_token, offered.GetToken())) {
        offered.Close();
        CString reason = offered.GetError().IsEmpty() ? CString("it did not present the link token.")
                                                      : offered.GetError();
        m_instrument.GetQuickSock().ReportRefusal("Refused a connection from " + offered.GetPeer() + ": " + reason);
        return;
    }
    Close();
    Attach(offered.Detach(), FD_READ | FD_CLOSE);
    m_token.Empty();
    const BYTE accepted = olmarek::net::kLinkAccepted;
    CAsyncSocket::Send(&accepted, 1);
    m_instrument.OnInterfaceConnected();
}

void InstHeartbeatSocket::OnReceive(int)
{
    char buffer[512];
    while (CAsyncSocket::Receive(buffer, sizeof buffer) > 0) {
    }
}

void InstHeartbeatSocket::OnClose(int)
{
    Close();
    m_connected = 0;
    m_instrument.OnInterfaceDisconnected();
}
