#include "olmarek/net/QuickSock.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/net/BatchConnection.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/net/LinkToken.h"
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
    m_connections.clear();
    if (m_listener)
        m_listener->SetOwner(nullptr);
}

BOOL QuickSock::ListenForPackets(QuickSockListen* listener)
{
    m_listener.reset(listener);
    listener->SetOwner(this);
    if (!listener->Create(m_listeningAddress.GetPort(), SOCK_STREAM, FD_ACCEPT) || !listener->Listen(SOMAXCONN))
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
    if (m_connections.size() >= kMaxConnectionsInProgress) {
        accepted.Close();
        OnBatchDropped(peer, "Too many packet batches are being read at once.");
        return;
    }
    SOCKET handle = accepted.Detach();
    if (handle == INVALID_SOCKET)
        return;
    m_connections.push_back(std::make_unique<olmarek::net::BatchConnection>(*this, handle, peer));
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

// Reports the connections that ended without a batch at once, and hands out the batches of finished
// connections in the order they were accepted. A handler may pump the loop and so come back here; each
// connection is taken from the queue before it is reported or its batch handed out.
void QuickSock::DispatchReadyBatches()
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
    while (*alive && !m_connections.empty() && m_connections.front()->IsDone()) {
        std::unique_ptr<olmarek::net::BatchConnection> done = std::move(m_connections.front());
        m_connections.pop_front();
        std::unique_ptr<CObArray> batch = done->TakeBatch();
        if (!batch) {
            if (!done->GetError().IsEmpty())
                OnBatchDropped(done->GetPeer(), done->GetError());
            continue;
        }
        QuickHeader* header = ProcessPacketHeader(batch.get());
        if (!m_linkToken.IsEmpty() && !(header && olmarek::net::IsLinkToken(m_linkToken, header->GetToken()))) {
            DeleteBatch(batch.release());
            OnBatchDropped(done->GetPeer(), "The packet batch does not carry the link's token.");
            continue;
        }
        if (header)
            header->SetAddress(SockAddress(done->GetPeer(), header->GetAddress().GetPort()));
        ProcessPackets(batch.release());
    }
}

void QuickSock::ProcessPackets(CObArray* batch)
{
    DeleteBatch(batch);
}

void QuickSock::OnBatchDropped(const CString& peer, const CString& reason)
{
    std::fprintf(stderr, "Packet batch from %s dropped: %s\n", peer.GetString(), reason.GetString());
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
        QuickHeader header(m_listeningAddress, m_linkToken);
        bool withHeader = m_listeningAddress.GetPort() || !m_linkToken.IsEmpty();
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
