// The photogrammetry software's stand-in: vstars_simulator [port], 1210 by default.
#include "VStarsSimulator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long port = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1210;
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "vstars_simulator: bad port\n");
        return 2;
    }
    VStarsSimulator simulator;
    if (!simulator.Listen(static_cast<unsigned short>(port))) {
        std::fprintf(stderr, "vstars_simulator: cannot listen on port %ld\n", port);
        return 1;
    }
    std::printf("listening on %u\n", unsigned(simulator.Port()));
    std::fflush(stdout);
    simulator.Serve();
    return 0;
}
