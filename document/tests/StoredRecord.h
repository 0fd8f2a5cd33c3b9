#pragma once
// Helpers for tests of stored records: write a record through an archive, read it back, build
// expected bytes by hand, and check that a cut-short record ends in an archive exception.
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using RecordBytes = std::vector<BYTE>;

inline RecordBytes StoreRecord(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Data();
}

// Reads the bytes with the given reader; returns how many bytes it left unread.
inline ULONGLONG LoadRecord(const RecordBytes& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
    return ar.BytesLeft();
}

template <class T> RecordBytes Store(T& record)
{
    return StoreRecord([&](CArchive& ar) { record.Serialize(ar); });
}

// Reads a record in place and expects every byte to be consumed.
template <class T> void Load(const RecordBytes& bytes, T& record)
{
    EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { record.Serialize(ar); }), 0u) << "bytes left unread";
}

// Every strict prefix of a record must end in CArchiveException when read with a fresh reader.
inline testing::AssertionResult EveryPrefixThrows(const RecordBytes& bytes, const std::function<void(CArchive&)>& read)
{
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        RecordBytes prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
        try {
            LoadRecord(prefix, read);
            return testing::AssertionFailure()
                   << "a record cut to " << length << " of " << bytes.size() << " bytes was read without error";
        } catch (const CArchiveException&) {
        }
    }
    return testing::AssertionSuccess();
}

template <class T> testing::AssertionResult EveryPrefixThrows(const RecordBytes& bytes)
{
    return EveryPrefixThrows(bytes, [](CArchive& ar) {
        T record;
        record.Serialize(ar);
    });
}

// Expected bytes, little-endian, written by hand rather than through the archive.
class Golden
{
public:
    Golden& Byte(BYTE v) { return Raw(&v, 1); }
    Golden& Word(WORD v) { return Raw(&v, 2); }
    Golden& Int(LONG v) { return Raw(&v, 4); }
    Golden& Dword(DWORD v) { return Raw(&v, 4); }
    Golden& Float(float v) { return Raw(&v, 4); }
    Golden& Double(double v) { return Raw(&v, 8); }
    // The archive's string form of ASCII text: 0xFF, 0xFFFE, a length byte, UTF-16 characters.
    Golden& String(const std::string& text)
    {
        Byte(0xFF).Word(0xFFFE).Byte(BYTE(text.size()));
        for (char c : text)
            Word(WORD(BYTE(c)));
        return *this;
    }
    Golden& Bytes(const RecordBytes& more)
    {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
        return *this;
    }
    const RecordBytes& bytes() const { return m_bytes; }
    operator const RecordBytes&() const { return m_bytes; }

private:
    Golden& Raw(const void* p, std::size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    RecordBytes m_bytes;
};
