#include "document/files/FileLock.h"

#include "platform/core/ReadLock.h"

#include <fcntl.h>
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
