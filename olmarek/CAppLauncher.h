#pragma once
// Starts another program as a process of its own, from its path and an argument text, never through a
// shell. The argument text is split into words at blanks; double quotes keep blanks inside a word. A
// program named with ".exe" that does not exist is also looked for without that ending.
#include "platform/core/CString.h"
#include "platform/process/Process.h"

#include <string>
#include <utility>
#include <vector>

class CAppLauncher
{
public:
    explicit CAppLauncher(int flags = 0);

    // mode 0 waits until the program has ended, serving the event loop; any other mode returns once it
    // runs, and the event loop reaps the program when it ends. showCommand and the last argument are kept for the program's window, which this platform
    // leaves to the program.
    // FALSE when the program could not be started.
    BOOL Launch(const CString& path, const CString& arguments, const CString& workingDirectory, int showCommand,
                int mode, int reserved);
    // A variable the programs launched from now on find in their environment.
    void SetEnvironment(const CString& name, const CString& value);
    // Why the last launch failed.
    const CString& GetError() const { return m_error; }
    // Whether the program of the last launch still runs.
    bool IsRunning() { return m_process.IsRunning(); }
    // Ends the program of the last launch when it still runs: asked to stop, killed after graceMs.
    void End(int graceMs) { m_process.Terminate(graceMs); }

    // The words of an argument text.
    static std::vector<std::string> SplitArguments(const CString& arguments);
    // The file that a program path names on this platform, or empty.
    static CString ResolveProgram(const CString& path);

private:
    CString m_error;
    platform::Process m_process;
    std::vector<std::pair<std::string, std::string>> m_environment;
};
