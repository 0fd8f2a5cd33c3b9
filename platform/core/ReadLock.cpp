#include "platform/core/ReadLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace platform
{

namespace
{

struct flock WholeFile(short type)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    return range;
}

} // namespace

bool TakeReadLock(int fd)
{
    struct flock range = WholeFile(F_RDLCK);
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

bool IsLockedByOthers(int fd)
{
    struct flock range = WholeFile(F_WRLCK);
    return ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

// flock's locks belong to the open file, as the shared ones do, and do not meet them.
bool TakeHolderLock(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    return errno != EWOULDBLOCK && !IsLockedByOthers(fd);
}

} // namespace platform
