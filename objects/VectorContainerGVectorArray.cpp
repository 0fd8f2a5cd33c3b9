/*
 * Stores an owning list of vectors behind a version byte and finds entries by position or, with a
 * linear search, by name.
 */
#include "objects/VectorContainerGVectorArray.h"

#include "olmarek/StringHelper.h"

IMPLEMENT_SERIAL(VectorContainerGVectorArray, CObject, 0)

void VectorContainerGVectorArray::Serialize(CArchive& ar)
{
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    SerializeObArray(ar);
}

GVector* VectorContainerGVectorArray::GetVector(const VectorIndex& index) const
{
    // A negative position is refused before the cast, which would turn -1 into a huge unsigned
    // index; the upper end is left to GetAt.
    if (index.GetIndex() < 0)
        throw CInvalidArgException("vector index out of range");
    return GetAt(static_cast<unsigned long>(index.GetIndex()));
}

bool VectorContainerGVectorArray::FindVector(const CString& name, VectorIndex* found) const
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        if (StringHelper::NameCompare(GetAt(i)->m_name, name)) {
            if (found)
                *found = VectorIndex(ArrayIndex(int(i)));
            return true;
        }
    }
    return false;
}
