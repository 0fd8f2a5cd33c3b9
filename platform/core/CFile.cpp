/*
 * Wraps one POSIX descriptor, m_fd, where -1 means closed. Open sets it together with the name
 * that later error messages carry, and Close or Abort gives it up while the name stays. In
 * between, a failing system call becomes a CFileException. Nothing is buffered here, so reads and
 * writes go straight to the system.
 */
#include "platform/core/CFile.h"

#include "platform/core/Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

// A failing close is ignored, since a destructor must not throw; call Close first to learn of one.
CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    // An object holds one file at a time, so the former one is closed even if the new one then
    // cannot be opened.
    Close();
    int flags = O_CLOEXEC;
    // Only the low two bits choose the access; the sharing, inheritance and text flags have no
    // effect here.
    switch (openFlags & 3) {
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    // modeCreate empties an existing file unless modeNoTruncate comes with it. Without modeCreate
    // a missing file is an error.
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    int fd = ::open(fileName ? fileName : "", flags, 0666);
    if (fd < 0) {
        // Saved first, because building the message may change errno.
        int err = errno;
        if (error)
            *error = CFileException(CFileException::CauseFromErrno(err),
                                    CString(fileName) + ": " + std::strerror(err), fileName);
        return false;
    }
    // The system allows a folder to be opened for reading, so it has to be turned away here.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::accessDenied, CString(fileName) + ": is a folder", fileName);
        return false;
    }
    m_fd = fd;
    m_strFileName = fileName;
    return true;
}

void CFile::ThrowErrno(int err) const
{
    throw CFileException(CFileException::CauseFromErrno(err), m_strFileName + ": " + std::strerror(err),
                         m_strFileName);
}

// read may deliver less than asked, as from a pipe, hence the loop. A result below count means the
// end of the file was reached; errors throw.
UINT CFile::Read(void* buffer, UINT count)
{
    UINT done = 0;
    auto* p = static_cast<char*>(buffer);
    while (done < count) {
        ssize_t n = ::read(m_fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (n == 0)
            break;
        done += UINT(n);
    }
    return done;
}

// write may take only part of the data, so each round goes on behind the bytes already taken. An
// exception can leave the first part written.
void CFile::Write(const void* buffer, UINT count)
{
    UINT done = 0;
    auto* p = static_cast<const char*>(buffer);
    while (done < count) {
        ssize_t n = ::write(m_fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        done += UINT(n);
    }
}

// A value of from other than current or end counts from the start. The result is the new position
// from the start.
ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(m_fd, off_t(offset), whence);
    if (pos < 0)
        ThrowErrno(errno);
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetLength() const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        ThrowErrno(errno);
    return ULONGLONG(st.st_size);
}

// The position does not move; a file made longer reads as zeros in the added part.
void CFile::SetLength(ULONGLONG length)
{
    if (::ftruncate(m_fd, off_t(length)) != 0)
        ThrowErrno(errno);
}

ULONGLONG CFile::GetPosition() const
{
    off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0)
        ThrowErrno(errno);
    return ULONGLONG(pos);
}

void CFile::Flush()
{
    // EINVAL is let pass because fsync gives it for descriptors that cannot be synced, such as
    // pipes.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        ThrowErrno(errno);
}

void CFile::Close()
{
    if (m_fd >= 0) {
        int fd = m_fd;
        // Cleared before closing, so that after a failure the destructor does not close the same
        // number again, which may by then belong to another file.
        m_fd = -1;
        if (::close(fd) != 0)
            ThrowErrno(errno);
    }
}

void CFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

CString CFile::GetFileName() const
{
    int slash = m_strFileName.ReverseFind('/');
    return m_strFileName.Mid(slash + 1);
}

void CFile::Remove(const char* fileName)
{
    if (::unlink(fileName) != 0) {
        int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err), CString(fileName) + ": " + std::strerror(err),
                             fileName);
    }
}

// An existing file called newName is replaced. The error names oldName, whichever name caused it.
void CFile::Rename(const char* oldName, const char* newName)
{
    if (std::rename(oldName, newName) != 0) {
        int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err), CString(oldName) + ": " + std::strerror(err),
                             oldName);
    }
}
