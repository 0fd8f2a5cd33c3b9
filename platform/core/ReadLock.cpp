#include "platform/core/ReadLock.h"

#include <fcntl.h>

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

} // namespace platform
