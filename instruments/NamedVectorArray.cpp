#include "instruments/NamedVectorArray.h"

void NamedVectorArray::RemoveAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete CTypedPtrArray<CPtrArray, NameVec*>::GetAt(i);
    CPtrArray::RemoveAll();
}

Vector& NamedVectorArray::GetAt(int index) const
{
    WORD position = WORD(index);
    if (position >= GetSize())
        throw CInvalidArgException("named point index out of range");
    return *CTypedPtrArray<CPtrArray, NameVec*>::GetAt(position);
}

void NamedVectorArray::GetCentroid(Vector& out) const
{
    if (GetSize() == 0)
        return;
    Vector sum;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        sum += *CTypedPtrArray<CPtrArray, NameVec*>::GetAt(i);
    out = sum * (1.0 / double(GetSize()));
}

bool NamedVectorArray::AnyWithin(const Vector& point, double distance) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (CTypedPtrArray<CPtrArray, NameVec*>::GetAt(i)->Distance(point) < distance)
            return true;
    return false;
}
