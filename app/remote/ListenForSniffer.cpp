#include "app/remote/ListenForSniffer.h"

#include "app/remote/ServerLog.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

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
// Transfers under way at once.
constexpr std::size_t kMaxTransfers = 8;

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

// The job as its file holds it, compressed, as it goes on the connection, unless the peer goes first.
std::vector<BYTE> PackJob(CTDoc& job, const CAsyncSocket& connection, BKWProgress& progress)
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
    CMemFile wire;
    CArchive ar(&wire, CArchive::store, kSnifferArchiveBuffer);
    ar << compressed;
    ar.Close();
    return wire.Detach();
}
} // namespace

bool ListenForSniffer::Start(UINT port, LPCTSTR localAddress)
{
    if (!Create(port, SOCK_STREAM, FD_ALL_EVENTS, localAddress) && !Create(0, SOCK_STREAM, FD_ALL_EVENTS, localAddress))
        return false;
    return Listen(SOMAXCONN);
}

void ListenForSniffer::MakeRoom()
{
    std::erase_if(m_transfers, [](const auto& transfer) { return transfer->IsOver(); });
    if (m_transfers.size() < kMaxTransfers)
        return;
    const auto stalled = std::min_element(m_transfers.begin(), m_transfers.end(), [](const auto& a, const auto& b) {
        return a->GetLastTaken() < b->GetLastTaken();
    });
    (*stalled)->End();
    m_transfers.erase(stalled);
}

void ListenForSniffer::OnAccept(int errorCode)
{
    CTDoc* job = GetCurrentDoc();
    if (!job)
        return;
    CSocket::OnAccept(errorCode);
    auto connection = std::make_unique<JobTransfer>();
    CString peer;
    if (!Accept(*connection, &peer))
        return;
    if (!m_peers.IsAllowed(peer)) {
        LogRemoteRefusal("Remote monitor", "connection from " + peer + " refused");
        return;
    }
    if (!HasRight(SecurityRight::SaveJobs)) {
        LogRemoteRefusal("Remote monitor", "connection from " + peer + " refused: the user may not save jobs");
        return;
    }
    if (PeerHasGone(connection->m_hSocket))
        return;
    MakeRoom();
    job->AddLogEntry(BKWLang.Get("Processing Remote Monitor Request."), LogEntry::eStep);
    BKWProgress progress(BKWLang.Get("Processing Remote Monitor Request..."), 0, 0);
    try {
        connection->Send(PackJob(*job, *connection, progress));
        m_transfers.push_back(std::move(connection));
    } catch (...) {
        // The transfer ends without a word; the job is untouched and the connection closed.
    }
    progress.Kill();
}
