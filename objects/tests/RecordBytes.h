#pragma once
// Writing records to bytes and reading them back, and expected bytes built by hand.
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

#include <functional>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

inline Bytes WriteBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

// Reads with the given reader; returns how many bytes it left unread.
inline ULONGLONG ReadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
    return ar.BytesLeft();
}

template <class T> Bytes RecordOf(T& record)
{
    return WriteBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// Little-endian bytes in the archive's forms.
class HandBuilt
{
public:
    HandBuilt& Byte(BYTE v) { return Raw(&v, 1); }
    HandBuilt& Word(WORD v) { return Raw(&v, 2); }
    HandBuilt& Int(LONG v) { return Raw(&v, 4); }
    HandBuilt& Dword(DWORD v) { return Raw(&v, 4); }
    HandBuilt& Double(double v) { return Raw(&v, 8); }
    HandBuilt& Vector3(double x, double y, double z) { return Double(x).Double(y).Double(z); }
    // A string of ASCII text in the archive's UTF-16 form.
    HandBuilt& String(const std::string& text)
    {
        Byte(0xFF).Word(0xFFFE).Byte(BYTE(text.size()));
        for (char c : text)
            Word(WORD(BYTE(c)));
        return *this;
    }
    // The tag of an object whose class appears for the first time, before the object's record.
    HandBuilt& NewClass(const std::string& name, WORD schema = 0)
    {
        Word(0xFFFF).Word(schema).Word(WORD(name.size()));
        return Raw(name.data(), name.size());
    }
    HandBuilt& Append(const Bytes& more)
    {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
        return *this;
    }
    operator const Bytes&() const { return m_bytes; }
    const Bytes& bytes() const { return m_bytes; }

private:
    HandBuilt& Raw(const void* p, std::size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    Bytes m_bytes;
};
