// The program without windows serving SDK clients (--serve): it answers them until a client's
// "Shut Down VX", SIGTERM or SIGINT ends it. The program and the command-line client run as programs.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/FileLock.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "plans/MPWrapper.h"
#include "plans/tests/PlanTestSupport.h"
#include "platform/doc/SaveTemporary.h"
#include "platform/settings/SettingsStore.h"
#include "testsupport/app/BuiltProgram.h"
#include "testsupport/app/ProgramEnvironment.h"
#include "testsupport/app/RemoteTestPeers.h"
#include "testsupport/app/SavedJobs.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/kernel/HangingStepFile.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <random>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <regex>
#include <limits>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>


namespace
{

namespace fs = std::filesystem;

// Whether a program opening the job now would hold it.
bool FreeForAnotherProgram(const std::string& job)
{
    FileLock other;
    return other.Lock(job.c_str()) && other.IsHolder();
}

// A port no one listens on now.
int FreePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    return port;
}

bool Accepts(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// Writes values of [Networking] into the settings of the program's folders (VELTRANE_HOME); every
// server but the SDK's takes any free port unless given one.
void SetNetworking(const std::string& folders, const std::vector<std::pair<const char*, int>>& values)
{
    const char* old = std::getenv("VELTRANE_HOME");
    const std::string kept = old ? old : "";
    ::setenv("VELTRANE_HOME", folders.c_str(), 1);
    {
        UseAnyFreeServerPorts();
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        for (const auto& [name, value] : values)
            settings.WriteProfileInt("Networking", name, value);
    }
    if (old)
        ::setenv("VELTRANE_HOME", kept.c_str(), 1);
    else
        ::unsetenv("VELTRANE_HOME");
}

// The program, serving (--serve) or not (--headless), of its own folders and SDK port.
class StartedProgram
{
public:
    StartedProgram(const std::string& folders, const std::string& programFolder)
        : m_folders(folders), m_programFolder(programFolder)
    {
        SetNetworking(m_folders, {{"SDK Port", m_port}});
    }
    // Remote viewing on, the remote monitor on the port.
    void ServeRemoteMonitor(int port) { SetNetworking(m_folders, {{"SDK Port", m_port}, {"Remote Viewable", 1}, {"Remote Monitor Port", port}}); }
    ~StartedProgram()
    {
        if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Starts the program with the arguments after --serve and waits until its SDK server takes
    // connections; without serving, starts it headless and returns.
    void Start(const std::vector<std::string>& arguments = {}, bool serving = true)
    {
        const std::string veltrane = BuiltProgram("veltrane");
        ASSERT_FALSE(veltrane.empty()) << "the program is not built";
        std::vector<std::string> all{veltrane, serving ? "--serve" : "--headless"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const ExecTexts argv(std::move(all));
        const ExecTexts envp(ProgramEnvironment(m_programFolder, m_folders));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (m_folders + "/out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, (m_folders + "/err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        const int spawned = posix_spawn(&m_pid, veltrane.c_str(), &actions, nullptr, argv.Get(), envp.Get());
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(spawned, 0);
        if (!serving)
            return;
        // A probe that connects is taken as a heartbeat and closes again: the next client attaches anew.
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120); !Accepts(m_port);) {
            ASSERT_EQ(waitpid(m_pid, nullptr, WNOHANG), 0) << "the program ended: " << Errors();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the SDK server does not listen";
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // The client's output for one command.
    std::string Client(const std::string& arguments)
    {
        const std::string out = m_folders + "/client.txt";
        const std::string command = "timeout 120 '" + BuiltProgram("sdk_client") + "' --port " +
                                    std::to_string(m_port) + " --timeout 60 " + arguments + " >'" + out + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << arguments;
        return ScratchFolder::Read(out);
    }

    // The program's exit code once it has ended by itself; -1 when it had to be stopped.
    int ExitCode()
    {
        int status = 0;
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
             waitpid(m_pid, &status, WNOHANG) == 0;) {
            if (std::chrono::steady_clock::now() > deadline)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Errors() const { return ScratchFolder::Read(m_folders + "/err.txt"); }
    // Before a start, a pid no process has: a signal sent to it reaches nobody, not the test's own group.
    pid_t Pid() const { return m_pid > 0 ? m_pid : std::numeric_limits<pid_t>::max(); }
    int Port() const { return m_port; }

private:
    std::string m_folders;
    std::string m_programFolder;
    int m_port = FreePort();
    pid_t m_pid = 0;
};

class ServingProgram : public testing::Test
{
protected:
    ServingProgram()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
    }

    void Start() { served.Start(); }
    std::string Client(const std::string& arguments) { return served.Client(arguments); }
    int ExitCode() { return served.ExitCode(); }
    // Waits until the program's CAD reader keeper and its reader run, the client still without an answer.
    void AwaitReader(pid_t& keeper, pid_t& reader);

    ScratchFolder home{true};
    ScratchFolder program;
    StartedProgram served{home.path(), program.path()};
};

TEST_F(ServingProgram, AnswersClientsUntilAClientShutsItDown)
{
    Start();
    EXPECT_EQ(Client("'Make a String' 'Base String=served'"),
              "result: 2\n"
              "argument: Base String (103) = served\n"
              "argument: String To Append (optional) (103) = \n"
              "argument: Resultant String (103) = served\n");
    EXPECT_EQ(Client("'Make a String' 'Base String=still'").rfind("result: 2\n", 0), 0u) << "it serves on";
    EXPECT_EQ(Client("'Shut Down VX'"), "result: 2\n");
    EXPECT_EQ(ExitCode(), 0) << ScratchFolder::Read(home / "err.txt");
}

// An unsaved untitled job keeps the program open: the question the operator would get is the reply's
// message. Saved under a name, the job lets it close.
TEST_F(ServingProgram, AShutDownWithAnUnsavedUntitledJobFailsUntilTheJobIsSaved)
{
    Start();
    EXPECT_EQ(Client("'Construct Collection' 'Collection Name=Cell'").rfind("result: 2\n", 0), 0u);
    EXPECT_EQ(Client("'Construct a Point in Working Coordinates' 'Point Name=Cell,G,P1' 'Working Coordinates=1,2,3'")
                  .rfind("result: 2\n", 0),
              0u);
    EXPECT_EQ(Client("'Shut Down VX'"), "result: 3\nmessage: Save changes to Untitled?\n");
    const std::string saved = home / "cell.dov";
    EXPECT_EQ(Client("'Save As...' 'File Name=" + saved + ",0'").rfind("result: 2\n", 0), 0u);
    EXPECT_EQ(Client("'Shut Down VX'"), "result: 2\n");
    EXPECT_EQ(ExitCode(), 0) << ScratchFolder::Read(home / "err.txt");
    EXPECT_TRUE(fs::is_regular_file(saved));
}

// A client's "Save As..." and "Save As Read-Only Template" onto a device are refused with the reason,
// before the device is asked about, opened or given another mode; the job's log keeps the reason.
TEST_F(ServingProgram, SavesOntoADeviceAreRefusedWithTheReasonAndLeaveItAsItWas)
{
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileString("Networking", "Remote File Command Addresses", "127.0.0.1");
    }
    const std::string device = home / "plate.dov"; // the null device under a job's name
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(::chmod(device.c_str(), 0666), 0);
    Start();
    const std::string reason = device + ": it is a device, not a regular file";
    for (const std::string& command : {"'Save As...' 'File Name=" + device + ",0'",
                                       "'Save As Read-Only Template' 'Template File Name=" + device + ",0'"}) {
        SCOPED_TRACE(command);
        const std::string reply = Client(command);
        EXPECT_EQ(reply.rfind("result: 3\n", 0), 0u) << reply;
        EXPECT_NE(reply.find(reason), std::string::npos) << reply;
        EXPECT_EQ(reply.find("Are you sure"), std::string::npos) << reply;
        struct stat status {};
        ASSERT_EQ(::stat(device.c_str(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
        EXPECT_EQ(status.st_mode & 07777, 0666u) << "the device's mode";
    }
    const std::string saved = home / "saved.dov";
    ASSERT_EQ(Client("'Save As...' 'File Name=" + saved + ",0'").rfind("result: 2\n", 0), 0u);
    CTApp app;
    CTDoc job;
    ASSERT_TRUE(job.OnOpenDocument(saved.c_str()));
    bool logged = false;
    for (int i = 0; i < job.GetJobLog().GetCount(); ++i) {
        const LogEntry& entry = job.GetJobLog().GetEntry(i);
        logged |= entry.GetTitle() == CString(("FAILED Document Save to " + device).c_str()) &&
                  entry.GetLines().GetSize() == 1 && entry.GetLines()[0] == CString(reason.c_str());
    }
    EXPECT_TRUE(logged) << "the failed save and its reason in the job's log";
}

TEST_F(ServingProgram, EndsOnSigtermAndSigint)
{
    for (int signal : {SIGTERM, SIGINT}) {
        Start();
        EXPECT_EQ(Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u);
        ASSERT_EQ(kill(served.Pid(), signal), 0);
        EXPECT_EQ(ExitCode(), 0) << strsignal(signal) << ": " << ScratchFolder::Read(home / "err.txt");
    }
}

// The first process whose parent is the one given; 0 while there is none.
pid_t ChildOf(pid_t parent)
{
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = ScratchFolder::Read(entry.path() / "stat");
        const std::size_t end = stat.rfind(')');
        if (end != std::string::npos && std::atoi(stat.c_str() + end + 4) == parent)
            return pid_t(std::atoi(name.c_str()));
    }
    return 0;
}

void ServingProgram::AwaitReader(pid_t& keeper, pid_t& reader)
{
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
         !(keeper = ChildOf(served.Pid())) || !(reader = ChildOf(keeper));) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline && ScratchFolder::Read(home / "import.txt").empty())
            << "no reader runs: " << ScratchFolder::Read(home / "err.txt") << ScratchFolder::Read(home / "import.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// SIGTERM ends the program while a CAD reader that never ends runs for a client, and the reader with it.
TEST_F(ServingProgram, EndsOnSigtermWhileAReaderRuns)
{
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileString("Networking", "Remote File Command Addresses", "127.0.0.1");
    }
    // Before the start: the program hands its environment to its reader.
    HangingStepFile file(home / "hanging.stp");
    Start();
    const std::string command = "timeout 120 '" + BuiltProgram("sdk_client") + "' --port " +
                                std::to_string(served.Port()) +
                                " --timeout 60 'Import STEP File' 'STEP File Path=" + file.Path() + ",0' >'" +
                                (home / "import.txt") + "' 2>&1 &";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The reader runs under a keeper of the program's.
    pid_t keeper = 0, reader = 0;
    ASSERT_NO_FATAL_FAILURE(AwaitReader(keeper, reader));
    ASSERT_EQ(kill(served.Pid(), SIGTERM), 0);
    EXPECT_NE(ExitCode(), -1) << "only SIGKILL ended it: " << ScratchFolder::Read(home / "err.txt");
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         kill(reader, 0) == 0 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(kill(reader, 0), 0) << "the reader still runs";
}

// A VDA-FS point set of the points (x, 1, 2) for x from 0 to count - 1.
void WritePointSet(const std::string& path, int count)
{
    std::string text = "MANY     = HEADER / 0\nSCAN     = PSET / " + std::to_string(count);
    for (int i = 0; i < count; ++i)
        text += ",\n " + std::to_string(i) + "., 1., 2.";
    ScratchFolder::Write(path, text + "\nMANY     = END\n");
}

// A client's point set of many points is imported, each point under the name of its place in the set,
// and the program serves on.
TEST_F(ServingProgram, AClientsLargePointSetIsImportedAndTheProgramServesOn)
{
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileString("Networking", "Remote File Command Addresses", "127.0.0.1");
    }
    const std::string file = home / "scan.vda";
    WritePointSet(file, 30000);
    Start();
    const std::string reply = Client("'Import VDA/FS File' 'VDA/FS File Path=" + file + ",0'");
    EXPECT_EQ(reply.rfind("result: 2\nmessage: The VDA-FS file was imported: " + file + "\nRead 0 faces, 30000 points.\n", 0),
              0u)
        << reply;
    // The job is in inches.
    const std::string last = Client("'Get Point Coordinate' 'Point Name=A,VDA pts,SCAN29999'");
    EXPECT_NE(last.find("result: 2\n"), std::string::npos) << last;
    EXPECT_NE(last.find("X Value (101) = 1181.062992\n"), std::string::npos) << last;
    EXPECT_EQ(Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u) << "it serves on";
}

// SIGTERM while a headless run's import hands a large point set to the job (the reader has ended: the
// file's units have been asked about) ends the import at the next few hundred points, and the run.
TEST_F(ServingProgram, SigtermEndsAnImportWhileItHandsWhatWasReadToTheJob)
{
    const std::string file = home / "scan.vda";
    WritePointSet(file, 300000);
    MPWrapper plan;
    AddStepWithTexts(plan, 2105, {file.c_str()});
    ASSERT_TRUE(plan.SaveToFile((home / "import.mp").c_str()));
    served.Start({"/MP", home / "import.mp"}, false);
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
         served.Errors().find("File units differ from job units") == std::string::npos;) {
        ASSERT_EQ(waitpid(served.Pid(), nullptr, WNOHANG), 0) << "the run ended: " << served.Errors();
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the import did not begin: " << served.Errors();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(kill(served.Pid(), SIGTERM), 0);
    EXPECT_EQ(served.ExitCode(), 128 + SIGTERM) << served.Errors();
    EXPECT_NE(served.Errors().find("The VDA-FS file could not be read: " + file +
                                   "\nThe program is ending; the read is ended."),
              std::string::npos)
        << served.Errors();
}

// Whether the process has ended within a while (an orphan may stay unreaped).
bool Ended(pid_t pid)
{
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        const std::string stat = ScratchFolder::Read("/proc/" + std::to_string(pid) + "/stat");
        const std::size_t end = stat.rfind(')');
        if (end == std::string::npos || stat.compare(end + 2, 1, "Z") == 0)
            return true;
    }
    return false;
}

// A keeper killed while a client's import waits on its reader fails the import at once, the operator told
// of the kill, and the reader ends with it; the program serves on.
TEST_F(ServingProgram, AKilledReaderKeeperEndsTheImportAtOnce)
{
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileString("Networking", "Remote File Command Addresses", "127.0.0.1");
        settings.WriteProfileInt("CAD", "CAD Reader Seconds", 3600);
    }
    HangingStepFile file(home / "hanging.stp");
    Start();
    const std::string command = "(timeout 120 '" + BuiltProgram("sdk_client") + "' --port " +
                                std::to_string(served.Port()) +
                                " --timeout 60 'Import STEP File' 'STEP File Path=" + file.Path() + ",0' >'" +
                                (home / "import.txt") + "' 2>&1; echo $? > '" + (home / "client.rc") + "') &";
    ASSERT_EQ(std::system(command.c_str()), 0);
    pid_t keeper = 0, reader = 0;
    ASSERT_NO_FATAL_FAILURE(AwaitReader(keeper, reader));
    ASSERT_EQ(kill(keeper, SIGKILL), 0);
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
         ScratchFolder::Read(home / "client.rc").empty() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string reply = ScratchFolder::Read(home / "import.txt");
    EXPECT_EQ(reply.rfind("result: 3\n", 0), 0u) << reply;
    EXPECT_NE(served.Errors().find("The reader's keeper was killed from outside (signal 9, Killed); the reader is "
                                   "ended."),
              std::string::npos)
        << served.Errors();
    EXPECT_TRUE(Ended(reader)) << "the reader still runs";
    EXPECT_EQ(Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u) << "it serves on";
}

// A FIFO named as a client's STEP file fails the import at once, before anything waits on it, and the
// program serves on.
TEST_F(ServingProgram, AFifoAsTheStepFileFailsTheImportAtOnce)
{
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileString("Networking", "Remote File Command Addresses", "127.0.0.1");
    }
    Start();
    const std::string fifo = home / "part.stp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string reply = Client("'Import STEP File' 'STEP File Path=" + fifo + ",0'");
    EXPECT_EQ(reply.rfind("result: 3\n", 0), 0u) << reply;
    // The import's reader refused it, which the program tells on its console.
    EXPECT_NE(served.Errors().find("The STEP file could not be read: " + fifo + "\nThe file " + fifo +
                                   " is not a regular file; it is not read.\n"),
              std::string::npos)
        << served.Errors();
    EXPECT_EQ(Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u) << "it serves on";
}

// Two programs on one job, as operators run them: the first to open it holds it and saves it, however
// often a later one opens it too; to the later one the job is in use, and it saves it under a new name
// in its data directory.
TEST_F(ServingProgram, TheFirstProgramOnAJobSavesItAndALaterOneSavesUnderANewName)
{
    const std::string job = home / "job.dov";
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }
    for (int race = 1; race <= 3; ++race) {
        SCOPED_TRACE("race " + std::to_string(race));
        ScratchFolder laterFolders;
        StartedProgram later(laterFolders.path(), program.path());
        served.Start({job});
        ASSERT_EQ(served.Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u) << "its job is open";
        later.Start({job});
        ASSERT_EQ(later.Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u);
        EXPECT_NE(later.Errors().find("File already in use by another user.  Default name assigned."), std::string::npos)
            << later.Errors();
        for (int save = 0; save < 2; ++save) {
            EXPECT_EQ(served.Client("'Save'"), "result: 2\n") << served.Errors();
            EXPECT_EQ(later.Client("'Save'"), "result: 2\n") << later.Errors();
        }
        int renamed = 0;
        for (const auto& entry : fs::recursive_directory_iterator(laterFolders.path()))
            renamed += std::regex_match(entry.path().filename().string(), std::regex("vx job [0-9.]+ [0-9.]+\\.dov")) ? 1 : 0;
        EXPECT_EQ(renamed, 1) << "the later program saves its own file";
        ASSERT_EQ(kill(served.Pid(), SIGTERM), 0);
        EXPECT_EQ(served.ExitCode(), 0) << served.Errors();
        ASSERT_EQ(kill(later.Pid(), SIGTERM), 0);
        EXPECT_EQ(later.ExitCode(), 0) << later.Errors();
    }
    ExpectWholeJobAndNoSaveLeft(job);
}

// A job opened through a link is saved into the file the link names, which the run goes on holding.
TEST_F(ServingProgram, AJobOpenedThroughALinkIsSavedInItsOwnFile)
{
    const std::string job = home / "job.dov";
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }
    const std::string link = home / "link.dov";
    fs::create_symlink(job, link);
    for (const std::string& opened : {job, link}) {
        SCOPED_TRACE(opened);
        served.Start({opened});
        ASSERT_EQ(served.Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u) << "its job is open";
        EXPECT_EQ(served.Client("'Save'"), "result: 2\n") << served.Errors();
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_FALSE(FreeForAnotherProgram(job));
        ASSERT_EQ(kill(served.Pid(), SIGTERM), 0);
        EXPECT_EQ(served.ExitCode(), 0) << served.Errors();
    }
    ExpectWholeJobAndNoSaveLeft(job);
}

// SIGTERM ends a headless run as it ends a serving one, once the save under way is done: no temporary
// file is left beside the job, which stays whole, and the exit code says that the signal ended it.
TEST_F(ServingProgram, SigtermEndsAHeadlessRunOnceItsSaveIsDone)
{
    const std::string job = home / "job.dov";
    SaveJobThatTakesAWhile(job);
    MPWrapper plan;
    for (int i = 0; i < 500; ++i)
        AddCommandStep(plan, 2003);
    ASSERT_TRUE(plan.SaveToFile((home / "save.mp").c_str()));
    served.Start({job, "/MP", home / "save.mp"}, false);
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
         platform::SaveTemporary::FindAll(job.c_str()).empty();) {
        ASSERT_EQ(waitpid(served.Pid(), nullptr, WNOHANG), 0) << "the run ended: " << served.Errors();
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no save began";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(kill(served.Pid(), SIGTERM), 0);
    EXPECT_EQ(served.ExitCode(), 128 + SIGTERM) << served.Errors();
    ExpectWholeJobAndNoSaveLeft(job);
}

// A client that names a file the program's own memory stands for as a report's file: no file can be
// made beside it, so it is written in place, and the step fails naming the file and the write's own
// reason; the program serves on.
TEST_F(ServingProgram, AReportIntoAFileThatCannotBeWrittenFailsItsStepAndTheProgramServesOn)
{
    fs::copy_file(fs::path(BuiltProgram()).parent_path() / "webreporttemplate.htm", program / "webreporttemplate.htm");
    Start();
    const std::string failed = Client("'Generate Standard HTML Report' 'HTML Output File=/proc/self/mem,0'");
    EXPECT_EQ(failed.rfind("result: 3\nmessage: Error writing HTML Output file /proc/self/mem: Input/output error\n", 0), 0u) << failed;
    EXPECT_EQ(Client("'Make a String' 'Base String=on'").rfind("result: 2\n", 0), 0u) << "it serves on";
    EXPECT_EQ(Client("'Shut Down VX'"), "result: 2\n");
    EXPECT_EQ(ExitCode(), 0) << ScratchFolder::Read(home / "err.txt");
}

// A client's value that is no finite number, in a step of any kind, and a point it would place farther than
// 1e12 mm from the origin fail the step naming the argument; the program serves on, and the job it saves holds
// only the point the client placed within the extent.
TEST_F(ServingProgram, AClientsNumberTheJobCannotHoldFailsItsStepNamingTheArgument)
{
    Start();
    ASSERT_EQ(Client("'Construct Collection' 'Collection Name=Cell'").rfind("result: 2\n", 0), 0u);
    const struct {
        std::string request, message;
    } refused[] = {
        {"'Delay for specified time' 'Time to delay=nan'", "Time to delay: Not a finite number"},
        {"'Make Symmetric Scalar Tolerance' '+/- Tolerance=-inf'", "+/- Tolerance: Not a finite number"},
        {"'Construct a Point in Working Coordinates' 'Point Name=Cell,G,P1' 'Working Coordinates=1e308,0,0'",
         "Working Coordinates: The result lies farther than 1e12 mm from the origin"},
        {"'Construct a Point in Working Coordinates' 'Point Name=Cell,G,P1' 'Working Coordinates=1,nan,3'",
         "Working Coordinates: Not a finite number"},
    };
    for (const auto& r : refused) {
        const std::string reply = Client(r.request);
        EXPECT_EQ(reply.rfind("result: 3\nmessage: " + r.message + "\n", 0), 0u) << reply;
    }
    EXPECT_EQ(Client("'Construct a Point in Working Coordinates' 'Point Name=Cell,G,P1' 'Working Coordinates=1,2,3'")
                  .rfind("result: 2\n", 0),
              0u);
    const std::string saved = home / "cell.dov";
    EXPECT_EQ(Client("'Save As...' 'File Name=" + saved + ",0'").rfind("result: 2\n", 0), 0u);
    EXPECT_EQ(Client("'Shut Down VX'"), "result: 2\n");
    EXPECT_EQ(ExitCode(), 0) << ScratchFolder::Read(home / "err.txt");

    CTApp app;
    CTDoc job;
    ASSERT_TRUE(job.OnOpenDocument(saved.c_str()));
    Vector p1;
    ASSERT_TRUE(job.FindTarget("Cell", "G", "P1", &p1));
    EXPECT_EQ(p1, Vector(1, 2, 3));
    EXPECT_FALSE(job.FindTarget("Cell", "G", "P2")) << "a refused point was made";
}

// SIGTERM or SIGINT ends a step that waits, and the run with it, as it ends a run between its steps: a
// "Delay for specified time" of 1e308 seconds, and the wait for the ready report of an interface
// program that never sends one.
TEST_F(ServingProgram, ASignalEndsAWaitingStepAndTheRun)
{
    const std::string started = home / "started";
    const std::string interface = program / "silent_interface";
    ScratchFolder::Write(interface, "#!/bin/sh\necho $$ > '" + started + "'\nexec sleep 600\n");
    ASSERT_EQ(chmod(interface.c_str(), 0755), 0);
    ScratchFolder::Write(program / "Instrument Models/Instrument.lst",
                         "10\n39\nStand\n0\n3\n6\nLaser Tracker\n0 0 0 0\n0\nEND\n");
    MPWrapper delay;
    // The saved job says that the run has come to the delay, which it begins at once.
    AddStepWithTexts(delay, 2004, {(home / "marker.dov").c_str()});
    AddStepWithTexts(delay, 2750, {"1e308", "Seconds"});
    ASSERT_TRUE(delay.SaveToFile((home / "delay.mp").c_str()));
    MPWrapper ready;
    AddStepWithTexts(ready, 2601, {"Laser Tracker"});
    MPStep& start = AddCommandStep(ready, 2602);
    ASSERT_TRUE(start.GetArgumentAt(0)->SetReference(0, 1));
    ASSERT_TRUE(ready.SaveToFile((home / "ready.mp").c_str()));
    const struct
    {
        const char* wait;
        std::string plan, begun;
    } waits[] = {{"a delay", home / "delay.mp", home / "marker.dov"},
                 {"an interface program's ready report", home / "ready.mp", started}};
    for (const auto& w : waits)
        for (int signal : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(w.wait) + ", " + strsignal(signal));
            fs::remove(w.begun);
            served.Start({"/DEV:INTERFACEPROGRAM=silent_interface", "/MP", w.plan}, false);
            for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120); !fs::exists(w.begun);) {
                ASSERT_EQ(waitpid(served.Pid(), nullptr, WNOHANG), 0) << "the run ended: " << served.Errors();
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the wait did not begin";
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            ASSERT_EQ(kill(served.Pid(), signal), 0);
            EXPECT_EQ(served.ExitCode(), 128 + signal) << "only SIGKILL ended it: " << served.Errors();
            if (const std::string pid = ScratchFolder::Read(started); !pid.empty() && w.begun == started)
                kill(pid_t(std::stol(pid)), SIGKILL);
        }
}

// A remote monitor that stays connected and reads nothing holds up no SDK client; when it reads at last,
// it receives the whole job.
TEST_F(ServingProgram, AMonitorThatReadsNothingHoldsUpNoClient)
{
    const std::string job = home / "job.dov";
    const std::size_t noise = std::size_t(16) << 20; // far more than the system holds for a silent peer
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        std::vector<BYTE> bytes(noise);
        std::mt19937 random(7);
        for (BYTE& byte : bytes)
            byte = BYTE(random()); // that no packing makes smaller
        doc.GetDatabase().GetAt(0)->GetEmbeddedFiles().AddContent("large.bin", bytes);
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }
    const int monitorPort = FreePort();
    served.ServeRemoteMonitor(monitorPort);
    served.Start({job});
    ASSERT_EQ(Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u) << "started: " << served.Errors();
    SilentMonitor silent{UINT(monitorPort)};
    EXPECT_EQ(Client("'Make a String' 'Base String=y'").rfind("result: 2\n", 0), 0u) << served.Errors();
    EXPECT_GT(silent.ReceiveAll().size(), noise);
}

// Fifty remote monitors connect at once and read nothing: the job is compressed for them away from
// the program's loop, and a client's command that comes after them is answered within a bound of 15
// seconds (each of them compressed on the loop held it up for longer than that together).
TEST_F(ServingProgram, MonitorsThatConnectAtOnceHoldUpNoClient)
{
    const std::string job = home / "job.dov";
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        std::vector<BYTE> bytes(std::size_t(16) << 20);
        std::mt19937 random(11);
        for (BYTE& byte : bytes)
            byte = BYTE(random()); // that no packing makes smaller
        doc.GetDatabase().GetAt(0)->GetEmbeddedFiles().AddContent("large.bin", bytes);
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }
    const int monitorPort = FreePort();
    served.ServeRemoteMonitor(monitorPort);
    served.Start({job});
    ASSERT_EQ(Client("'Make a String' 'Base String=x'").rfind("result: 2\n", 0), 0u) << "started: " << served.Errors();
    std::vector<std::unique_ptr<SilentMonitor>> silent;
    for (int i = 0; i < 50; ++i)
        silent.push_back(std::make_unique<SilentMonitor>(UINT(monitorPort)));
    const std::string out = home / "bounded.txt";
    const std::string command = "'" + BuiltProgram("sdk_client") + "' --port " + std::to_string(served.Port()) +
                                " --timeout 15 'Make a String' 'Base String=y' >'" + out + "' 2>&1";
    std::system(command.c_str());
    EXPECT_EQ(ScratchFolder::Read(out).rfind("result: 2\n", 0), 0u) << ScratchFolder::Read(out) << served.Errors();
    EXPECT_GT(silent.back()->ReceiveAll().size(), std::size_t(16) << 20) << "the last one receives the job";
}

} // namespace
