/*
 * Fills a CFileStatus from a statx call made by path, by name within an open folder or on an open
 * descriptor. The hidden attribute is added afterwards, from the name alone, because
 * StatusFromStatx resets the attributes. When statx fails, status is left as it was.
 */
#include "platform/core/CFileStatus.h"

#include "platform/core/CFile.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
// Falls back to the name as given when it cannot be resolved. realpath allocates its result here,
// so it has to be freed.
CString AbsolutePath(const char* fileName)
{
    char* resolved = ::realpath(fileName, nullptr);
    if (!resolved)
        return fileName;
    CString path(resolved);
    std::free(resolved);
    return path;
}

bool StatusFromStatx(int dirFd, const char* path, int flags, CFileStatus& status)
{
    struct statx st {};
    if (::statx(dirFd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return false;
    status.m_mtime = CTime(st.stx_mtime.tv_sec);
    status.m_atime = CTime(st.stx_atime.tv_sec);
    // Not every file system records a creation time; the time of the last status change then
    // stands in.
    status.m_ctime = CTime((st.stx_mask & STATX_BTIME) ? st.stx_btime.tv_sec : st.stx_ctime.tv_sec);
    status.m_size = st.stx_size;
    status.m_attribute = CFile::normal;
    if (S_ISDIR(st.stx_mode))
        status.m_attribute |= CFile::directory;
    // Goes by the owner's write bit, not by whether this process may write.
    if (!(st.stx_mode & S_IWUSR))
        status.m_attribute |= CFile::readOnly;
    return true;
}

// A leading dot hides a name, except for the folder entries "." and "..".
bool IsHiddenName(const CString& path)
{
    int slash = path.ReverseFind('/');
    CString name = path.Mid(slash + 1);
    return name.GetLength() > 0 && name[0] == '.' && name != "." && name != "..";
}
} // namespace

bool CFile::GetStatus(const char* fileName, CFileStatus& status)
{
    if (!fileName || !*fileName || !StatusFromStatx(AT_FDCWD, fileName, 0, status))
        return false;
    status.m_szFullName = AbsolutePath(fileName);
    if (IsHiddenName(status.m_szFullName))
        status.m_attribute |= hidden;
    return true;
}

// Leaves m_szFullName untouched, as only the name within the folder is known.
bool CFile::GetStatusInFolder(int folderFd, const char* name, CFileStatus& status)
{
    if (!name || !*name || !StatusFromStatx(folderFd, name, 0, status))
        return false;
    if (IsHiddenName(name))
        status.m_attribute |= hidden;
    return true;
}

bool CFile::GetStatus(CFileStatus& status) const
{
    // With AT_EMPTY_PATH the empty path means the descriptor itself, so the data is right even if
    // the file was renamed since it was opened.
    if (m_fd < 0 || !StatusFromStatx(m_fd, "", AT_EMPTY_PATH, status))
        return false;
    status.m_szFullName = AbsolutePath(m_strFileName);
    if (IsHiddenName(status.m_szFullName))
        status.m_attribute |= hidden;
    return true;
}
