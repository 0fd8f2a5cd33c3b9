/*
 * Reads each entry into a temporary owner, which deletes it before the next one is read.
 */
#include "platform/archive/OwnedObjects.h"

#include <memory>

void DropOwnedObjects(CArchive& ar, const CRuntimeClass* cls, CArchive::Empty empty)
{
    // Declared before the loop, so it is destroyed only after the last object has been deleted.
    CArchive::DroppedObjects forget(ar);
    const DWORD count = ar.ReadCount(2);
    for (DWORD i = 0; i < count; ++i)
        std::unique_ptr<CObject> dropped(ar.ReadOwnedObject(cls, empty));
}
