#include "platform/doc/ReplacingFile.h"

#include "platform/core/Exceptions.h"
#include "platform/doc/SaveTemporary.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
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

// The file the path names: its links followed, each relative one from its own folder; false, with
// the error number, when they cannot be read or go round.
bool FollowLinks(const CString& path, CString& file, int& err)
{
    constexpr int kMostLinks = 40; // as the system follows
    std::string name = path.str();
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            file = name.c_str();
            return true;
        }
        std::string text(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.c_str(), text.data(), text.size());
        if (length < 0 || std::size_t(length) == text.size()) {
            err = length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        text.resize(std::size_t(length));
        const std::size_t slash = name.rfind('/');
        name = text.starts_with('/') || slash == std::string::npos ? text : name.substr(0, slash + 1) + text;
    }
    err = ELOOP;
    return false;
}

CString NoRegularFileReason(mode_t mode)
{
    const char* kind = S_ISDIR(mode) ? "a folder" : S_ISFIFO(mode) ? "a FIFO" : S_ISSOCK(mode) ? "a socket" : "a device";
    return CString("it is ") + kind + ", not a regular file";
}

} // namespace

CString ReplacingFile::NoRegularFile(const CString& target)
{
    CString file;
    int err = 0;
    struct stat status {};
    if (!FollowLinks(target, file, err) || ::stat(file, &status) != 0 || S_ISREG(status.st_mode))
        return CString();
    return NoRegularFileReason(status.st_mode);
}

ReplacingFile::ReplacingFile(const CString& target, InPlace inPlace) : m_strTarget(target)
{
    int err = 0;
    if (!FollowLinks(target, m_strReplaced, err)) {
        Fail(err);
        return;
    }
    struct stat status {};
    const bool exists = ::stat(m_strReplaced, &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        Fail(0, NoRegularFileReason(status.st_mode));
        return;
    }
    if (exists && ::access(m_strReplaced, W_OK) != 0) {
        Fail(errno);
        return;
    }
    const bool inPlaceWhereNeeded = exists && inPlace == InPlace::WhereNeeded;
    try {
        m_temporary = std::make_unique<SaveTemporary>(m_strReplaced);
    } catch (const CFileException& error) {
        // a folder that takes no new file
        const bool refused = error.m_cause == CFileException::accessDenied || error.m_cause == CFileException::fileNotFound;
        if (refused && inPlaceWhereNeeded)
            m_strPath = m_strReplaced;
        else
            Fail(error);
        return;
    }
    m_strPath = m_temporary->GetPath();
    if (!exists)
        return;
    m_kept = {status.st_uid, status.st_gid, mode_t(status.st_mode & 07777)};
    if (!KeepOwnerAndMode() && inPlaceWhereNeeded) {
        ::unlink(m_strPath);
        m_temporary.reset();
        m_kept.reset();
        m_strPath = m_strReplaced;
    }
}

// Again before the rename, as a writer may have put a file of its own in the temporary file's place.
bool ReplacingFile::KeepOwnerAndMode() const
{
    if (!m_kept)
        return true;
    // the owner first: a change of owner clears the set-id bits of the mode
    const bool owned = ::chown(m_strPath, m_kept->owner, m_kept->group) == 0;
    ::chmod(m_strPath, m_kept->mode);
    return owned;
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
    if (m_temporary && !m_bCommitted) {
        KeepOwnerAndMode();
        if (std::rename(m_strPath, m_strReplaced) != 0)
            return Fail(errno);
    }
    m_bCommitted = true;
    return true;
}

int ReplacingFile::ReleaseDescriptor() { return m_temporary ? m_temporary->ReleaseDescriptor() : -1; }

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
