#pragma once
// Opens a file with the desktop's program for its type (the system's "open" action).
#include <string>

namespace platform
{
// False when the desktop's opener (xdg-open) is not installed or could not be started. With wait, returns
// once the opener has ended, serving the event loop meanwhile.
bool ShellOpen(const std::string& path, bool wait = false);
} // namespace platform
