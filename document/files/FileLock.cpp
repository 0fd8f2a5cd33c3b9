#include "document/files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// O_NONBLOCK: opening a FIFO would wait for a writer.
bool FileLock::Lock(const CString& path)
{
    Unlock();
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_strPath = path;
    return true;
}

void FileLock::Unlock()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
    m_fd = -1;
    m_strPath.Empty();
}

bool FileLock::IsLockedElsewhere(const CString& path)
{
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!locked)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return locked;
}
