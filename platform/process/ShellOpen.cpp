#include "platform/process/ShellOpen.h"

#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"

namespace platform
{
bool ShellOpen(const std::string& path, bool wait)
{
    const std::string opener = Process::FindProgram("xdg-open");
    if (opener.empty())
        return false;
    Process process;
    // The program path is the opener's argument 0; the file is its only argument.
    if (!process.Start(opener, {path}))
        return false;
    if (!wait)
        return true; // reaped once it has ended
    while (!process.Wait(100))
        EventLoop::Get().PumpWaiting();
    return true;
}

} // namespace platform
