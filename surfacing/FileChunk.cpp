/*
 * Holds a file's bytes in memory and moves them between disk and archive. m_filled tells a loaded
 * file of zero length, which can be saved again, from a chunk that was never filled.
 */
#include "surfacing/FileChunk.h"

#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_SERIAL(FileChunk, CObject, 0)

bool FileChunk::LoadFromFile(const CString& path)
{
    Clear();
    // A file that cannot be opened or read raises the framework's file exception.
    CFile in(path.GetString(), CFile::modeRead | CFile::typeBinary);
    const ULONGLONG length = in.GetLength();
    // Serialize stores the length as a signed LONG, so anything larger is refused.
    if (length > 0x7FFFFFFF)
        return false;
    m_buffer.resize(size_t(length));
    const UINT read = in.Read(m_buffer.data(), UINT(length));
    m_filled = true;
    return read == UINT(length);
}

bool FileChunk::SaveToFile(const CString& path) const
{
    if (!m_filled)
        return false;
    // A file that cannot be made or written raises the framework's file exception.
    CFile out(path.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    out.Write(m_buffer.data(), UINT(m_buffer.size()));
    out.Close();
    return true;
}

void FileChunk::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order is a version byte, the length and then the bytes; the reading branch must
        // match it.
        ar << BYTE(0) << LONG(m_buffer.size());
        ar.WriteArray(m_buffer.data(), m_buffer.size());
        return;
    }
    BYTE version;
    LONG length;
    ar >> version >> length;
    // Tested before the casts below, which would turn a negative length into a huge size.
    if (length < 0)
        ar.ThrowError(CArchiveException::genericException, "A stored file has a negative length.");
    ar.EnsureAvailable(ULONGLONG(length), "stored file");
    m_buffer.resize(size_t(length));
    ar.ReadArray(m_buffer.data(), m_buffer.size());
    m_filled = true;
}
