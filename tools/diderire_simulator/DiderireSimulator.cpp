/*
 * Plays a tracking server for tests: it answers line-based requests on a loopback TCP port and
 * sends events to the clients that listen to a frame. A script read first supplies the frames, the
 * transmitters and a list of timed steps; then the port is opened, and Run does all the work in
 * one thread. Each round of Run advances the script, sends due updates and serves the sockets, so
 * frames and clients are shared without locks. Call ReadScript, then Listen, then Run.
 */
#include "tools/diderire_simulator/DiderireSimulator.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tools
{
namespace
{

long long NowMs()
{
    using namespace std::chrono;
    // The steady clock does not jump when the system time is set, so sleeps and intervals stay
    // true. Only differences between its values mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Accepts a word only when all of it is a number: "1.5" passes, while "1.5x" and an empty word do
// not. value is overwritten even on failure.
bool Number(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// Reads six numbers starting at words[first]; after a verb and a name first is 2, so 8 words are
// needed. A bad number stops it with the earlier fields already written, so callers should discard
// the pose.
bool ReadPose(const std::vector<std::string>& words, std::size_t first, SimPose& pose)
{
    double* values[] = {&pose.x, &pose.y, &pose.z, &pose.a, &pose.b, &pose.c};
    if (words.size() < first + 6)
        return false;
    for (std::size_t i = 0; i < 6; ++i)
        if (!Number(words[first + i], *values[i]))
            return false;
    return true;
}

std::string PoseText(const SimPose& pose)
{
    char text[256];
    // Twelve significant digits take at most 19 characters per number, so six of them with spaces
    // fit the buffer easily.
    std::snprintf(text, sizeof text, "%.12g %.12g %.12g %.12g %.12g %.12g", pose.x, pose.y, pose.z, pose.a, pose.b,
                  pose.c);
    return text;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

} // namespace

const char* DiderireSimulator::Usage()
{
    return "diderire_simulator [--port n] [--port-file path] [--script path] [--update-interval ms] [--exit-at-end]\n"
           "script lines:\n"
           "  frame NAME x y z a b c [error e] [uncertainty u] [status s] [selector text selected-pose x y z a b c]\n"
           "  transmitter NAME x y z a b c [error e]\n"
           "  wait-client | wait-listen NAME | sleep MS | move NAME x y z a b c | button NAME N\n"
           "  status NAME S | remove NAME | restore NAME | quit\n"
           "lengths in feet, angles in radians\n";
}

bool DiderireSimulator::ReadScript(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::string text;
    // Counts from 1, so a message names the line as an editor shows it. Reading stops at the first
    // bad line.
    for (int line = 1; std::getline(file, text); ++line)
        if (!ReadScriptLine(text, line, error))
            return false;
    return true;
}

bool DiderireSimulator::ReadScriptLine(const std::string& text, int line, std::string& error)
{
    std::vector<std::string> words = Words(text);
    // Blank lines and comments are skipped. The emptiness test must come first, since words[0] is
    // looked at next.
    if (words.empty() || words[0][0] == '#')
        return true;
    auto bad = [&] {
        error = "line " + std::to_string(line) + ": " + text;
        return false;
    };
    const std::string& verb = words[0];
    if (verb == "frame") {
        SimFrame frame;
        if (words.size() < 8 || !ReadPose(words, 2, frame.pose))
            return bad();
        frame.name = words[1];
        // The verb, the name and six pose numbers fill words 0 to 7, so the options start at 8,
        // each a keyword followed by its value.
        for (std::size_t i = 8; i < words.size(); i += 2) {
            double value = 0;
            if (i + 1 >= words.size())
                return bad();
            if (words[i] == "selector") {
                frame.selector = words[i + 1];
            } else if (words[i] == "selected-pose") {
                if (!ReadPose(words, i + 1, frame.selected))
                    return bad();
                i += 4;
            } else if (!Number(words[i + 1], value)) {
                // Tested after the two keywords whose values are not a single number. Whatever
                // remains must carry a number, which the branches below then store.
                return bad();
            } else if (words[i] == "error") {
                frame.error = value;
            } else if (words[i] == "uncertainty") {
                frame.uncertainty = value;
            } else if (words[i] == "status") {
                frame.status = long(value);
            } else {
                return bad();
            }
        }
        m_frames.push_back(frame);
    } else if (verb == "transmitter") {
        SimTransmitter transmitter;
        if (words.size() < 8 || !ReadPose(words, 2, transmitter.pose))
            return bad();
        transmitter.name = words[1];
        // The empty branch is intended: Number has already stored the error as part of the
        // condition. Eight words mean no option was given, and any other shape is refused.
        if (words.size() == 10 && words[8] == "error" && Number(words[9], transmitter.error)) {
        } else if (words.size() != 8) {
            return bad();
        }
        m_transmitters.push_back(transmitter);
    } else if (verb == "wait-client" || verb == "quit" || (verb == "wait-listen" && words.size() == 2) ||
               (verb == "sleep" && words.size() == 2) || (verb == "move" && words.size() == 8) ||
               (verb == "button" && words.size() == 3) || (verb == "status" && words.size() == 3) ||
               ((verb == "remove" || verb == "restore") && words.size() == 2)) {
        // Only the verb and the word count are checked here. Whether the named frame exists is
        // settled when the step runs, so a script may declare its frames after the steps that use
        // them.
        m_steps.push_back(SimStep{words, line});
    } else {
        return bad();
    }
    return true;
}

bool DiderireSimulator::Listen(int port, const std::string& portFile, std::string& error)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Loopback only, so the simulator cannot be reached from other machines.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 8) != 0) {
        error = "cannot listen on port " + std::to_string(port);
        return false;
    }
    // With port 0 the system picks a free port, so the real number has to be asked for after bind.
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    int taken = ntohs(address.sin_port);
    if (!portFile.empty()) {
        // Written under another name and then renamed, so a program waiting for the port file
        // never finds it empty or half written.
        std::string temporary = portFile + ".part";
        std::ofstream(temporary) << taken << "\n";
        if (std::rename(temporary.c_str(), portFile.c_str()) != 0) {
            error = "cannot write " + portFile;
            return false;
        }
    }
    std::printf("diderire_simulator: listening on port %d\n", taken);
    // Output into a pipe is buffered, and a parent process waiting for this line would not see it
    // without the flush.
    std::fflush(stdout);
    return true;
}

// Loops until RunSteps returns false, then closes the clients and the listener. poll waits at most
// 20 ms, so the script and the update timer move on even when no client sends anything.
int DiderireSimulator::Run(int updateIntervalMs, bool exitAtEnd)
{
    long long nextUpdate = NowMs() + updateIntervalMs;
    for (;;) {
        long long now = NowMs();
        if (!RunSteps(now, exitAtEnd))
            break;
        // An interval of 0 or less turns periodic updates off. The next one is counted from now,
        // so late rounds are not made up: with 100 ms, an update due at 1000 and sent at 1015 is
        // followed by one due at 1115.
        if (updateIntervalMs > 0 && now >= nextUpdate) {
            for (const SimFrame& frame : m_frames)
                if (frame.present)
                    SendUpdate(frame);
            nextUpdate = now + updateIntervalMs;
        }
        std::vector<pollfd> watched{{m_listener, POLLIN, 0}};
        for (const auto& [fd, client] : m_clients)
            watched.push_back({fd, POLLIN, 0});
        ::poll(watched.data(), watched.size(), 20);
        // Accepting comes before any Drop, while every watched descriptor is still open, so a new
        // client cannot get the number of one still to be handled below.
        if (watched[0].revents & POLLIN)
            Accept();
        // Walks the copied list and not m_clients, because Drop erases from m_clients.
        for (std::size_t i = 1; i < watched.size(); ++i)
            if (watched[i].revents & (POLLIN | POLLHUP | POLLERR))
                if (!ReadClient(watched[i].fd))
                    Drop(watched[i].fd);
    }
    while (!m_clients.empty())
        Drop(m_clients.begin()->first);
    ::close(m_listener);
    return 0;
}

// Runs as many steps as it can and returns true when one has to wait, or false to end Run. A
// waiting step returns before m_nextStep moves, so it is tried again in the next round.
bool DiderireSimulator::RunSteps(long long nowMs, bool exitAtEnd)
{
    while (m_nextStep < m_steps.size()) {
        if (nowMs < m_sleepUntil)
            return true;
        const std::vector<std::string>& words = m_steps[m_nextStep].words;
        const std::string& verb = words[0];
        // May be null for the verbs handled first, which need no frame. The !frame branch below
        // them lets the later ones use the pointer unchecked, so a new verb that needs a frame
        // belongs after it.
        SimFrame* frame = words.size() > 1 ? FindFrame(words[1]) : nullptr;
        if (verb == "wait-client") {
            if (m_clients.empty())
                return true;
        } else if (verb == "wait-listen") {
            bool listened = false;
            for (const auto& [fd, client] : m_clients)
                listened = listened || client.listening.count(words[1]) != 0;
            if (!listened)
                return true;
        } else if (verb == "sleep") {
            // The step itself does not wait; the check at the top of the loop holds back the next
            // one. At nowMs 1000, "sleep 500" blocks the following step until 1500.
            m_sleepUntil = nowMs + std::atoll(words[1].c_str());
        } else if (verb == "quit") {
            return false;
        } else if (!frame) {
            // An unknown frame is reported and its step skipped; the script goes on.
            std::fprintf(stderr, "diderire_simulator: line %d: no frame %s\n", m_steps[m_nextStep].line,
                         words[1].c_str());
        } else if (verb == "move") {
            ReadPose(words, 2, frame->pose);
            SendUpdate(*frame);
        } else if (verb == "button") {
            for (auto& [fd, client] : m_clients)
                if (client.listening.count(frame->name))
                    Send(fd, "EVENT BUTTON " + frame->name + " " + words[2] + "\n");
        } else if (verb == "status") {
            frame->status = std::atol(words[2].c_str());
            SendUpdate(*frame);
        } else if (verb == "remove" || verb == "restore") {
            // Sends nothing to the clients. A removed frame keeps its data, and restore brings it
            // back as it was.
            frame->present = verb == "restore";
        }
        ++m_nextStep;
    }
    return !exitAtEnd;
}

void DiderireSimulator::Accept()
{
    int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0)
        m_clients[fd] = Client{};
}

// Takes one chunk and answers each complete line in it; false asks Run to drop the client. A chunk
// may end in mid-line: after "LISTEN A\nNET" the first line is answered and "NET" stays in pending
// for the next read.
bool DiderireSimulator::ReadClient(int fd)
{
    char buffer[4096];
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    Client& client = m_clients[fd];
    client.pending.append(buffer, std::size_t(n));
    // Limits what a client can pile up without ever sending a line end.
    if (client.pending.size() > 65536)
        return false;
    for (std::size_t end; (end = client.pending.find('\n')) != std::string::npos;) {
        std::string line = client.pending.substr(0, end);
        client.pending.erase(0, end + 1);
        Answer(fd, line);
    }
    return true;
}

void DiderireSimulator::Answer(int fd, const std::string& line)
{
    std::vector<std::string> words = Words(line);
    if (words.empty())
        return Send(fd, "ERR empty request\n");
    SimFrame* frame = words.size() == 2 ? FindFrame(words[1]) : nullptr;
    // A removed frame is treated as unknown, so FRAME and LISTEN get an ERR reply until it is
    // restored.
    if (frame && !frame->present)
        frame = nullptr;
    if (words[0] == "CONNECT") {
        Send(fd, "OK\n");
    } else if (words[0] == "NETWORK") {
        std::string text;
        std::size_t present = 0;
        for (const SimFrame& each : m_frames)
            if (each.present) {
                text += FrameLine(each) + "\n";
                ++present;
            }
        // The count is known only after the loop but must stand before the frame lines, so that
        // the client knows how many to read.
        text = "FRAMES " + std::to_string(present) + "\n" + text;
        text += "TRANSMITTERS " + std::to_string(m_transmitters.size()) + "\n";
        for (const SimTransmitter& transmitter : m_transmitters) {
            char error[64];
            std::snprintf(error, sizeof error, "%.12g", transmitter.error);
            text += "TRANSMITTER " + transmitter.name + " " + error + " " + PoseText(transmitter.pose) + "\n";
        }
        Send(fd, text);
    } else if (words[0] == "FRAME" && frame) {
        Send(fd, FrameLine(*frame) + "\n");
    } else if (words[0] == "LISTEN" && frame) {
        m_clients[fd].listening.insert(frame->name);
        Send(fd, "OK\n");
    } else if (words[0] == "UNLISTEN" && words.size() == 2) {
        // Goes by the name alone, so a client can stop listening to a frame that has been removed.
        m_clients[fd].listening.erase(words[1]);
        Send(fd, "OK\n");
    } else {
        Send(fd, "ERR cannot " + line + "\n");
    }
}

void DiderireSimulator::Send(int fd, const std::string& text)
{
    for (std::size_t sent = 0; sent < text.size();) {
        ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        // Gives up quietly instead of dropping the client, since callers may be looping over
        // m_clients and an erase would break their loop. ReadClient notices the closed connection
        // later.
        if (n <= 0)
            return;
        sent += std::size_t(n);
    }
}

// fd is passed by value on purpose: Run hands in the key of the very entry erased here.
void DiderireSimulator::Drop(int fd)
{
    ::close(fd);
    m_clients.erase(fd);
}

std::string DiderireSimulator::FrameLine(const SimFrame& frame) const
{
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "%ld %.12g %.12g", frame.status, frame.error, frame.uncertainty);
    // An empty selector is sent as "-", so the line always has the same number of words and the
    // poses keep their places.
    return "FRAME " + frame.name + " " + numbers + " " + (frame.selector.empty() ? "-" : frame.selector) + " " +
           PoseText(frame.selected) + " " + PoseText(frame.pose);
}

// Finds removed frames too, which restore depends on; callers that care check present. The pointer
// stays good during Run because m_frames grows only while the script is read.
SimFrame* DiderireSimulator::FindFrame(const std::string& name)
{
    for (SimFrame& frame : m_frames)
        if (frame.name == name)
            return &frame;
    return nullptr;
}

void DiderireSimulator::SendUpdate(const SimFrame& frame)
{
    // The move and status steps call this without looking at present, so the check is needed here
    // as well as in Run.
    if (!frame.present)
        return;
    for (auto& [fd, client] : m_clients)
        if (client.listening.count(frame.name))
            Send(fd, "EVENT UPDATE " + FrameLine(frame) + "\n");
}

} // namespace tools
