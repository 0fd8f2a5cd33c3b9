#include "olmarek/CAppLauncher.h"

#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"

CAppLauncher::CAppLauncher(int) {}

std::vector<std::string> CAppLauncher::SplitArguments(const CString& arguments)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : arguments.str()) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

CString CAppLauncher::ResolveProgram(const CString& path)
{
    CString unixPath = path;
    unixPath.Replace('\\', '/');
    std::string found = platform::Process::FindProgram(unixPath.str());
    if (found.empty() && unixPath.GetLength() > 4 && unixPath.Right(4).CompareNoCase(".exe") == 0)
        found = platform::Process::FindProgram(unixPath.Left(unixPath.GetLength() - 4).str());
    return CString(found);
}

void CAppLauncher::SetEnvironment(const CString& name, const CString& value)
{
    m_environment.emplace_back(name.str(), value.str());
}

BOOL CAppLauncher::Launch(const CString& path, const CString& arguments, const CString& workingDirectory, int, int mode,
                          int)
{
    m_error.Empty();
    CString program = ResolveProgram(path);
    if (program.IsEmpty()) {
        m_error = CString("Program not found: ") + path;
        return FALSE;
    }
    CString directory = workingDirectory;
    directory.Replace('\\', '/');
    platform::Process process;
    for (const auto& [name, value] : m_environment)
        process.SetEnvironment(name, value);
    std::string error;
    if (!process.Start(program.str(), SplitArguments(arguments), directory.str(), &error)) {
        m_error = CString(error);
        return FALSE;
    }
    m_process = std::move(process);
    // Waiting keeps the program's own event loop served.
    while (mode == 0 && !m_process.Wait(100))
        platform::EventLoop::Get().PumpWaiting();
    // A program left running is reaped on the loop as soon as it ends, not when the launcher goes.
    if (mode != 0 && platform::EventLoop::Get().IsLoopThread())
        m_process.NotifyExit([](int) {});
    return TRUE;
}
