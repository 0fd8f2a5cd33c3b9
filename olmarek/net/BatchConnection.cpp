#include "olmarek/net/BatchConnection.h"

#include "olmarek/net/QuickSock.h"

#include <cerrno>

namespace olmarek::net
{

BatchConnection::BatchConnection(QuickSock& owner, SOCKET handle, const CString& peer)
    : m_owner(owner), m_peer(peer), m_acceptedAt(Clock::now())
{
    Attach(handle, FD_READ | FD_CLOSE);
}

BatchConnection::Clock::time_point BatchConnection::GetDeadline() const
{
    const auto allowance = std::chrono::milliseconds(QuickSock::kReadTimeoutMs) +
                           std::chrono::milliseconds(m_bytesHeld * 1000 / QuickSock::kReadBytesPerSecond);
    return m_acceptedAt + allowance;
}

void BatchConnection::OnReceive(int)
{
    ReadAvailable();
    if (m_done)
        m_owner.OnConnectionDone(); // the owner may delete this object, so nothing follows
}

void BatchConnection::OnClose(int errorCode)
{
    if (m_done)
        return;
    if (errorCode)
        Finish("The connection failed before the packet batch was complete.");
    else
        Finish(m_reader.HasStarted() ? "The connection closed before the packet batch was complete." : "");
    m_owner.OnConnectionDone();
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
            Finish(m_reader.HasStarted() ? "The connection closed before the packet batch was complete." : "");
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
                m_batch = m_reader.Decode(&m_lost);
                Finish("");
            } catch (const CException& e) {
                Finish(CString("The packet batch does not decode: ") + e.GetErrorMessage());
            }
            return;
        }
    }
}

void BatchConnection::Finish(const CString& error)
{
    if (m_done)
        return;
    m_done = true;
    m_error = error;
    m_completedAt = Clock::now();
    Close();
}

} // namespace olmarek::net
