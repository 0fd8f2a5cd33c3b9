#include "olmarek/CMutexObj.h"

#include "platform/paths/AppFolders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CString CMutexObj::PathOf(const char* name)
{
    return platform::GetAppFolder(platform::AppFolder::Temp) + name;
}

CMutexObj::CMutexObj(const char* name)
{
    const CString path = PathOf(name);
    const int fd = ::open(path.GetString(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    int result;
    do
        result = ::flock(fd, LOCK_SH | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

CMutexObj::~CMutexObj()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor releases the hold
}
