/*
 * Puts a C stream on top of the descriptor that CFile opens, and adds reading and writing by line.
 * Once Open succeeds the stream owns the descriptor, so m_pStream and m_fd are given up together
 * in Close, Abort and the destructor. Stream() guards the operations that need an open file by
 * throwing when there is none. Length calls flush first, because they go to the base class, past
 * the stream's buffer. When one open file is both read and written, C requires a Seek between the
 * two directions.
 */
#include "platform/core/CStdioFile.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CStdioFile::~CStdioFile()
{
    // A failing fclose is ignored here, since a destructor must not throw; call Close first to
    // learn of lost writes.
    if (m_pStream)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    m_fd = -1; // closed with the stream
}

bool CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    Close();
    if (!CFile::Open(fileName, openFlags, error))
        return false;
    // The low two bits of the flags hold the access mode. With fdopen, "w" does not truncate the
    // file, so that remains a matter for CFile::Open.
    const char* mode = (openFlags & 3) == modeWrite ? "w" : (openFlags & 3) == modeReadWrite ? "r+" : "r";
    m_pStream = ::fdopen(m_fd, mode);
    if (!m_pStream) {
        // Saved at once, because the calls below may change errno.
        int err = errno;
        CFile::Abort();
        if (error)
            *error = CFileException(CFileException::CauseFromErrno(err), CString(fileName) + ": " + std::strerror(err),
                                    fileName);
        return false;
    }
    m_text = !(openFlags & typeBinary);
    return true;
}

FILE* CStdioFile::Stream() const
{
    if (!m_pStream)
        throw CFileException(CFileException::genericException, m_strFileName + ": the file is not open", m_strFileName);
    return m_pStream;
}

void CStdioFile::FlushStream() const
{
    if (m_pStream && std::fflush(m_pStream) != 0)
        ThrowErrno(errno);
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    std::size_t n = std::fread(buffer, 1, count, Stream());
    // A short count means either the end of the file or an error, and only ferror tells them
    // apart. EIO stands in when the library left no error code.
    if (n < count && std::ferror(m_pStream))
        ThrowErrno(errno ? errno : EIO);
    return UINT(n);
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    if (std::fwrite(buffer, 1, count, Stream()) != count)
        ThrowErrno(errno ? errno : EIO);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (::fseeko(Stream(), off_t(offset), whence) != 0)
        ThrowErrno(errno);
    return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const
{
    FlushStream();
    return CFile::GetLength();
}

void CStdioFile::SetLength(ULONGLONG length)
{
    // Buffered bytes must reach the file before it is resized, or a later flush could write them
    // behind the new end.
    FlushStream();
    CFile::SetLength(length);
}

ULONGLONG CStdioFile::GetPosition() const
{
    off_t pos = ::ftello(Stream());
    if (pos < 0)
        ThrowErrno(errno);
    return ULONGLONG(pos);
}

void CStdioFile::Flush() { FlushStream(); }

void CStdioFile::Close()
{
    if (!m_pStream)
        return;
    // The members are cleared before fclose, which ends the stream even when it fails. If this
    // throws, the object is already closed and the destructor will not close the stream again.
    FILE* stream = m_pStream;
    m_pStream = nullptr;
    m_fd = -1;
    if (std::fclose(stream) != 0)
        ThrowErrno(errno);
}

void CStdioFile::Abort()
{
    if (m_pStream)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    m_fd = -1;
}

void CStdioFile::WriteString(const char* text)
{
    if (!text)
        throw CInvalidArgException("null text written to " + m_strFileName);
    // Neither the terminator nor a line end is added.
    Write(text, UINT(std::strlen(text)));
}

bool CStdioFile::ReadString(CString& line)
{
    char* data = nullptr;
    std::size_t capacity = 0;
    // getline allocates the buffer, even on some failures, so it is freed on both paths.
    ssize_t n = ::getline(&data, &capacity, Stream());
    int err = errno;
    if (n < 0) {
        std::free(data);
        if (std::ferror(m_pStream))
            ThrowErrno(err);
        line.Empty();
        return false;
    }
    std::size_t length = std::size_t(n);
    // "ab\r\n" has length 4, loses "\n", then in text mode "\r", and leaves "ab". A "\r" goes only
    // in front of a "\n". A last line without "\n" is still returned with true, and so is an empty
    // line.
    if (length && data[length - 1] == '\n') {
        --length;
        if (m_text && length && data[length - 1] == '\r')
            --length;
    }
    line = CString(std::string(data, length));
    std::free(data);
    return true;
}

char* CStdioFile::ReadString(char* buffer, UINT maxChars)
{
    if (!buffer || maxChars == 0)
        throw CInvalidArgException("no buffer to read into from " + m_strFileName);
    if (!std::fgets(buffer, int(std::min<UINT>(maxChars, 0x7FFFFFFF)), Stream())) {
        if (std::ferror(m_pStream))
            ThrowErrno(errno);
        return nullptr;
    }
    std::size_t length = std::strlen(buffer);
    // Keeps the "\n", unlike the other overload: "ab\r\n" becomes "ab\n".
    if (m_text && length >= 2 && buffer[length - 2] == '\r' && buffer[length - 1] == '\n') {
        buffer[length - 2] = '\n';
        buffer[length - 1] = '\0';
    }
    return buffer;
}
