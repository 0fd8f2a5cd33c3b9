#pragma once
// A packed job on its way to one monitoring program: sent as the connection takes it, on the event
// loop, so that a peer that reads slowly or not at all holds up nothing else. The connection closes
// once everything is sent, when the peer goes, or when the peer has taken nothing for the stall time.
#include "olmarek/TimerWrapper.h"
#include "platform/net/CAsyncSocket.h"

#include <chrono>
#include <vector>

class JobTransfer : public CAsyncSocket, private TimerWrapper
{
public:
    static constexpr std::chrono::seconds kStallTime{60};

    // Starts sending the bytes on the accepted connection.
    void Send(std::vector<BYTE> bytes);
    bool IsOver() const { return m_over; }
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
    void SendMore();
    // The peer took bytes: the stall time starts again.
    void Taken();

    std::vector<BYTE> m_bytes;
    std::size_t m_sent = 0;
    bool m_over = false;
    std::chrono::steady_clock::time_point m_lastTaken = std::chrono::steady_clock::now();
};
