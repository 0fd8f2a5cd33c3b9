#pragma once
// A packed job on its way to one monitoring program: sent as the connection takes it, on the event
// loop, so that a peer that reads slowly or not at all holds up nothing else. The connection closes
// once everything is sent, when the peer goes, or when the peer has taken nothing for the stall time.
// The bytes may be shared with other transfers of the same job; they may come after the connection
// was accepted (while the job is compressed), when the connection waits for them.
#include "olmarek/TimerWrapper.h"
#include "platform/net/CAsyncSocket.h"

#include <chrono>
#include <memory>
#include <vector>

class JobTransfer : public CAsyncSocket, private TimerWrapper
{
public:
    static constexpr std::chrono::seconds kStallTime{60};
    using Bytes = std::shared_ptr<const std::vector<BYTE>>;

    // Starts sending the bytes on the accepted connection.
    void Send(Bytes bytes);
    bool IsOver() const { return m_over; }
    // No bytes were given yet.
    bool IsWaiting() const { return !m_over && !m_bytes; }
    // When the peer last took bytes (when the transfer started, at first).
    std::chrono::steady_clock::time_point GetLastTaken() const { return m_lastTaken; }
    // Closes the connection; what the system does not have yet is not sent.
    void End();

protected:
    void OnSend(int errorCode) override;
    void OnReceive(int errorCode) override;
    void OnClose(int errorCode) override;
    void OnTimer(unsigned id) override;

private:
    using CAsyncSocket::Send;
    // Sends what the connection takes; peerTook: it takes more because the peer read.
    void SendMore(bool peerTook);
    // The peer took bytes: the stall time starts again.
    void Taken();

    Bytes m_bytes;
    std::size_t m_sent = 0;
    bool m_over = false;
    std::chrono::steady_clock::time_point m_lastTaken = std::chrono::steady_clock::now();
};
