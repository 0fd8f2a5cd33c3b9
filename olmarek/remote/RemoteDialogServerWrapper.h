#pragma once
// The remote-view server: it keeps the program's viewables (registered whether or not it listens)
// and, while its listener runs, answers viewers on TCP: the window list with the program's title, a
// viewer's choice of window, and pictures of the chosen window. The viewer protocol has no log-on:
// viewers are admitted by their address (this machine's only, unless a filter says more), on the local
// address the listener is given; each request is a few bytes (anything longer drops the connection).
#include "olmarek/remote/RemoteViewProtocol.h"
#include "platform/core/CObject.h"
#include "platform/net/CAsyncSocket.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class RemoteDialogServerWrapper;
class RemoteViewable;

// One viewer's connection: the frames it sends are read here, the replies queued and sent as the
// socket takes them.
class RemoteViewConnection : public CAsyncSocket
{
public:
    explicit RemoteViewConnection(RemoteDialogServerWrapper& server) : m_server(server) {}

    void SendFrame(DWORD type, const std::vector<BYTE>& payload = {});
    DWORD GetSelectedId() const { return m_selected; }
    void SetSelectedId(DWORD id) { m_selected = id; }
    // Whether the viewer has acknowledged the last picture sent (true before the first).
    bool IsReadyForPicture() const { return m_ready; }
    void SetReadyForPicture(bool ready) { m_ready = ready; }
    bool IsClosed() const { return m_closed; }
    // How long the viewer has sent nothing (since it connected, at first).
    std::chrono::steady_clock::duration GetSilence() const { return std::chrono::steady_clock::now() - m_lastHeard; }
    // The viewer's address.
    const CString& GetPeer() const { return m_peer; }
    void SetPeer(const CString& peer) { m_peer = peer; }
    // Closes the connection from this side.
    void Drop();

protected:
    void OnReceive(int errorCode) override;
    void OnSend(int errorCode) override;
    void OnClose(int errorCode) override;

private:
    void Flush();

    RemoteDialogServerWrapper& m_server;
    CString m_peer;
    remoteview::FrameReader m_reader{remoteview::kMaxRequestPayload};
    std::vector<BYTE> m_outgoing;
    DWORD m_selected = 0;
    bool m_ready = true;
    bool m_closed = false;
    std::chrono::steady_clock::time_point m_lastHeard = std::chrono::steady_clock::now();
};

class RemoteDialogServerWrapper : public CObject
{
public:
    // The port the listener takes (0: any free one).
    explicit RemoteDialogServerWrapper(UINT port);
    ~RemoteDialogServerWrapper() override;
    RemoteDialogServerWrapper(const RemoteDialogServerWrapper&) = delete;
    RemoteDialogServerWrapper& operator=(const RemoteDialogServerWrapper&) = delete;

    // Taken by the next SetupListener: the port, and the local address (empty: every address).
    void SetPort(UINT port) { m_port = port; }
    void SetLocalAddress(const CString& address) { m_localAddress = address; }
    // A new viewer is served when every place is taken: a viewer silent this long gives its place to
    // it, else the viewer silent longest of the address that holds the most places. Viewers that stay
    // keep no one out.
    static constexpr std::chrono::seconds kDefaultIdleTimeout{60};
    void SetIdleTimeout(std::chrono::seconds timeout) { m_idleTimeout = timeout; }
    // Which viewers' addresses are served; this machine's own when none is set.
    void SetPeerFilter(std::function<bool(const CString& address)> allowed) { m_peerFilter = std::move(allowed); }
    // Starts listening (the options are kept as given); false when the port cannot be taken.
    virtual bool SetupListener(int options);
    // A new id for a viewable, never 0 and never given before.
    virtual DWORD GetUniqueID() { return ++m_lastId; }
    // Stops listening and drops every viewer.
    virtual void DeactivateListener();
    virtual void AddRemoteViewable(RemoteViewable* viewable);
    virtual void RemoveRemoteViewable(RemoteViewable* viewable);
    virtual bool IsAnythingViewable() const { return !m_viewables.empty(); }
    // The window list to the viewer: the title, then each viewable's id and name.
    virtual void ProcessWndListRequest(RemoteViewConnection& connection);
    // The viewer chose a window: the reply says whether it exists.
    virtual void ProcessWndListSelection(RemoteViewConnection& connection, DWORD id);
    // The title viewers see for this program.
    virtual CString GetTitle() = 0;

    bool IsListening() const { return m_listener != nullptr; }
    // The port listened on; 0 while not listening.
    UINT GetListeningPort() const;
    int GetListenerOptions() const { return m_options; }
    const std::vector<RemoteViewable*>& GetViewables() const { return m_viewables; }
    RemoteViewable* FindViewable(DWORD id) const;
    // The connections of viewers that chose the viewable.
    std::vector<RemoteViewConnection*> ConnectionsViewing(DWORD id) const;

    // A frame from a connection (called by the connection).
    void OnFrame(RemoteViewConnection& connection, const remoteview::Frame& frame);
    void OnConnectionClosed(RemoteViewConnection& connection);

private:
    class Listener;
    void Accept();

    UINT m_port;
    CString m_localAddress;
    std::function<bool(const CString& address)> m_peerFilter;
    int m_options = 0;
    std::chrono::seconds m_idleTimeout = kDefaultIdleTimeout;
    DWORD m_lastId = 0;
    std::vector<RemoteViewable*> m_viewables;
    std::unique_ptr<Listener> m_listener;
    std::vector<std::unique_ptr<RemoteViewConnection>> m_connections;
};
