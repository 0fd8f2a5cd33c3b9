#pragma once
// The desktop's program for a file's type: the desktop entry (the freedesktop.org format) that xdg-mime
// names as the type's default, and the command line its Exec key gives for one file, started directly
// (never through a shell), so that the process is the program's own.
#include <optional>
#include <string>
#include <vector>

namespace platform
{

class Process;

struct DesktopCommand {
    std::string program; // as the entry names it: a path, or a name to look up in PATH
    std::vector<std::string> arguments;
};

// The command of a desktop entry for the file: the Exec value of its "Desktop Entry" group split into
// words by the format's quoting, its field codes filled in (%f, %F, %u and %U the file, which is appended
// when there is none of them; %c the entry's name, %k its path, %i "--icon" and its icon, %% a percent
// sign; the deprecated ones dropped). None when the entry is no application to start here: hidden, run
// in a terminal, with a TryExec program that is not installed, without Exec, or with unbalanced quotes
// or an unknown field code.
std::optional<DesktopCommand> DesktopEntryCommand(const std::string& entryText, const std::string& entryPath,
                                                  const std::string& file);

// The path of the desktop entry of the default program for the file's type (xdg-mime query), looked up
// in the applications folders of the XDG data folders; empty when there is none.
std::string DefaultDesktopEntry(const std::string& file);

// Starts the default program for the file's type on the file; false when there is none, its entry says
// nothing to start, or it cannot be started.
bool StartDesktopProgram(const std::string& file, Process& program);

} // namespace platform
