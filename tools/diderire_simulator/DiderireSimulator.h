#pragma once
// A stand-in of the Dirazi Diderire surveying software for rehearsals and tests: a network of fixed
// transmitters and tracked frames served over TCP with the line protocol of Surveylink's socket client,
// and a script of steps (frames that move, button presses, status changes, frames that come and go).
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tools
{

struct SimPose {
    double x = 0, y = 0, z = 0; // feet
    double a = 0, b = 0, c = 0; // radians
};

struct SimFrame {
    std::string name;
    long status = 1;
    double error = 0;
    double uncertainty = 0;
    std::string selector; // empty: "-"
    SimPose selected;
    SimPose pose;
    bool present = true;
};

struct SimTransmitter {
    std::string name;
    double error = 0;
    SimPose pose;
};

struct SimStep {
    std::vector<std::string> words;
    int line = 0;
};

class DiderireSimulator
{
public:
    // Reads a script: declarations ("frame", "transmitter") and steps ("wait-client", "wait-listen NAME",
    // "sleep MS", "move NAME x y z a b c", "button NAME N", "status NAME S", "remove NAME", "restore NAME",
    // "quit"). False with the reason.
    bool ReadScript(const std::string& path, std::string& error);
    bool ReadScriptLine(const std::string& text, int line, std::string& error);
    // Listens on the port (0: any) and writes the port taken to the file when given.
    bool Listen(int port, const std::string& portFile, std::string& error);
    // Serves clients and runs the steps until "quit" or the end of the steps with exitAtEnd.
    int Run(int updateIntervalMs, bool exitAtEnd);

    static const char* Usage();

private:
    struct Client {
        std::string pending;
        std::set<std::string> listening;
    };

    void Accept();
    bool ReadClient(int fd);
    void Answer(int fd, const std::string& line);
    void Send(int fd, const std::string& text);
    void Drop(int fd);
    std::string FrameLine(const SimFrame& frame) const;
    SimFrame* FindFrame(const std::string& name);
    void SendUpdate(const SimFrame& frame);
    // Runs due steps; false when the run is to end.
    bool RunSteps(long long nowMs, bool exitAtEnd);

    std::vector<SimFrame> m_frames;
    std::vector<SimTransmitter> m_transmitters;
    std::vector<SimStep> m_steps;
    std::size_t m_nextStep = 0;
    long long m_sleepUntil = 0;
    int m_listener = -1;
    std::map<int, Client> m_clients;
};

} // namespace tools
