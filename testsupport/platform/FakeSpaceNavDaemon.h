#pragma once
// A spacenav daemon of the test's own on a socket the test names (SPNAV_SOCKET for the test's run):
// it speaks the daemon's protocol (a protocol request answered, 32-byte requests and events of eight
// 32-bit numbers) to one client and sends it the events the test gives; or it hangs up on every
// client at once, as a daemon that fails does.
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace spacenav_test
{

// The daemon's numbers.
constexpr int32_t kRequestTag = 0x7faa0000;
constexpr int32_t kChangeProtocol = 0x5500;
constexpr int32_t kDeviceType = 0x2005;
constexpr int32_t kMotion = 0, kPress = 1, kRelease = 2;
constexpr int32_t kSpaceNavigator = 0x206;

class FakeDaemon
{
public:
    struct Options {
        bool answersProtocol = true; // false: the first protocol's daemon
        bool hasDevice = true;
        bool hangsUpAtOnce = false;  // every client's connection closed as soon as it is taken
    };

    FakeDaemon(const std::string& path, Options options) : m_options(options)
    {
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(m_listener, 4), 0);
        m_thread = std::thread([this] { Serve(); });
    }
    ~FakeDaemon()
    {
        shutdown(m_listener, SHUT_RDWR);
        Hang();
        m_thread.join();
        close(m_listener);
        if (m_client >= 0)
            close(m_client);
    }

    bool Connected() const { return m_connected; }
    int Accepted() const { return m_accepted; }
    // An event of the type with its values.
    static std::vector<int32_t> Event(int32_t type, std::initializer_list<int32_t> values)
    {
        std::vector<int32_t> event(8, 0);
        event[0] = type;
        std::copy(values.begin(), values.end(), event.begin() + 1);
        return event;
    }
    void Write(const std::vector<int32_t>& events)
    {
        const char* bytes = reinterpret_cast<const char*>(events.data());
        std::size_t left = events.size() * sizeof(int32_t);
        while (left > 0) {
            const ssize_t sent = ::send(m_client, bytes, left, MSG_NOSIGNAL);
            ASSERT_GT(sent, 0);
            bytes += sent;
            left -= std::size_t(sent);
        }
    }
    // The events written in one go without waiting: false unless the socket took them all.
    bool WriteAtOnce(const std::vector<int32_t>& events)
    {
        const std::size_t bytes = events.size() * sizeof(int32_t);
        return ::send(m_client, events.data(), bytes, MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(bytes);
    }
    void Send(int32_t type, std::initializer_list<int32_t> values) { Write(Event(type, values)); }
    void Motion(int x, int y, int z, int rx, int ry, int rz, int period = 16)
    {
        Send(kMotion, {x, y, z, rx, ry, rz, period});
    }
    void Button(int number)
    {
        Send(kPress, {number});
        Send(kRelease, {number});
    }
    // The daemon goes: the client's connection ends.
    void Hang()
    {
        if (m_client >= 0)
            shutdown(m_client, SHUT_RDWR);
    }

private:
    void Serve()
    {
        if (m_options.hangsUpAtOnce) {
            for (int client; (client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                ++m_accepted;
                close(client);
            }
            return;
        }
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        ++m_accepted;
        m_client = client;
        m_connected = true;
        int32_t request = 0;
        if (read(client, &request, sizeof request) != sizeof request)
            return;
        if (!m_options.answersProtocol)
            return; // the client takes the first protocol and asks nothing more
        if (request == (kRequestTag | kChangeProtocol | 1)) {
            const int32_t answer = kRequestTag | kChangeProtocol | 1;
            write(client, &answer, sizeof answer);
        }
        int32_t message[8];
        while (read(client, message, sizeof message) == ssize_t(sizeof message)) {
            if ((message[0] & 0xffff0000) != kRequestTag)
                continue;
            if ((message[0] & 0xffff) == kDeviceType) {
                message[1] = m_options.hasDevice ? kSpaceNavigator : 0;
                message[7] = m_options.hasDevice ? 0 : -1;
            } else {
                message[7] = 0;
            }
            write(client, message, sizeof message);
        }
    }

    Options m_options;
    int m_listener = -1;
    std::atomic<int> m_client{-1};
    std::atomic<bool> m_connected{false};
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};

// The daemon's socket named for the test's run, the former name back afterwards.
class DaemonSocket
{
public:
    DaemonSocket()
    {
        if (const char* kept = std::getenv("SPNAV_SOCKET"))
            m_kept = kept;
        m_had = std::getenv("SPNAV_SOCKET") != nullptr;
        ::setenv("SPNAV_SOCKET", path().c_str(), 1);
    }
    ~DaemonSocket()
    {
        if (m_had)
            ::setenv("SPNAV_SOCKET", m_kept.c_str(), 1);
        else
            ::unsetenv("SPNAV_SOCKET");
    }
    std::string path() const { return m_folder / "spnav.sock"; }

private:
    ScratchFolder m_folder;
    std::string m_kept;
    bool m_had = false;
};

} // namespace spacenav_test
