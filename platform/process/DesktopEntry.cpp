#include "platform/process/DesktopEntry.h"

#include "platform/process/Process.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <unistd.h>

namespace platform
{
namespace
{

namespace fs = std::filesystem;

// A query's answer is a line; more than this is no answer.
constexpr std::size_t kLongestOutput = 64 * 1024;
constexpr std::size_t kLongestEntry = 1024 * 1024;
constexpr auto kQueryTime = std::chrono::seconds(5);

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The first line the program writes, trimmed; empty when it cannot be run or says nothing in time.
std::string FirstOutputLine(const std::string& name, const std::vector<std::string>& args)
{
    const std::string program = Process::FindProgram(name);
    int pipe[2];
    if (program.empty() || pipe2(pipe, O_CLOEXEC) != 0)
        return {};
    Process process;
    process.SetOutput(pipe[1]);
    const bool started = process.Start(program, args);
    close(pipe[1]);
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + kQueryTime;
    while (started && output.size() < kLongestOutput) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{pipe[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0)
            break;
        char buffer[4096];
        const ssize_t length = read(pipe[0], buffer, sizeof buffer);
        if (length <= 0)
            break;
        output.append(buffer, std::size_t(length));
    }
    close(pipe[0]);
    if (started && !process.Wait(1000))
        process.Terminate(200);
    return Trimmed(output.substr(0, output.find('\n')));
}

// The applications folders, the user's first.
std::vector<fs::path> ApplicationFolders()
{
    std::vector<fs::path> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome)
        folders.push_back(fs::path(dataHome) / "applications");
    else if (home && *home)
        folders.push_back(fs::path(home) / ".local/share/applications");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream dirs(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty())
            folders.push_back(fs::path(dir) / "applications");
    return folders;
}

// The entry of the id in the folder: the id's dashes may stand for sub-folders ("kde-a.desktop" is also
// "kde/a.desktop").
std::string FindEntry(const fs::path& folder, const std::string& id)
{
    std::error_code error;
    if (fs::is_regular_file(folder / id, error))
        return (folder / id).string();
    for (std::size_t dash = id.find('-'); dash != std::string::npos; dash = id.find('-', dash + 1))
        if (fs::is_directory(folder / id.substr(0, dash), error))
            if (std::string found = FindEntry(folder / id.substr(0, dash), id.substr(dash + 1)); !found.empty())
                return found;
    return {};
}

// A value with the format's escapes (\s, \n, \t, \r and \\) replaced; others are left for the quoting.
std::string Unescaped(const std::string& value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's': text += ' '; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case '\\': text += '\\'; break;
        default: text += '\\', text += value[i]; break;
        }
    }
    return text;
}

struct Entry {
    std::string exec, tryExec, name, icon, type;
    bool hidden = false, terminal = false;
};

Entry ReadEntry(const std::string& text)
{
    Entry entry;
    std::istringstream lines(text);
    bool inGroup = false;
    for (std::string line; std::getline(lines, line);) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string::npos)
            continue;
        const std::string key = Trimmed(line.substr(0, equals));
        const std::string value = Unescaped(Trimmed(line.substr(equals + 1)));
        if (key == "Exec")
            entry.exec = value;
        else if (key == "TryExec")
            entry.tryExec = value;
        else if (key == "Name")
            entry.name = value;
        else if (key == "Icon")
            entry.icon = value;
        else if (key == "Type")
            entry.type = value;
        else if (key == "Hidden")
            entry.hidden = value == "true";
        else if (key == "Terminal")
            entry.terminal = value == "true";
    }
    return entry;
}

// The Exec value as words: blanks separate them outside double quotes; inside, a backslash keeps the
// next '"', '`', '$' or '\'. Field codes are filled in outside quotes. None when the value is not valid.
std::optional<std::vector<std::string>> ExecWords(const Entry& entry, const std::string& entryPath,
                                                  const std::string& file)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false, usedFile = false;
    const std::string& exec = entry.exec;
    auto endWord = [&] {
        if (inWord)
            words.push_back(word);
        word.clear();
        inWord = false;
    };
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size() && std::string("\"`$\\").find(exec[i + 1]) != std::string::npos) {
                word += exec[++i];
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t') {
            endWord();
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == '%') {
            if (i + 1 == exec.size())
                return std::nullopt;
            switch (exec[++i]) {
            case '%': word += '%', inWord = true; break;
            case 'f': case 'F': case 'u': case 'U': word += file, inWord = usedFile = true; break;
            case 'c': word += entry.name, inWord = true; break;
            case 'k': word += entryPath, inWord = true; break;
            case 'i':
                // The icon's two words stand only where the code stands alone.
                if (inWord || (i + 1 < exec.size() && exec[i + 1] != ' ' && exec[i + 1] != '\t'))
                    return std::nullopt;
                if (!entry.icon.empty()) {
                    words.push_back("--icon");
                    words.push_back(entry.icon);
                }
                break;
            case 'd': case 'D': case 'n': case 'N': case 'v': case 'm': break;
            default: return std::nullopt;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    endWord();
    if (words.empty())
        return std::nullopt;
    if (!usedFile)
        words.push_back(file);
    return words;
}

} // namespace

std::optional<DesktopCommand> DesktopEntryCommand(const std::string& entryText, const std::string& entryPath,
                                                  const std::string& file)
{
    const Entry entry = ReadEntry(entryText);
    if (entry.hidden || entry.terminal || entry.exec.empty() || (!entry.type.empty() && entry.type != "Application"))
        return std::nullopt;
    if (!entry.tryExec.empty() && Process::FindProgram(entry.tryExec).empty())
        return std::nullopt;
    std::optional<std::vector<std::string>> words = ExecWords(entry, entryPath, file);
    if (!words)
        return std::nullopt;
    DesktopCommand command;
    command.program = words->front();
    command.arguments.assign(words->begin() + 1, words->end());
    return command;
}

std::string DefaultDesktopEntry(const std::string& file)
{
    const std::string type = FirstOutputLine("xdg-mime", {"query", "filetype", file});
    if (type.empty() || type.find('/') == std::string::npos)
        return {};
    const std::string id = FirstOutputLine("xdg-mime", {"query", "default", type});
    if (id.empty() || id.find('/') != std::string::npos || !id.ends_with(".desktop"))
        return {};
    for (const fs::path& folder : ApplicationFolders())
        if (std::string found = FindEntry(folder, id); !found.empty())
            return found;
    return {};
}

bool StartDesktopProgram(const std::string& file, Process& program)
{
    const std::string entryPath = DefaultDesktopEntry(file);
    if (entryPath.empty())
        return false;
    std::ifstream in(entryPath, std::ios::binary);
    std::string text;
    text.resize(kLongestEntry + 1);
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kLongestEntry)
        return false;
    const std::optional<DesktopCommand> command = DesktopEntryCommand(text, entryPath, file);
    if (!command)
        return false;
    const std::string path = Process::FindProgram(command->program);
    return !path.empty() && program.Start(path, command->arguments);
}

} // namespace platform
