#pragma once
// The desktop's folders for a test: XDG data and configuration folders of its own, so that no program of
// the machine's desktop is found, the former ones back afterwards. AddTextEditor makes a small editor the
// default program for plain text: a desktop entry (in a sub-folder, as packages install some) names a
// script that records how it was started, saves the file once (unless told not to), and waits to be told
// to close; closing, it removes the file and links a last version in its place, which no change watch
// sees, and ends.
#include "testsupport/platform/ScratchFolder.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

class ScratchDesktop
{
public:
    // The entry's default Exec line: "{editor}" stands for the script's path (unquoted: xdg-mime takes
    // the line's first word for the program it checks is there).
    static constexpr const char* kEditorExec = "{editor} --name=%c --ratio=100%% %f";
    static constexpr const char* kEditorName = "Test Editor";
    static constexpr const char* kSaved = "saved by the editor";
    static constexpr const char* kSavedAsItClosed = "saved by the editor as it closed";

    ScratchDesktop();
    ~ScratchDesktop();
    ScratchDesktop(const ScratchDesktop&) = delete;
    ScratchDesktop& operator=(const ScratchDesktop&) = delete;

    void AddTextEditor(const std::string& exec = kEditorExec, bool savesWhileOpen = true);

    struct Start {
        pid_t pid = -1; // -1 when no editor started in time
        std::vector<std::string> arguments;
    };
    // Waits for the next editor to start.
    Start WaitForStart() const;
    // Tells the editors to close.
    void CloseEditors() const;

private:
    void Set(const char* name, const std::string& value);
    void Unset(const char* name);

    ScratchFolder m_folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_kept;
};
