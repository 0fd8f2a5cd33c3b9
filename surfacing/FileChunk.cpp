#include "surfacing/FileChunk.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

#include <fstream>
#include <iterator>

IMPLEMENT_SERIAL(FileChunk, CObject, 0)

bool FileChunk::LoadFromFile(const CString& path)
{
    Clear();
    std::ifstream in(path.GetString(), std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    std::streamoff length = in.tellg();
    in.seekg(0);
    if (length < 0 || length > 0x7FFFFFFF)
        return false;
    m_buffer.resize(size_t(length));
    in.read(reinterpret_cast<char*>(m_buffer.data()), length);
    m_filled = true;
    return in.gcount() == length;
}

bool FileChunk::SaveToFile(const CString& path) const
{
    if (!m_filled)
        return false;
    std::ofstream out(path.GetString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(m_buffer.data()), std::streamsize(m_buffer.size()));
    return bool(out);
}

void FileChunk::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_buffer.size());
        ar.WriteArray(m_buffer.data(), m_buffer.size());
        return;
    }
    BYTE version;
    LONG length;
    ar >> version >> length;
    if (length < 0)
        ar.ThrowError(CArchiveException::genericException, "A stored file has a negative length.");
    ar.EnsureAvailable(ULONGLONG(length), "stored file");
    m_buffer.resize(size_t(length));
    ar.ReadArray(m_buffer.data(), m_buffer.size());
    m_filled = true;
}
