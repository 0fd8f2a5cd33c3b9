#pragma once
// The framework's non-blocking socket (TCP or UDP, IPv4). Its events arrive on the GUI thread's event
// loop as calls of the On... handlers, with the framework's rules: after OnReceive no further read
// event comes until Receive (or ReceiveFrom) was called, after OnAccept none until Accept was called,
// and OnSend comes once when a connection is made and again only after a Send could not take
// everything. OnClose comes once when the peer closes or the connection fails; data that waits
// unread holds it back until it has been received.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>
#include <sys/socket.h>

using SOCKET = int;
constexpr SOCKET INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;

// Event mask bits of Create and AsyncSelect.
constexpr long FD_READ = 0x01;
constexpr long FD_WRITE = 0x02;
constexpr long FD_OOB = 0x04;
constexpr long FD_ACCEPT = 0x08;
constexpr long FD_CONNECT = 0x10;
constexpr long FD_CLOSE = 0x20;
constexpr long FD_ALL_EVENTS = FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE;

class CAsyncSocket : public CObject
{
    DECLARE_DYNAMIC(CAsyncSocket)
public:
    enum { receives = 0, sends = 1, both = 2 };

    CAsyncSocket();
    ~CAsyncSocket() override;
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // Makes the socket and binds it to the port (0: one the system picks) on the address given, or
    // on every local address. Listening sockets may reuse a port left in TIME_WAIT.
    BOOL Create(UINT port = 0, int socketType = SOCK_STREAM, long events = FD_ALL_EVENTS, LPCTSTR address = nullptr);
    BOOL Listen(int backlog = 5);
    // Takes the next waiting connection into a socket that is not yet in use; the peer's dotted
    // address and port when asked.
    virtual BOOL Accept(CAsyncSocket& connected, CString* peerAddress = nullptr, UINT* peerPort = nullptr);
    // Starts connecting to a dotted address or host name. FALSE with GetLastError() == EINPROGRESS
    // means the connection is under way and OnConnect will tell how it ended.
    virtual BOOL Connect(LPCTSTR host, UINT port);
    // The bytes sent or received, or SOCKET_ERROR (GetLastError() tells why; EWOULDBLOCK when
    // nothing can be done now). Receive returns 0 once the peer has closed.
    virtual int Send(const void* buffer, int length, int flags = 0);
    virtual int Receive(void* buffer, int length, int flags = 0);
    int SendTo(const void* buffer, int length, UINT port, LPCTSTR host, int flags = 0);
    int ReceiveFrom(void* buffer, int length, CString& host, UINT& port, int flags = 0);
    // Chooses the events that are reported.
    BOOL AsyncSelect(long events = FD_ALL_EVENTS);
    BOOL ShutDown(int how = sends);
    virtual void Close();
    // Gives the handle up without closing it; the socket no longer reports events.
    SOCKET Detach();
    // Takes a connected or listening handle over.
    BOOL Attach(SOCKET handle, long events = FD_ALL_EVENTS);

    BOOL GetSockName(CString& address, UINT& port) const;
    BOOL GetPeerName(CString& address, UINT& port) const;
    // The error number of this thread's last failed socket call.
    static int GetLastError();
    static void SetLastError(int error);

    SOCKET m_hSocket = INVALID_SOCKET;

protected:
    virtual void OnReceive(int errorCode);
    virtual void OnSend(int errorCode);
    virtual void OnOutOfBandData(int errorCode);
    virtual void OnAccept(int errorCode);
    virtual void OnConnect(int errorCode);
    virtual void OnClose(int errorCode);

    // For blocking use: waits at most timeoutMs for the handle to become readable or writable.
    bool WaitForHandle(bool forWrite, int timeoutMs) const;
    // For blocking use: ends a connection attempt under way; FALSE (with the reason) when it failed.
    BOOL FinishConnect();

private:
    enum class State { none, bound, listening, connecting, connected, closed };
    void TakeHandle(SOCKET handle, int socketType, State state, long events);
    void UpdateWatch();
    void StopWatching();
    void OnReady(unsigned events);
    void OnConnectionReady(unsigned events, const std::shared_ptr<bool>& alive);

    int m_socketType = SOCK_STREAM;
    State m_state = State::none;
    long m_events = FD_ALL_EVENTS;
    bool m_readArmed = true;
    bool m_writeArmed = false;
    int m_watchId = -1;
    // Cleared when the object goes away, so that an event handler that deletes it is noticed.
    std::shared_ptr<bool> m_alive;
};
