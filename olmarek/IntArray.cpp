/*
 * Stores the array as a count and its values, and replaces the whole content when loading.
 */
#include "olmarek/IntArray.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(IntArray, CObject, 0)

void IntArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_items.size()));
        for (int v : m_items)
            ar << LONG(v);
        return;
    }
    const DWORD count = ar.ReadCount(sizeof(LONG));
    m_items.assign(count, 0);
    for (int& v : m_items) {
        // Values travel as LONG both ways, matching the element size given to ReadCount.
        LONG read = 0;
        ar >> read;
        v = int(read);
    }
}
