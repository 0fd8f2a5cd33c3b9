/*
 * Stands in for an editor with a shell script that reports its process id through a file.
 */
#include "testsupport/platform/WaitingEditor.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <sys/stat.h>
#include <thread>

WaitingEditor::WaitingEditor() : m_pidPath(m_folder / "editor.pid")
{
    const std::string script = m_folder / "editor.sh";
    // exec keeps the process id, so the id written is that of the waiting sleep.
    ScratchFolder::Write(script, "#!/bin/sh\necho $$ > '" + m_pidPath + "'\nexec sleep 60\n");
    ::chmod(script.c_str(), 0755);
    ::setenv("VELTRANE_RTF_EDITOR", script.c_str(), 1);
}

WaitingEditor::~WaitingEditor()
{
    ::unsetenv("VELTRANE_RTF_EDITOR");
}

pid_t WaitingEditor::WaitForStart() const
{
    // The script writes its id as its first act; allow it a generous while to be scheduled.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const std::string text = ScratchFolder::Read(m_pidPath);
        // The closing newline proves the id is complete. Removing the file makes the next call
        // wait for another editor.
        if (!text.empty() && text.back() == '\n') {
            std::remove(m_pidPath.c_str());
            return pid_t(std::atol(text.c_str()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

bool WaitingEditor::Exists(pid_t pid)
{
    // Signal 0 only checks; a refusal such as EPERM still means the process exists.
    return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
}
