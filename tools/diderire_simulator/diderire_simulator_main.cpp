// The surveying software simulator: serves a network of frames and transmitters from a script (the
// file given, or diderire_simulator.txt in the working directory) to Surveylink's socket client.
#include "tools/diderire_simulator/DiderireSimulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    int port = 55556;
    int updateInterval = 200;
    bool exitAtEnd = false;
    std::string portFile;
    std::string script = std::ifstream("diderire_simulator.txt") ? "diderire_simulator.txt" : "";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--port-file" && hasValue) {
            portFile = argv[++i];
        } else if (arg == "--script" && hasValue) {
            script = argv[++i];
        } else if (arg == "--update-interval" && hasValue) {
            updateInterval = std::atoi(argv[++i]);
        } else if (arg == "--exit-at-end") {
            exitAtEnd = true;
        } else {
            std::fprintf(stderr, "diderire_simulator: bad argument %s\n%s", arg.c_str(),
                         tools::DiderireSimulator::Usage());
            return 2;
        }
    }
    if (port < 0 || port > 65535 || updateInterval < 0) {
        std::fprintf(stderr, "diderire_simulator: bad port or interval\n%s", tools::DiderireSimulator::Usage());
        return 2;
    }
    tools::DiderireSimulator simulator;
    std::string error;
    if ((!script.empty() && !simulator.ReadScript(script, error)) || !simulator.Listen(port, portFile, error)) {
        std::fprintf(stderr, "diderire_simulator: %s\n", error.c_str());
        return 1;
    }
    return simulator.Run(updateInterval, exitAtEnd);
}
