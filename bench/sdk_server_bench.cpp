// The SDK server under load: batches of one plan command answered per second while a client is
// attached and other peers hold connections open without sending a byte.
#include "app/CTApp.h"
#include "app/remote/VXSdkInterface.h"
#include "document/CTDoc.h"
#include "olmarek/net/QuickSock.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"
#include "platform/ui/ScriptedUiHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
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

// range(0): the idle connections held.
void SdkBatchesWithIdlePeers(benchmark::State& state)
{
    platform::ScriptedUiHost host;
    CTApp app;
    CTDoc document;
    document.OnNewDocument();
    SetCurrentDoc(&document);
    document.m_userInteractionMode->m_mode = VXIPUserInteractionMode::silent;
    VXSdkInterface& sdk = *app.GetSdkInterface();
    sdk.StartListening(0, "127.0.0.1");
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
    SetCurrentDoc(nullptr);
}

} // namespace

BENCHMARK(SdkBatchesWithIdlePeers)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);
