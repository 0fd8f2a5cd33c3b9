#pragma once
// The keeper of a run of the CAD reader program (kernel/module/cad_keeper_main.cpp): a small program of
// its own that starts the reader in a process group of its own, which the reader's processes cannot
// leave (setsid and setpgid are refused them), and takes in the reader's orphans, so that nothing the
// reader starts outlives the run. Once the reader has ended, or when this program closes its end of
// the control socket or ends, the keeper kills every process left of the reader's, tells how the
// reader ended and ends. A keeper that is killed takes the reader with it; this program then ends the
// reader's group, and with it every process the reader started.
//   veltrane_cadkeeper ADDRESS_SPACE PROGRAM ARGUMENT...
// with the reader's standard input, output and errors as its own and the control socket as descriptor 3.
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

namespace kernel
{

// What the keeper tells on the control socket: the reader's process id once it is started, then its
// wait status once it has ended; or the error that kept it from being started.
struct HwCadReaderNews
{
    enum What : int32_t { kStarted = 1, kEnded = 2, kNotStarted = 3 };
    int32_t what = 0;
    int32_t value = 0; // the reader's process id, its wait status, the errno of its start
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
