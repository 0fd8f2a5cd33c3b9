#include "olmarek/net/GreetingConnection.h"

#include "olmarek/net/LinkToken.h"
#include "olmarek/net/QuickHeader.h"
#include "platform/loop/EventLoop.h"

#include <cerrno>

namespace olmarek::net
{

GreetingConnection::GreetingConnection(SOCKET handle, const CString& peer, Done done)
    : m_peer(peer), m_onDone(std::move(done))
{
    Attach(handle, FD_READ | FD_CLOSE);
    m_timer = platform::EventLoop::Get().SetTimer(nullptr, 0, kGreetingTimeoutMs,
                                                  [this] { Finish("No link token was presented in time."); });
}

GreetingConnection::~GreetingConnection()
{
    if (m_timer)
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
}

void GreetingConnection::OnReceive(int)
{
    ReadAvailable();
}

void GreetingConnection::OnClose(int)
{
    Finish("The connection closed before it presented a link token.");
}

// Reads byte by byte, so that nothing after the greeting is taken from the connection; a greeting is
// short.
void GreetingConnection::ReadAvailable()
{
    while (!m_finished) {
        BYTE byte;
        int received = Receive(&byte, 1);
        if (received == SOCKET_ERROR) {
            int error = GetLastError();
            if (error != EAGAIN && error != EWOULDBLOCK)
                Finish("The connection failed before it presented a link token.");
            return;
        }
        if (received == 0) {
            OnClose(0);
            return;
        }
        BatchFrameReader::State state = m_reader.Feed(&byte, 1);
        if (state == BatchFrameReader::State::bad ||
            (state != BatchFrameReader::State::complete && ++m_received >= kMaxGreetingBytes)) {
            Finish("The connection did not present a link token.");
            return;
        }
        if (state == BatchFrameReader::State::complete) {
            ReadToken();
            return;
        }
    }
}

void GreetingConnection::ReadToken()
{
    try {
        std::unique_ptr<CObArray> batch = m_reader.Decode();
        if (auto* header = batch->GetSize() == 1 ? DYNAMIC_DOWNCAST(QuickHeader, batch->GetAt(0)) : nullptr)
            m_token = header->GetToken();
        for (INT_PTR i = 0; i < batch->GetSize(); ++i)
            delete batch->GetAt(i);
    } catch (const CException&) {
        m_token.Empty();
    }
    Finish(m_token.IsEmpty() ? "The connection did not present a link token." : "");
}

void GreetingConnection::Finish(const CString& error)
{
    if (m_finished)
        return;
    m_finished = true;
    m_error = error;
    if (m_timer)
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
    m_timer = 0;
    if (!error.IsEmpty())
        Close();
    m_onDone(*this);
}

} // namespace olmarek::net
