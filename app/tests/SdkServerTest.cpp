// The SDK server: a client attached by its heartbeat runs single plan commands in the open job and
// gets each step's result back; the command-line client is run as a program of its own.
#include "app/CTApp.h"
#include "app/remote/Portal.h"
#include "app/remote/RemotePeers.h"
#include "app/remote/ServerLog.h"
#include "app/remote/VXSdkInterface.h"
#include "app/tests/PumpUntil.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AuxiliaryShotData.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSock.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "olmarek/packets/VXPPForceMPTermination.h"
#include "plans/DMeasPlan.h"
#include "plans/MPWrapper.h"
#include "plans/editor/DMPStepDebugger.h"
#include "plans/tests/PlanTestSupport.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"
#include "platform/ui/MessageBoxTypes.h"
#include "res/resource.h"
#include "testsupport/app/LoopbackConnections.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

// The client the build put beside the program.
std::string BuiltClient()
{
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (fs::is_regular_file(folder / "app" / "sdk_client"))
            return (folder / "app" / "sdk_client").string();
    return "";
}

void PumpFor(std::chrono::milliseconds time)
{
    PumpUntil([] { return false; }, time);
}

// The client's side in this process: sends batches to the server and keeps the replies.
class ReplyCatcher : public QuickSock
{
public:
    explicit ReplyCatcher(UINT serverPort)
    {
        EXPECT_TRUE(ListenForPackets(new QuickSockListen));
        SetDestination("127.0.0.1", serverPort);
    }

    bool Send(const char* stepName, std::vector<std::pair<const char*, const char*>> arguments = {})
    {
        VXIPRemoteMPCommand command(stepName);
        for (const auto& [name, value] : arguments)
            command.AddArgument(new VXIPRemoteMPArgument(name, 0, value));
        return SendPacketWithHeader(command) != 0;
    }
    // One batch of "Make a String" commands, the base strings 0, 1, 2 and so on.
    bool SendMany(int count)
    {
        std::vector<std::unique_ptr<VXIPRemoteMPCommand>> commands;
        CObArray packets;
        for (int i = 0; i < count; ++i) {
            commands.push_back(std::make_unique<VXIPRemoteMPCommand>("Make a String"));
            commands.back()->AddArgument(new VXIPRemoteMPArgument("Base String", 0, std::to_string(i).c_str()));
            packets.Add(commands.back().get());
        }
        return SendPackets(packets) != 0;
    }

    struct Reply {
        std::string step;
        LONG result;
        std::vector<std::string> lines;
        std::vector<std::string> arguments; // "label=value"

        std::string Value(const std::string& label) const
        {
            for (const std::string& argument : arguments)
                if (argument.rfind(label + "=", 0) == 0)
                    return argument.substr(label.size() + 1);
            return "missing";
        }
    };
    std::vector<Reply> replies;

protected:
    void ProcessPackets(CObArray* batch) override
    {
        for (INT_PTR i = 0; i < batch->GetSize(); ++i) {
            if (auto* reply = DYNAMIC_DOWNCAST(VXIPRemoteMPCommand, batch->GetAt(i))) {
                Reply kept{reply->GetStepName().GetString(), reply->GetMPResult(), {}, {}};
                for (INT_PTR k = 0; k < reply->GetMPResultMessage().GetSize(); ++k)
                    kept.lines.emplace_back(reply->GetMPResultMessage()[k].GetString());
                for (int k = 0; k < reply->GetArgumentCount(); ++k)
                    kept.arguments.push_back(std::string(reply->GetArgument(k).m_name.GetString()) + "=" +
                                             reply->GetArgument(k).m_value.GetString());
                replies.push_back(kept);
            }
        }
        DeleteBatch(batch);
    }
};

class SdkServer : public testing::Test
{
protected:
    SdkServer()
    {
        document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::silent;
    }

    void SetUp() override
    {
        ASSERT_TRUE(Sdk().StartListening(0));
        port = Sdk().GetListeningPort();
        ASSERT_NE(port, 0u);
    }

    VXSdkInterface& Sdk() const { return *app.GetSdkInterface(); }

    // A connection of this process to the server.
    std::unique_ptr<CSocket> Connect() const
    {
        auto socket = std::make_unique<CSocket>();
        EXPECT_TRUE(socket->Create(0, SOCK_STREAM, 0));
        EXPECT_TRUE(socket->Connect("127.0.0.1", port));
        return socket;
    }
    // Attaches a heartbeat of this process.
    std::unique_ptr<CSocket> Attach() const
    {
        auto heartbeat = Connect();
        EXPECT_TRUE(PumpUntil([this] { return Sdk().IsClientConnected(); }));
        return heartbeat;
    }
    void Detach(std::unique_ptr<CSocket> heartbeat) const
    {
        heartbeat->Close();
        EXPECT_TRUE(PumpUntil([this] { return !Sdk().IsClientConnected(); }));
    }
    // Raw bytes on a connection of their own.
    void SendRaw(const std::string& bytes) const
    {
        std::unique_ptr<CSocket> socket = Connect();
        socket->Send(bytes.data(), int(bytes.size()));
        socket->Close();
    }

    // Runs the client program to its end while the server works; its exit status and output.
    struct Run {
        int status = -1;
        std::string output;
    };
    Run RunClient(const std::vector<std::string>& arguments)
    {
        const std::string client = BuiltClient();
        EXPECT_FALSE(client.empty()) << "sdk_client was not built";
        std::vector<std::string> all{client, "--port", std::to_string(port), "--timeout", "20"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string out = scratch / "client.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        Run run;
        const int spawned = posix_spawn(&pid, client.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return run;
        int status = 0;
        EXPECT_TRUE(PumpUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }));
        // The client's heartbeat is gone once it has ended; the next client attaches anew.
        EXPECT_TRUE(PumpUntil([this] { return !Sdk().IsClientConnected(); }));
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.output = ScratchFolder::Read(out);
        return run;
    }

    // Whether the servers' log holds an entry with the text; such entries never go into the job.
    bool LogHas(const char* part) const
    {
        const bool logged = Holds(app.GetServerLog().GetEntries(), part);
        EXPECT_FALSE(Holds(document.GetJobLog(), part)) << part << " is in the job's log";
        return logged;
    }
    static bool Holds(const LogWrapper& log, const char* part)
    {
        for (int i = 0; i < log.GetCount(); ++i)
            if (log.GetEntry(i).GetTitle().Find(part) >= 0)
                return true;
        return false;
    }

    platform::testing::ScriptedUi ui;
    CTApp app;
    CTDoc document;
    MainWindowOnDocument mainWindow{app, document};
    ScratchFolder scratch;
    UINT port = 0;
};

TEST_F(SdkServer, ClientProgramRunsACatalogueCommandAndGetsItsResultArguments)
{
    const Run run = RunClient({"Make a String", "Base String=\"Gauge \"", "String To Append (optional)=Block"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "result: 2\n"
                          "argument: Base String (103) = Gauge \n"
                          "argument: String To Append (optional) (103) = Block\n"
                          "argument: Resultant String (103) = Gauge Block\n");
    EXPECT_EQ(app.GetActiveMP(), nullptr) << "the SDK plan stays marked after its reply";
}

// A value recorded with a point of the job is read back by a client through its result arguments.
TEST_F(SdkServer, ClientReadsAPointsRecordedValueBack)
{
    document.GetDatabase().CreateDefaultCollection();
    Collection& part = *document.GetDatabase().GetAt(0);
    part.SetName("Part");
    auto* group = new Container;
    group->SetName("G");
    group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
    part.GetBlobs().Add(group);
    AuxiliaryShotData probe;
    probe.m_name = "Probe";
    probe.m_value = 12.5;
    probe.m_units = "mm";
    group->GetTargets().GetAt(0ul)->GetAuxiliaryData().SetOrAdd(probe);

    const Run run = RunClient({"Get Measurement Auxiliary Data", "Point Name=Part,G,P1", "Auxiliary Name=Probe"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("result: 2\n", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("argument: Value (101) = 12.5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("argument: Units (103) = mm\n"), std::string::npos) << run.output;
}

// One session makes a vector in the job and reads it back by name: its signed magnitude, and its end
// in working terms (the working frame is the world here).
TEST_F(SdkServer, ASessionMakesAVectorAndReadsItBack)
{
    document.GetDatabase().CreateDefaultCollection();
    const CString group = document.GetDatabase().GetAt(0)->GetName() + ",Devs"; // collection, group
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    ASSERT_TRUE(client.Send("Construct a Vector in Working Coordinates(Begin/Direction/Mag.)",
                            {{"Vector Group Name", "Devs"},
                             {"New Vector Name", "V1"},
                             {"'Begin' in Working Coordinates", "1, 2, 3"},
                             {"'Direction' in Working Coordinates", "0, 0, 2"},
                             {"Signed Magnitude", "-5"}}));
    ASSERT_TRUE(client.Send("Get Vector From Vector Group By Name",
                            {{"Vector Group Name", group.GetString()}, {"Vector Name", "V1"}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 2; }));
    EXPECT_EQ(client.replies[0].result, 2);
    EXPECT_EQ(client.replies[1].result, 2);
    auto value = [&](const std::string& label) {
        for (const std::string& argument : client.replies[1].arguments)
            if (argument.rfind(label + "=", 0) == 0)
                return argument.substr(label.size() + 1);
        return std::string("missing");
    };
    EXPECT_DOUBLE_EQ(std::stod(value("Magnitude")), -5.0);
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(std::sscanf(value("End in Working").c_str(), "%lf, %lf, %lf", &x, &y, &z), 3) << value("End in Working");
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    EXPECT_DOUBLE_EQ(z, -2.0);
}

// A remote flow command ends its step by a jump: without a run panel the client still gets the status.
// A step number has no text form: it keeps its default, and the reply holds an empty argument in its place.
TEST_F(SdkServer, FlowCommandsThatEndWithoutAReportStillAnswerTheClient)
{
    const Run jump = RunClient({"Jump To Step"});
    EXPECT_EQ(jump.status, 0);
    EXPECT_EQ(jump.output, "result: 2\nargument:  (185) = \n");
    const Run numbered = RunClient({"Jump To Step", "Step to Jump To=0"});
    EXPECT_EQ(numbered.output, "result: -1\nmessage: Step: Jump To Step\n"
                               "message: Invalid argument data found for argument: Step to Jump To\n");
    EXPECT_EQ(app.GetActiveMP(), nullptr);
}

// Each client run attaches a new heartbeat after the one before has closed.
TEST_F(SdkServer, RefusedCommandsAnswerMinusOneWithTheReasons)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* output;
    };
    const Case cases[] = {
        {{"XYZ"}, "result: -1\nmessage: Could not find step: XYZ\n"},
        {{"Make String from Integer", "Integer to convert=twelve"},
         "result: -1\nmessage: Step: Make String from Integer\n"
         "message: Invalid argument data found for argument: Integer to convert\n"},
        {{"Make a String", "Base=x"}, "result: -1\nmessage: Step: Make a String\nmessage: Could not find argument: Base\n"},
    };
    for (const Case& c : cases) {
        const Run run = RunClient(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments[0];
        EXPECT_EQ(run.output, c.output);
    }
    EXPECT_EQ(app.GetActiveMP(), nullptr);
}

TEST_F(SdkServer, AnErrorReportedByTheStepIsTheReplysMessage)
{
    document.GetDatabase().CreateDefaultCollection();
    const std::string part = document.GetDatabase().GetAt(0)->GetName().GetString();
    const Run run = RunClient({"Get Plane Properties", "Plane Name=" + part + ",Missing"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.substr(0, 19), "result: 3\nmessage: ") << run.output;
    EXPECT_EQ(run.output.find("\nmessage: ", 10), std::string::npos) << "the reply carries one message line";
    EXPECT_TRUE(ui.Prompts().empty()) << "a box was shown";
}

TEST_F(SdkServer, WhileAHeartbeatIsHeldEveryFurtherConnectionCarriesOneBatch)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    SendRaw(""); // connects and closes without a batch: it does not take over the heartbeat
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "a"}, {"String To Append (optional)", "b"}}));
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "c"}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 2; }));
    EXPECT_EQ(client.replies[0].arguments.back(), "Resultant String=ab");
    EXPECT_EQ(client.replies[1].arguments.back(), "Resultant String=c");
    EXPECT_TRUE(Sdk().IsClientConnected());

    // After the heartbeat closes the next connection becomes the heartbeat, batch and all.
    Detach(std::move(heartbeat));
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "lost"}}));
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(client.replies.size(), 2u);
    EXPECT_EQ(Sdk().GetPlan()->GetStepAt(0)->GetArgumentAt(2)->GetValueText(), "c");
}

// A client that detaches and attaches again at once: its new heartbeat comes before the server has seen
// the old one end, and the first command after it is answered, every time.
TEST_F(SdkServer, AClientThatAttachesAgainAtOnceHasItsFirstCommandAnswered)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    for (int i = 0; i < 20; ++i) {
        heartbeat->Close();
        heartbeat = Connect(); // nothing pumped: the old heartbeat's end is not seen yet
        const std::string text = "s" + std::to_string(i);
        ASSERT_TRUE(client.Send("Make a String", {{"Base String", text.c_str()}}));
        ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == std::size_t(i) + 1; })) << i;
        EXPECT_EQ(client.replies.back().arguments.back(), "Resultant String=" + text);
        EXPECT_TRUE(Sdk().IsClientConnected());
    }
}

// A command that arrives while the client's step before still runs (here a delay, which keeps serving
// while it waits) is refused; the step before stays and is answered when it ends.
TEST_F(SdkServer, ACommandWhileTheStepBeforeRunsIsRefusedAndThatStepStays)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    ASSERT_TRUE(client.Send("Delay for specified time", {{"Time to delay", "2"}}));
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "x"}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 2; }));
    EXPECT_EQ(client.replies[0].step, "Make a String");
    EXPECT_EQ(client.replies[0].result, -1);
    EXPECT_EQ(client.replies[0].lines,
              std::vector<std::string>{"The previous remote command has not finished: Make a String"});
    EXPECT_EQ(client.replies[1].step, "Delay for specified time");
    EXPECT_EQ(client.replies[1].result, 2);
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "after"}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 3; }));
    EXPECT_EQ(client.replies[2].arguments.back(), "Resultant String=after");
}

// A plan file or plan name has no text form a client can send: the commands that run another plan are
// refused for it, nothing starts, and the next command runs.
TEST_F(SdkServer, AClientCannotNameAPlanToRun)
{
    const std::string plan = scratch / "sub.mp";
    MPWrapper empty;
    ASSERT_TRUE(empty.SaveToFile(plan.c_str()));
    const struct {
        const char* command;
        const char* label;
    } cases[] = {{"Run Subroutine", "MP Subroutine File Path"},
                 {"Jump To Other Measurement Plan", "MP filename to Jump To"}};
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    for (const auto& c : cases) {
        client.replies.clear();
        ASSERT_TRUE(client.Send(c.command, {{c.label, plan.c_str()}}));
        ASSERT_TRUE(client.Send("Make a String", {{"Base String", "after"}}));
        ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 2; })) << c.command;
        EXPECT_EQ(client.replies[0].result, -1) << c.command;
        EXPECT_EQ(client.replies[0].lines, (std::vector<std::string>{std::string("Step: ") + c.command,
                                                                     std::string("Invalid argument data found "
                                                                                 "for argument: ") + c.label}));
        EXPECT_EQ(client.replies[1].arguments.back(), "Resultant String=after");
        EXPECT_EQ(app.GetActiveMP(), nullptr);
    }
}

TEST_F(SdkServer, ExitMeasurementPlanWithNothingRunningSucceeds)
{
    const Run run = RunClient({"Exit Measurement Plan"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "result: 2\n");
    EXPECT_EQ(app.GetActiveMP(), nullptr);
}

TEST_F(SdkServer, BadBatchesAreDroppedAndLoggedWhileTheServerGoesOnAnswering)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    SendRaw("GET / HTTP/1.0\r\n\r\n");
    SendRaw(std::string("VXQS\xff\xff\xff\xff", 8));  // announces more than a batch may hold
    SendRaw(std::string("VXQS\x64\x00\x00\x00half", 12)); // closes half-way
    SendRaw(std::string("VXQS\x02\x00\x00\x00\x00\x00", 10)); // a whole frame that is no batch
    std::vector<std::unique_ptr<CSocket>> flood;
    for (std::size_t i = 0; i < QuickSock::kMaxConnectionsInProgress + 4; ++i) { // left open, the oldest give way
        flood.push_back(Connect());
        PumpFor(std::chrono::milliseconds(5));
    }
    flood.clear();
    PumpFor(std::chrono::milliseconds(200));
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "still"}, {"String To Append (optional)", "\" here\""}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 1; }));
    EXPECT_EQ(client.replies[0].arguments.back(), "Resultant String=still here");
    EXPECT_TRUE(LogHas("does not carry a packet batch"));
    EXPECT_TRUE(LogHas("more bytes than a batch may hold"));
    EXPECT_TRUE(LogHas("Too many packet batches"));
    EXPECT_TRUE(Sdk().IsClientConnected());
}

// A packet that is no command is not run, and the servers' log says so.
TEST_F(SdkServer, APacketThatIsNoCommandIsLoggedAndTheNextCommandRuns)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    VXPPForceMPTermination stray;
    ASSERT_NE(client.SendPacketWithHeader(stray), 0);
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "next"}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 1; }));
    EXPECT_EQ(client.replies[0].arguments.back(), "Resultant String=next");
    EXPECT_TRUE(LogHas("a VXPPForceMPTermination from 127.0.0.1 is no command and is dropped."));
}

TEST_F(SdkServer, TheStepDebuggerRecordsTheRemoteStepAsItStartsAndEndsItsHighlightWhenItIsAnswered)
{
    app.ShowStepDebugger();
    DMPStepDebugger* debugger = app.GetStepDebugger();
    ASSERT_NE(debugger, nullptr);
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "seen"}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 1; }));
    EXPECT_EQ(debugger->GetBlockCount(), 1);
    EXPECT_EQ(debugger->GetGrid().GetValueRowCol(1, 1), "::0-Make a String");
    // A step without a run panel is shown as it started: its result does not refresh the debugger.
    EXPECT_EQ(debugger->GetGrid().GetValueRowCol(3, 6), "seen");
    EXPECT_EQ(debugger->GetGrid().GetValueRowCol(5, 6), "");
    EXPECT_EQ(debugger->GetCurrentStep(), -1);
    EXPECT_EQ(debugger->GetGrid().GetStyleRowCol(1, 1).interior.value_or(0), RGB(255, 255, 255));
}

// Fifty peers that connect and send nothing and twenty that began a batch and send no more: the
// client's commands are answered, in order, while those peers are still connected.
TEST_F(SdkServer, IdleAndSlowPeersHoldNeitherTheServerNorTheClientsCommands)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    std::vector<std::unique_ptr<CSocket>> idle, slow;
    for (int i = 0; i < 50; ++i) {
        idle.push_back(Connect());
        PumpFor(std::chrono::milliseconds(2)); // the server takes them as they come
    }
    const char start[] = {'V', 'X', 'Q', 'S', 0x40};
    for (int i = 0; i < 20; ++i) {
        slow.push_back(Connect());
        slow.back()->Send(start, sizeof start);
        PumpFor(std::chrono::milliseconds(2));
    }
    PumpFor(std::chrono::milliseconds(200));
    for (const char* base : {"first", "second", "third"})
        ASSERT_TRUE(client.Send("Make a String", {{"Base String", base}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 3; }, std::chrono::seconds(8)));
    EXPECT_EQ(client.replies[0].arguments.back(), "Resultant String=first");
    EXPECT_EQ(client.replies[1].arguments.back(), "Resultant String=second");
    EXPECT_EQ(client.replies[2].arguments.back(), "Resultant String=third");
    EXPECT_FALSE(LogHas("in time")) << "answered before any peer's time ran out";
    EXPECT_TRUE(LogHas("Too many packet batches are being read at once."));
}

// A batch of many commands is worked through in turns: the loop serves its timers between them, and
// the replies keep the commands' order.
TEST_F(SdkServer, ABatchOfManyCommandsLeavesTheLoopServingAndKeepsItsOrder)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    constexpr int kCommands = 300;
    int ticksMeanwhile = 0;
    platform::EventLoop& loop = platform::EventLoop::Get();
    const UINT_PTR ticker = loop.SetTimer(nullptr, 0, 5, [&] {
        if (!client.replies.empty() && client.replies.size() < std::size_t(kCommands))
            ++ticksMeanwhile;
    });
    ASSERT_TRUE(client.SendMany(kCommands));
    ASSERT_TRUE(client.Send("Make a String", {{"Base String", "after"}}));
    const bool answered = PumpUntil([&] { return client.replies.size() == kCommands + 1; }, std::chrono::seconds(60));
    loop.KillTimer(nullptr, ticker);
    ASSERT_TRUE(answered);
    for (int i = 0; i < kCommands; ++i)
        ASSERT_EQ(client.replies[std::size_t(i)].arguments.back(), "Resultant String=" + std::to_string(i));
    EXPECT_EQ(client.replies.back().arguments.back(), "Resultant String=after");
    EXPECT_GT(ticksMeanwhile, 2);
}

// Connections that arrive while the server is busy wait in the system's queue instead of being
// dropped and retried by their clients: none of a burst waits for an accept to complete.
TEST_F(SdkServer, ABurstOfConnectionsIsQueuedWhileTheServerIsBusy)
{
    EXPECT_EQ(QueuedConnections(port, 64), 64); // the loop does not run: nothing is accepted meanwhile
}

TEST_F(SdkServer, FileAndProgramCommandsRunOnlyForAllowedClients)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    ASSERT_TRUE(client.Send("Make a String")); // tells the server where replies go
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 1; }));
    // The file branch, path arguments, and commands that write files no argument names.
    for (const char* command : {"Shut Down VX", "Save", "Export ASCII Points", "Run Subroutine",
                                "Generate/Update Templated Report", "Define Report Template", "Close Office Report",
                                "Write Integer"}) {
        VXIPRemoteMPCommand remote(command);
        Sdk().ExecuteRemoteCommand(remote, "192.0.2.7");
        ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 2; })) << command;
        EXPECT_EQ(client.replies[1].result, -1);
        EXPECT_EQ(client.replies[1].lines, std::vector<std::string>{std::string("Command not allowed for this client: ") +
                                                                   command});
        client.replies.pop_back();
    }
    EXPECT_TRUE(LogHas("refused \"Shut Down VX\" from 192.0.2.7"));

    // Other commands run for that client; the file commands run for this machine.
    ASSERT_TRUE(document.OnNewDocument());
    VXIPRemoteMPCommand other("Make a String");
    Sdk().ExecuteRemoteCommand(other, "192.0.2.7");
    VXIPRemoteMPCommand report("Generate/Update Templated Report");
    Sdk().ExecuteRemoteCommand(report, "127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 3; }));
    EXPECT_EQ(client.replies[1].result, 2);
    EXPECT_EQ(client.replies[2].result, 3) << "run, and failed: the job has no such template";
}

// A client session that makes a collection and reads the job's collections back: the name the
// job chose comes back in the command's own argument.
TEST_F(SdkServer, AClientMakesACollectionAndReadsItBack)
{
    Run run = RunClient({"Construct Collection", "Collection Name=\"\""});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.substr(0, 10), "result: 2\n") << run.output;
    EXPECT_NE(run.output.find("argument: Collection Name (139) = A\n"), std::string::npos) << run.output;
    run = RunClient({"Get Number of Collections"});
    EXPECT_NE(run.output.find("argument: Total Count (100) = 1\n"), std::string::npos) << run.output;
    run = RunClient({"Get i-th Collection Name", "Collection Index=0"});
    EXPECT_EQ(run.output.substr(0, 10), "result: 2\n") << run.output;
    EXPECT_NE(run.output.find("argument: Resultant Name (139) = A\n"), std::string::npos) << run.output;
}

// With the operator's boxes on, a step run for the client opens none: its error is the reply's one
// message line, the reply names the command as sent, and the next command runs at once.
TEST_F(SdkServer, AStepRunForTheClientReportsItsErrorInTheReplyAndOpensNoBox)
{
    document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::manual;
    document.GetDatabase().CreateDefaultCollection();
    const std::string part = document.GetDatabase().GetAt(0)->GetName().GetString();
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    ASSERT_TRUE(client.Send("Get Plane Properties", {{"Plane Name", (part + ",Missing").c_str()}}));
    ASSERT_TRUE(client.Send("make a string", {{"Base String", "next"}}));
    ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 2; }));
    EXPECT_EQ(client.replies[0].step, "Get Plane Properties");
    EXPECT_EQ(client.replies[0].result, 3);
    ASSERT_EQ(client.replies[0].lines.size(), 1u);
    EXPECT_EQ(client.replies[0].lines[0].rfind("Unable to locate Plane", 0), 0u) << client.replies[0].lines[0];
    EXPECT_EQ(client.replies[1].step, "make a string");
    EXPECT_EQ(client.replies[1].result, 2);
    EXPECT_TRUE(ui.Prompts().empty()) << "a box was shown";

    // Once the client's step is answered the operator's own boxes show again.
    ui.AnswerMessageBox(IDOK, "Operator");
    EXPECT_EQ(AfxMessageBox("Operator", MB_OK), IDOK);
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

// Every argument kind in its text form, set and answered through the server.
TEST_F(SdkServer, ArgumentsTravelInTheFormsOfTheirKinds)
{
    document.GetDatabase().CreateDefaultCollection();
    const std::string c = document.GetDatabase().GetAt(0)->GetName().GetString();
    const std::string saved = scratch / "cell.dov";
    struct Case {
        const char* command;
        std::vector<std::pair<std::string, std::string>> arguments;
        LONG result;
        std::vector<std::string> lines;
        std::vector<std::pair<std::string, std::string>> answers; // label, value
    };
    const std::string step = "Construct a Point in Working Coordinates";
    const Case cases[] = {
        {"Construct a Point in Working Coordinates", {{"Point Name", c + ",G,P1"}, {"Working Coordinates", "1,2,3"}}, 2,
         {}, {{"Point Name", c + ",G,P1"}, {"Working Coordinates", "1.000000,2.000000,3.000000"}}},
        {"Construct a Point in Working Coordinates", {{"Point Name", c + ",G,P2"}, {"Working Coordinates", "4,5,6"}}, 2,
         {}, {}},
        {"Construct a Point in Working Coordinates", {{"Point Name", c + "::G::P3"}}, -1,
         {"Step: " + step, "Invalid argument data found for argument: Point Name"}, {}},
        {"Construct Point Group from Point Name Ref List",
         {{"Point Name List", c + "::G::P1,no separators," + c + "::G::P2"}, {"Group Name", c + ",G2"}}, 2, {},
         {{"Point Name List", c + "::G::P1," + c + "::G::P2"}, {"Group Name", c + ",G2"}}},
        {"Get Number of Points in Group", {{"Group Name", c + ",G2"}}, 2, {}, {{"Total Count", "2"}}},
        {"Get Number of Objects in Collection Object Name Ref List", {{"Object Name List", c + "::G,::G2,bare"}}, 2,
         {}, {{"Object Name List", c + "::G,::G2"}, {"Total Count", "2"}}},
        {"Get Number of Objects in Collection Object Name Ref List", {{"Object Name List", ""}}, -1,
         {"Step: Get Number of Objects in Collection Object Name Ref List",
          "Invalid argument data found for argument: Object Name List"},
         {}},
        {"Boolean Comparison", {{"Boolean A", "tRuE"}, {"Boolean B", "7"}}, 2, {},
         {{"Boolean A", "1"}, {"Boolean B", "7"}, {"", ""}}}, // the step numbers: empty arguments
        {"Boolean Comparison", {{"Step if Same", "0"}}, -1,
         {"Step: Boolean Comparison", "Invalid argument data found for argument: Step if Same"}, {}},
        {"Integer Absolute Value", {{"Integer In", "-12mm"}}, 2, {}, {{"Integer In", "-12"}, {"Integer Result", "12"}}},
        {"Integer Absolute Value", {{"Integer In", "twelve"}, {"Integer Result", "1"}}, -1,
         {"Step: Integer Absolute Value", "Invalid argument data found for argument: Integer In",
          "Could not find argument: Integer Result"},
         {}},
        {"Integer Absolute Value", {{"Integer In", "1,2"}}, -1,
         {"Step: Integer Absolute Value", "Invalid argument data found for argument: Integer In"}, {}},
        {"Double Absolute Value", {{"Double In", "-0.1234567"}}, 2, {}, {{"Double Result", "0.123457"}}},
        {"Save As...", {{"File Name", saved + ",0"}}, 2, {}, {{"File Name", saved + ",0"}}},
        {"Query Groups to Objects",
         {{"Group Name List (Groups to Project)", c + "::G2"},
          {"Object Name List (Objects to Project to)", c + "::Nothing"},
          {"Projection Options", "points ON object,TRUE,TRUE,0.5,no,9"},
          {"Show Results Dialog?", "FALSE"}},
         3, {"No Objects Found"}, {{"Projection Options", "Object To Probe Vectors,TRUE,TRUE,0.500000,FALSE,0.000000"}}},
        {"Query Groups to Objects", {{"Projection Options", "Points on Nothing,TRUE,TRUE,0.5,FALSE,9"}}, -1,
         {"Step: Query Groups to Objects", "Invalid argument data found for argument: Projection Options"}, {}},
    };
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    for (const Case& k : cases) {
        std::vector<std::pair<const char*, const char*>> arguments;
        for (const auto& [name, value] : k.arguments)
            arguments.emplace_back(name.c_str(), value.c_str());
        client.replies.clear();
        ASSERT_TRUE(client.Send(k.command, arguments));
        ASSERT_TRUE(PumpUntil([&] { return client.replies.size() == 1; })) << k.command;
        const auto& reply = client.replies[0];
        EXPECT_EQ(reply.step, k.command);
        EXPECT_EQ(reply.result, k.result) << k.command << ": " << (reply.lines.empty() ? "" : reply.lines.back());
        EXPECT_EQ(reply.lines, k.lines) << k.command;
        for (const auto& [label, value] : k.answers)
            EXPECT_EQ(reply.Value(label), value) << k.command << ", " << label;
    }
    EXPECT_TRUE(fs::is_regular_file(saved)) << "the path's second item is its mode, not part of the name";
}

// A reply that would be more than a batch may hold still brings the step's status back, and the
// servers' log says so.
TEST_F(SdkServer, AReplyTooLargeForABatchComesWithoutItsArguments)
{
    ReplyCatcher client(port);
    std::unique_ptr<CSocket> heartbeat = Attach();
    // The request fits; its text twice in the reply does not. It is written from a thread of its own
    // while the server reads it.
    VXIPRemoteMPCommand command("Make a String");
    command.AddArgument(new VXIPRemoteMPArgument("Base String", 0, std::string(17'000'000, 'x').c_str()));
    CObArray packets;
    packets.Add(&command);
    const QuickHeader header(client.GetListeningAddress());
    const std::vector<BYTE> frame = olmarek::net::EncodeBatch(&header, packets);
    std::thread sender = SendFromThread(port, frame);
    const bool answered = PumpUntil([&] { return client.replies.size() == 1; }, std::chrono::seconds(120));
    sender.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(client.replies[0].step, "Make a String");
    EXPECT_EQ(client.replies[0].result, 2);
    EXPECT_EQ(client.replies[0].lines,
              std::vector<std::string>{"The reply's arguments are more than a batch may hold and are left out."});
    EXPECT_TRUE(client.replies[0].arguments.empty());
    EXPECT_TRUE(LogHas("the reply to \"Make a String\" is more than a batch may hold"));
}

TEST(RemotePeers, ThisMachineAndTheListedAddressesAreAllowed)
{
    const RemotePeers peers("10.0.0.5, 10.0.0.6;10.0.0.7");
    struct Case {
        const char* address;
        bool allowed;
    };
    for (const Case c : {Case{"127.0.0.1", true}, Case{"10.0.0.5", true}, Case{"10.0.0.6", true},
                         Case{"10.0.0.7", true}, Case{"10.0.0.8", false}, Case{"", false}}) {
        EXPECT_EQ(peers.IsAllowed(c.address), c.allowed) << c.address;
    }
    EXPECT_FALSE(RemotePeers().IsAllowed("192.0.2.7"));
}

} // namespace
