#include "platform/ui/ShellRequests.h"

#include "platform/loop/EventLoop.h"
#include "platform/paths/AppFolders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace platform
{

namespace
{

constexpr std::size_t kLongestRequest = 16384;
constexpr std::size_t kMostConnections = 8;
constexpr std::size_t kLongestAnswer = 4096;
constexpr const char* kTaken = "taken";
constexpr const char* kWaiting = "waiting";
constexpr const char* kRefused = "refused";

// The answer's line: its word, and the reason after a colon (on one line).
std::string AnswerLine(const ShellRequestAnswer& answer)
{
    const char* word = answer.kind == ShellRequestHanded::Taken     ? kTaken
                       : answer.kind == ShellRequestHanded::Waiting ? kWaiting
                                                                     : kRefused;
    std::string line = word;
    if (!answer.reason.IsEmpty()) {
        std::string reason = answer.reason.str().substr(0, kLongestAnswer / 2);
        for (char& c : reason)
            if (c == '\n' || c == '\r')
                c = ' ';
        line += ": " + reason;
    }
    return line + "\n";
}

// The answer read from its line; NotAnswered for anything else.
ShellRequestHanded ReadAnswer(const std::string& line, CString* reason)
{
    if (line.empty() || line.back() != '\n')
        return ShellRequestHanded::NotAnswered;
    const std::string text = line.substr(0, line.size() - 1);
    const std::size_t colon = text.find(": ");
    const std::string word = text.substr(0, colon);
    if (reason)
        *reason = colon == std::string::npos ? CString() : CString(text.substr(colon + 2));
    if (word == kTaken)
        return ShellRequestHanded::Taken;
    if (word == kWaiting)
        return ShellRequestHanded::Waiting;
    return word == kRefused ? ShellRequestHanded::Refused : ShellRequestHanded::NotAnswered;
}

// The socket's address; false when the path does not fit one.
bool AddressOf(const CString& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.str().size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.GetString(), path.str().size());
    return true;
}

// The runtime folder is the user's alone: another user's folder, or one others may enter, carries
// no requests.
bool FolderIsOwnersOnly(const CString& socketPath)
{
    const std::string folder = socketPath.str().substr(0, socketPath.str().rfind('/'));
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

// A socket of this user's at the path.
bool IsOwnSocket(const CString& path)
{
    struct stat status {};
    return ::lstat(path, &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::geteuid();
}

int ConnectTo(const CString& path)
{
    sockaddr_un address;
    if (!AddressOf(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    const int err = errno;
    if (fd >= 0)
        ::close(fd);
    errno = err;
    return -1;
}

// Waits for the descriptor's events until the deadline; false when the time ran out.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wanted{fd, events, 0};
        const int ready = ::poll(&wanted, 1, int(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

CString ShellRequestSocketPath() { return GetAppFolder(AppFolder::Runtime) + "shell-requests"; }

CString ShellRequestText(const char* name, const std::vector<CString>& arguments)
{
    std::string text = std::string("[") + name + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        text += i ? ",\"" : "\"";
        for (const char c : arguments[i].str())
            text += c == '"' ? std::string("\"\"") : std::string(1, c);
        text += '"';
    }
    return CString(text + ")]");
}

bool ParseShellRequest(const CString& request, CString& name, std::vector<CString>& arguments)
{
    const std::string& text = request.str();
    const std::size_t open = text.find('(');
    if (text.size() < 4 || text.front() != '[' || open == std::string::npos || open < 2 ||
        text.compare(text.size() - 2, 2, ")]") != 0)
        return false;
    name = CString(text.substr(1, open - 1));
    arguments.clear();
    const std::size_t end = text.size() - 2;
    std::size_t at = open + 1;
    while (at < end) {
        if (text[at] != '"')
            return false;
        std::string argument;
        bool closed = false;
        for (++at; at < end; ++at) {
            if (text[at] != '"') {
                argument += text[at];
            } else if (at + 1 < end && text[at + 1] == '"') {
                argument += '"';
                ++at;
            } else {
                closed = true;
                ++at;
                break;
            }
        }
        if (!closed)
            return false;
        arguments.emplace_back(argument);
        if (at < end && text[at++] != ',')
            return false;
        if (at == end && text[at - 1] == ',')
            return false;
    }
    return !arguments.empty();
}

ShellRequestHanded HandShellRequest(const CString& request, CString* reason, std::chrono::milliseconds wait)
{
    const CString path = ShellRequestSocketPath();
    if (!FolderIsOwnersOnly(path) || !IsOwnSocket(path))
        return ShellRequestHanded::NoRunningCopy;
    const int fd = ConnectTo(path);
    if (fd < 0)
        return errno == EAGAIN ? ShellRequestHanded::NotAnswered : ShellRequestHanded::NoRunningCopy;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::string_view left(request.GetString(), request.str().size());
    while (!left.empty()) {
        const ssize_t sent = ::send(fd, left.data(), left.size(), MSG_NOSIGNAL);
        if (sent > 0)
            left.remove_prefix(std::size_t(sent));
        else if (sent < 0 && errno != EINTR && (errno != EAGAIN || !WaitFor(fd, POLLOUT, deadline)))
            break;
    }
    ::shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[512];
    while (left.empty() && answer.size() < kLongestAnswer && answer.find('\n') == std::string::npos &&
           WaitFor(fd, POLLIN, deadline)) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got > 0)
            answer.append(buffer, std::size_t(got));
        else if (got == 0 || (errno != EINTR && errno != EAGAIN))
            break;
    }
    ::close(fd);
    return ReadAnswer(answer.substr(0, answer.find('\n') + 1), reason);
}

struct ShellRequestListener::State {
    struct Connection {
        int fd = -1;
        int watch = -1;
        std::string request;
    };

    Taker taker;
    CString path;
    int fd = -1;
    int watch = -1;
    std::vector<Connection> connections;

    ~State()
    {
        while (!connections.empty())
            Drop(0);
        if (watch >= 0)
            EventLoop::Get().UnwatchFd(watch);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path);
        }
    }

    void Drop(std::size_t index)
    {
        EventLoop::Get().UnwatchFd(connections[index].watch);
        ::close(connections[index].fd);
        connections.erase(connections.begin() + std::ptrdiff_t(index));
    }

    std::size_t IndexOf(int connection) const
    {
        for (std::size_t i = 0; i < connections.size(); ++i)
            if (connections[i].fd == connection)
                return i;
        return connections.size();
    }

    bool Listen()
    {
        path = ShellRequestSocketPath();
        sockaddr_un address;
        if (!AddressOf(path, address) || !FolderIsOwnersOnly(path))
            return false;
        if (IsOwnSocket(path)) {
            if (const int other = ConnectTo(path); other >= 0 || errno == EAGAIN) {
                if (other >= 0)
                    ::close(other);
                return false; // another copy listens
            }
            ::unlink(path); // left by a copy that ended without removing it
        }
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        // The folder is the owner's alone, so nobody else reaches the socket before its mode is set.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            fd = -1;
            return false;
        }
        if (::chmod(path, 0600) != 0 || ::listen(fd, int(kMostConnections)) != 0) {
            ::close(fd);
            ::unlink(path);
            fd = -1;
            return false;
        }
        watch = EventLoop::Get().WatchFd(fd, EventLoop::FdRead, [this](int, unsigned) { Accept(); });
        return true;
    }

    void Accept()
    {
        for (;;) {
            const int connection = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (connection < 0)
                return;
            ucred peer{};
            socklen_t length = sizeof peer;
            if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::geteuid()) {
                ::close(connection);
                continue;
            }
            if (connections.size() == kMostConnections)
                Drop(0); // the one waiting longest
            const int watchId = EventLoop::Get().WatchFd(connection, EventLoop::FdRead,
                                                         [this](int ready, unsigned) { Read(ready); });
            connections.push_back({connection, watchId, {}});
        }
    }

    void Read(int connection)
    {
        const std::size_t index = IndexOf(connection);
        if (index == connections.size())
            return;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got > 0) {
                connections[index].request.append(buffer, std::size_t(got));
                if (connections[index].request.size() > kLongestRequest)
                    return Drop(index);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && errno == EAGAIN)
                return;
            if (got < 0)
                return Drop(index);
            break; // the whole request: the sender has shut its side
        }
        const std::string answer = AnswerLine(taker(CString(connections[index].request)));
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        Drop(IndexOf(connection));
    }
};


ShellRequestListener::ShellRequestListener(Taker taker) : m_state(std::make_shared<State>())
{
    m_state->taker = std::move(taker);
    m_state->Listen();
}

ShellRequestListener::~ShellRequestListener() = default;

bool ShellRequestListener::IsListening() const { return m_state->fd >= 0; }

} // namespace platform
