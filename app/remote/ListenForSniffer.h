#pragma once
// The remote-monitor server: each connection from an allowed machine receives a copy of the current
// job (the job file's bytes, compressed), then the connection is closed. A copy leaves the program only
// while the logged-in user may save jobs. A connection whose peer has gone (closed before it was
// served, or while the job was packed) costs no more work.
#include "app/remote/RemotePeers.h"
#include "platform/net/CSocket.h"

class ListenForSniffer : public CSocket
{
    DECLARE_DYNAMIC(ListenForSniffer)
public:
    explicit ListenForSniffer(const RemotePeers& peers) : m_peers(peers) {}

    // Takes the port (0: any free one) of the local address (none: every address) for all socket
    // events and listens; false when it cannot.
    bool Start(UINT port, LPCTSTR localAddress = nullptr);

protected:
    void OnAccept(int errorCode) override;

private:
    RemotePeers m_peers;
};
