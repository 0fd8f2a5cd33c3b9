/*
 * Makes blocking calls out of the base class's non-blocking ones: each tries first, waits in
 * WaitForHandle when the operation cannot finish yet, and then tries again or fetches the connect
 * result.
 */
#include "platform/net/CSocket.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CSocket, CAsyncSocket)

BOOL CSocket::Connect(LPCTSTR host, UINT port)
{
    if (CAsyncSocket::Connect(host, port))
        return TRUE;
    if (GetLastError() != EINPROGRESS)
        return FALSE;
    if (!WaitForHandle(true, m_timeoutMs)) {
        // Gives up the attempt together with its handle, so the next Connect starts on a new
        // socket.
        Close();
        SetLastError(ETIMEDOUT);
        return FALSE;
    }
    return FinishConnect();
}

int CSocket::Send(const void* buffer, int length, int flags)
{
    const char* bytes = static_cast<const char*>(buffer);
    int sent = 0;
    while (sent < length) {
        int part = CAsyncSocket::Send(bytes + sent, length - sent, flags);
        if (part == SOCKET_ERROR) {
            int error = GetLastError();
            if (error != EAGAIN && error != EWOULDBLOCK)
                return SOCKET_ERROR;
            // The time-out covers each wait, not the whole transfer. After a failure the caller
            // does not learn how many bytes had gone out.
            if (!WaitForHandle(true, m_timeoutMs)) {
                SetLastError(ETIMEDOUT);
                return SOCKET_ERROR;
            }
            continue;
        }
        sent += part;
    }
    return sent;
}

int CSocket::Receive(void* buffer, int length, int flags)
{
    while (true) {
        int received = CAsyncSocket::Receive(buffer, length, flags);
        // May be fewer bytes than asked for.
        if (received != SOCKET_ERROR)
            return received;
        int error = GetLastError();
        if (error != EAGAIN && error != EWOULDBLOCK)
            return SOCKET_ERROR;
        if (!WaitForHandle(false, m_timeoutMs)) {
            SetLastError(ETIMEDOUT);
            return SOCKET_ERROR;
        }
    }
}
