#include "instruments/InstHeartbeatSocket.h"

#include "instruments/Instrument.h"

IMPLEMENT_DYNAMIC(InstHeartbeatSocket, CSocket)

bool InstHeartbeatSocket::TakeOver(CAsyncSocket& accepted)
{
    Close();
    SOCKET handle = accepted.Detach();
    return handle != INVALID_SOCKET && Attach(handle, FD_READ | FD_CLOSE);
}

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
