#include "kernel/HwCadReaderKeeper.h"

#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kernel
{

pid_t StartCadReaderKeeper(const std::string& keeper, char* const* arguments, rlim_t addressSpace,
                           const HwCadReaderFiles& files)
{
    std::string bound = std::to_string(addressSpace);
    std::vector<char*> all = {const_cast<char*>(keeper.c_str()), bound.data()};
    for (char* const* argument = arguments; *argument; ++argument)
        all.push_back(*argument);
    all.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) {
        if (pid > 0)
            setpgid(pid, pid);
        return pid;
    }
    // Only calls safe after a fork in a program with threads. Outside the terminal's group: the program
    // alone ends the reader, however it ends.
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // The files go to their places through copies above them, so that none is overwritten before it is
    // taken; the program's other files (its sockets, its job's lock) stay the program's own.
    int copies[4] = {files.input, files.out, files.errors, files.control};
    for (int& fd : copies)
        if ((fd = fcntl(fd, F_DUPFD, 10)) < 0)
            _exit(126);
    for (int place = 0; place < 4; ++place)
        if (dup2(copies[place], place) < 0)
            _exit(126);
    syscall(SYS_close_range, 4U, ~0U, 0);
    execve(keeper.c_str(), all.data(), environ);
    _exit(127);
}

} // namespace kernel
