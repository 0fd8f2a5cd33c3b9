#include "app/remote/JobTransfer.h"

#include <algorithm>
#include <cerrno>

namespace
{
constexpr unsigned kStallTimer = 1;
constexpr std::size_t kSendPiece = 1 << 20;
} // namespace

void JobTransfer::Send(Bytes bytes)
{
    if (m_over)
        return;
    m_bytes = std::move(bytes);
    m_sent = 0;
    // What the system takes at once is not the peer's reading: the stall time runs from the start.
    SetTimer(kStallTimer, unsigned(std::chrono::milliseconds(kStallTime).count()));
    SendMore(false);
}

void JobTransfer::Taken()
{
    m_lastTaken = std::chrono::steady_clock::now();
    SetTimer(kStallTimer, unsigned(std::chrono::milliseconds(kStallTime).count()));
}

void JobTransfer::SendMore(bool peerTook)
{
    if (!m_bytes)
        return; // the job is still being compressed
    while (!m_over && m_sent < m_bytes->size()) {
        const int piece = int(std::min(m_bytes->size() - m_sent, kSendPiece));
        const int sent = CAsyncSocket::Send(m_bytes->data() + m_sent, piece);
        if (sent == SOCKET_ERROR) {
            if (GetLastError() != EWOULDBLOCK && GetLastError() != EAGAIN)
                End();
            return; // OnSend comes when the connection takes more
        }
        m_sent += std::size_t(sent);
        if (peerTook)
            Taken();
    }
    if (!m_over)
        End(); // everything is with the system, which delivers it after the close
}

// The connection takes more: the peer has read.
void JobTransfer::OnSend(int)
{
    SendMore(true);
}

// The monitoring side sends nothing the transfer needs; what comes is read away so that its close is seen.
void JobTransfer::OnReceive(int)
{
    BYTE discarded[4096];
    const int received = Receive(discarded, sizeof discarded);
    if (received == 0 || (received == SOCKET_ERROR && GetLastError() != EWOULDBLOCK && GetLastError() != EAGAIN))
        End();
}

void JobTransfer::OnClose(int)
{
    End();
}

void JobTransfer::OnTimer(unsigned id)
{
    TimerWrapper::OnTimer(id);
    End();
}

void JobTransfer::End()
{
    if (m_over)
        return;
    m_over = true;
    KillTimer(kStallTimer);
    Close();
    m_bytes.reset();
}
