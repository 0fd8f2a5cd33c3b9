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
    if (!process.Start(opener, {opener, path}))
        return false;
    while (wait && !process.Wait(100))
        EventLoop::Get().PumpWaiting();
    return true;
}
} // namespace platform
