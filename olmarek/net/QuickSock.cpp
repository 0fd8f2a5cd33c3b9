#include "olmarek/net/QuickSock.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/net/BatchConnection.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/VXPacket.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

IMPLEMENT_DYNAMIC(QuickSock, CObject)

QuickSock::QuickSock(int) : m_alive(std::make_shared<bool>(true)) {}

QuickSock::~QuickSock()
{
    *m_alive = false;
    KillTimer(kSweepTimer);
    m_connections.clear();
    if (m_listener)
        m_listener->SetOwner(nullptr);
}

BOOL QuickSock::ListenForPackets(QuickSockListen* listener, LPCTSTR localAddress)
{
    m_listener.reset(listener);
    listener->SetOwner(this);
    if (!listener->Create(m_listeningAddress.GetPort(), SOCK_STREAM, FD_ACCEPT, localAddress) ||
        !listener->Listen(SOMAXCONN))
        return FALSE;
    CString address;
    UINT port = 0;
    listener->GetSockName(address, port);
    m_listeningAddress.Set(GetMyIP(), port);
    return TRUE;
}

void QuickSock::ReadAcceptedSocket(CAsyncSocket& accepted)
{
    CString peer;
    UINT peerPort = 0;
    accepted.GetPeerName(peer, peerPort);
    if (!MakeRoom()) {
        accepted.Close();
        OnBatchDropped(peer, "Too many packet batches are waiting to be handled.");
        return;
    }
    SOCKET handle = accepted.Detach();
    if (handle == INVALID_SOCKET)
        return;
    m_connections.push_back(std::make_unique<olmarek::net::BatchConnection>(*this, handle, peer));
    UpdateSweep();
    DispatchReadyBatches(); // the one made room for is reported now
}

// A connection that has sent nothing (once what it may have sent meanwhile has been read) gives its
// place first, then the one that has been sending longest.
bool QuickSock::MakeRoom()
{
    std::size_t reading = 0, waiting = 0;
    for (const auto& connection : m_connections) {
        if (!connection->IsDone() && !connection->HasStarted())
            connection->ReadAvailable();
        if (!connection->IsDone())
            ++reading;
        else if (connection->HasBatch())
            ++waiting;
    }
    if (waiting >= kMaxBatchesWaiting)
        return false;
    if (reading < kMaxConnectionsInProgress)
        return true;
    olmarek::net::BatchConnection* oldest = nullptr;
    for (const auto& connection : m_connections) {
        if (connection->IsDone())
            continue;
        if (!connection->HasStarted()) {
            oldest = connection.get();
            break;
        }
        if (!oldest)
            oldest = connection.get();
    }
    oldest->Drop("Too many packet batches are being read at once.");
    return true;
}

QuickHeader* QuickSock::ProcessPacketHeader(CObArray* batch)
{
    if (!batch || batch->GetSize() == 0)
        return nullptr;
    return DYNAMIC_DOWNCAST(QuickHeader, batch->GetAt(0));
}

bool QuickSock::MayHold(std::size_t bytes) const
{
    std::size_t held = 0;
    for (const auto& connection : m_connections)
        held += connection->GetBytesHeld();
    return held + bytes <= kMaxPendingBytes;
}

void QuickSock::OnConnectionDone()
{
    DispatchReadyBatches();
}

void QuickSock::UpdateSweep()
{
    constexpr unsigned kSweepMs = 100;
    if (m_connections.empty())
        KillTimer(kSweepTimer);
    else if (!IsTimerSet(kSweepTimer))
        SetTimer(kSweepTimer, kSweepMs);
}

void QuickSock::OnTimer(unsigned id)
{
    if (id != kSweepTimer) {
        TimerWrapper::OnTimer(id);
        return;
    }
    DropLateConnections();
    DispatchReadyBatches();
}

void QuickSock::DropLateConnections()
{
    const auto now = olmarek::net::BatchConnection::Clock::now();
    for (const auto& connection : m_connections)
        if (!connection->IsDone() && now >= connection->GetDeadline())
            connection->Drop("No complete packet batch arrived in time.");
}

// Each connection is taken from the queue before it is reported, since a report may pump the loop.
void QuickSock::ReportFailedConnections()
{
    std::shared_ptr<bool> alive = m_alive;
    auto failed = [](const auto& connection) { return connection->IsDone() && !connection->HasBatch(); };
    for (auto it = std::find_if(m_connections.begin(), m_connections.end(), failed);
         *alive && it != m_connections.end(); it = std::find_if(m_connections.begin(), m_connections.end(), failed)) {
        std::unique_ptr<olmarek::net::BatchConnection> done = std::move(*it);
        m_connections.erase(it);
        if (!done->GetError().IsEmpty())
            OnBatchDropped(done->GetPeer(), done->GetError());
    }
}

// Batches go out in the order their connections were accepted. An earlier connection of the same
// address that is still sending holds a finished batch back for kOrderWaitMs at most; one that has
// sent nothing holds nothing back, once what it may have sent meanwhile has been read.
olmarek::net::BatchConnection* QuickSock::NextReadyBatch()
{
    const auto now = olmarek::net::BatchConnection::Clock::now();
    std::vector<CString> sending, held;
    auto has = [](const std::vector<CString>& peers, const CString& peer) {
        return std::find(peers.begin(), peers.end(), peer) != peers.end();
    };
    for (const auto& connection : m_connections) {
        if (!connection->IsDone() && !connection->HasStarted())
            connection->ReadAvailable();
        const CString& peer = connection->GetPeer();
        if (!connection->IsDone()) {
            if (connection->HasStarted())
                sending.push_back(peer);
            continue;
        }
        if (!connection->HasBatch())
            continue;
        if (has(held, peer))
            continue;
        if (has(sending, peer) && now < connection->GetCompletedAt() + std::chrono::milliseconds(kOrderWaitMs)) {
            held.push_back(peer);
            continue;
        }
        return connection.get();
    }
    return nullptr;
}

void QuickSock::DispatchReadyBatches()
{
    std::shared_ptr<bool> alive = m_alive;
    ReportFailedConnections();
    while (*alive) {
        olmarek::net::BatchConnection* next = NextReadyBatch();
        ReportFailedConnections(); // connections that failed when read just now
        if (!*alive || !next)
            break;
        auto it = std::find_if(m_connections.begin(), m_connections.end(),
                               [next](const auto& connection) { return connection.get() == next; });
        std::unique_ptr<olmarek::net::BatchConnection> done = std::move(*it);
        m_connections.erase(it);
        std::unique_ptr<CObArray> batch = done->TakeBatch();
        if (done->GetLost().count) {
            OnPacketsLost(done->GetPeer(), done->GetLost());
            if (!*alive) {
                DeleteBatch(batch.release());
                break;
            }
        }
        if (QuickHeader* header = ProcessPacketHeader(batch.get()))
            header->SetAddress(SockAddress(done->GetPeer(), header->GetAddress().GetPort()));
        ProcessPackets(batch.release());
    }
    if (*alive)
        UpdateSweep();
}

void QuickSock::ProcessPackets(CObArray* batch)
{
    DeleteBatch(batch);
}

void QuickSock::OnBatchDropped(const CString& peer, const CString& reason)
{
    std::fprintf(stderr, "Packet batch from %s dropped: %s\n", peer.GetString(), reason.GetString());
}

void QuickSock::OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost)
{
    std::fprintf(stderr, "Packet batch from %s: %s\n", peer.GetString(), olmarek::net::DescribeLostPackets(lost).GetString());
}

void QuickSock::DeleteBatch(CObArray* batch)
{
    if (!batch)
        return;
    for (INT_PTR i = 0; i < batch->GetSize(); ++i)
        delete batch->GetAt(i);
    delete batch;
}

int QuickSock::SendPacket(VXPacket& packet)
{
    CObArray packets;
    packets.Add(&packet);
    return SendPackets(packets);
}

int QuickSock::SendPackets(const CObArray& packets)
{
    if (!m_destination.IsSet())
        return 0;
    std::vector<BYTE> frame;
    try {
        QuickHeader header(m_listeningAddress);
        bool withHeader = m_listeningAddress.GetPort() != 0;
        frame = olmarek::net::EncodeBatch(withHeader ? &header : nullptr, packets);
    } catch (const CException&) {
        return 0;
    }
    CSocket socket;
    socket.SetTimeout(kSendTimeoutMs);
    if (!socket.Create(0, SOCK_STREAM, 0) || !socket.Connect(m_destination.GetHost(), m_destination.GetPort()))
        return 0;
    if (socket.Send(frame.data(), int(frame.size())) != int(frame.size()))
        return 0;
    socket.ShutDown(CAsyncSocket::sends);
    return 1;
}

CObject* QuickSock::WaitForQuickSockPacket(const CRuntimeClass* cls, double timeoutSeconds, int showProgress)
{
    if (timeoutSeconds <= 0)
        timeoutSeconds = 30.0;
    Wait wait{cls};
    m_waits.push_back(&wait);
    std::shared_ptr<bool> alive = m_alive;
    std::unique_ptr<BKWProgress> progress;
    if (showProgress)
        progress = std::make_unique<BKWProgress>("Waiting for Instrument Response");
    auto limit = std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000.0));
    platform::EventLoop::Get().RunUntil([&] { return !*alive || wait.packet != nullptr || (showProgress && StopNow); },
                                        limit);
    if (*alive)
        std::erase(m_waits, &wait);
    return wait.packet;
}

bool QuickSock::SomeoneIsWaitingForThisPacket(CObject* packet)
{
    for (auto it = m_waits.rbegin(); it != m_waits.rend(); ++it) {
        Wait* wait = *it;
        if (!wait->packet && packet && packet->IsKindOf(wait->cls)) {
            wait->packet = packet;
            return true;
        }
    }
    return false;
}
