#include "platform/doc/ReplacingFile.h"

#include "platform/core/Exceptions.h"
#include "platform/doc/SaveTemporary.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

// A file's exception names its file first ("<path>: <reason>"): the reason alone.
CString ReasonOf(const CException& error)
{
    CString text = error.GetErrorMessage();
    if (const auto* file = dynamic_cast<const CFileException*>(&error)) {
        const CString prefix = file->m_strFileName + ": ";
        if (!file->m_strFileName.IsEmpty() && text.Left(prefix.GetLength()) == prefix)
            text = text.Mid(prefix.GetLength());
    }
    return text;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

} // namespace

ReplacingFile::ReplacingFile(const CString& target) : m_strTarget(target)
{
    struct stat status {};
    if (::stat(target, &status) == 0 && !S_ISREG(status.st_mode)) {
        m_strPath = target;
        return;
    }
    m_strReplaced = target;
    if (S_ISREG(status.st_mode)) {
        if (::access(target, W_OK) != 0) {
            Fail(errno);
            return;
        }
        char resolved[PATH_MAX];
        if (::realpath(target, resolved))
            m_strReplaced = resolved;
    }
    try {
        m_temporary = std::make_unique<SaveTemporary>(m_strReplaced);
    } catch (const CFileException& error) {
        Fail(error);
        return;
    }
    m_strPath = m_temporary->GetPath();
    if (S_ISREG(status.st_mode))
        ::chmod(m_strPath, status.st_mode & 07777);
}

ReplacingFile::~ReplacingFile()
{
    if (m_temporary && !m_bCommitted)
        ::unlink(m_strPath);
}

bool ReplacingFile::Commit()
{
    if (Failed() || m_strPath.IsEmpty())
        return false;
    if (m_temporary && !m_bCommitted && std::rename(m_strPath, m_strReplaced) != 0)
        return Fail(errno);
    m_bCommitted = true;
    return true;
}

bool ReplacingFile::Write(std::string_view bytes)
{
    if (Failed() || m_strPath.IsEmpty())
        return false;
    const int fd = ::open(m_strPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return Fail(errno);
    const bool written = WriteAll(fd, bytes);
    const int err = errno;
    if (::close(fd) != 0 && written)
        return Fail(errno);
    return written ? Commit() : Fail(err);
}

bool ReplacingFile::WriteStream(const std::function<bool(FILE*)>& writer)
{
    if (Failed() || m_strPath.IsEmpty())
        return false;
    FILE* file = std::fopen(m_strPath, "wb");
    if (!file)
        return Fail(errno);
    errno = 0;
    const bool complete = writer(file) && std::fflush(file) == 0 && !std::ferror(file);
    const int err = errno; // of the write that failed, the last call
    if (std::fclose(file) != 0 || !complete)
        return Fail(complete ? errno : err);
    return Commit();
}

bool ReplacingFile::Fail(int err, const CString& words)
{
    if (Failed())
        return false;
    CString reason = words;
    if (err != 0)
        reason += CString(reason.IsEmpty() ? "" : " (") + std::strerror(err) + (reason.IsEmpty() ? "" : ")");
    m_strReason = reason.IsEmpty() ? CString("the file cannot be written") : reason;
    return false;
}

bool ReplacingFile::Fail(const CException& error) { return Fail(0, ReasonOf(error)); }

bool ReplacingFile::CheckLostWrites(int err)
{
    if (err == ENOSPC || err == EFBIG || err == EDQUOT || err == EIO)
        return Fail(err);
    return !Failed();
}

} // namespace platform
