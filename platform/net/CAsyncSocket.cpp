/*
 * The socket's state, its event mask and two armed flags decide, in UpdateWatch, what the event
 * loop watches the handle for. Readiness comes back through OnReady, which disarms the flag
 * concerned before it calls a handler; Receive, Accept or a Send that fell short arms it again.
 * Failures leave their error number in a variable of the thread. A handler may close or delete the
 * socket, so code that goes on after one looks at the shared alive flag before it touches a
 * member.
 */
#include "platform/net/CAsyncSocket.h"

#include "platform/loop/EventLoop.h"
#include "platform/net/SocketAddress.h"

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CAsyncSocket, CObject)

namespace
{

// One number per thread, not per socket: a failure on another socket of the same thread replaces
// it, and a success does not clear it. It is to be read right after the call that failed.
thread_local int t_lastError = 0;

// Returns SOCKET_ERROR so that the functions with a byte count can end with it; the BOOL functions
// ignore the result and return FALSE.
int Fail(int error)
{
    t_lastError = error;
    return SOCKET_ERROR;
}

} // namespace

CAsyncSocket::CAsyncSocket() : m_alive(std::make_shared<bool>(true)) {}

// The flag is cleared first, so a watch callback or an OnReady still on the stack finds the object
// gone. The Close called here is this class's own, since overrides in derived classes no longer
// apply in a destructor.
CAsyncSocket::~CAsyncSocket()
{
    *m_alive = false;
    Close();
}

int CAsyncSocket::GetLastError()
{
    return t_lastError;
}

void CAsyncSocket::SetLastError(int error)
{
    t_lastError = error;
}

BOOL CAsyncSocket::Create(UINT port, int socketType, long events, LPCTSTR address)
{
    if (m_hSocket != INVALID_SOCKET) {
        Fail(EISCONN);
        return FALSE;
    }
    sockaddr_in local{};
    // A null address becomes empty text, which stands for every local address. A host name is
    // refused here, because only dotted text is parsed.
    if (!platform::net::ParseIPv4(address ? address : "", port, local)) {
        Fail(EADDRNOTAVAIL);
        return FALSE;
    }
    // Non-blocking from the start, so no later call on the handle can stall the event loop;
    // blocking use is built on WaitForHandle instead.
    SOCKET handle = socket(AF_INET, socketType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        Fail(errno);
        return FALSE;
    }
    if (socketType == SOCK_STREAM) {
        int on = 1;
        setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    }
    // A stream socket on any address and port is left to connect or listen to bind: binding port 0
    // first costs a search of the ephemeral ports on every connect.
    const bool anyLocal = socketType == SOCK_STREAM && port == 0 && local.sin_addr.s_addr == htonl(INADDR_ANY);
    // Create(8080) binds here. So does a datagram socket with port 0, which thereby has its port
    // at once and can receive before it has sent anything.
    if (!anyLocal && bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        // Stored before close, which may change errno.
        Fail(errno);
        close(handle);
        return FALSE;
    }
    TakeHandle(handle, socketType, State::bound, events);
    return TRUE;
}

BOOL CAsyncSocket::Listen(int backlog)
{
    if (m_hSocket == INVALID_SOCKET || listen(m_hSocket, backlog) != 0) {
        Fail(m_hSocket == INVALID_SOCKET ? ENOTSOCK : errno);
        return FALSE;
    }
    m_state = State::listening;
    // A stream that is only bound is not watched; with the new state and this flag UpdateWatch
    // starts the read watch, provided the mask has FD_ACCEPT.
    m_readArmed = true;
    UpdateWatch();
    return TRUE;
}

BOOL CAsyncSocket::Accept(CAsyncSocket& connected, CString* peerAddress, UINT* peerPort)
{
    if (m_state != State::listening) {
        Fail(EINVAL);
        return FALSE;
    }
    if (connected.m_hSocket != INVALID_SOCKET) {
        Fail(EISCONN);
        return FALSE;
    }
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    SOCKET handle = accept4(m_hSocket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Armed whether or not a connection was there, so that one still queued, or the next to
    // arrive, raises OnAccept again.
    m_readArmed = true;
    UpdateWatch();
    if (handle < 0) {
        Fail(errno);
        return FALSE;
    }
    if (peerAddress || peerPort) {
        UINT port = 0;
        CString address = platform::net::FormatIPv4(peer, port);
        if (peerAddress)
            *peerAddress = address;
        if (peerPort)
            *peerPort = port;
    }
    // The new socket takes over the listener's event mask. TakeHandle clears the write flag, which
    // is why that is armed only afterwards and the watch updated a second time.
    connected.TakeHandle(handle, SOCK_STREAM, State::connected, m_events);
    connected.m_writeArmed = true; // the first OnSend tells that the connection can take data
    connected.UpdateWatch();
    return TRUE;
}

BOOL CAsyncSocket::Connect(LPCTSTR host, UINT port)
{
    if (m_hSocket == INVALID_SOCKET && !Create(0, SOCK_STREAM, m_events))
        return FALSE;
    sockaddr_in remote{};
    if (!platform::net::Resolve(host, port, remote)) {
        Fail(EHOSTUNREACH);
        return FALSE;
    }
    // For a datagram socket connect only fixes the peer, without a handshake, so the state stays
    // as it was and no OnConnect follows.
    if (m_socketType == SOCK_DGRAM) {
        if (connect(m_hSocket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
            Fail(errno);
            return FALSE;
        }
        return TRUE;
    }
    if (connect(m_hSocket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0) {
        m_state = State::connected;
        // A connection made at once skips the connecting state, so OnConnect is not called; the
        // armed flag still brings the first OnSend.
        m_writeArmed = true;
        UpdateWatch();
        return TRUE;
    }
    int error = errno;
    if (error == EINPROGRESS) {
        // From now on the handle is watched for writing, which is how the end of the attempt
        // shows. OnReady or FinishConnect then fetches the result.
        m_state = State::connecting;
        UpdateWatch();
    }
    Fail(error);
    return FALSE;
}

int CAsyncSocket::Send(const void* buffer, int length, int flags)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(ENOTSOCK);
    // A negative length counts as 0. MSG_NOSIGNAL makes a send to a closed connection fail with
    // EPIPE instead of raising SIGPIPE, which by default ends the process.
    ssize_t sent = send(m_hSocket, buffer, std::size_t(length < 0 ? 0 : length), flags | MSG_NOSIGNAL);
    if (sent < 0) {
        int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK) {
            m_writeArmed = true;
            UpdateWatch();
        }
        return Fail(error);
    }
    // If 600 of 1000 bytes are taken, 600 is returned and OnSend comes once there is room again;
    // sending the other 400 is up to the caller.
    if (sent < length) {
        m_writeArmed = true;
        UpdateWatch();
    }
    return int(sent);
}

int CAsyncSocket::Receive(void* buffer, int length, int flags)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(ENOTSOCK);
    ssize_t received = recv(m_hSocket, buffer, std::size_t(length < 0 ? 0 : length), flags);
    // Kept aside because UpdateWatch may change errno before the result is returned.
    int error = errno;
    // Any Receive, even a failed one or one that leaves data behind, allows the next read event.
    if (!m_readArmed) {
        m_readArmed = true;
        UpdateWatch();
    }
    return received < 0 ? Fail(error) : int(received);
}

int CAsyncSocket::SendTo(const void* buffer, int length, UINT port, LPCTSTR host, int flags)
{
    if (m_hSocket == INVALID_SOCKET && !Create(0, SOCK_DGRAM, m_events))
        return SOCKET_ERROR;
    sockaddr_in remote{};
    if (!platform::net::Resolve(host, port, remote))
        return Fail(EHOSTUNREACH);
    ssize_t sent = sendto(m_hSocket, buffer, std::size_t(length < 0 ? 0 : length), flags | MSG_NOSIGNAL,
                          reinterpret_cast<sockaddr*>(&remote), sizeof remote);
    return sent < 0 ? Fail(errno) : int(sent);
}

int CAsyncSocket::ReceiveFrom(void* buffer, int length, CString& host, UINT& port, int flags)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(ENOTSOCK);
    sockaddr_in remote{};
    socklen_t size = sizeof remote;
    ssize_t received = recvfrom(m_hSocket, buffer, std::size_t(length < 0 ? 0 : length), flags,
                                reinterpret_cast<sockaddr*>(&remote), &size);
    int error = errno;
    if (!m_readArmed) {
        m_readArmed = true;
        UpdateWatch();
    }
    if (received < 0)
        return Fail(error);
    // Fills port as well as returning the text. Both outputs are left alone when the call fails.
    host = platform::net::FormatIPv4(remote, port);
    return int(received);
}

BOOL CAsyncSocket::AsyncSelect(long events)
{
    if (m_hSocket == INVALID_SOCKET) {
        Fail(ENOTSOCK);
        return FALSE;
    }
    // The armed flags keep their values: a read event held back until Receive stays held back even
    // when the mask names FD_READ again.
    m_events = events;
    UpdateWatch();
    return TRUE;
}

BOOL CAsyncSocket::ShutDown(int how)
{
    // Any value but receives and sends shuts both directions. State and watch stay, so the peer's
    // close can still be reported.
    int mode = how == receives ? SHUT_RD : how == sends ? SHUT_WR : SHUT_RDWR;
    if (m_hSocket == INVALID_SOCKET || shutdown(m_hSocket, mode) != 0) {
        Fail(m_hSocket == INVALID_SOCKET ? ENOTSOCK : errno);
        return FALSE;
    }
    return TRUE;
}

void CAsyncSocket::Close()
{
    // The watch ends before the descriptor is closed, since the system may give the same number to
    // the next file opened. A second call finds no handle and does nothing.
    SOCKET handle = Detach();
    if (handle != INVALID_SOCKET)
        close(handle);
}

SOCKET CAsyncSocket::Detach()
{
    StopWatching();
    SOCKET handle = m_hSocket;
    m_hSocket = INVALID_SOCKET;
    // The event mask is kept, so a later Connect or SendTo that makes a new handle reports the
    // same events as before.
    m_state = State::none;
    return handle;
}

BOOL CAsyncSocket::Attach(SOCKET handle, long events)
{
    if (m_hSocket != INVALID_SOCKET || handle < 0) {
        Fail(handle < 0 ? ENOTSOCK : EISCONN);
        return FALSE;
    }
    // The preset values hold if the system does not answer: a stream that is not listening.
    int type = SOCK_STREAM;
    socklen_t size = sizeof type;
    getsockopt(handle, SOL_SOCKET, SO_TYPE, &type, &size);
    int accepting = 0;
    size = sizeof accepting;
    getsockopt(handle, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size);
    // The handle may come from code that uses it in blocking mode. O_NONBLOCK belongs to the open
    // socket, so duplicates of the descriptor become non-blocking too.
    fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) | O_NONBLOCK);
    fcntl(handle, F_SETFD, fcntl(handle, F_GETFD) | FD_CLOEXEC);
    TakeHandle(handle, type, accepting ? State::listening : State::connected, events);
    return TRUE;
}

BOOL CAsyncSocket::GetSockName(CString& address, UINT& port) const
{
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (m_hSocket == INVALID_SOCKET || getsockname(m_hSocket, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
        Fail(m_hSocket == INVALID_SOCKET ? ENOTSOCK : errno);
        return FALSE;
    }
    address = platform::net::FormatIPv4(local, port);
    return TRUE;
}

BOOL CAsyncSocket::GetPeerName(CString& address, UINT& port) const
{
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (m_hSocket == INVALID_SOCKET || getpeername(m_hSocket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) {
        Fail(m_hSocket == INVALID_SOCKET ? ENOTSOCK : errno);
        return FALSE;
    }
    address = platform::net::FormatIPv4(peer, port);
    return TRUE;
}

bool CAsyncSocket::WaitForHandle(bool forWrite, int timeoutMs) const
{
    pollfd entry{m_hSocket, short(forWrite ? POLLOUT : POLLIN), 0};
    int ready;
    do {
        ready = poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    // Errors and hang-ups count as ready as well: true means that the next call will find
    // something out, not that it will succeed.
    return ready > 0;
}

BOOL CAsyncSocket::FinishConnect()
{
    // The event loop may have ended the attempt already; then the state alone gives the answer.
    if (m_state != State::connecting)
        return m_state == State::connected;
    int error = 0;
    socklen_t size = sizeof error;
    // Gives the outcome of the attempt and clears it. The value is 0 while the attempt still runs,
    // so the caller must have seen the handle become writable first.
    getsockopt(m_hSocket, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error) {
        m_state = State::closed;
        StopWatching();
        Fail(error);
        return FALSE;
    }
    // No handler is called on this path and the write flag is not armed: the caller learns the
    // result from the return value.
    m_state = State::connected;
    UpdateWatch();
    return TRUE;
}

// The empty handlers ignore an event that has already been disarmed. A class that neither
// overrides OnReceive nor calls Receive gets no further read events once data waits.
void CAsyncSocket::OnReceive(int) {}
void CAsyncSocket::OnSend(int) {}
void CAsyncSocket::OnOutOfBandData(int) {}
void CAsyncSocket::OnAccept(int) {}
void CAsyncSocket::OnConnect(int) {}
void CAsyncSocket::OnClose(int) {}

// The way in for created, accepted and attached handles alike. Callers make sure that the socket
// holds no handle, and with that no watch, so UpdateWatch starts from a clear watch id.
void CAsyncSocket::TakeHandle(SOCKET handle, int socketType, State state, long events)
{
    m_hSocket = handle;
    m_socketType = socketType;
    m_state = state;
    m_events = events;
    m_readArmed = true;
    m_writeArmed = false;
    UpdateWatch();
}

// Watches the handle for what the state and the armed events need now.
void CAsyncSocket::UpdateWatch()
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    unsigned wanted = 0;
    switch (m_state) {
    case State::listening:
        if (m_readArmed && (m_events & FD_ACCEPT))
            wanted = platform::EventLoop::FdRead;
        break;
    case State::connecting:
        if (m_events & (FD_CONNECT | FD_WRITE))
            wanted = platform::EventLoop::FdWrite;
        break;
    case State::connected:
    case State::bound:
        if (m_socketType == SOCK_DGRAM) {
            if (m_readArmed && (m_events & FD_READ))
                wanted = platform::EventLoop::FdRead;
            break;
        }
        if (m_state == State::bound)
            break;
        // The read watch also reports the peer's close.
        if (m_readArmed && (m_events & (FD_READ | FD_CLOSE)))
            wanted |= platform::EventLoop::FdRead;
        if (m_writeArmed && (m_events & FD_WRITE))
            wanted |= platform::EventLoop::FdWrite;
        break;
    default:
        break;
    }
    platform::EventLoop& loop = platform::EventLoop::Get();
    if (m_watchId < 0) {
        // Nothing is registered until an event is wanted. A registered watch is later set to 0
        // rather than removed, and keeps its id until StopWatching.
        if (!wanted)
            return;
        // The callback keeps only a weak reference, so the flag shows whether the object still
        // lives before this is used.
        std::weak_ptr<bool> alive = m_alive;
        m_watchId = loop.WatchFd(m_hSocket, wanted, [this, alive](int, unsigned events) {
            std::shared_ptr<bool> live = alive.lock();
            if (live && *live)
                OnReady(events);
        });
    } else {
        loop.SetFdEvents(m_watchId, wanted);
    }
}

void CAsyncSocket::StopWatching()
{
    if (m_watchId >= 0)
        platform::EventLoop::Get().UnwatchFd(m_watchId);
    m_watchId = -1;
}

void CAsyncSocket::OnReady(unsigned events)
{
    // A copy of its own keeps the flag readable after a handler has deleted the object.
    std::shared_ptr<bool> alive = m_alive;
    switch (m_state) {
    case State::listening:
        // Disarmed before the call, because an Accept inside OnAccept arms it again; the other
        // order would undo that.
        m_readArmed = false;
        UpdateWatch();
        OnAccept(0);
        return;
    case State::connecting: {
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(m_hSocket, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error) {
            m_state = State::closed;
            StopWatching();
            OnConnect(error);
            return;
        }
        m_state = State::connected;
        m_writeArmed = false;
        UpdateWatch();
        OnConnect(0);
        // OnConnect may have deleted or closed the socket. Otherwise OnSend follows directly,
        // which is why the write flag was cleared above.
        if (*alive && m_hSocket != INVALID_SOCKET)
            OnSend(0);
        return;
    }
    case State::connected:
    case State::bound:
        OnConnectionReady(events, alive);
        return;
    default:
        return;
    }
}

void CAsyncSocket::OnConnectionReady(unsigned events, const std::shared_ptr<bool>& alive)
{
    if (m_socketType == SOCK_DGRAM) {
        if (events & (platform::EventLoop::FdRead | platform::EventLoop::FdError)) {
            m_readArmed = false;
            UpdateWatch();
            OnReceive(0);
        }
        return;
    }
    // Writing comes before reading, so a handler can still send before a close is reported.
    if ((events & platform::EventLoop::FdWrite) && m_writeArmed) {
        m_writeArmed = false;
        UpdateWatch();
        OnSend(0);
        if (!*alive || m_hSocket == INVALID_SOCKET)
            return;
    }
    if (!(events & (platform::EventLoop::FdRead | platform::EventLoop::FdError)))
        return;
    char byte;
    // Looks at one byte without taking it: 1 means data, 0 that the peer has closed, and a failure
    // such as ECONNRESET is passed on to OnClose.
    ssize_t peeked = recv(m_hSocket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0) {
        // Data waits: nothing more is reported, not even the close, until it is received.
        bool deliver = m_readArmed && (m_events & FD_READ);
        m_readArmed = false;
        UpdateWatch();
        if (deliver)
            OnReceive(0);
        return;
    }
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    int error = peeked < 0 ? errno : 0;
    m_state = State::closed;
    // The end of a stream stays readable and would be reported at every wait. The handle itself
    // stays open until Close.
    StopWatching();
    if (m_events & FD_CLOSE)
        OnClose(error);
}
