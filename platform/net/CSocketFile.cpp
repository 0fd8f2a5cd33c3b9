/*
 * Passes reads and writes on to the socket and turns its failures into exceptions; once Close or
 * Abort has dropped the pointer, both throw with ENOTCONN.
 */
#include "platform/net/CSocketFile.h"

#include "platform/net/CSocket.h"

#include <cerrno>

CSocketFile::CSocketFile(CSocket* socket, bool) : m_socket(socket) {}

UINT CSocketFile::Read(void* buffer, UINT count)
{
    if (!m_socket)
        ThrowErrno(ENOTCONN);
    // Can be fewer bytes than count; only 0 means the end.
    const int received = m_socket->Receive(buffer, int(count));
    if (received == SOCKET_ERROR)
        ThrowErrno(CAsyncSocket::GetLastError());
    return UINT(received);
}

void CSocketFile::Write(const void* buffer, UINT count)
{
    if (!m_socket)
        ThrowErrno(ENOTCONN);
    // Writing nothing does not reach the socket.
    if (count > 0 && m_socket->Send(buffer, int(count)) == SOCKET_ERROR)
        ThrowErrno(CAsyncSocket::GetLastError());
}

ULONGLONG CSocketFile::Seek(LONGLONG, UINT)
{
    ThrowErrno(ESPIPE);
}

void CSocketFile::SetLength(ULONGLONG)
{
    ThrowErrno(ESPIPE);
}
