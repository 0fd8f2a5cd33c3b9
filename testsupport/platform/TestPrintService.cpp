/*
 * Decides which print service the test process reaches by changing CUPS_SERVER, and puts the
 * former value back on destruction. One class runs a private cupsd out of a temporary folder, one
 * names a socket without a listener, and one puts its own listening socket and thread in front of
 * the service named before it. Each object saves the value it finds, so objects whose lives
 * overlap must be destroyed in the reverse order of their making. The environment belongs to the
 * whole process, so make and destroy them while no other thread uses it.
 */
#include "TestPrintService.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr const char* kServerVariable = "CUPS_SERVER";
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kPassThroughFilter = "/usr/lib/cups/filter/gziptoany";

void WriteFile(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of this statement, so the text has left the program's
    // buffer before cupsd is spawned to read it.
    std::ofstream(path, std::ios::binary) << text;
}

// A file that does not exist reads as an empty string. WaitForPrinted relies on this while the
// printer has written nothing yet, and Start does when cupsd died before opening its error log.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A PDF printer's description: PDF goes through unchanged, on A4 or Letter.
std::string PrinterDescription(const std::string& name, const std::string& paper)
{
    std::ostringstream ppd;
    // Sizes are in points, 72 to the inch: Letter is 8.5 x 11 inches, so 612 x 792. The paper is
    // pasted into each Default line and has to match one of the two options spelled out here, A4
    // or Letter.
    ppd << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
        << "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TESTQ.PPD\"\n*Manufacturer: \"Test\"\n"
        << "*Product: \"(" << name << ")\"\n*ModelName: \"" << name << "\"\n*ShortNickName: \"" << name << "\"\n"
        << "*NickName: \"" << name << "\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
        << "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
        << "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
        << "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 gziptoany\"\n"
        << "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
        << "*DefaultPageSize: " << paper << "\n"
        << "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
        << "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageSize\n"
        << "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
        << "*DefaultPageRegion: " << paper << "\n"
        << "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
        << "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
        << "*DefaultImageableArea: " << paper << "\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
        << "*ImageableArea Letter/US Letter: \"0 0 612 792\"\n*DefaultPaperDimension: " << paper << "\n"
        << "*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Letter/US Letter: \"612 792\"\n";
    return ppd.str();
}

// Tells whether something accepts connections on the socket, by connecting and hanging up at once.
// A socket file alone proves nothing, since it can exist without a listener.
bool Answers(const std::string& socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and the copy leaves its last byte alone, so the path always ends
    // in a zero.
    socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

// Leaves old and had untouched when the variable is unset, so callers must pass had as false.
// RestoreServer then removes the variable instead of setting it to an empty text.
void SetServer(const char* value, std::string& old, bool& had)
{
    if (const char* current = std::getenv(kServerVariable)) {
        // Copied before setenv, which may invalidate the text getenv pointed to.
        old = current;
        had = true;
    }
    ::setenv(kServerVariable, value, 1);
}

void RestoreServer(const std::string& old, bool had)
{
    if (had)
        ::setenv(kServerVariable, old.c_str(), 1);
    else
        ::unsetenv(kServerVariable);
}
} // namespace

TestPrintService::TestPrintService(std::vector<QueueSpec> queues)
{
    // A failed start leaves no process behind, only the folder. Clearing m_folder tells the
    // destructor that nothing is left to remove; it is already empty when Start gave up before
    // making one.
    if (!Start(queues) && !m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        m_folder.clear();
    }
}

// Writes the configuration, spawns cupsd and returns true only once its socket answers. Each
// failure sets m_why and leaves m_pid at -1, which is what IsRunning and the destructor go by.
bool TestPrintService::Start(const std::vector<QueueSpec>& queues)
{
    if (::access(kCupsd, X_OK) != 0 || ::access(kPassThroughFilter, X_OK) != 0) {
        m_why = "cupsd or its filters are not installed";
        return false;
    }
    // mkdtemp needs the six X at the very end and writes the name it chose over them, in this same
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-cups-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        m_why = "no folder for the print service";
        return false;
    }
    m_folder = pattern;
    // The service's filters run as its own user: they must reach the spool.
    ::chmod(m_folder.c_str(), 0755);
    // The order matters: create_directory makes one level only, so conf has to come before
    // conf/ppd. The mode of out is set afterwards with chmod because the umask would cut down the
    // mode given at creation.
    for (const char* sub : {"conf", "conf/ppd", "spool", "cache", "state", "log", "out"})
        std::filesystem::create_directory(m_folder + "/" + sub);
    ::chmod((m_folder + "/out").c_str(), 0777);
    const std::string socketPath = m_folder + "/cups.sock";
    // The socket is the only Listen line, so this cupsd takes no network port and can run beside
    // the system's own service or another test's.
    WriteFile(m_folder + "/conf/cupsd.conf", "Listen " + socketPath +
                                                 "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                                 "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                                                 "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                                 "    Order deny,allow\n  </Limit>\n</Policy>\n");
    // FileDevice Yes is what lets a queue print to a file: address. The other lines move every
    // folder and log cupsd would otherwise take from the system into m_folder.
    WriteFile(m_folder + "/conf/cups-files.conf",
              "FileDevice Yes\nServerRoot " + m_folder + "/conf\nRequestRoot " + m_folder + "/spool\nCacheDir " +
                  m_folder + "/cache\nStateDir " + m_folder + "/state\nTempDir " + m_folder +
                  "/spool\nErrorLog " + m_folder + "/log/error_log\nAccessLog " + m_folder +
                  "/log/access_log\nPageLog " + m_folder + "/log/page_log\nPrintcap " + m_folder +
                  "/printcap\n");
    std::string printers;
    for (const QueueSpec& queue : queues) {
        printers += std::string(queue.isDefault ? "<DefaultPrinter " : "<Printer ") + queue.name + ">\n" +
                    "Info " + queue.name + " (test)\nDeviceURI file://" + PrinterFile(queue.name) +
                    "\nState Idle\nAccepting Yes\nShared No\n" + (queue.isDefault ? "</DefaultPrinter>\n" : "</Printer>\n");
        // cupsd finds a queue's description by file name, so it must be the queue's name with
        // .ppd.
        WriteFile(m_folder + "/conf/ppd/" + queue.name + ".ppd", PrinterDescription(queue.name, queue.paper));
    }
    WriteFile(m_folder + "/conf/printers.conf", printers);

    const std::string log = m_folder + "/log/cupsd.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open of standard output, as the actions run in order: both streams then end
    // up in the same log, which m_why quotes on failure.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::string conf = m_folder + "/conf/cupsd.conf";
    const std::string files = m_folder + "/conf/cups-files.conf";
    // With -f cupsd stays in the foreground, so the spawned process is the service itself;
    // otherwise it would detach and m_pid would name a parent that has already gone. The pointers
    // lead into conf and files, which must outlive the spawn call.
    std::vector<char*> argv{const_cast<char*>(kCupsd), const_cast<char*>("-f"), const_cast<char*>("-c"),
                            const_cast<char*>(conf.c_str()), const_cast<char*>("-s"),
                            const_cast<char*>(files.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, kCupsd, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        m_why = "cupsd could not be started";
        return false;
    }
    m_pid = pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Answers(socketPath)) {
        int status = 0;
        // Without WNOHANG this would block for as long as cupsd runs. A result equal to m_pid
        // means it has exited and been reaped, so there is no point in waiting out the 20 seconds.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid || std::chrono::steady_clock::now() > deadline) {
            // The logs are read now because the constructor deletes the folder as soon as Start
            // returns false.
            m_why = "cupsd did not start: " + ReadFile(log) + ReadFile(m_folder + "/log/error_log");
            // Zero means the child is still running, so the deadline ended the wait: kill it and
            // reap it. A child reaped by the check above gives -1 here and is not signalled.
            if (::waitpid(m_pid, &status, WNOHANG) == 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
            m_pid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Left until the service answers, so a failed start never changes the environment and the
    // destructor has nothing to restore.
    SetServer(socketPath.c_str(), m_oldServer, m_hadServer);
    return true;
}

TestPrintService::~TestPrintService()
{
    if (m_pid > 0) {
        RestoreServer(m_oldServer, m_hadServer);
        ::kill(m_pid, SIGTERM);
        // Waiting for the exit avoids a zombie and makes sure cupsd no longer writes into the
        // folder when it is removed below.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::string TestPrintService::PrinterFile(const std::string& queue) const
{
    return m_folder + "/out/" + queue + ".pdf";
}

// Polls the printer file every 20 ms. The body runs before the clock is checked, so even a zero
// timeout reads the file once.
std::string TestPrintService::WaitForPrinted(const std::string& queue, std::chrono::seconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        const std::string bytes = ReadFile(PrinterFile(queue));
        const size_t end = bytes.rfind("%%EOF");
        // The file may be caught half written, so the last end marker counts only when nothing but
        // line ends follows its five characters. "%%EOF\n" is accepted; "%%EOF\n12 0 obj" is an
        // earlier marker with more of the file behind it, and the wait goes on.
        if (end != std::string::npos && bytes.find_first_not_of("\r\n", end + 5) == std::string::npos)
            return bytes;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

int TestPrintService::JobCount() const
{
    int count = 0;
    std::error_code missing;
    // cupsd names a job's document files with a leading d and its control files with a leading c,
    // so only the former count. With the error code passed in, a missing spool gives an empty loop
    // and a count of 0 instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder + "/spool", missing))
        count += entry.path().filename().string().rfind('d', 0) == 0;
    return count;
}

NoPrintService::NoPrintService()
{
    SetServer("/nonexistent/veltrane-no-print-service.sock", m_oldServer, m_hadServer);
}

NoPrintService::~NoPrintService()
{
    RestoreServer(m_oldServer, m_hadServer);
}

HeldPrintService::HeldPrintService()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-held-cups-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        m_why = "no folder for the held print service";
        return;
    }
    m_folder = pattern;
    // Has to be read before SetServer below, or m_behind would name this object's own socket. A
    // leading slash marks a socket path as opposed to a host name, and a service that does not
    // answer now is treated as none.
    if (const char* behind = std::getenv(kServerVariable); behind && behind[0] == '/' && Answers(behind))
        m_behind = behind;
    const std::string socketPath = m_folder + "/cups.sock";
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 64) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0) {
        m_why = "the held print service cannot listen";
        if (m_listener >= 0)
            ::close(m_listener);
        // Marks the object as not running, so the destructor neither restores the variable nor
        // joins a thread that was never started.
        m_listener = -1;
        return;
    }
    SetServer(socketPath.c_str(), m_oldServer, m_hadServer);
    // Started last: Serve uses m_listener, m_wake and m_behind without a lock, which holds because
    // they are set before the thread exists and do not change while it runs.
    m_thread = std::thread([this] { Serve(); });
}

HeldPrintService::~HeldPrintService()
{
    if (m_listener >= 0) {
        RestoreServer(m_oldServer, m_hadServer);
        // The flag is set before the byte is written, so the woken thread is sure to see it. The
        // byte stays in the pipe until read, so a wake sent just before the thread enters poll is
        // not lost.
        m_ending = true;
        const char wake = 1;
        (void)!::write(m_wake[1], &wake, 1);
        // The descriptors may be closed only after the thread has ended, since it polls them until
        // then.
        m_thread.join();
        ::close(m_listener);
        ::close(m_wake[0]);
        ::close(m_wake[1]);
    }
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

void HeldPrintService::Release()
{
    m_released = true;
    const char wake = 1;
    (void)!::write(m_wake[1], &wake, 1);
}

namespace
{
// The service's side of one connection: held unanswered, passed on to the service behind, or ended
// on this side and read from until the program lets go of it.
struct Held {
    // Descriptors here are plain numbers that Serve opens and closes by hand; copying or dropping
    // a Held closes nothing. behind is open only in the passing state.
    enum State { holding, passing, closing } state = holding;
    int client = -1;
    int behind = -1;
};

// Passes what one side sent on to the other; false once that side has closed.
bool Pass(int from, int to)
{
    char bytes[65536];
    const ssize_t got = ::read(from, bytes, sizeof bytes);
    if (got <= 0)
        return false;
    for (ssize_t put = 0; put < got;) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error; the default SIGPIPE would end the test process.
        const ssize_t sent = ::send(to, bytes + put, size_t(got - put), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        put += sent;
    }
    return true;
}

// Gives a connected descriptor that the caller must close, or -1.
int ConnectTo(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// Shuts only the sending direction: the client reads an end of stream, while what it is still
// writing finds a reader. The client descriptor stays open until LetGo reports that the program
// has closed its end.
void EndOnThisSide(Held& one)
{
    if (one.behind >= 0)
        ::close(one.behind);
    one.behind = -1;
    ::shutdown(one.client, SHUT_WR);
    one.state = Held::closing;
}

// Reads what comes until the program closes; true once it has.
bool LetGo(const Held& one)
{
    char bytes[4096];
    const ssize_t got = ::read(one.client, bytes, sizeof bytes);
    // An interrupted or empty read does not count as closed; other errors do, so a broken
    // connection is not kept forever.
    return got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN);
}
} // namespace

// Runs on m_thread and is the sole user of the held list, so that needs no lock; other threads
// reach it through the atomic flags and the wake pipe.
void HeldPrintService::Serve()
{
    std::vector<Held> held;
    const auto release = [this](Held& one) {
        one.behind = m_behind.empty() ? -1 : ConnectTo(m_behind);
        if (one.behind >= 0)
            one.state = Held::passing;
        else
            EndOnThisSide(one);
    };
    bool released = false;
    for (;;) {
        if (m_ending) {
            for (Held& one : held) {
                if (one.state != Held::closing)
                    EndOnThisSide(one);
                pollfd watched{one.client, POLLIN, 0};
                // Each poll waits up to 30 seconds, and any data starts a new wait. A client that
                // stays silent that long without closing is given up, so the destructor cannot
                // hang on it.
                while (::poll(&watched, 1, 30000) > 0 && !LetGo(one)) {
                }
                ::close(one.client);
            }
            return;
        }
        if (m_released && !released)
            for (Held& one : held)
                if (one.state == Held::holding)
                    release(one);
        released = m_released;
        std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        for (const Held& one : held) {
            // poll skips negative descriptors and reports no events for them. A held client is
            // hidden this way, because its unread request would otherwise wake the loop over and
            // over. Each connection still fills two places, so number i sits at 2 + 2i and 3 + 2i.
            watched.push_back({one.state == Held::holding ? -1 : one.client, POLLIN, 0});
            watched.push_back({one.state == Held::passing ? one.behind : -1, POLLIN, 0});
        }
        if (::poll(watched.data(), nfds_t(watched.size()), -1) < 0)
            continue;
        if (watched[0].revents) {
            char drained[16];
            (void)!::read(m_wake[0], drained, sizeof drained);
        }
        std::vector<Held> kept;
        for (size_t i = 0; i < held.size(); ++i) {
            Held& one = held[i];
            const short fromClient = watched[2 + 2 * i].revents, fromBehind = watched[3 + 2 * i].revents;
            if (one.state == Held::passing && ((fromClient && !Pass(one.client, one.behind)) ||
                                               (fromBehind && !Pass(one.behind, one.client))))
                EndOnThisSide(one);
            else if (one.state == Held::closing && fromClient && LetGo(one)) {
                ::close(one.client);
                continue;
            }
            kept.push_back(one);
        }
        held = std::move(kept);
        // Taken in after the loop above, because a new connection has no places in this round's
        // watched list.
        if (watched[1].revents & POLLIN) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                ++m_accepted;
                held.push_back({Held::holding, client, -1});
                // The sweep at the top runs only when the flag changes, so a connection that
                // arrives after the release has to be passed on here.
                if (m_released)
                    release(held.back());
            }
        }
    }
}
