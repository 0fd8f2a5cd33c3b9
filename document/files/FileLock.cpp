#include "document/files/FileLock.h"

#include "platform/core/ReadLock.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// O_NONBLOCK: opening a FIFO would wait for a writer.
bool FileLock::Lock(const CString& path)
{
    Unlock();
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!platform::TakeReadLock(fd)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_strPath = path;
    return true;
}

void FileLock::Unlock()
{
    if (m_fd >= 0)
        ::close(m_fd); // the lock goes with the open file
    m_fd = -1;
    m_strPath.Empty();
}

bool FileLock::IsSharedWithOthers() const { return m_fd >= 0 && platform::IsLockedByOthers(m_fd); }

bool FileLock::IsLockedElsewhere(const CString& path)
{
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = platform::IsLockedByOthers(fd);
    ::close(fd);
    return locked;
}

namespace
{

// Whether the process's descriptor holds a lock (its "lock:" line in fdinfo).
bool HoldsLock(const std::string& process, const char* fd)
{
    std::ifstream info(process + "/fdinfo/" + fd);
    std::string line;
    while (std::getline(info, line))
        if (line.rfind("lock:", 0) == 0)
            return true;
    return false;
}

} // namespace

CString FileLock::HolderOf(const CString& path)
{
    struct stat file{};
    if (::stat(path, &file) != 0)
        return "";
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
                held.st_dev != file.st_dev || held.st_ino != file.st_ino || !HoldsLock(process, fd->d_name))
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
