#pragma once
// The packet link: every batch of packet objects travels on a short connection of its own, to the
// receiver's listening port, with a header telling where the sender listens. Received batches are read
// without blocking and handed to ProcessPackets in the order their connections were accepted; a batch
// that does not decode is dropped with its connection and reported to OnBatchDropped.
#include "olmarek/net/SockAddress.h"

#include <cstddef>
#include <deque>
#include <memory>

class CAsyncSocket;
class CObArray;
class QuickHeader;
class QuickSockListen;
class VXPacket;

namespace olmarek::net
{
class BatchConnection;
}

class QuickSock : public CObject
{
    DECLARE_DYNAMIC(QuickSock)
public:
    // Seconds a sender may take to deliver one batch.
    static constexpr int kReadTimeoutMs = 10000;
    // Milliseconds a send may take to connect and deliver.
    static constexpr int kSendTimeoutMs = 5000;
    // Connections read at the same time, and the bytes they may hold together until dispatched; more
    // are refused.
    static constexpr std::size_t kMaxConnectionsInProgress = 8;
    static constexpr std::size_t kMaxPendingBytes = 96u << 20;

    explicit QuickSock(int mode = 1);
    ~QuickSock() override;
    QuickSock(const QuickSock&) = delete;
    QuickSock& operator=(const QuickSock&) = delete;

    // Where this side listens; written into the header of every batch sent.
    void SetListeningPort(UINT port) { m_listeningAddress.Set(m_listeningAddress.GetHost(), port); }
    void SetListeningAddress(const SockAddress& address) { m_listeningAddress = address; }
    const SockAddress& GetListeningAddress() const { return m_listeningAddress; }
    // Where batches are sent.
    void SetDestination(const CString& host, UINT port) { m_destination.Set(host, port); }
    void SetDestinationAddress(const SockAddress& address) { m_destination = address; }
    const SockAddress& GetDestinationAddress() const { return m_destination; }

    // The token of the link (see LinkToken.h): written into the header of every batch sent; once set,
    // received batches whose header does not carry it are dropped.
    void SetLinkToken(const CString& token) { m_linkToken = token; }
    const CString& GetLinkToken() const { return m_linkToken; }

    // Opens the listener (owned from now on) on the listening port and listens for batches there; the
    // listening address becomes this machine's address and the port opened. False when it cannot open.
    BOOL ListenForPackets(QuickSockListen* listener);
    QuickSockListen* GetListener() const { return m_listener.get(); }

    // Takes the handle of an accepted connection over and reads one batch from it; the socket given is
    // left empty.
    void ReadAcceptedSocket(CAsyncSocket& accepted);
    // The header of a batch (its first element) or none; it stays in the batch.
    static QuickHeader* ProcessPacketHeader(CObArray* batch);

    // Sends one batch to the destination; nonzero when delivered. The caller keeps the packets.
    virtual int SendPacket(VXPacket& packet);
    int SendPacketWithHeader(VXPacket& packet) { return SendPacket(packet); }
    int SendPackets(const CObArray& packets);

    // Runs the event loop until a packet of the class arrives (claimed from the batches on the way), the
    // time-out (seconds; 0 or less: 30) passes or, with showProgress, the operator stops the wait. The
    // caller deletes the packet; none on time-out or stop.
    CObject* WaitForQuickSockPacket(const CRuntimeClass* cls, double timeoutSeconds, int showProgress);
    // Called by batch handlers for each packet: true when a wait claims it; it then belongs to the wait.
    bool SomeoneIsWaitingForThisPacket(CObject* packet);

protected:
    // The batch handler: takes the batch and its objects over. The base deletes them.
    virtual void ProcessPackets(CObArray* batch);
    // A batch that could not be read, with the address it came from.
    virtual void OnBatchDropped(const CString& peer, const CString& reason);
    // Deletes a batch and every object left in it.
    static void DeleteBatch(CObArray* batch);

private:
    friend class olmarek::net::BatchConnection;
    friend class QuickSockListen;
    void OnConnectionDone();
    // True when the connections in progress may hold that many bytes more.
    bool MayHold(std::size_t bytes) const;
    void DispatchReadyBatches();

    struct Wait {
        const CRuntimeClass* cls;
        CObject* packet = nullptr;
    };

    SockAddress m_listeningAddress;
    SockAddress m_destination;
    CString m_linkToken;
    std::unique_ptr<QuickSockListen> m_listener;
    std::deque<std::unique_ptr<olmarek::net::BatchConnection>> m_connections;
    std::deque<Wait*> m_waits;
    std::shared_ptr<bool> m_alive;
};
