#include "instruments/InstConnectionListeningSocket.h"

#include "instruments/Instrument.h"
#include "olmarek/net/GetMyIP.h"

IMPLEMENT_DYNAMIC(InstConnectionListeningSocket, CSocket)

bool InstConnectionListeningSocket::IsExpectedPeer(const CString& address) const
{
    return m_expectedPeer.IsEmpty() ? IsMyAddress(address) : address == m_expectedPeer;
}

void InstConnectionListeningSocket::OnAccept(int errorCode)
{
    CSocket::OnAccept(errorCode);
    m_instrument.ConnectInterface();
}
