#pragma once
// Services on objects and id lists: a deep copy through an object's own record, duplicate removal and the
// identifier text of a list of ids.
#include "platform/core/Arrays.h"

class ObArrayHelper
{
public:
    // A new object of the source's run-time class holding what the source's record holds (only the stored
    // fields travel). Null for null. Throws CNotSupportedException for a class that cannot be created by
    // name, and the archive's exceptions when the record does not read back.
    static CObject* Copy(const CObject* source);
    template <class T> static T* Copy(const T* source)
    {
        return static_cast<T*>(Copy(static_cast<const CObject*>(source)));
    }
    // Removes repeated ids, keeping each at its first place; returns how many were removed.
    static int RemoveDuplicates(CDWordArray& ids);
    // The ids in ascending order, without repeats, joined by commas, so that one set of ids always gives
    // one text. False (and an empty text) for an empty list.
    static BOOL FormIdentifier(const CDWordArray& ids, CString& identifier);
};
