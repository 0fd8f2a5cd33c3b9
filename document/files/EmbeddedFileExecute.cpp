// Opening an embedded file with the desktop's program for its type.
#include "document/files/EmbeddedFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/paths/AppFolders.h"
#include "platform/process/DesktopEntry.h"
#include "platform/process/Process.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Writes the bytes into a new file of the folder, made for this user alone (0600) and only where
// nothing, not even a link, has the name; EEXIST when something has it (an empty name is the
// folder's own).
int WriteNewFile(int folder, const std::string& name, const std::vector<BYTE>& bytes)
{
    if (name.empty())
        return EEXIST;
    const int file = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return errno;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : EIO;
            ::close(file);
            ::unlinkat(folder, name.c_str(), 0);
            return error;
        }
        written += std::size_t(put);
    }
    if (::close(file) != 0) {
        const int error = errno;
        ::unlinkat(folder, name.c_str(), 0);
        return error;
    }
    return 0;
}
} // namespace

bool EmbeddedFile::Open(bool wait)
{
    namespace fs = std::filesystem;
    // The copy goes into a folder of the user's own, which no other user can put a link into.
    const CString directory = platform::PrivateCopyFolder();
    const int folder =
        directory.IsEmpty() ? -1 : ::open(directory, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        AfxMessageBox(BKWLang.Get("Unable to locate temp directory"));
        return false;
    }
    // The safe name holds no folder separator, so the copy lies in that folder.
    const fs::path name(GetSafeName().str());
    std::string extension = name.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    std::string candidate = name.string();
    CWaitCursor busy;
    int written = EIO;
    try {
        const std::vector<BYTE> bytes = GetContent();
        for (int counter = 2; (written = WriteNewFile(folder, candidate, bytes)) == EEXIST; ++counter)
            candidate = name.stem().string() + std::to_string(counter) + "." + extension;
    } catch (const CException&) {
    }
    ::close(folder);
    if (written != 0) {
        AfxMessageBox(BKWLang.Get("Unable to extract file"));
        return false;
    }
    const fs::path target = fs::path(directory.str()) / candidate;
    // Watched before the program starts, so that no save made while it runs is missed.
    WatchCopy(target.c_str());
    platform::Process editor;
    if (platform::StartDesktopProgram(target.string(), editor)) {
        WatchCopy(target.c_str(), std::move(editor));
        if (wait)
            m_watcher.WaitForTrackedProcess(); // this file may be gone when it returns
        return true;
    }
    // The opener may end before the program it started has the file open, so its end neither ends
    // the watch nor deletes the copy.
    if (platform::ShellOpen(target.string(), wait))
        return true;
    StopWatchingCopy();
    return false;
}
