// The CAD reader program: reads one IGES, VDA-FS or STEP file and writes what it read to its standard output,
// the answer's size first (HwCadReaderProgram.h, HwCadReadStream.h), so that a fault on a damaged file
// ends this process, not the one that asked.
//   veltrane_cadreader FORMAT RECEPTACLE_FORMAT WANTS PATH
// FORMAT 1 IGES, 2 VDA-FS or 3 STEP; WANTS four digits 0 or 1: points, coordinate systems, curves,
// surfaces.
#include "kernel/HwCadReadStream.h"
#include "kernel/module/HwCadReaderTranslation.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{

bool WriteAll(int fd, const char* bytes, size_t size)
{
    for (size_t done = 0; done < size;) {
        const ssize_t written = write(fd, bytes + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += size_t(written);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::strlen(argv[3]) != 4) {
        std::fprintf(stderr, "usage: %s FORMAT RECEPTACLE_FORMAT WANTS PATH\n", argv[0]);
        return 2;
    }
    // The answer has the standard output to itself: whatever the translators print goes to the errors.
    const int output = dup(STDOUT_FILENO);
    if (output < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 3;
    const int format = std::atoi(argv[1]);
    const char* wants = argv[3];
    HwCadReadRecorder recorder(std::atoi(argv[2]), wants[0] == '1', wants[1] == '1', wants[2] == '1',
                               wants[3] == '1');
    HwMessageLogger logger("", false);
    const IwStatus status = HwTranslateCadFile(format, argv[4], logger, recorder);
    const std::string answer = recorder.Answer(logger, status);
    const uint64_t size = answer.size();
    const bool written = WriteAll(output, reinterpret_cast<const char*>(&size), sizeof size) &&
                         WriteAll(output, answer.data(), answer.size());
    // What was read is no longer needed: the process ends without taking it apart.
    std::_Exit(written ? 0 : 3);
}
