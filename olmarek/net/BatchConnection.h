#pragma once
// One accepted connection of a packet link, read without blocking until its batch is complete, the peer
// closes, the bytes turn out not to be a batch, or the time for it runs out.
#include "olmarek/net/QuickBatch.h"
#include "platform/net/CAsyncSocket.h"

class QuickSock;

namespace olmarek::net
{

class BatchConnection : public CAsyncSocket
{
public:
    BatchConnection(QuickSock& owner, SOCKET handle, const CString& peer);
    ~BatchConnection() override;

    bool IsDone() const { return m_done; }
    const CString& GetPeer() const { return m_peer; }
    // After IsDone: the batch (taken over by the caller), or none with the reason in GetError (empty when
    // the peer only connected and closed).
    std::unique_ptr<CObArray> TakeBatch() { return std::move(m_batch); }
    bool HasBatch() const { return m_batch != nullptr; }
    const CString& GetError() const { return m_error; }
    // The bytes read so far; they count against the owner's pending memory until dispatch.
    std::size_t GetBytesHeld() const { return m_bytesHeld; }

protected:
    void OnReceive(int errorCode) override;
    void OnClose(int errorCode) override;

private:
    void ReadAvailable();
    void Finish(const CString& error);

    QuickSock& m_owner;
    CString m_peer;
    BatchFrameReader m_reader;
    std::unique_ptr<CObArray> m_batch;
    CString m_error;
    std::size_t m_bytesHeld = 0;
    bool m_done = false;
    UINT_PTR m_timer = 0;
};

} // namespace olmarek::net
