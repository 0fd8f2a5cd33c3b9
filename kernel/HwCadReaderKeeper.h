#pragma once
// The keeper of a run of the CAD reader program (kernel/module/cad_keeper_main.cpp): a small program of
// its own that starts the reader in a process group of its own and takes in the reader's orphans, so
// that nothing the reader starts outlives the run, not even a process that left the reader's group or
// session. Once the reader has ended, or when this program closes its end of the control socket or
// ends, the keeper kills every process left of the reader's, tells how the reader ended and ends.
//   veltrane_cadkeeper ADDRESS_SPACE PROGRAM ARGUMENT...
// with the reader's standard input, output and errors as its own and the control socket as descriptor 3.
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

namespace kernel
{

// What the keeper tells on the control socket once the reader has ended: the reader's wait status, or
// the error that kept it from being started.
struct HwCadReaderEnd
{
    int32_t started = 0; // 1 when the reader was started
    int32_t value = 0;   // its wait status, else the errno of its start
};

// The reader's standard input, output and errors, and the keeper's end of the control socket.
struct HwCadReaderFiles
{
    int input, out, errors, control;
};

// Starts the keeper, which runs the program with the arguments (the program's path first), its address
// space bounded; the keeper's process id, or -1 with errno set.
pid_t StartCadReaderKeeper(const std::string& keeper, char* const* arguments, rlim_t addressSpace,
                           const HwCadReaderFiles& files);

} // namespace kernel
