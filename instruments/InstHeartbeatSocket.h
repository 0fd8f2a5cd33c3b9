#pragma once
// The first connection of an interface program: while it is up, the instrument is connected.
#include "platform/net/CSocket.h"

class Instrument;

class InstHeartbeatSocket : public CSocket
{
    DECLARE_DYNAMIC(InstHeartbeatSocket)
public:
    explicit InstHeartbeatSocket(Instrument& instrument) : m_instrument(instrument) {}

    bool IsConnected() const { return m_connected != 0; }
    void SetConnected(bool connected) { m_connected = connected ? 1 : 0; }

    // Takes an accepted connection over as the heartbeat, in place of any before it; false when it
    // holds none.
    bool TakeOver(CAsyncSocket& accepted);
    // Handles a close of the interface program's side that has arrived but was not yet handled, so that
    // a connection made right after it is seen in order; true when there was one.
    bool HandleArrivedClose();

protected:
    // Anything sent on the heartbeat is read and dropped, so that its closing is seen.
    void OnReceive(int errorCode) override;
    // The interface program went away: the socket closes and the instrument is disconnected.
    void OnClose(int errorCode) override;

private:
    Instrument& m_instrument;
    LONG m_connected = 0;
};
