/*
 * Speaks text by starting an external program for each request. TextToSpeech goes ahead only when
 * speech is enabled and an audio output is found, then returns without waiting for the speech to
 * end. The settings travel to and from the application profile through ReadRegistry and
 * WriteRegistry, while IsInstalled looks for the program without running it.
 */
#include "olmarek/TTS_Client.h"

#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace
{

// Looks for a playback device first; ALSA names these like pcmC0D0p, with a final c for capture
// instead. Failing that, signs of a running sound server are enough.
bool HasAudioDevice()
{
    std::error_code error;
    // With the error argument, a missing folder ends the loop at once instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p')
            return true;
    }
    if (std::getenv("PULSE_SERVER"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && (std::filesystem::exists(std::filesystem::path(runtime) / "pulse/native", error) ||
                       std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", error));
}

bool IsExecutable(const std::filesystem::path& path)
{
    std::error_code error;
    // Folders can carry execute permission too, hence the test for a regular file.
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

void LogLine(const char* what, const CString& text)
{
    std::fprintf(stderr, "Speech: %s: %s\n", what, text.GetString());
}

} // namespace

void TTS_Client::ReadRegistry()
{
    CWinApp* app = AfxGetApp();
    // Without an application object the current settings stay as they are.
    if (!app)
        return;
    m_enabled = app->GetProfileInt("Speech", "Enabled", 0) != 0;
    m_serverName = app->GetProfileString("Speech", "Server", "");
    m_serverPort = app->GetProfileInt("Speech", "Port", 0);
}

void TTS_Client::WriteRegistry() const
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    app->WriteProfileInt("Speech", "Enabled", m_enabled ? 1 : 0);
    app->WriteProfileString("Speech", "Server", m_serverName);
    app->WriteProfileInt("Speech", "Port", int(m_serverPort));
}

bool TTS_Client::IsInstalled() const
{
    const std::string program = m_program.GetString();
    // A name with a slash is a path and is not searched for in PATH, the same rule posix_spawnp
    // follows.
    if (program.find('/') != std::string::npos)
        return IsExecutable(program);
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && IsExecutable(std::filesystem::path(folder) / program))
            return true;
        start = end + 1;
    }
    return false;
}

bool TTS_Client::TextToSpeech(const CString& text)
{
    if (!m_enabled || text.IsEmpty())
        return false;
    // A supplied m_hasAudio replaces the device check entirely.
    if (!(m_hasAudio ? m_hasAudio() : HasAudioDevice())) {
        LogLine("no audio device, not spoken", text);
        return false;
    }
    // The text is one argument of the program: nothing in it is read as an option or by a shell.
    std::string program = m_program.GetString();
    std::string separator = "--";
    std::string spoken = text.GetString();
    // argv takes pointers to writable characters, so the strings are local copies that live until
    // the spawn returns.
    char* argv[] = {program.data(), separator.data(), spoken.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        LogLine("could not start espeak-ng, not spoken", text);
        return false;
    }
    // Someone has to wait for the child or it stays a zombie; a detached thread does so without
    // holding up the caller. It copies pid because it outlives this call. TRUE means started, not
    // spoken.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}
