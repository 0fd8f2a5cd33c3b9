#pragma once
// The framework's blocking socket: Connect, Send and Receive wait until done, at most the socket's
// time-out. The waits do not pump the event loop. Events other than those waited for arrive as for
// CAsyncSocket.
#include "platform/net/CAsyncSocket.h"

class CSocket : public CAsyncSocket
{
    DECLARE_DYNAMIC(CSocket)
public:
    CSocket() = default;

    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int GetTimeout() const { return m_timeoutMs; }

    // Connected, or FALSE with the reason (ETIMEDOUT when the time ran out).
    BOOL Connect(LPCTSTR host, UINT port) override;
    // Sends every byte, or returns SOCKET_ERROR.
    int Send(const void* buffer, int length, int flags = 0) override;
    // Waits for data; 0 when the peer has closed.
    int Receive(void* buffer, int length, int flags = 0) override;

private:
    int m_timeoutMs = 10000;
};
