/*
 * Stores an array as a count followed by its elements, and loads it by sizing the vector to the
 * count before filling it in the same order. Objects and strings pass through the archive one at a
 * time, plain values as one block. Loading replaces what the array held.
 */
#include "platform/core/Arrays.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_SERIAL(CUIntArray, CObject, 0)

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_items.size()));
        for (CObject* object : m_items)
            ar << object;
    } else {
        DWORD count = ar.ReadCount(2);
        // Entries start out null, so an exception midway leaves no stray pointers. The pointers
        // held before are dropped, not deleted.
        m_items.assign(count, nullptr);
        for (DWORD i = 0; i < count; ++i)
            m_items[i] = ar.ReadObject(nullptr);
    }
}

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_items.size()));
        for (const CString& s : m_items)
            ar << s;
    } else {
        DWORD count = ar.ReadCount(1);
        m_items.assign(count, CString());
        for (DWORD i = 0; i < count; ++i)
            ar >> m_items[i];
    }
}

namespace {
// The element type is part of the stored format: giving an array another one changes how its files
// are read.
template <class T>
void SerializeValues(CArchive& ar, std::vector<T>& items)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(items.size()));
        ar.WriteArray(items.data(), items.size());
    } else {
        DWORD count = ar.ReadCount(sizeof(T));
        items.assign(count, T());
        ar.ReadArray(items.data(), count);
    }
}
} // namespace

void CByteArray::Serialize(CArchive& ar) { SerializeValues(ar, m_items); }
void CWordArray::Serialize(CArchive& ar) { SerializeValues(ar, m_items); }
void CDWordArray::Serialize(CArchive& ar) { SerializeValues(ar, m_items); }
void CUIntArray::Serialize(CArchive& ar) { SerializeValues(ar, m_items); }
