#pragma once
// Counted lists of objects that belong to their reader: every entry is a new object of the class the
// layout names, never one read before.
#include "platform/archive/CArchive.h"
#include "platform/core/Arrays.h"

// Appends a counted list of new objects of class T, none empty, to an array that owns its objects.
// A refused entry leaves the objects read before it in the array, for their owner to delete.
template <class T>
void ReadOwnedObjects(CArchive& ar, CTypedPtrArray<CObArray, T*>& array)
{
    const DWORD count = ar.ReadCount(2);
    for (DWORD i = 0; i < count; ++i)
        array.Add(ReadOwned<T>(ar).release());
}

// Reads a counted list of objects of the given class (and empty entries where allowed) that the
// reader does not keep, only to step over it: the objects are deleted, and the archive forgets them.
void DropOwnedObjects(CArchive& ar, const CRuntimeClass* cls = RUNTIME_CLASS(CObject),
                      CArchive::Empty empty = CArchive::Empty::allowed);
