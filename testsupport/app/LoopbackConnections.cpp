#include "testsupport/app/LoopbackConnections.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

sockaddr_in Loopback(UINT port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

int QueuedConnections(UINT port, int burst)
{
    const sockaddr_in address = Loopback(port);
    std::vector<pollfd> pending;
    for (int i = 0; i < burst; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (socket < 0)
            break;
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        pending.push_back({socket, POLLOUT, 0});
    }
    int connected = 0;
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         connected < burst && std::chrono::steady_clock::now() < deadline;) {
        poll(pending.data(), pending.size(), 100);
        connected = int(std::count_if(pending.begin(), pending.end(), [](const pollfd& p) { return p.revents & POLLOUT; }));
    }
    for (const pollfd& p : pending)
        close(p.fd);
    return connected;
}

std::thread SendFromThread(UINT port, const std::vector<BYTE>& bytes)
{
    return std::thread([port, &bytes] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(port);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += std::size_t(n);
            }
        ::close(socket);
    });
}
