#include "instruments/InstHeartbeatSocket.h"

#include "instruments/Instrument.h"

IMPLEMENT_DYNAMIC(InstHeartbeatSocket, CSocket)

void InstHeartbeatSocket::OnReceive(int)
{
    char buffer[512];
    while (CAsyncSocket::Receive(buffer, sizeof buffer) > 0) {
    }
}

void InstHeartbeatSocket::OnClose(int)
{
    Close();
    m_connected = 0;
    m_instrument.OnInterfaceDisconnected();
}
