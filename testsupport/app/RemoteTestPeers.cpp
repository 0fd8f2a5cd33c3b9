#include "testsupport/app/RemoteTestPeers.h"

#include "platform/loop/EventLoop.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace
{
// Connected from the local address (none: the system's choice), then reading without waiting; with
// the narrow window, the server can send as little ahead as the system allows.
int ConnectToThisMachine(UINT port, const char* from = nullptr, bool narrowWindow = false)
{
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    const int smallest = 1;
    if (narrowWindow)
        setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    if (from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        if (bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            close(handle);
            return -1;
        }
    }
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(uint16_t(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(handle, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(handle);
        return -1;
    }
    fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) | O_NONBLOCK);
    return handle;
}

// Serves the loop in short turns until done (the peers do not wake it) or the time is up.
void ServeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end)
        platform::EventLoop::Get().RunUntil(done, 10ms);
}
} // namespace

UINT FreeBrowsePort()
{
    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local);
    socklen_t size = sizeof local;
    getsockname(handle, reinterpret_cast<sockaddr*>(&local), &size);
    close(handle);
    return ntohs(local.sin_port);
}

namespace
{
// Everything the server sends on the connection until it closes it, the loop served meanwhile.
std::vector<BYTE> ReceiveUntilClosed(int handle)
{
    std::vector<BYTE> received;
    ServeUntil(
        [&] {
            BYTE data[65536];
            for (ssize_t length; (length = recv(handle, data, sizeof data, 0)) != 0;) {
                if (length < 0)
                    return false; // nothing more yet
                received.insert(received.end(), data, data + length);
            }
            return true;
        },
        60s);
    return received;
}
} // namespace

std::vector<BYTE> ReceiveFromServer(UINT port)
{
    const int handle = ConnectToThisMachine(port);
    if (handle < 0)
        return {};
    std::vector<BYTE> received = ReceiveUntilClosed(handle);
    close(handle);
    return received;
}

SilentMonitor::SilentMonitor(UINT port) : m_handle(ConnectToThisMachine(port, nullptr, true)) {}

SilentMonitor::~SilentMonitor()
{
    if (m_handle >= 0)
        close(m_handle);
}

std::vector<BYTE> SilentMonitor::ReceiveAll()
{
    return m_handle < 0 ? std::vector<BYTE>{} : ReceiveUntilClosed(m_handle);
}

ReplayServer::ReplayServer(std::vector<BYTE> bytes) : m_bytes(std::move(bytes))
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_listener, reinterpret_cast<sockaddr*>(&local), sizeof local);
    socklen_t size = sizeof local;
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&local), &size);
    m_port = ntohs(local.sin_port);
    listen(m_listener, 5);
    m_thread = std::thread([this] {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            for (std::size_t at = 0; at < m_bytes.size();) {
                const ssize_t sent = send(connection, m_bytes.data() + at, m_bytes.size() - at, MSG_NOSIGNAL);
                if (sent <= 0)
                    break;
                at += std::size_t(sent);
            }
            close(connection);
        }
    });
}

ReplayServer::~ReplayServer()
{
    m_stop = true;
    m_thread.join();
    close(m_listener);
}

RemoteViewPeer::RemoteViewPeer(UINT port, const char* from) : m_handle(ConnectToThisMachine(port, from)) {}

RemoteViewPeer::~RemoteViewPeer()
{
    if (m_handle >= 0)
        close(m_handle);
}

void RemoteViewPeer::Send(DWORD type, const std::vector<BYTE>& payload)
{
    std::vector<BYTE> frame;
    remoteview::AppendFrame(frame, type, payload);
    send(m_handle, frame.data(), frame.size(), MSG_NOSIGNAL);
}

bool RemoteViewPeer::ReadAvailable()
{
    BYTE data[65536];
    for (ssize_t length; (length = recv(m_handle, data, sizeof data, 0)) != 0;) {
        if (length < 0)
            return false;
        m_reader.Append(data, std::size_t(length));
    }
    m_closed = true;
    return true;
}

std::optional<remoteview::Frame> RemoteViewPeer::Receive(std::chrono::milliseconds wait)
{
    std::optional<remoteview::Frame> frame;
    ServeUntil([&] {
        if (!frame && !m_closed)
            ReadAvailable();
        if (!frame)
            frame = m_reader.Next();
        return frame.has_value() || m_closed;
    }, wait);
    return frame;
}

std::optional<remoteview::Frame> RemoteViewPeer::Ask(DWORD type, const std::vector<BYTE>& payload)
{
    Send(type, payload);
    return Receive();
}

bool RemoteViewPeer::WasClosed()
{
    ServeUntil([&] { return m_closed || ReadAvailable(); });
    return m_closed;
}
