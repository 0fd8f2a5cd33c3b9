// The SDK server: batches of one plan command answered per second while a client is attached and
// other peers hold connections open without sending a byte; and one command's round trip as a client
// program sees it (a connection that carries the command, then the server's connection that carries
// the reply) beside its floor, a plain echo of the same two connections and sizes: blocking sockets
// that read the request to its end and write a reply back. In the round trips the client is a thread
// of plain sockets, asked for each one by the timed thread, which serves (the program's event loop,
// or the echo). The aim: a round trip within three times its floor.
#include "app/CTApp.h"
#include "app/remote/VXSdkInterface.h"
#include "document/CTDoc.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSock.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/ScriptedUiHost.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

// The client's side: sends its commands to the server and counts the replies.
class CountingClient : public QuickSock
{
public:
    explicit CountingClient(UINT serverPort)
    {
        ListenForPackets(new QuickSockListen, "127.0.0.1");
        SetDestination("127.0.0.1", serverPort);
    }
    int replies = 0;

protected:
    void ProcessPackets(CObArray* batch) override
    {
        for (INT_PTR i = 0; i < batch->GetSize(); ++i)
            if (DYNAMIC_DOWNCAST(VXIPRemoteMPCommand, batch->GetAt(i)))
                ++replies;
        DeleteBatch(batch);
    }
};

std::unique_ptr<CSocket> ConnectTo(UINT port)
{
    auto socket = std::make_unique<CSocket>();
    socket->Create(0, SOCK_STREAM, 0);
    socket->Connect("127.0.0.1", port);
    // The server takes connections as they come; its queue of them is short.
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(2));
    return socket;
}

// The program with an empty job, its SDK server listening on a port of its own.
struct ServedJob {
    ServedJob()
    {
        document.OnNewDocument();
        CCreateContext context; // the program finds its job through the main window that shows it
        context.m_pCurrentDoc = &document;
        if (mainWindow.LoadFrame(0, WS_POPUP, nullptr, &context))
            app.m_pMainWnd = &mainWindow;
        document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::silent;
        sdk.StartListening(0, "127.0.0.1");
    }
    ~ServedJob() { app.m_pMainWnd = nullptr; }

    platform::ScriptedUiHost host;
    CTApp app;
    CTDoc document;
    CFrameWnd mainWindow;
    VXSdkInterface& sdk = *app.GetSdkInterface();
};

// range(0): the idle connections held.
void SdkBatchesWithIdlePeers(benchmark::State& state)
{
    ServedJob served;
    VXSdkInterface& sdk = served.sdk;
    const UINT port = sdk.GetListeningPort();
    platform::EventLoop& loop = platform::EventLoop::Get();

    std::unique_ptr<CSocket> heartbeat = ConnectTo(port);
    loop.RunUntil([&] { return sdk.IsClientConnected(); }, std::chrono::seconds(5));
    std::vector<std::unique_ptr<CSocket>> idle;
    for (int64_t i = 0; i < state.range(0); ++i)
        idle.push_back(ConnectTo(port));
    CountingClient client(port);

    for (auto _ : state) {
        VXIPRemoteMPCommand command("Make a String");
        command.AddArgument(new VXIPRemoteMPArgument("Base String", 0, "bench"));
        const int before = client.replies;
        client.SendPacketWithHeader(command);
        if (!loop.RunUntil([&] { return client.replies > before; }, std::chrono::seconds(10))) {
            state.SkipWithError("no reply");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int Listening()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket, SOMAXCONN);
    return socket;
}

int PortOf(int socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

int PlainConnect(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

void WriteAll(int socket, const std::vector<BYTE>& bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += std::size_t(n);
    }
}

std::size_t ReadToEnd(int socket)
{
    BYTE buffer[4096];
    std::size_t total = 0;
    for (ssize_t n; (n = ::recv(socket, buffer, sizeof buffer, 0)) > 0;)
        total += std::size_t(n);
    return total;
}

// A frame of the packets, with a header that names the port replies go to.
std::vector<BYTE> Frame(const CObArray& packets, int replyPort)
{
    const QuickHeader header(SockAddress("127.0.0.1", UINT(replyPort)));
    return olmarek::net::EncodeBatch(&header, packets);
}

std::vector<BYTE> Frame(VXPacket& packet, int replyPort)
{
    CObArray packets;
    packets.Add(&packet);
    return Frame(packets, replyPort);
}

// The client program: on each request of the timed thread, one batch of commands out and a reply
// for each in.
class PlainClient
{
public:
    PlainClient(int serverPort, std::function<void()> answered, int commands = 1)
        : m_listener(Listening()), m_serverPort(serverPort), m_answered(std::move(answered)), m_commands(commands)
    {
        std::vector<std::unique_ptr<VXIPRemoteMPCommand>> made;
        CObArray packets;
        for (int i = 0; i < commands; ++i) {
            made.push_back(std::make_unique<VXIPRemoteMPCommand>("Make a String"));
            made.back()->AddArgument(new VXIPRemoteMPArgument("Base String", 0, "bench"));
            packets.Add(made.back().get());
        }
        m_request = Frame(packets, PortOf(m_listener));
        m_thread = std::thread([this] { Serve(); });
    }
    ~PlainClient()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }
    int ReplyPort() const { return PortOf(m_listener); }

    void Ask() { m_asked.fetch_add(1, std::memory_order_release); }
    bool IsAnswered() const { return m_done.load(std::memory_order_acquire) == m_asked.load(std::memory_order_relaxed); }
    std::size_t ReplyBytes() const { return m_replyBytes; }

private:
    void Serve()
    {
        for (long handled = 0; !m_stop;) {
            if (m_asked.load(std::memory_order_acquire) == handled) {
                std::this_thread::yield();
                continue;
            }
            const int out = PlainConnect(m_serverPort);
            WriteAll(out, m_request);
            ::shutdown(out, SHUT_WR);
            ::close(out);
            for (int i = 0; i < m_commands; ++i) {
                const int in = ::accept(m_listener, nullptr, nullptr);
                m_replyBytes = ReadToEnd(in);
                ::close(in);
            }
            m_done.store(++handled, std::memory_order_release);
            m_answered();
        }
    }

    int m_listener;
    int m_serverPort;
    std::function<void()> m_answered;
    int m_commands;
    std::vector<BYTE> m_request;
    std::atomic<long> m_asked{0};
    std::atomic<long> m_done{0};
    std::atomic<bool> m_stop{false};
    std::size_t m_replyBytes = 0;
    std::thread m_thread;
};

// range(0): the commands in each batch; one reply comes for each.
void SdkRoundTrip(benchmark::State& state)
{
    ServedJob served;
    VXSdkInterface& sdk = served.sdk;
    platform::EventLoop& loop = platform::EventLoop::Get();
    const int heartbeat = PlainConnect(int(sdk.GetListeningPort()));
    loop.RunUntil([&] { return sdk.IsClientConnected(); }, std::chrono::seconds(5));
    {
        PlainClient client(int(sdk.GetListeningPort()), [&loop] { loop.PostTask([] {}); }, int(state.range(0)));
        for (auto _ : state) {
            client.Ask();
            if (!loop.RunUntil([&] { return client.IsAnswered(); }, std::chrono::seconds(60))) {
                state.SkipWithError("no reply");
                break;
            }
        }
        state.counters["reply bytes"] = double(client.ReplyBytes());
    }
    ::close(heartbeat);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: the same connections and sizes, echoed by blocking sockets.
void EchoRoundTrip(benchmark::State& state)
{
    const int listener = Listening();
    VXIPRemoteMPCommand reply("Make a String");
    reply.SetMPResult(2);
    reply.AddArgument(new VXIPRemoteMPArgument("Base String", 103, "bench"));
    reply.AddArgument(new VXIPRemoteMPArgument("String To Append (optional)", 103, ""));
    reply.AddArgument(new VXIPRemoteMPArgument("Resultant String", 103, "bench"));
    {
        PlainClient client(PortOf(listener), [] {});
        const std::vector<BYTE> replyFrame = Frame(reply, client.ReplyPort());
        for (auto _ : state) {
            client.Ask();
            const int in = ::accept(listener, nullptr, nullptr);
            benchmark::DoNotOptimize(ReadToEnd(in));
            ::close(in);
            const int out = PlainConnect(client.ReplyPort());
            WriteAll(out, replyFrame);
            ::shutdown(out, SHUT_WR);
            ::close(out);
            while (!client.IsAnswered())
                std::this_thread::yield();
        }
        state.counters["reply bytes"] = double(client.ReplyBytes());
    }
    ::close(listener);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(SdkBatchesWithIdlePeers)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(SdkRoundTrip)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(EchoRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
