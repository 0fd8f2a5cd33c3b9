// sdk_client: runs one plan command in a running Veltrane through its SDK server and prints the reply.
//   sdk_client [--host ADDRESS] [--port N] [--timeout SECONDS] COMMAND [LABEL=VALUE ...]
// It attaches with a heartbeat connection, sends the command in a batch of its own on a second
// connection, waits for the reply batch on a port of its own and detaches. The output:
//   result: <code>
//   message: <line>                  (one per message line)
//   argument: <label> (<type>) = <value>   (one per argument of the step)
// Exit status: 0 with a reply, 1 without one, 2 for a wrong command line.
#include "SdkWire.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

class Socket
{
public:
    explicit Socket(int fd = -1) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

int Connect(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) != 0) {
        ::close(fd);
        fd = -1;
    }
    ::freeaddrinfo(found);
    return fd;
}

bool SendAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

bool WaitReadable(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) == 1;
}

// Reads one connection to its end.
bool ReadAll(int fd, std::vector<uint8_t>& bytes, int timeoutMs)
{
    uint8_t buffer[4096];
    for (;;) {
        if (!WaitReadable(fd, timeoutMs))
            return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

int Usage()
{
    std::fprintf(stderr, "usage: sdk_client [--host ADDRESS] [--port N] [--timeout SECONDS] COMMAND [LABEL=VALUE ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string host = "127.0.0.1";
    int port = 902;
    int timeoutMs = 30000;
    sdkwire::Command command;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        if (i + 1 >= argc)
            return Usage();
        if (std::strcmp(argv[i], "--host") == 0)
            host = argv[i + 1];
        else if (std::strcmp(argv[i], "--port") == 0)
            port = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--timeout") == 0)
            timeoutMs = std::atoi(argv[i + 1]) * 1000;
        else
            return Usage();
    }
    if (i >= argc)
        return Usage();
    command.stepName = argv[i++];
    for (; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (!equals)
            return Usage();
        command.arguments.push_back({std::string(argv[i], size_t(equals - argv[i])), 0, std::string(equals + 1)});
    }

    // Where the reply comes to.
    Socket listener(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t length = sizeof address;
    if (listener.fd() < 0 || ::bind(listener.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener.fd(), 4) != 0 ||
        ::getsockname(listener.fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::fprintf(stderr, "sdk_client: cannot open a port for the reply\n");
        return 1;
    }

    Socket heartbeat(Connect(host, port));
    if (heartbeat.fd() < 0) {
        std::fprintf(stderr, "sdk_client: cannot connect to %s:%d\n", host.c_str(), port);
        return 1;
    }
    sdkwire::Batch request;
    request.hasHeader = true;
    request.replyPort = ntohs(address.sin_port);
    request.commands.push_back(command);
    {
        Socket batch(Connect(host, port));
        if (batch.fd() < 0 || !SendAll(batch.fd(), sdkwire::EncodeFrame(request))) {
            std::fprintf(stderr, "sdk_client: cannot send the command\n");
            return 1;
        }
        ::shutdown(batch.fd(), SHUT_WR);
    }

    if (!WaitReadable(listener.fd(), timeoutMs)) {
        std::fprintf(stderr, "sdk_client: no reply\n");
        return 1;
    }
    Socket connection(::accept(listener.fd(), nullptr, nullptr));
    std::vector<uint8_t> frame;
    if (connection.fd() < 0 || !ReadAll(connection.fd(), frame, timeoutMs)) {
        std::fprintf(stderr, "sdk_client: the reply did not arrive whole\n");
        return 1;
    }
    try {
        const sdkwire::Batch reply = sdkwire::DecodeFrame(frame);
        for (const sdkwire::Command& answer : reply.commands) {
            std::printf("result: %d\n", int(answer.result));
            for (const std::string& line : answer.message)
                std::printf("message: %s\n", line.c_str());
            for (const sdkwire::Argument& argument : answer.arguments)
                std::printf("argument: %s (%d) = %s\n", argument.name.c_str(), int(argument.typeCode),
                            argument.value.c_str());
        }
    } catch (const sdkwire::DecodeError& error) {
        std::fprintf(stderr, "sdk_client: bad reply: %s\n", error.what());
        return 1;
    }
    return 0;
}
