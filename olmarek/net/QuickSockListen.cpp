/*
 * Accepts a connection into a local socket, checks its peer address and lets the owner read it.
 * That socket ends with OnAccept, so the owner must be done with it, or have taken it over, within
 * the call.
 */
#include "olmarek/net/QuickSockListen.h"

#include "olmarek/net/QuickSock.h"

IMPLEMENT_DYNAMIC(QuickSockListen, CAsyncSocket)

void QuickSockListen::OnAccept(int)
{
    CAsyncSocket connection;
    CString peer;
    if (!Accept(connection, &peer))
        return;
    if (!m_owner)
        return;
    if (!m_expectedPeer.IsEmpty() && peer != m_expectedPeer) {
        connection.Close();
        m_owner->OnBatchDropped(peer, "The connection does not come from the expected address.");
        return;
    }
    m_owner->ReadAcceptedSocket(connection);
}
