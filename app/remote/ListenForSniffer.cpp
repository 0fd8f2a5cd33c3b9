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

#include "platform/loop/EventLoop.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <utility>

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

// What is written to it goes on to the file in pieces, the stop test asked before each: once it is
// true (the peer has gone, the work was stopped), the work stops (CUserException).
class StopWatchedFile : public CFile
{
public:
    StopWatchedFile(CFile& file, std::function<bool()> stops) : m_file(file), m_stops(std::move(stops)) {}

    void Write(const void* buffer, UINT count) override
    {
        for (auto* bytes = static_cast<const BYTE*>(buffer); count;) {
            if (m_stops())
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
    std::function<bool()> m_stops;
};

// The job as its file holds it, unless the peer goes first.
std::vector<BYTE> PackJob(CTDoc& job, const CAsyncSocket& connection, BKWProgress& progress)
{
    progress.SetMsg(BKWLang.Get("Packing VX Objects..."));
    CMemFileSer packed(kSnifferGrowBytes);
    {
        const SOCKET peer = connection.m_hSocket;
        StopWatchedFile watched(packed, [peer] { return PeerHasGone(peer); });
        CArchive ar(&watched, CArchive::store, kSnifferArchiveBuffer);
        ar.m_pDocument = &job;
        job.Serialize(ar);
        ar.Close();
    }
    return packed.Detach();
}

// The packed job compressed as it goes on the connection; empty when stopped or when it failed.
std::vector<BYTE> CompressJob(const std::vector<BYTE>& packedBytes, const std::atomic<bool>& stop)
{
    try {
        CMemFileSer packed(kSnifferGrowBytes);
        packed.Attach(packedBytes);
        CMemFileSer compressed(kSnifferGrowBytes);
        packed.SeekToBegin();
        {
            CFileCompressor compressor(&compressed);
            compressor.SetLevel(9);
            StopWatchedFile watched(compressor, [&stop] { return stop.load(); });
            CArchive ar(&watched, CArchive::store, kSnifferArchiveBuffer);
            ar << packed;
            ar.Close();
            compressor.Close();
        }
        compressed.SeekToBegin();
        CMemFile wire;
        CArchive ar(&wire, CArchive::store, kSnifferArchiveBuffer);
        ar << compressed;
        ar.Close();
        return wire.Detach();
    } catch (...) {
        return {};
    }
}
} // namespace

// One packing of the job and its compression on a thread of its own.
struct ListenForSniffer::Compression {
    std::vector<BYTE> packed;    // read by the thread alone while it runs
    JobTransfer::Bytes wire;     // once compressed (empty bytes: it failed)
    std::atomic<bool> stop{false};
    std::vector<BYTE> result;    // the thread's, until it has ended
    std::thread worker;

    ~Compression()
    {
        stop = true;
        if (worker.joinable())
            worker.join();
    }
};

ListenForSniffer::ListenForSniffer(const RemotePeers& peers)
    : m_peers(peers), m_alive(std::make_shared<ListenForSniffer*>(this))
{
}

ListenForSniffer::~ListenForSniffer()
{
    *m_alive = nullptr;
    m_transfers.clear(); // each compression stops and its thread is waited for
}

std::shared_ptr<ListenForSniffer::Compression> ListenForSniffer::Compress(std::vector<BYTE> packed)
{
    auto compression = std::make_shared<Compression>();
    compression->packed = std::move(packed);
    Compression* running = compression.get();
    std::weak_ptr<ListenForSniffer*> alive = m_alive;
    std::weak_ptr<Compression> done = compression;
    // The thread reads the packed bytes, which nothing changes while it runs, and fills its result;
    // the loop takes the result once the thread has said it is done.
    compression->worker = std::thread([running, alive, done] {
        running->result = CompressJob(running->packed, running->stop);
        if (running->stop)
            return;
        platform::EventLoop::Get().PostTask([alive, done] {
            const auto server = alive.lock();
            const auto compression = done.lock();
            if (server && *server && compression)
                (*server)->Compressed(compression);
        });
    });
    return compression;
}

void ListenForSniffer::Compressed(const std::shared_ptr<Compression>& compression)
{
    if (compression->worker.joinable())
        compression->worker.join();
    compression->wire = std::make_shared<const std::vector<BYTE>>(std::move(compression->result));
    for (Transfer& transfer : m_transfers) {
        if (transfer.job != compression || !transfer.connection->IsWaiting())
            continue;
        if (compression->wire->empty())
            transfer.connection->End(); // the transfer ends without a word, as a failed packing does
        else
            transfer.connection->Send(compression->wire);
    }
    DropCompressions();
}

void ListenForSniffer::DropCompressions()
{
    // A transfer that sends or is over lets go of its compression (one under way stops).
    for (Transfer& transfer : m_transfers)
        if (!transfer.connection->IsWaiting())
            transfer.job.reset();
}

bool ListenForSniffer::Start(UINT port, LPCTSTR localAddress)
{
    if (!Create(port, SOCK_STREAM, FD_ALL_EVENTS, localAddress) && !Create(0, SOCK_STREAM, FD_ALL_EVENTS, localAddress))
        return false;
    return Listen(SOMAXCONN);
}

void ListenForSniffer::MakeRoom()
{
    std::erase_if(m_transfers, [](const Transfer& transfer) { return transfer.connection->IsOver(); });
    if (m_transfers.size() >= kMaxTransfers) {
        const auto stalled =
            std::min_element(m_transfers.begin(), m_transfers.end(), [](const Transfer& a, const Transfer& b) {
                return a.connection->GetLastTaken() < b.connection->GetLastTaken();
            });
        stalled->connection->End();
        m_transfers.erase(stalled);
    }
    DropCompressions();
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
        std::vector<BYTE> packed = PackJob(*job, *connection, progress);
        // Compressed on a thread of its own: the transfer sends the job once that is done.
        progress.SetMsg(BKWLang.Get("Compressing job..."));
        std::shared_ptr<Compression> compression = Compress(std::move(packed));
        progress.SetMsg(BKWLang.Get("Transmitting compressed job..."));
        m_transfers.push_back({std::move(connection), std::move(compression)});
    } catch (...) {
        // The transfer ends without a word; the job is untouched and the connection closed.
    }
    progress.Kill();
}
