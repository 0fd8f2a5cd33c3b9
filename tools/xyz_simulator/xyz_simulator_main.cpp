// The XYZ instrument simulator: started as the interface program of an XYZ instrument, it connects back
// and answers measure requests with noisy measurements of its target positions (given as options, or in
// the targets file of its working directory). With --robot it is a robot on the portal of a job.
#include "tools/xyz_simulator/RobotSimulator.h"
#include "tools/xyz_simulator/XyzSimulator.h"

#include "platform/loop/EventLoop.h"

#include <cstdio>
#include <fstream>

namespace
{

int RunRobot(const std::vector<std::string>& args)
{
    tools::RobotOptions options;
    std::string error;
    if (!options.Parse(args, error)) {
        std::fprintf(stderr, "xyz_simulator: %s\n%s", error.c_str(), tools::RobotOptions::Usage());
        return 2;
    }
    tools::RobotSimulator robot(std::move(options));
    if (!robot.Start(error)) {
        std::fprintf(stderr, "xyz_simulator: %s\n", error.c_str());
        return 1;
    }
    return platform::EventLoop::Get().Run();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--robot")
        return RunRobot(std::vector<std::string>(args.begin() + 1, args.end()));
    tools::SimulatorOptions::AddPlacementFromEnvironment(args);
    tools::SimulatorOptions::AddReadingsFromEnvironment(args);
    if (tools::SimulatorOptions::AsksForHelp(args)) {
        std::fputs(tools::SimulatorOptions::Usage(), stdout);
        std::fputs(tools::RobotOptions::Usage(), stdout);
        return 0;
    }
    tools::SimulatorOptions options;
    std::string error;
    if (!options.Parse(args, error)) {
        std::fprintf(stderr, "xyz_simulator: %s\n%s", error.c_str(), tools::SimulatorOptions::Usage());
        return 2;
    }
    if (options.targets.empty() && std::ifstream(tools::SimulatorOptions::kDefaultTargetsFile) &&
        !options.ReadTargets(tools::SimulatorOptions::kDefaultTargetsFile, error)) {
        std::fprintf(stderr, "xyz_simulator: %s\n", error.c_str());
        return 2;
    }
    tools::XyzSimulator simulator(std::move(options));
    if (!simulator.Start(error)) {
        std::fprintf(stderr, "xyz_simulator: %s\n", error.c_str());
        return 1;
    }
    return platform::EventLoop::Get().Run();
}
