/*
 * Implements the file interface over a byte vector and a position that reads, writes and seeks
 * share. The position may lie beyond the last byte: reading there yields nothing, and writing
 * there first fills the gap with zeros. SetLength, Detach and Attach change the bytes as a whole
 * and bring the position back within them.
 */
#include "platform/core/CMemFile.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

UINT CMemFile::Read(void* buffer, UINT count)
{
    // The comparison comes first because the size is unsigned: with the position past the end, the
    // subtraction would wrap to a huge count.
    std::size_t n = m_position < m_data.size() ? std::min<std::size_t>(count, m_data.size() - m_position) : 0;
    if (n)
        std::memcpy(buffer, m_data.data() + m_position, n);
    m_position += n;
    return UINT(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (!count)
        return;
    auto* bytes = static_cast<const BYTE*>(buffer);
    if (m_position == m_data.size()) {
        m_data.insert(m_data.end(), bytes, bytes + count); // appends without zeroing first
    } else {
        // Covers overwriting and gaps: with 4 bytes and position 6, writing 2 grows the data to 8
        // and leaves bytes 4 and 5 zero.
        if (m_position + count > m_data.size())
            m_data.resize(m_position + count);
        std::memcpy(m_data.data() + m_position, bytes, count);
    }
    m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    // An origin other than current or end counts from the start.
    LONGLONG base = from == current ? LONGLONG(m_position) : from == end ? LONGLONG(m_data.size()) : 0;
    LONGLONG pos = base + offset;
    if (pos < 0)
        throw CFileException(CFileException::badSeek, "Seek before the start of a memory file.");
    m_position = std::size_t(pos);
    return ULONGLONG(pos);
}

void CMemFile::SetLength(ULONGLONG length)
{
    m_data.resize(std::size_t(length));
    m_position = std::min(m_position, m_data.size());
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> out;
    out.swap(m_data);
    m_position = 0;
    return out;
}

void CMemFile::Attach(std::vector<BYTE> data)
{
    m_data = std::move(data);
    m_position = 0;
}
