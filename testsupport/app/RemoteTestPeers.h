#pragma once
// Peers of the program's remote servers for tests: what a monitoring program receives from the
// remote-monitor server, a stand-in server that replays given bytes to a monitoring program, and a
// remote viewer. The program serves on the GUI thread's event loop, which these peers run in short
// turns while they wait.
#include "olmarek/remote/RemoteViewProtocol.h"
#include "platform/core/WinTypes.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

// A UDP port free now, for a browse port of the test's own.
UINT FreeBrowsePort();

// Everything the server on this machine's port sends until it closes the connection.
std::vector<BYTE> ReceiveFromServer(UINT port);

// A monitoring program connected to the remote-monitor server on this machine's port that reads
// nothing until asked, its window as narrow as the system allows.
class SilentMonitor
{
public:
    explicit SilentMonitor(UINT port);
    ~SilentMonitor();
    SilentMonitor(const SilentMonitor&) = delete;
    SilentMonitor& operator=(const SilentMonitor&) = delete;
    // Everything the server sends until it closes the connection.
    std::vector<BYTE> ReceiveAll();

private:
    int m_handle = -1;
};

// A server on a free port of this machine, on a thread of its own: each connection receives the
// bytes, then is closed.
class ReplayServer
{
public:
    explicit ReplayServer(std::vector<BYTE> bytes);
    ~ReplayServer();
    UINT GetPort() const { return m_port; }

private:
    int m_listener = -1;
    UINT m_port = 0;
    std::vector<BYTE> m_bytes;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// A remote viewer connected to the remote-view server on this machine's port, from the local address
// given (for instance 127.0.0.2, an address the program does not count as this machine's).
class RemoteViewPeer
{
public:
    explicit RemoteViewPeer(UINT port, const char* from = nullptr);
    ~RemoteViewPeer();
    bool IsConnected() const { return m_handle >= 0; }

    void Send(DWORD type, const std::vector<BYTE>& payload = {});
    // The next frame from the server, the event loop served meanwhile; none after the wait or once
    // the server has closed the connection.
    std::optional<remoteview::Frame> Receive(std::chrono::milliseconds wait = std::chrono::seconds(5));
    // Sends the request and waits for the reply.
    std::optional<remoteview::Frame> Ask(DWORD type, const std::vector<BYTE>& payload = {});
    // Whether the server closed the connection (waiting a while for it).
    bool WasClosed();

private:
    bool ReadAvailable();

    int m_handle = -1;
    bool m_closed = false;
    remoteview::FrameReader m_reader{remoteview::kMaxReplyPayload};
};
