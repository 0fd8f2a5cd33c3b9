#include "instruments/InstHeartbeatSocket.h"

#include "instruments/Instrument.h"

IMPLEMENT_DYNAMIC(InstHeartbeatSocket, CSocket)

bool InstHeartbeatSocket::TakeOver(CAsyncSocket& accepted)
{
    Close();
    SOCKET handle = accepted.Detach();
    return handle != INVALID_SOCKET && Attach(handle, FD_READ | FD_CLOSE);
}

bool InstHeartbeatSocket::HandleArrivedClose()
{
    char byte;
    if (!IsConnected() || CAsyncSocket::Receive(&byte, 1, MSG_PEEK) != 0)
        return false;
    OnClose(0);
    return true;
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
