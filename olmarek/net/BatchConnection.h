#pragma once
// One accepted connection of a packet link, read without blocking until its batch is complete, the peer
// closes, the bytes turn out not to be a batch, or its owner ends it (late, or to make room).
#include "olmarek/net/QuickBatch.h"
#include "platform/net/CAsyncSocket.h"

#include <chrono>

class QuickSock;

namespace olmarek::net
{

class BatchConnection : public CAsyncSocket
{
public:
    using Clock = std::chrono::steady_clock;

    BatchConnection(QuickSock& owner, SOCKET handle, const CString& peer);

    bool IsDone() const { return m_done; }
    const CString& GetPeer() const { return m_peer; }
    // Whether any byte has arrived.
    bool HasStarted() const { return m_bytesHeld != 0; }
    // After IsDone: the batch (taken over by the caller), or none with the reason in GetError (empty when
    // the peer only connected and closed).
    std::unique_ptr<CObArray> TakeBatch() { return std::move(m_batch); }
    bool HasBatch() const { return m_batch != nullptr; }
    const CString& GetError() const { return m_error; }
    // After IsDone with a batch: the packets at its end that could not be read.
    const LostPackets& GetLost() const { return m_lost; }
    // The bytes read so far; they count against the owner's pending memory until dispatch.
    std::size_t GetBytesHeld() const { return m_bytesHeld; }
    // When the batch must have arrived: the owner's time for a batch, growing with the bytes received.
    Clock::time_point GetDeadline() const;
    // When the batch was complete.
    Clock::time_point GetCompletedAt() const { return m_completedAt; }

    // Reads what has arrived; the owner is not told.
    void ReadAvailable();
    // Ends the connection without its batch; the owner is not told.
    void Drop(const CString& reason) { Finish(reason); }

protected:
    void OnReceive(int errorCode) override;
    void OnClose(int errorCode) override;

private:
    void Finish(const CString& error);

    QuickSock& m_owner;
    CString m_peer;
    BatchFrameReader m_reader;
    std::unique_ptr<CObArray> m_batch;
    LostPackets m_lost;
    CString m_error;
    std::size_t m_bytesHeld = 0;
    bool m_done = false;
    Clock::time_point m_acceptedAt;
    Clock::time_point m_completedAt;
};

} // namespace olmarek::net
