/*
 * Turns each call into a text line on one TCP socket and waits for the answer, while a reader
 * thread sorts what comes back: event lines go straight to the listeners, other lines into a queue
 * that the waiting call empties. The first Connect opens the socket and starts the reader; until
 * then requests raise, and an address set later does not move the open link. Requests after
 * Connect hold m_requestMutex, while m_mutex guards the state shared with the reader. Where both
 * are held, m_requestMutex is taken first.
 */
#include "surveylink/diderire/DiderireSocketClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace diderire
{
namespace
{

// Runs of blanks separate only once and an empty line gives no tokens, so callers check the count
// before they index.
std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::istringstream stream(line);
    std::string token;
    while (stream >> token)
        tokens.push_back(token);
    return tokens;
}

// The whole text has to be a number: "12" passes, "12x" and "" do not. The value is written even
// when the result is false.
bool Number(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

bool ParsePose(const std::vector<std::string>& tokens, std::size_t first, IPose6D& pose)
{
    if (tokens.size() < first + 6)
        return false;
    double* values[] = {&pose.x, &pose.y, &pose.z, &pose.a, &pose.b, &pose.c};
    for (std::size_t i = 0; i < 6; ++i)
        if (!Number(tokens[first + i], *values[i]))
            return false;
    return true;
}

} // namespace

// One listener's registration; closing or destroying it removes the listener.
class DiderireSocketClient::Connection : public EventConnection
{
public:
    // Keeps references only, so the client and the receiver have to outlive the registration.
    Connection(DiderireSocketClient& client, std::string name, IFrameEvents& events)
        : m_client(client), m_name(std::move(name)), m_events(events)
    {
    }
    void Close() override
    {
        // A refusal raises past the next line, so m_open stays true and the destructor still
        // removes the listener.
        m_client.StopListening(m_name, &m_events);
        m_open = false;
    }
    ~Connection() override
    {
        if (m_open)
            m_client.Unadvise(m_name, &m_events);
    }

private:
    DiderireSocketClient& m_client;
    std::string m_name;
    IFrameEvents& m_events;
    bool m_open = true;
};

DiderireSocketClient::~DiderireSocketClient()
{
    // The order matters: shutdown wakes the reader from its blocking recv, the join waits for it,
    // and only then is the descriptor closed, so the reader never reads from a closed or reused
    // one.
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
    if (m_reader.joinable())
        m_reader.join();
    if (m_socket >= 0)
        ::close(m_socket);
}

bool DiderireSocketClient::ParseFrame(const std::vector<std::string>& tokens, std::size_t first, IFrame& frame)
{
    double status = 0;
    // Five leading fields (name, status, error, uncertainty, selector) and two poses of six make
    // 17, so the poses start at offsets 5 and 11. In an answer first is 1 and the line has 18
    // tokens; in an event first is 3 and it has 20.
    if (tokens.size() != first + 17 || !Number(tokens[first + 1], status) ||
        !Number(tokens[first + 2], frame.error) || !Number(tokens[first + 3], frame.uncertainty) ||
        !ParsePose(tokens, first + 5, frame.selectedPose) || !ParsePose(tokens, first + 11, frame.pose))
        return false;
    frame.name = tokens[first].c_str();
    frame.status = LONG(status);
    frame.poseSelector = tokens[first + 4] == "-" ? "" : tokens[first + 4].c_str();
    return true;
}

bool DiderireSocketClient::ParseTransmitter(const std::vector<std::string>& tokens, std::size_t first,
                                            ITransmitter& item)
{
    if (tokens.size() != first + 8 || !Number(tokens[first + 1], item.error) || !ParsePose(tokens, first + 2, item.pose))
        return false;
    item.name = tokens[first].c_str();
    return true;
}

void DiderireSocketClient::SetServerAddress(const CString& address)
{
    // tcp://host:port/name
    std::string text = address.GetString();
    const std::string scheme = "tcp://";
    // The search starts after the scheme, whose own colon and slashes would match first. With a
    // three-letter host and port 6000 the colon is at 9 and the slash at 14, so the port is the 4
    // characters from 10 and the host the 3 from 6.
    std::size_t colon = text.find(':', scheme.size());
    std::size_t slash = text.find('/', scheme.size());
    double port = 0;
    if (text.compare(0, scheme.size(), scheme) != 0 || colon == std::string::npos || slash == std::string::npos ||
        slash < colon || !Number(text.substr(colon + 1, slash - colon - 1), port) || port < 1 || port > 65535)
        throw DiderireError("not a server address: " + text);
    m_host = text.substr(scheme.size(), colon - scheme.size());
    m_port = int(port);
    // Number overwrites port even when it rejects the text, so m_port was set before: an override
    // that is no number or out of range leaves the address's port in force.
    if (const char* other = std::getenv("SURVEYLINK_DIDERIRE_PORT"); other && Number(other, port) && port >= 1 &&
                                                                      port <= 65535)
        m_port = int(port);
}

bool DiderireSocketClient::Connect(const CString&)
{
    // An open socket is reused and only CONNECT is sent again. After a lost link m_closed stays
    // set, so Request raises and the result is false; reaching the software again takes a new
    // client.
    if (m_socket < 0) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(m_host.c_str(), std::to_string(m_port).c_str(), &hints, &found) != 0 || !found)
            return false;
        int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
        bool connected = fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) == 0;
        ::freeaddrinfo(found);
        if (!connected) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        // Set before the thread starts, because ReadLoop reads it without a lock.
        m_socket = fd;
        m_reader = std::thread([this] { ReadLoop(); });
    }
    try {
        return Request("CONNECT") == "OK";
    } catch (const DiderireError&) {
        return false;
    }
}

IDiderireNetwork DiderireSocketClient::ReadNetwork()
{
    // Held for the whole answer of several lines: another request in between would clear the queue
    // and take lines that belong here.
    std::lock_guard<std::mutex> request(m_requestMutex);
    std::string first = Request("NETWORK");
    IDiderireNetwork network;
    auto count = [&](const char* word) {
        // Request has already taken the first line, so the first call uses it and clears it, and
        // the second reads on from the queue. With FRAMES 2 and TRANSMITTERS 1, five lines arrive:
        // one from Request and four from NextAnswer.
        std::vector<std::string> tokens = Tokens(first.empty() ? NextAnswer() : first);
        first.clear();
        double n = 0;
        if (tokens.size() != 2 || tokens[0] != word || !Number(tokens[1], n) || n < 0 || n > 100000)
            throw DiderireError(std::string("bad network answer, expected ") + word);
        return std::size_t(n);
    };
    for (std::size_t i = count("FRAMES"); i > 0; --i) {
        IFrame frame;
        std::vector<std::string> tokens = Tokens(NextAnswer());
        if (tokens.empty() || tokens[0] != "FRAME" || !ParseFrame(tokens, 1, frame))
            throw DiderireError("bad frame in the network answer");
        network.frames.push_back(frame);
    }
    for (std::size_t i = count("TRANSMITTERS"); i > 0; --i) {
        ITransmitter item;
        std::vector<std::string> tokens = Tokens(NextAnswer());
        if (tokens.empty() || tokens[0] != "TRANSMITTER" || !ParseTransmitter(tokens, 1, item))
            throw DiderireError("bad transmitter in the network answer");
        network.transmitters.push_back(item);
    }
    return network;
}

IFrameHandle DiderireSocketClient::GetFrame(const CString& name)
{
    std::lock_guard<std::mutex> request(m_requestMutex);
    std::string answer = Request(std::string("FRAME ") + name.GetString());
    std::vector<std::string> tokens = Tokens(answer);
    IFrame frame;
    if (tokens.empty() || tokens[0] != "FRAME" || !ParseFrame(tokens, 1, frame))
        throw DiderireError("no frame " + std::string(name.GetString()) + ": " + answer);
    // Carries the name from the answer, not the one asked for, so a caller can compare them.
    return IFrameHandle{frame.name};
}

IFrame DiderireSocketClient::GetFrameState(const IFrameHandle& handle)
{
    std::lock_guard<std::mutex> request(m_requestMutex);
    std::string answer = Request(std::string("FRAME ") + handle.frameName.GetString());
    std::vector<std::string> tokens = Tokens(answer);
    IFrame frame;
    if (tokens.empty() || tokens[0] != "FRAME" || !ParseFrame(tokens, 1, frame))
        throw DiderireError("no frame " + std::string(handle.frameName.GetString()) + ": " + answer);
    return frame;
}

std::unique_ptr<EventConnection> DiderireSocketClient::Advise(const IFrameHandle& handle, IFrameEvents& events)
{
    std::string name = handle.frameName.GetString();
    {
        std::lock_guard<std::mutex> request(m_requestMutex);
        // A refused LISTEN raises here, before anything is added to m_listeners.
        ExpectOk(Request("LISTEN " + name), "listen");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.emplace(name, &events);
    return std::make_unique<Connection>(*this, name, events);
}

void DiderireSocketClient::StopListening(const std::string& name, IFrameEvents* events)
{
    bool last = true, closed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The software sends events by name, so UNLISTEN waits for the name's last listener; with
        // two registered, the first to close is just removed here.
        last = m_listeners.count(name) <= 1;
        closed = m_closed;
    }
    if (last && !closed) {
        std::lock_guard<std::mutex> request(m_requestMutex);
        ExpectOk(Request("UNLISTEN " + name), "unlisten");
    }
    RemoveListener(name, events);
}

void DiderireSocketClient::RemoveListener(const std::string& name, IFrameEvents* events)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto [it, end] = m_listeners.equal_range(name); it != end; ++it)
        if (it->second == events) {
            m_listeners.erase(it);
            return;
        }
}

void DiderireSocketClient::Unadvise(const std::string& name, IFrameEvents* events)
{
    RemoveListener(name, events);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed || m_listeners.count(name) > 0)
            return;
    }
    try {
        // Called from a destructor, this can wait up to five seconds for an answer, whose text is
        // ignored.
        std::lock_guard<std::mutex> request(m_requestMutex);
        Request("UNLISTEN " + name);
    } catch (const DiderireError&) {
        // The software is gone; its events are too.
    }
}

void DiderireSocketClient::SetConnectionLostHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lost = std::move(handler);
}

std::string DiderireSocketClient::Request(const std::string& request)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed || m_socket < 0)
            throw DiderireError("the surveying software is not connected");
        // Drops answers still queued from an earlier request, such as one that timed out, so that
        // they are not taken for this one's.
        m_answers.clear();
    }
    std::string line = request + "\n";
    for (std::size_t sent = 0; sent < line.size();) {
        // send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a broken link
        // into an error result instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(m_socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            throw DiderireError("the connection to the surveying software was lost");
        sent += std::size_t(n);
    }
    return NextAnswer();
}

std::string DiderireSocketClient::NextAnswer()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_answered.wait_for(lock, std::chrono::milliseconds(kAnswerTimeoutMs),
                             [this] { return !m_answers.empty() || m_closed; }))
        throw DiderireError("the surveying software did not answer");
    // Checked by content, not by m_closed: lines that arrived before the link went are still
    // handed out.
    if (m_answers.empty())
        throw DiderireError("the connection to the surveying software was lost");
    std::string answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

void DiderireSocketClient::ExpectOk(const std::string& answer, const char* what)
{
    if (answer != "OK")
        throw DiderireError(std::string(what) + ": " + answer);
}

void DiderireSocketClient::ReadLoop()
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        pending.append(buffer, std::size_t(n));
        // A read can end in mid-line: after "OK\nEV", "OK" is queued and "EV" waits in pending for
        // the rest.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.compare(0, 6, "EVENT ") == 0) {
                Dispatch(Tokens(line));
            } else {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_answers.push_back(std::move(line));
                m_answered.notify_all();
            }
        }
        if (pending.size() > 1 << 20) // no line is that long
            break;
    }
    std::function<void()> lost;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Wakes a waiting request at once, which would otherwise sit out its time limit.
        m_closed = true;
        m_answered.notify_all();
        lost = m_lost;
    }
    // Called without the lock but on the reader thread, so the handler must not destroy the
    // client: the destructor would join its own thread.
    if (lost)
        lost();
}

void DiderireSocketClient::Dispatch(const std::vector<std::string>& tokens)
{
    IFrame frame;
    double button = 0;
    bool update = tokens.size() > 2 && tokens[1] == "UPDATE" && tokens[2] == "FRAME" && ParseFrame(tokens, 3, frame);
    bool press = tokens.size() == 4 && tokens[1] == "BUTTON" && Number(tokens[3], button);
    if (!update && !press)
        return;
    std::string name = update ? std::string(frame.name.GetString()) : tokens[2];
    std::lock_guard<std::mutex> lock(m_mutex); // a listener is not removed while it is called
    // The lock is held during the calls, so a listener has to return quickly and must not call
    // this client, which would lock m_mutex again on the same thread.
    for (auto [it, end] = m_listeners.equal_range(name); it != end; ++it) {
        if (update)
            it->second->OnUpdate(frame);
        else
            it->second->OnButton(LONG(button));
    }
}

} // namespace diderire
