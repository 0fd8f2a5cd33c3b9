// Feeds arbitrary bytes to the readers of the photogrammetry software's files, the project read back
// after the bundle and the results report: every input must end normally, never in a crash, a hang or
// a huge allocation.
#include "instruments/devices/photogrammetry/ImportVSTARSOutStarWorker.h"
#include "instruments/devices/photogrammetry/PhotogrammetryProject.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/photogrammetry_fuzz_" + std::to_string(::getpid());
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    GPhotogrammetryProject project;
    project.Read(path.c_str());
    BKWObArray<VSCamera> cameras;
    NamedVectorArray points;
    ImportVSTARSOutStarWorker worker(path.c_str(), cameras, points);
    worker.Read();
    return 0;
}
