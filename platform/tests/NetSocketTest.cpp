/*
 * Connects sockets to each other over loopback addresses and checks the events they report, the
 * bytes they carry and the addresses they name. Both ends live on the test's thread and report
 * through the shared EventLoop, so a test makes a call and then pumps with RunUntil until the
 * expected event or text has been recorded. The five-second limits turn a missing event into a
 * failure instead of a hang. The last test checks address parsing and needs no socket.
 */
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"
#include "platform/net/SocketAddress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using platform::EventLoop;

namespace
{

// A socket that records its events and what it received.
class RecordingSocket : public CAsyncSocket
{
public:
    std::vector<std::string> events;
    std::string received;
    // When false, OnReceive notes the event and leaves the data in the socket for the test to take
    // itself.
    bool readOnReceive = true;

protected:
    // The error code is part of the text, so waiting for "accept 0" or "connect 0" matches success
    // alone.
    void OnAccept(int error) override { events.push_back("accept " + std::to_string(error)); }
    void OnConnect(int error) override { events.push_back("connect " + std::to_string(error)); }
    void OnSend(int) override { events.push_back("send"); }
    void OnClose(int) override { events.push_back("close"); }
    // One call takes up to 256 bytes, ample for the short texts sent here. Zero or an error adds
    // nothing to received.
    void OnReceive(int) override
    {
        events.push_back("receive");
        if (!readOnReceive)
            return;
        char buffer[256];
        int n = Receive(buffer, sizeof buffer);
        if (n > 0)
            received.append(buffer, std::size_t(n));
    }
};

bool Has(const std::vector<std::string>& events, const std::string& event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

struct Listener {
    RecordingSocket socket;
    UINT port = 0;
    // Port 0 lets the system choose a free port, which GetSockName then reads back for the
    // clients. The checks are EXPECT because ASSERT returns from its function, which a constructor
    // does not allow.
    explicit Listener(const char* address = nullptr)
    {
        EXPECT_TRUE(socket.Create(0, SOCK_STREAM, FD_ALL_EVENTS, address));
        EXPECT_TRUE(socket.Listen());
        CString name;
        EXPECT_TRUE(socket.GetSockName(name, port));
    }
};

} // namespace

TEST(NetSocket, ConnectAcceptExchangeAndClose)
{
    EventLoop& loop = EventLoop::Get();
    Listener listener("127.0.0.1");
    ASSERT_NE(listener.port, 0u);

    RecordingSocket client;
    ASSERT_TRUE(client.Create());
    // The result is not checked: an asynchronous connect normally returns before it is complete,
    // and the outcome arrives later in OnConnect.
    client.Connect("127.0.0.1", listener.port);
    ASSERT_TRUE(loop.RunUntil([&] { return Has(listener.socket.events, "accept 0"); }, 5s));

    // Left without Create, because Accept gives it the handle of the new connection.
    RecordingSocket server;
    CString peer;
    UINT peerPort = 0;
    ASSERT_TRUE(listener.socket.Accept(server, &peer, &peerPort));
    EXPECT_EQ(peer, "127.0.0.1");
    EXPECT_NE(peerPort, 0u);
    // Waits for both events, so the connection is made and writable before the first Send.
    ASSERT_TRUE(loop.RunUntil([&] { return Has(client.events, "connect 0") && Has(client.events, "send"); }, 5s));

    EXPECT_EQ(client.Send("hello", 5), 5);
    ASSERT_TRUE(loop.RunUntil([&] { return server.received == "hello"; }, 5s));
    EXPECT_EQ(server.Send("back", 4), 4);
    ASSERT_TRUE(loop.RunUntil([&] { return client.received == "back"; }, 5s));

    client.Close();
    ASSERT_TRUE(loop.RunUntil([&] { return Has(server.events, "close"); }, 5s));
    EXPECT_EQ(std::count(server.events.begin(), server.events.end(), "close"), 1);
}

TEST(NetSocket, NoFurtherReadEventUntilReceived)
{
    EventLoop& loop = EventLoop::Get();
    Listener listener("127.0.0.1");
    CSocket client;
    // The system completes the connection from the listen queue, so this blocking call can succeed
    // before Accept is called on the same thread.
    ASSERT_TRUE(client.Connect("127.0.0.1", listener.port));
    ASSERT_TRUE(loop.RunUntil([&] { return Has(listener.socket.events, "accept 0"); }, 5s));
    RecordingSocket server;
    server.readOnReceive = false;
    ASSERT_TRUE(listener.socket.Accept(server));

    EXPECT_EQ(client.Send("abc", 3), 3);
    ASSERT_TRUE(loop.RunUntil([&] { return Has(server.events, "receive"); }, 5s));
    // The condition is never true, so this pumps for the full 100 ms. The three bytes are still
    // unread, and a loop that reported them again would raise the count above 1.
    loop.RunUntil([] { return false; }, 100ms);
    EXPECT_EQ(std::count(server.events.begin(), server.events.end(), "receive"), 1);

    char buffer[8];
    // Receiving arms the next read event, so the byte sent below brings the second one.
    EXPECT_EQ(server.Receive(buffer, sizeof buffer), 3);
    EXPECT_EQ(client.Send("d", 1), 1);
    ASSERT_TRUE(
        loop.RunUntil([&] { return std::count(server.events.begin(), server.events.end(), "receive") == 2; }, 5s));
}

TEST(NetSocket, AcceptReportsTheRealPeerAddress)
{
    EventLoop& loop = EventLoop::Get();
    Listener listener; // every local address
    RecordingSocket client;
    ASSERT_TRUE(client.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.2"));
    client.Connect("127.0.0.1", listener.port);
    ASSERT_TRUE(loop.RunUntil([&] { return Has(listener.socket.events, "accept 0"); }, 5s));
    RecordingSocket server;
    CString peer;
    ASSERT_TRUE(listener.socket.Accept(server, &peer));
    EXPECT_EQ(peer, "127.0.0.2");
}

TEST(NetSocket, ConnectToAClosedPortFails)
{
    UINT port = 0;
    {
        // The listener closes at the end of this block, which leaves a port number that was valid
        // a moment ago and has no listener.
        Listener gone("127.0.0.1");
        port = gone.port;
    }
    CSocket blocking;
    EXPECT_FALSE(blocking.Connect("127.0.0.1", port));
    EXPECT_NE(CAsyncSocket::GetLastError(), 0);

    RecordingSocket async;
    async.Connect("127.0.0.1", port);
    ASSERT_TRUE(
        EventLoop::Get().RunUntil([&] { return !async.events.empty() || async.m_hSocket == INVALID_SOCKET; }, 5s));
    if (!async.events.empty()) {
        EXPECT_NE(async.events.front(), "connect 0");
    }
}

TEST(NetSocket, DatagramsCarryTheSenderAddress)
{
    EventLoop& loop = EventLoop::Get();
    RecordingSocket receiver;
    // The datagram must stay unread: Receive in OnReceive would take it without telling who sent
    // it, and ReceiveFrom would find nothing.
    receiver.readOnReceive = false;
    ASSERT_TRUE(receiver.Create(0, SOCK_DGRAM, FD_READ, "127.0.0.1"));
    CString address;
    UINT port = 0;
    ASSERT_TRUE(receiver.GetSockName(address, port));

    CAsyncSocket sender;
    ASSERT_TRUE(sender.Create(0, SOCK_DGRAM, FD_READ, "127.0.0.1"));
    EXPECT_EQ(sender.SendTo("ping", 4, port, "127.0.0.1"), 4);
    ASSERT_TRUE(loop.RunUntil([&] { return Has(receiver.events, "receive"); }, 5s));
    char buffer[16];
    CString from;
    UINT fromPort = 0;
    EXPECT_EQ(receiver.ReceiveFrom(buffer, sizeof buffer, from, fromPort), 4);
    CString senderAddress;
    UINT senderPort = 0;
    // The sender's port was chosen by the system, so it is read back here to compare with the one
    // that came with the datagram.
    sender.GetSockName(senderAddress, senderPort);
    EXPECT_EQ(from, "127.0.0.1");
    EXPECT_EQ(fromPort, senderPort);
}

TEST(NetSocket, DottedAddresses)
{
    struct Case {
        const char* text;
        bool dotted;
    } cases[] = {{"10.0.0.5", true},   {"255.255.255.255", true}, {"10.0.0", false}, {"10.0.0.256", false},
                 {"1.2.3.4.5", false}, {" 1.2.3.4", false},       {"", false},       {"a.b.c.d", false},
                 {"1..2.3", false},    {"0.0.0.0", true}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::net::IsDottedAddress(c.text), c.dotted) << c.text;
}
