#pragma once
// The packet link: every batch of packet objects travels on a short connection of its own, to the
// receiver's listening port, with a header telling where the sender listens. Received batches are read
// without blocking and handed to ProcessPackets in the order their connections were accepted; a batch
// that does not decode is dropped with its connection and reported to OnBatchDropped, one whose last
// packets cannot be read is handed on with those before them and reported to OnPacketsLost.
// No peer can hold the link: a connection that has sent nothing holds back no other batch and is the
// first to give its place to a new one; one that is sending holds back only later batches of its own
// address, and those only for a moment; each batch must arrive within its own time.
#include "olmarek/TimerWrapper.h"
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
struct LostPackets;
}

class QuickSock : public CObject, public TimerWrapper
{
    DECLARE_DYNAMIC(QuickSock)
public:
    // The time a batch may take to arrive: kReadTimeoutMs, and one second more for every
    // kReadBytesPerSecond received, so that a large batch on a slow link arrives but a trickle does not.
    static constexpr int kReadTimeoutMs = 10000;
    static constexpr std::size_t kReadBytesPerSecond = 64u << 10;
    // How long a finished batch waits for an earlier connection of the same address that is still
    // sending, so that one sender's batches keep their order.
    static constexpr int kOrderWaitMs = 500;
    // Milliseconds a send may take to connect and deliver.
    static constexpr int kSendTimeoutMs = 5000;
    // Connections read at the same time: when one more arrives, the oldest that has sent nothing, else
    // the oldest still sending, is dropped for it. Batches read but not yet handed out, and the bytes
    // all of them hold together; past these a new connection is refused.
    static constexpr std::size_t kMaxConnectionsInProgress = 32;
    static constexpr std::size_t kMaxBatchesWaiting = 32;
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

    // Opens the listener (owned from now on) on the listening port of the local address given (none:
    // every address) and listens for batches there; the listening address becomes this machine's
    // address and the port opened. False when it cannot open.
    BOOL ListenForPackets(QuickSockListen* listener, LPCTSTR localAddress = nullptr);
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
    // A batch whose last packets could not be read; those before them are handed on.
    virtual void OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost);
    // Deletes a batch and every object left in it.
    static void DeleteBatch(CObArray* batch);
    // The sweep while connections are held: late ones are ended, batches that waited handed out.
    void OnTimer(unsigned id) override;

private:
    friend class olmarek::net::BatchConnection;
    friend class QuickSockListen;
    void OnConnectionDone();
    // True when the connections in progress may hold that many bytes more.
    bool MayHold(std::size_t bytes) const;
    // Makes room for one more connection; false when batches read wait in too great a number.
    bool MakeRoom();
    void DropLateConnections();
    void ReportFailedConnections();
    // The next connection whose batch may be handed out now, or none.
    olmarek::net::BatchConnection* NextReadyBatch();
    void DispatchReadyBatches();
    // While connections are held, a timer ends the late ones and hands out batches that waited.
    void UpdateSweep();
    static constexpr unsigned kSweepTimer = 1;

    struct Wait {
        const CRuntimeClass* cls;
        CObject* packet = nullptr;
    };

    SockAddress m_listeningAddress;
    SockAddress m_destination;
    std::unique_ptr<QuickSockListen> m_listener;
    std::deque<std::unique_ptr<olmarek::net::BatchConnection>> m_connections;
    std::deque<Wait*> m_waits;
    std::shared_ptr<bool> m_alive;
};
