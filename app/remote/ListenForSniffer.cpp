#include "app/remote/ListenForSniffer.h"

#include "app/remote/ServerLog.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "platform/archive/CArchive.h"
#include "platform/net/CSocketFile.h"

#include <algorithm>
#include <poll.h>
#include <sys/socket.h>

IMPLEMENT_DYNAMIC(ListenForSniffer, CSocket)

namespace
{
constexpr UINT kSnifferGrowBytes = 512000;
constexpr UINT kSnifferArchiveBuffer = 4096;
// How much is packed or compressed between two looks at the peer.
constexpr UINT kPeerWatchBytes = 1 << 20;

// Whether the peer has closed or reset the connection: the monitoring side sends nothing, so an end
// of its stream means it has gone and takes no job.
bool PeerHasGone(SOCKET connection)
{
    pollfd watched{connection, POLLIN | POLLRDHUP, 0};
    if (::poll(&watched, 1, 0) <= 0)
        return false;
    if (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))
        return true;
    char byte;
    return ::recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// What is written to it goes on to the file in pieces, the peer looked at before each: once it has
// gone, the work for it stops (CUserException).
class PeerWatchedFile : public CFile
{
public:
    PeerWatchedFile(CFile& file, SOCKET peer) : m_file(file), m_peer(peer) {}

    void Write(const void* buffer, UINT count) override
    {
        for (auto* bytes = static_cast<const BYTE*>(buffer); count;) {
            if (PeerHasGone(m_peer))
                throw CUserException();
            const UINT piece = std::min(count, kPeerWatchBytes);
            m_file.Write(bytes, piece);
            bytes += piece;
            count -= piece;
        }
    }
    void Flush() override { m_file.Flush(); }
    bool IsSeekable() const override { return false; }

private:
    CFile& m_file;
    SOCKET m_peer;
};

// The job as its file holds it, compressed, written to the connection, unless the peer goes first.
void SendJob(CTDoc& job, CSocket& connection, BKWProgress& progress)
{
    progress.SetMsg(BKWLang.Get("Packing VX Objects..."));
    CMemFileSer packed(kSnifferGrowBytes);
    {
        PeerWatchedFile watched(packed, connection.m_hSocket);
        CArchive ar(&watched, CArchive::store, kSnifferArchiveBuffer);
        ar.m_pDocument = &job;
        job.Serialize(ar);
        ar.Close();
    }

    progress.SetMsg(BKWLang.Get("Compressing job..."));
    CMemFileSer compressed(kSnifferGrowBytes);
    packed.SeekToBegin();
    {
        CFileCompressor compressor(&compressed);
        compressor.SetLevel(9);
        PeerWatchedFile watched(compressor, connection.m_hSocket);
        CArchive ar(&watched, CArchive::store, kSnifferArchiveBuffer);
        ar << packed;
        ar.Close();
        compressor.Close();
    }

    progress.SetMsg(BKWLang.Get("Transmitting compressed job..."));
    compressed.SeekToBegin();
    CSocketFile file(&connection);
    CArchive ar(&file, CArchive::store, kSnifferArchiveBuffer);
    ar << compressed;
    ar.Close();
}
} // namespace

bool ListenForSniffer::Start(UINT port, LPCTSTR localAddress)
{
    if (!Create(port, SOCK_STREAM, FD_ALL_EVENTS, localAddress) && !Create(0, SOCK_STREAM, FD_ALL_EVENTS, localAddress))
        return false;
    return Listen(SOMAXCONN);
}

void ListenForSniffer::OnAccept(int errorCode)
{
    CTDoc* job = GetCurrentDoc();
    if (!job)
        return;
    CSocket::OnAccept(errorCode);
    CSocket connection;
    CString peer;
    if (!Accept(connection, &peer))
        return;
    if (!m_peers.IsAllowed(peer)) {
        LogRemoteRefusal("Remote monitor", "connection from " + peer + " refused");
        connection.Close();
        return;
    }
    if (!HasRight(SecurityRight::SaveJobs)) {
        LogRemoteRefusal("Remote monitor", "connection from " + peer + " refused: the user may not save jobs");
        connection.Close();
        return;
    }
    if (PeerHasGone(connection.m_hSocket)) {
        connection.Close();
        return;
    }
    job->AddLogEntry(BKWLang.Get("Processing Remote Monitor Request."), LogEntry::eStep);
    BKWProgress progress(BKWLang.Get("Processing Remote Monitor Request..."), 0, 0);
    try {
        SendJob(*job, connection, progress);
    } catch (...) {
        // The transfer ends without a word; the job is untouched and the connection closed below.
    }
    progress.Kill();
    connection.Close();
}
