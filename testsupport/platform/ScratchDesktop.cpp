#include "testsupport/platform/ScratchDesktop.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <thread>

ScratchDesktop::ScratchDesktop()
{
    for (const char* folder : {"data/applications", "system-data", "config", "system-config"})
        std::filesystem::create_directories(m_folder / folder);
    Set("XDG_DATA_HOME", m_folder / "data");
    Set("XDG_DATA_DIRS", m_folder / "system-data");
    Set("XDG_CONFIG_HOME", m_folder / "config");
    Set("XDG_CONFIG_DIRS", m_folder / "system-config");
    // No desktop environment of its own: xdg-mime reads the folders above.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        Unset(name);
}

ScratchDesktop::~ScratchDesktop()
{
    CloseEditors();
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
        if (it->second)
            ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            ::unsetenv(it->first.c_str());
    }
}

void ScratchDesktop::Set(const char* name, const std::string& value)
{
    const char* kept = std::getenv(name);
    m_kept.emplace_back(name, kept ? std::optional<std::string>(kept) : std::nullopt);
    ::setenv(name, value.c_str(), 1);
}

void ScratchDesktop::Unset(const char* name)
{
    const char* kept = std::getenv(name);
    m_kept.emplace_back(name, kept ? std::optional<std::string>(kept) : std::nullopt);
    ::unsetenv(name);
}

void ScratchDesktop::AddTextEditor(const std::string& exec, bool savesWhileOpen)
{
    const std::string editor = m_folder / "editor.sh";
    const std::string started = m_folder / "started";
    const std::string close = m_folder / "close";
    const std::string last = m_folder / "last";
    ScratchFolder::Write(editor, "#!/bin/sh\n"
                                 "for file; do :; done\n"
                                 "{ echo $$; printf '%s\\n' \"$@\"; } > '" + started + ".new'\n"
                                 "mv '" + started + ".new' '" + started + "'\n"
                                 + (savesWhileOpen ? "printf '" + std::string(kSaved) + "' > \"$file\"\n" : std::string()) +
                                 "while [ ! -e '" + close + "' ]; do sleep 0.02; done\n"
                                 "printf '" + kSavedAsItClosed + "' > '" + last + "'\n"
                                 "rm -f \"$file\"\n"
                                 "ln '" + last + "' \"$file\"\n");
    ::chmod(editor.c_str(), 0755);
    std::string line = exec;
    for (std::size_t at; (at = line.find("{editor}")) != std::string::npos;)
        line.replace(at, 8, editor);
    std::filesystem::create_directories(m_folder / "data/applications/veltrane");
    ScratchFolder::Write(m_folder / "data/applications/veltrane/editor.desktop",
                         "[Desktop Entry]\nType=Application\nName=" + std::string(kEditorName) + "\nExec=" + line +
                             "\nMimeType=text/plain;\n");
    ScratchFolder::Write(m_folder / "config/mimeapps.list",
                         "[Default Applications]\ntext/plain=veltrane-editor.desktop\n");
}

ScratchDesktop::Start ScratchDesktop::WaitForStart() const
{
    const std::string started = m_folder / "started";
    // The script reports as its first act; allow it a generous while to be scheduled.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const std::string text = ScratchFolder::Read(started);
        if (!text.empty()) {
            std::remove(started.c_str());
            Start start;
            std::istringstream lines(text);
            std::string line;
            std::getline(lines, line);
            start.pid = pid_t(std::atol(line.c_str()));
            while (std::getline(lines, line))
                start.arguments.push_back(line);
            return start;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

void ScratchDesktop::CloseEditors() const
{
    ScratchFolder::Write(m_folder / "close", "");
}
