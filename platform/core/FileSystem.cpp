#include "platform/core/FileSystem.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

void SetError(CString* error, const char* path, const char* what, int err)
{
    if (error)
        error->Format("%s: %s: %s", path, what, std::strerror(err));
}

CString FolderOf(const char* path)
{
    CString p(path);
    int slash = p.ReverseFind('/');
    return slash < 0 ? CString(".") : slash == 0 ? CString("/") : p.Left(slash);
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// A new file next to path, open for writing; its name goes to tempPath.
int CreateSibling(const char* path, CString& tempPath)
{
    CString name(path);
    int slash = name.ReverseFind('/');
    tempPath = name.Left(slash + 1) + "." + name.Mid(slash + 1) + ".XXXXXX";
    return ::mkostemp(tempPath.GetBuffer(), O_CLOEXEC);
}

void SyncFolder(const char* path)
{
    int fd = ::open(FolderOf(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the bytes into a new sibling of path with the given mode; the sibling's name goes to tempPath.
bool WriteSibling(const char* path, std::string_view bytes, mode_t mode, CString& tempPath, CString* error)
{
    int fd = CreateSibling(path, tempPath);
    if (fd < 0) {
        SetError(error, path, "cannot create a temporary file", errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        SetError(error, path, "cannot write", err);
        ::unlink(tempPath);
    }
    return ok;
}

mode_t CurrentUmask()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The source's bytes and permissions, less the user's umask, in a new sibling of the target; the
// sibling's name goes to tempPath. what: the operation the error names.
bool CopyToSibling(const char* from, const char* to, const char* what, CString& tempPath, CString* error)
{
    struct stat st {};
    if (::stat(from, &st) != 0 || S_ISDIR(st.st_mode)) {
        SetError(error, from, what, S_ISDIR(st.st_mode) ? EISDIR : errno);
        return false;
    }
    std::string bytes;
    return ReadFileBytes(from, bytes, std::size_t(-1), error) &&
           WriteSibling(to, bytes, st.st_mode & 0777 & ~CurrentUmask(), tempPath, error);
}

} // namespace

bool PathExists(const char* path)
{
    struct stat st {};
    return path && ::stat(path, &st) == 0;
}

bool FileExists(const char* path)
{
    struct stat st {};
    return path && ::stat(path, &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsRegularFile(const char* path)
{
    struct stat st {};
    return path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const char* path)
{
    struct stat st {};
    return path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolders(const char* path, unsigned mode)
{
    if (!path || !*path)
        return false;
    if (FolderExists(path))
        return true;
    std::string p(path);
    for (std::size_t i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != '/')
            continue;
        std::string part = p.substr(0, i);
        if (::mkdir(part.c_str(), mode_t(mode)) != 0 && errno != EEXIST)
            return false;
    }
    return FolderExists(path);
}

bool IsReadOnly(const char* path)
{
    struct stat st {};
    return path && ::stat(path, &st) == 0 && !(st.st_mode & S_IWUSR);
}

bool SetReadOnly(const char* path, bool readOnly)
{
    struct stat st {};
    if (!path || ::stat(path, &st) != 0)
        return false;
    mode_t mode = st.st_mode & 07777;
    mode = readOnly ? mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH) : mode | (0222 & ~CurrentUmask()) | S_IWUSR;
    return ::chmod(path, mode) == 0;
}

bool DeleteFile(const char* path)
{
    struct stat st {};
    if (!path || ::lstat(path, &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    if (!S_ISLNK(st.st_mode) && !(st.st_mode & S_IWUSR))
        return false;
    return ::unlink(path) == 0;
}

bool CopyFile(const char* from, const char* to, bool failIfExists, CString* error)
{
    if (!from || !to || !*to) {
        SetError(error, from ? from : "", "cannot copy", EINVAL);
        return false;
    }
    if (failIfExists && PathExists(to)) {
        SetError(error, to, "cannot copy over it", EEXIST);
        return false;
    }
    if (!failIfExists && IsReadOnly(to)) {
        SetError(error, to, "cannot copy over it", EACCES);
        return false;
    }
    CString tempPath;
    if (!CopyToSibling(from, to, "cannot copy", tempPath, error))
        return false;
    // link() refuses an existing target, so a file that appeared meanwhile is not replaced.
    bool linked = false;
    int done = 0;
    if (failIfExists) {
        done = ::link(tempPath, to);
        linked = done == 0;
        if (done != 0 && (errno == EPERM || errno == EOPNOTSUPP) && !PathExists(to))
            done = ::rename(tempPath, to); // a file system without hard links
    } else {
        done = ::rename(tempPath, to);
    }
    int err = errno;
    if (linked || done != 0)
        ::unlink(tempPath);
    if (done != 0) {
        SetError(error, to, "cannot copy to it", err);
        return false;
    }
    SyncFolder(to);
    return true;
}

bool MoveFile(const char* from, const char* to, CString* error)
{
    if (!from || !to || !*to) {
        SetError(error, from ? from : "", "cannot move", EINVAL);
        return false;
    }
    if (::rename(from, to) == 0)
        return true;
    if (errno != EXDEV) {
        SetError(error, from, "cannot move", errno);
        return false;
    }
    if (IsReadOnly(to)) {
        SetError(error, to, "cannot move over it", EACCES);
        return false;
    }
    CString tempPath;
    if (!CopyToSibling(from, to, "cannot move", tempPath, error))
        return false;
    // The source goes before the copy takes the target's place: a source that cannot be removed
    // leaves both files as they were.
    if (::unlink(from) != 0) {
        const int err = errno;
        ::unlink(tempPath);
        SetError(error, from, "cannot move", err);
        return false;
    }
    if (::rename(tempPath, to) != 0) {
        const int err = errno;
        SetError(error, to, CString("cannot move to it, the file moved is kept as " + tempPath.str()), err);
        return false;
    }
    SyncFolder(to);
    return true;
}

bool ReadFileBytes(const char* path, std::string& bytes, std::size_t maxBytes, CString* error)
{
    bytes.clear();
    // Without O_NONBLOCK opening a FIFO would wait for a writer.
    int fd = path ? ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd < 0) {
        SetError(error, path ? path : "", "cannot open", errno);
        return false;
    }
    const bool ok = ReadFileBytes(fd, path, bytes, maxBytes, error);
    ::close(fd);
    return ok;
}

bool ReadFileBytes(int fd, const char* path, std::string& bytes, std::size_t maxBytes, CString* error)
{
    bytes.clear();
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    int err = ok ? 0 : errno;
    const char* what = "cannot read";
    if (ok && !S_ISREG(st.st_mode)) {
        // devices, FIFOs and sockets are no files to read whole
        ok = false;
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        what = "not a regular file, cannot read";
    } else if (ok && std::size_t(st.st_size) > maxBytes) {
        ok = false;
        err = EFBIG;
    }
    if (ok)
        bytes.reserve(std::size_t(st.st_size));
    char chunk[65536];
    while (ok) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            err = errno;
        } else if (n == 0) {
            break;
        } else if (bytes.size() + std::size_t(n) > maxBytes) {
            ok = false;
            err = EFBIG;
        } else {
            bytes.append(chunk, std::size_t(n));
        }
    }
    if (!ok) {
        SetError(error, path, what, err);
        bytes.clear();
    }
    return ok;
}

bool WriteFileAtomically(const char* path, std::string_view bytes, CString* error, FileAccess access)
{
    if (!path || !*path) {
        SetError(error, "", "cannot write", ENOENT);
        return false;
    }
    const bool ownerOnly = access == FileAccess::ownerOnly;
    // Only a regular file lends its mode: a link's target or a device is not what is replaced.
    struct stat st {};
    const mode_t mode = ::lstat(path, &st) == 0 && S_ISREG(st.st_mode) ? st.st_mode & (ownerOnly ? 0600 : 0777)
                                                                         : (ownerOnly ? 0600 : 0666) & ~CurrentUmask();
    CString tempPath;
    if (!WriteSibling(path, bytes, mode, tempPath, error))
        return false;
    if (::rename(tempPath, path) != 0) {
        SetError(error, path, "cannot replace", errno);
        ::unlink(tempPath);
        return false;
    }
    SyncFolder(path);
    return true;
}

bool MatchesWildcard(std::string_view name, std::string_view mask)
{
    if (mask == "*.*")
        mask = "*";
    // Iterative matching with one backtrack point for the last star.
    std::size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && same(mask[m], name[n])))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == '*') {
            starM = m++;
            starN = n;
        } else if (starM != std::string_view::npos) {
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

} // namespace platform
