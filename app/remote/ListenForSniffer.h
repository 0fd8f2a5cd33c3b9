#pragma once
// The remote-monitor server: each connection from an allowed machine receives a copy of the current
// job (the job file's bytes, compressed), then the connection is closed. A copy leaves the program only
// while the logged-in user may save jobs. A connection whose peer has gone (closed before it was
// served, or while the job was packed) costs no more work. The job is packed at the accept, compressed
// on a thread of its own and sent as each peer takes it, so that no peer holds up the program; a few
// transfers run at once, and a newcomer takes the place of the one whose peer has taken nothing for
// longest.
#include "app/remote/JobTransfer.h"
#include "app/remote/RemotePeers.h"
#include "platform/net/CSocket.h"

#include <memory>
#include <vector>

class ListenForSniffer : public CSocket
{
    DECLARE_DYNAMIC(ListenForSniffer)
public:
    explicit ListenForSniffer(const RemotePeers& peers);
    // Stops the compressions under way and waits for their threads.
    ~ListenForSniffer() override;

    // Takes the port (0: any free one) of the local address (none: every address) for all socket
    // events and listens; false when it cannot.
    bool Start(UINT port, LPCTSTR localAddress = nullptr);

protected:
    void OnAccept(int errorCode) override;

private:
    // A place for one more transfer: finished ones leave, and when every place is taken the one whose
    // peer has taken nothing for longest is ended.
    void MakeRoom();

    struct Compression;
    // The packed job's compression, started on a thread of its own.
    std::shared_ptr<Compression> Compress(std::vector<BYTE> packed);
    // A compression has ended: its bytes go to the transfers that wait for it.
    void Compressed(const std::shared_ptr<Compression>& compression);
    // Transfers that no longer wait let go of their compressions (one under way stops).
    void DropCompressions();

    struct Transfer {
        std::unique_ptr<JobTransfer> connection;
        std::shared_ptr<Compression> job; // while it waits for the job's bytes
    };
    RemotePeers m_peers;
    std::vector<Transfer> m_transfers;
    // Lets a compression's end, handed to the loop, find whether this server is still there.
    std::shared_ptr<ListenForSniffer*> m_alive;
};
