#pragma once
// Helpers for tests of stored records: write a record through an archive, read it back, build
// expected bytes by hand, and check that a cut-short record ends in an archive exception.
// Callers write and read through CArchive and expect CArchiveException from cut-short records.
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

using RecordBytes = std::vector<BYTE>;

RecordBytes StoreRecord(const std::function<void(CArchive&)>& write);

// Reads the bytes with the given reader; returns how many bytes it left unread.
ULONGLONG LoadRecord(const RecordBytes& bytes, const std::function<void(CArchive&)>& read);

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
testing::AssertionResult EveryPrefixThrows(const RecordBytes& bytes, const std::function<void(CArchive&)>& read);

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
    Golden& Vector3(double x, double y, double z) { return Double(x).Double(y).Double(z); }
    // The archive's string form of ASCII text: 0xFF, 0xFFFE, a length byte, UTF-16 characters.
    Golden& String(const std::string& text);
    // The tag of an object whose class appears for the first time, before the object's record.
    Golden& NewClass(const std::string& name, WORD schema = 0);
    Golden& Bytes(const RecordBytes& more);
    const RecordBytes& bytes() const { return m_bytes; }
    operator const RecordBytes&() const { return m_bytes; }

private:
    Golden& Raw(const void* p, std::size_t n);
    RecordBytes m_bytes;
};
