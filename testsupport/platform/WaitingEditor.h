#pragma once
// An RTF editor for the tests: a script that records its process id and waits, so the document
// stays "being edited" until the program ends it. VELTRANE_RTF_EDITOR names it while this lives.
#include "testsupport/platform/ScratchFolder.h"

#include <string>
#include <sys/types.h>

class WaitingEditor
{
public:
    WaitingEditor();
    ~WaitingEditor();
    WaitingEditor(const WaitingEditor&) = delete;
    WaitingEditor& operator=(const WaitingEditor&) = delete;

    // Waits for the next editor started to report, and gives its process id (-1 when none came).
    pid_t WaitForStart() const;
    // Whether a process of that id still exists.
    static bool Exists(pid_t pid);

private:
    ScratchFolder m_folder;
    std::string m_pidPath;
};
