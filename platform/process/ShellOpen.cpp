#include "platform/process/ShellOpen.h"

#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"

#include <list>

namespace platform
{
namespace
{

// Openers started without waiting, until the loop is told of their end and reaps them. Never
// destroyed: openers still running when the program ends are left to run.
std::list<Process>& RunningOpeners()
{
    static auto* openers = new std::list<Process>;
    return *openers;
}

// Reaps the opener once it has ended. Without an exit descriptor it is left to the reaping of
// programs whose Process went away.
void ReapWhenEnded(Process process)
{
    if (process.GetExitDescriptor() < 0)
        return;
    std::list<Process>& openers = RunningOpeners();
    openers.push_back(std::move(process));
    const auto opener = std::prev(openers.end());
    opener->NotifyExit([opener](int) { RunningOpeners().erase(opener); });
}

} // namespace

bool ShellOpen(const std::string& path, bool wait)
{
    const std::string opener = Process::FindProgram("xdg-open");
    if (opener.empty())
        return false;
    Process process;
    // The program path is the opener's argument 0; the file is its only argument.
    if (!process.Start(opener, {path}))
        return false;
    if (!wait) {
        ReapWhenEnded(std::move(process));
        return true;
    }
    while (!process.Wait(100))
        EventLoop::Get().PumpWaiting();
    return true;
}

} // namespace platform
