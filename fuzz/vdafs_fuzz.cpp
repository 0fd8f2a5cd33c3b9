// Feeds arbitrary bytes to the VDA-FS reader as the reader program runs it: the records, statements and
// entities checked whole, then the kernel's curves, surfaces and faces made of them and recorded into the
// program's answer. Every input must end normally, never in a crash, a hang or a huge allocation.
#include "kernel/HwCadReadStream.h"
#include "kernel/vdafs/HwVdafsRead.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HwCadReadRecorder recorder(2, true, true, true, true);
    HwMessageLogger logger("", false);
    const IwStatus status =
        HwReadVdafsText(std::string_view(reinterpret_cast<const char*>(data), size), logger, recorder);
    recorder.Answer(logger, status);
    return 0;
}
