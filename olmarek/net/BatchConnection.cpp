#include "olmarek/net/BatchConnection.h"

#include "olmarek/net/QuickSock.h"
#include "platform/loop/EventLoop.h"

#include <cerrno>

namespace olmarek::net
{

BatchConnection::BatchConnection(QuickSock& owner, SOCKET handle, const CString& peer) : m_owner(owner), m_peer(peer)
{
    Attach(handle, FD_READ | FD_CLOSE);
    m_timer = platform::EventLoop::Get().SetTimer(nullptr, 0, QuickSock::kReadTimeoutMs,
                                                  [this] { Finish("No complete packet batch arrived in time."); });
}

BatchConnection::~BatchConnection()
{
    if (m_timer)
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
}

void BatchConnection::OnReceive(int)
{
    ReadAvailable();
}

void BatchConnection::OnClose(int errorCode)
{
    if (m_done)
        return;
    if (errorCode)
        Finish("The connection failed before the packet batch was complete.");
    else
        Finish(m_reader.HasStarted() ? "The connection closed before the packet batch was complete." : "");
}

void BatchConnection::ReadAvailable()
{
    BYTE buffer[16384];
    while (!m_done) {
        int received = Receive(buffer, sizeof buffer);
        if (received == SOCKET_ERROR) {
            int error = GetLastError();
            if (error != EAGAIN && error != EWOULDBLOCK)
                Finish("The connection failed while the packet batch was read.");
            return;
        }
        if (received == 0) {
            OnClose(0);
            return;
        }
        if (!m_owner.MayHold(std::size_t(received))) {
            Finish("The packet batches being read hold more memory than allowed.");
            return;
        }
        m_bytesHeld += std::size_t(received);
        BatchFrameReader::State state = m_reader.Feed(buffer, std::size_t(received));
        if (state == BatchFrameReader::State::bad) {
            Finish(m_reader.GetError());
            return;
        }
        if (state == BatchFrameReader::State::complete) {
            try {
                m_batch = m_reader.Decode();
                Finish("");
            } catch (const CException& e) {
                Finish(CString("The packet batch does not decode: ") + e.GetErrorMessage());
            }
            return;
        }
    }
}

// Ends the connection and lets the owner dispatch; the owner may delete this object, so nothing follows.
void BatchConnection::Finish(const CString& error)
{
    if (m_done)
        return;
    m_done = true;
    m_error = error;
    if (m_timer)
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
    m_timer = 0;
    Close();
    m_owner.OnConnectionDone();
}

} // namespace olmarek::net
