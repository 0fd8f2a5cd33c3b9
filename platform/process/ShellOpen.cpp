#include "platform/process/ShellOpen.h"

#include "platform/process/Process.h"

namespace platform
{
bool ShellOpen(const std::string& path)
{
    const std::string opener = Process::FindProgram("xdg-open");
    if (opener.empty())
        return false;
    Process process;
    return process.Start(opener, {opener, path});
}
} // namespace platform
