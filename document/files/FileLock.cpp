#include "document/files/FileLock.h"

#include "platform/core/ReadLock.h"

#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Whether the path still names the descriptor's file.
bool NamesFile(const CString& path, int fd)
{
    struct stat named{};
    struct stat open{};
    return ::stat(path, &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

// Whether the process's descriptor holds a lock (its "lock:" lines in fdinfo): the holder's lock
// (FLOCK ... WRITE), or any.
bool HoldsLock(const std::string& process, const char* fd, bool holderOnly)
{
    std::ifstream info(process + "/fdinfo/" + fd);
    std::string line;
    while (std::getline(info, line))
        if (line.rfind("lock:", 0) == 0 && (!holderOnly || (line.find("FLOCK") != std::string::npos &&
                                                            line.find("WRITE") != std::string::npos)))
            return true;
    return false;
}

// The first other process of this user whose open file of the file holds a lock, as "NAME (process PID)".
CString FindHolder(const struct stat& file, bool holderOnly)
{
    const std::string self = std::to_string(::getpid());
    DIR* processes = ::opendir("/proc");
    if (!processes)
        return "";
    CString holder;
    while (const dirent* entry = holder.IsEmpty() ? ::readdir(processes) : nullptr) {
        const std::string pid = entry->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos || pid == self)
            continue;
        const std::string process = "/proc/" + pid;
        DIR* fds = ::opendir((process + "/fd").c_str());
        if (!fds)
            continue; // another user's
        while (const dirent* fd = holder.IsEmpty() ? ::readdir(fds) : nullptr) {
            struct stat held{};
            if (fd->d_name[0] == '.' || ::stat((process + "/fd/" + fd->d_name).c_str(), &held) != 0 ||
                held.st_dev != file.st_dev || held.st_ino != file.st_ino ||
                !HoldsLock(process, fd->d_name, holderOnly))
                continue;
            std::string name;
            std::getline(std::ifstream(process + "/comm"), name);
            holder.Format("%s (process %s)", name.c_str(), pid.c_str());
        }
        ::closedir(fds);
    }
    ::closedir(processes);
    return holder;
}

} // namespace

// O_NONBLOCK: opening a FIFO would wait for a writer. A save of the holder may put a new file at the
// path between the open and the holder's lock: the lock of a file the path no longer names is taken
// again on the new one, which its holder held before it got there.
bool FileLock::Lock(const CString& path)
{
    Unlock();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        if (!platform::TakeReadLock(fd)) {
            ::close(fd);
            return false;
        }
        const bool holder = platform::TakeHolderLock(fd);
        if (holder && !NamesFile(path, fd)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_bHolder = holder;
        m_strPath = path;
        return true;
    }
    return false;
}

void FileLock::Adopt(int fd, const CString& path)
{
    Unlock();
    m_fd = fd;
    m_bHolder = true;
    m_strPath = path;
}

bool FileLock::HoldsAsHolder(const CString& path)
{
    if (m_fd < 0 || !NamesFile(path, m_fd))
        return false;
    if (!m_bHolder)
        m_bHolder = platform::TakeHolderLock(m_fd);
    return m_bHolder;
}

void FileLock::Unlock()
{
    if (m_fd >= 0)
        ::close(m_fd); // the locks go with the open file
    m_fd = -1;
    m_bHolder = false;
    m_strPath.Empty();
}

bool FileLock::IsLockedElsewhere(const CString& path)
{
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = platform::IsLockedByOthers(fd);
    ::close(fd);
    return locked;
}

CString FileLock::HolderOf(const CString& path)
{
    struct stat file{};
    if (::stat(path, &file) != 0)
        return "";
    const CString holder = FindHolder(file, true);
    return holder.IsEmpty() ? FindHolder(file, false) : holder;
}

CString FileLock::FileOf(const CString& path)
{
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path.str(), error);
    return error || file.empty() ? path : CString(file.string());
}
