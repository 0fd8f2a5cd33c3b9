/*
 * Serves viewers over sockets: the listener's accept event brings in a connection, whose received
 * bytes are cut into frames and passed to the server. The server answers itself or hands the
 * request to the viewable the connection has selected, and replies go back through the
 * connection's outgoing queue. Viewables are held by plain pointer and connections are owned. A
 * dropped connection is only marked closed and stays in the list until a later accept or the end
 * of listening, so its handlers can finish on a live object.
 */
#include "olmarek/remote/RemoteDialogServerWrapper.h"

#include "olmarek/net/GetMyIP.h"
#include "olmarek/remote/RemoteViewable.h"

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>

namespace
{
// Viewers served at once; more are turned away.
constexpr std::size_t kMaxConnections = 8;
constexpr int kReadPiece = 4096;
} // namespace

// Queues behind whatever is still unsent, so frames leave whole and in order even when the socket
// takes only part of one. On a closed connection the frame is discarded.
void RemoteViewConnection::SendFrame(DWORD type, const std::vector<BYTE>& payload)
{
    if (m_closed)
        return;
    remoteview::AppendFrame(m_outgoing, type, payload);
    Flush();
}

void RemoteViewConnection::Flush()
{
    while (!m_outgoing.empty() && !m_closed) {
        // At most 1 MiB is offered at a time: 3,000,000 queued bytes go as 1,048,576 twice and
        // then 902,848, if the socket takes each piece whole.
        const int length = int(std::min<std::size_t>(m_outgoing.size(), 1 << 20));
        const int sent = Send(m_outgoing.data(), length);
        if (sent == SOCKET_ERROR) {
            // A full socket is no failure: the bytes stay queued for OnSend. Any other error ends
            // the connection.
            if (GetLastError() != EWOULDBLOCK && GetLastError() != EAGAIN)
                Drop();
            return; // OnSend comes when the socket takes more
        }
        // The socket may take less than was offered; only what it took leaves the queue.
        m_outgoing.erase(m_outgoing.begin(), m_outgoing.begin() + sent);
    }
}

void RemoteViewConnection::OnReceive(int)
{
    BYTE data[kReadPiece];
    const int received = Receive(data, sizeof data);
    // Zero bytes means that the viewer has closed its side.
    if (received == 0 || (received == SOCKET_ERROR && GetLastError() != EWOULDBLOCK && GetLastError() != EAGAIN)) {
        Drop();
        return;
    }
    if (received == SOCKET_ERROR)
        return;
    // Any bytes count as a sign of life, even part of a frame; Accept uses this time to choose who
    // gives up a place.
    m_lastHeard = std::chrono::steady_clock::now();
    m_reader.Append(data, std::size_t(received));
    // One receive may hold several frames or only part of one; an incomplete frame waits in the
    // reader for more bytes.
    while (auto frame = m_reader.Next()) {
        m_server.OnFrame(*this, *frame);
        // Answering can itself drop the connection when a send fails, and the frames left over
        // must then not be handled.
        if (m_closed)
            return;
    }
    if (m_reader.IsBad())
        Drop();
}

void RemoteViewConnection::OnSend(int)
{
    Flush();
}

void RemoteViewConnection::OnClose(int)
{
    Drop();
}

void RemoteViewConnection::Drop()
{
    if (m_closed)
        return;
    // Set before closing, so that a second Drop, or a Flush loop still running further up the
    // stack, stops at once.
    m_closed = true;
    m_outgoing.clear();
    Close();
    m_server.OnConnectionClosed(*this);
}

// Passes the accept event on to the server, which does the accepting itself.
class RemoteDialogServerWrapper::Listener : public CAsyncSocket
{
public:
    explicit Listener(RemoteDialogServerWrapper& server) : m_server(server) {}

protected:
    void OnAccept(int) override { m_server.Accept(); }

private:
    RemoteDialogServerWrapper& m_server;
};

RemoteDialogServerWrapper::RemoteDialogServerWrapper(UINT port) : m_port(port) {}

RemoteDialogServerWrapper::~RemoteDialogServerWrapper()
{
    DeactivateListener();
    // The viewables outlive their registration here, so each must lose its pointer to this server.
    for (RemoteViewable* viewable : m_viewables)
        viewable->SetServer(nullptr);
}

bool RemoteDialogServerWrapper::SetupListener(int options)
{
    m_options = options;
    // While already listening only the options change; a new port or local address waits until the
    // listener has been deactivated and set up again.
    if (m_listener)
        return true;
    auto listener = std::make_unique<Listener>(*this);
    // Accepted connections take the listener's events.
    if (!listener->Create(m_port, SOCK_STREAM, FD_ALL_EVENTS, m_localAddress.IsEmpty() ? nullptr : m_localAddress.GetString()) ||
        !listener->Listen(SOMAXCONN))
        return false;
    m_listener = std::move(listener);
    return true;
}

// Ends the listener first, then destroys the connections. Pointers from ConnectionsViewing are
// invalid afterwards, but the viewables stay registered.
void RemoteDialogServerWrapper::DeactivateListener()
{
    m_listener.reset();
    m_connections.clear();
}

// Asks the socket rather than returning m_port, which may be 0 for any free port.
UINT RemoteDialogServerWrapper::GetListeningPort() const
{
    CString address;
    UINT port = 0;
    if (!m_listener || !m_listener->GetSockName(address, port))
        return 0;
    return port;
}

void RemoteDialogServerWrapper::Accept()
{
    // Closed connections go first, so that they do not count as taken places below.
    std::erase_if(m_connections, [](const auto& connection) { return connection->IsClosed(); });
    auto connection = std::make_unique<RemoteViewConnection>(*this);
    CString peer;
    if (!m_listener->Accept(*connection, &peer))
        return;
    // A filter replaces the check for this machine's addresses; it does not add to it.
    if (!(m_peerFilter ? m_peerFilter(peer) : IsMyAddress(peer))) {
        connection->Close();
        return;
    }
    if (m_connections.size() >= kMaxConnections) {
        // Every place is taken: the newcomer has one all the same. A viewer silent too long gives it
        // up; otherwise the one silent longest of the address that holds the most places, the newcomer
        // counted with its own.
        const auto places = [&](const CString& address) {
            // With A holding 4 places and B 4, a newcomer from B makes it 5 for B, so one of B's
            // own viewers leaves. With A at 5 and B at 3, B reaches only 4 and A loses one.
            return std::count_if(m_connections.begin(), m_connections.end(),
                                 [&](const auto& held) { return held->GetPeer() == address; }) +
                   (address == peer);
        };
        const auto silentLongest = [&](auto&& among) {
            auto found = m_connections.end();
            for (auto held = m_connections.begin(); held != m_connections.end(); ++held)
                if (among(**held) && (found == m_connections.end() || (*held)->GetSilence() > (*found)->GetSilence()))
                    found = held;
            return found;
        };
        // The list is full here, so this always finds a connection.
        auto leaving = silentLongest([](const RemoteViewConnection&) { return true; });
        if ((*leaving)->GetSilence() < m_idleTimeout) {
            const auto most = std::max_element(m_connections.begin(), m_connections.end(), [&](const auto& a, const auto& b) {
                return places(a->GetPeer()) < places(b->GetPeer());
            });
            const CString crowded = (*most)->GetPeer();
            leaving = silentLongest([&](const RemoteViewConnection& held) { return held.GetPeer() == crowded; });
        }
        (*leaving)->Drop();
        m_connections.erase(leaving);
    }
    connection->SetPeer(peer);
    m_connections.push_back(std::move(connection));
}

void RemoteDialogServerWrapper::AddRemoteViewable(RemoteViewable* viewable)
{
    // Adding a viewable twice keeps its first id, which viewers may already have selected.
    if (std::find(m_viewables.begin(), m_viewables.end(), viewable) != m_viewables.end())
        return;
    viewable->SetId(GetUniqueID());
    viewable->SetServer(this);
    m_viewables.push_back(viewable);
}

void RemoteDialogServerWrapper::RemoveRemoteViewable(RemoteViewable* viewable)
{
    std::erase(m_viewables, viewable);
    if (viewable->GetServer() == this)
        viewable->SetServer(nullptr);
}

RemoteViewable* RemoteDialogServerWrapper::FindViewable(DWORD id) const
{
    for (RemoteViewable* viewable : m_viewables)
        if (viewable->GetId() == id)
            return viewable;
    return nullptr;
}

// The pointers are borrowed. A send that fails only marks its connection closed, so a caller may
// send to each in turn.
std::vector<RemoteViewConnection*> RemoteDialogServerWrapper::ConnectionsViewing(DWORD id) const
{
    std::vector<RemoteViewConnection*> viewing;
    for (const auto& connection : m_connections)
        if (!connection->IsClosed() && connection->GetSelectedId() == id)
            viewing.push_back(connection.get());
    return viewing;
}

void RemoteDialogServerWrapper::ProcessWndListRequest(RemoteViewConnection& connection)
{
    std::vector<BYTE> payload;
    remoteview::PutText(payload, GetTitle());
    remoteview::PutDword(payload, DWORD(m_viewables.size()));
    for (const RemoteViewable* viewable : m_viewables) {
        remoteview::PutDword(payload, viewable->GetId());
        remoteview::PutText(payload, viewable->GetName());
    }
    connection.SendFrame(remoteview::kWindowList, payload);
}

void RemoteDialogServerWrapper::ProcessWndListSelection(RemoteViewConnection& connection, DWORD id)
{
    RemoteViewable* viewable = FindViewable(id);
    std::vector<BYTE> payload;
    remoteview::PutDword(payload, id);
    remoteview::PutDword(payload, viewable ? 1 : 0);
    // An unknown id clears the earlier choice as well, so later picture requests get no image
    // until a valid selection.
    connection.SetSelectedId(viewable ? id : 0);
    // The reply is queued before the viewable is told, so the viewer sees it ahead of anything the
    // viewable may send.
    connection.SendFrame(remoteview::kSelectionReply, payload);
    if (viewable)
        viewable->EstablishCommunication(connection);
}

void RemoteDialogServerWrapper::OnFrame(RemoteViewConnection& connection, const remoteview::Frame& frame)
{
    remoteview::PayloadReader reader(frame.payload);
    // Looked up afresh for each frame, so a viewable removed since it was chosen gives null here
    // rather than a stale pointer.
    RemoteViewable* selected = FindViewable(connection.GetSelectedId());
    switch (frame.type) {
    case remoteview::kWindowListRequest:
        ProcessWndListRequest(connection);
        return;
    case remoteview::kWindowSelection: {
        DWORD id = 0;
        // A payload too short for an id gets no reply.
        if (reader.GetDword(id))
            ProcessWndListSelection(connection, id);
        return;
    }
    case remoteview::kScreenShotRequest:
        if (selected) {
            selected->HandleScreenShotRequest(connection);
        } else {
            std::vector<BYTE> payload;
            remoteview::PutDword(payload, connection.GetSelectedId());
            connection.SendFrame(remoteview::kNoImage, payload);
        }
        return;
    case remoteview::kScreenShotAck:
        if (selected)
            selected->HandleScreenShotACK(connection);
        return;
    default:
        return; // unknown requests are ignored
    }
}

void RemoteDialogServerWrapper::OnConnectionClosed(RemoteViewConnection&)
{
    // Closed connections are removed at the next accept, outside their own handlers.
}
