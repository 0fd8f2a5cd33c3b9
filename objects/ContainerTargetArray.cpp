/*
 * Keeps a group's targets findable by name, by object and by position. Name lookup runs through
 * one linear search, which the existence test, the find-or-append operation and the unique-name
 * search build on. Appending goes through the class's own Add, so the edit is counted before the
 * owner is told.
 */
#include "objects/ContainerTargetArray.h"

#include "document/database/BlobRef.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_SERIAL(ContainerTargetArray, CObject, 0)

bool ContainerTargetArray::FindTarget(const CString& name, TargetIndex& found) const
{
    const unsigned long count = GetSize();
    for (unsigned long i = 0; i < count; ++i) {
        // A nonzero NameCompare result counts as a match. When nothing matches, found is left
        // untouched.
        if (StringHelper::NameCompare(m_array.GetAt(INT_PTR(i))->GetName(), name)) {
            found.SetIndex(int(i));
            return true;
        }
    }
    return false;
}

bool ContainerTargetArray::HasTarget(const CString& name) const
{
    TargetIndex found;
    return FindTarget(name, found);
}

bool ContainerTargetArray::FindTargetByPointer(const Target* target, TargetIndex& found) const
{
    const unsigned long count = GetSize();
    for (unsigned long i = 0; i < count; ++i) {
        if (m_array.GetAt(INT_PTR(i)) == target) {
            found.SetIndex(int(i));
            return true;
        }
    }
    return false;
}

TargetIndex ContainerTargetArray::FindOrAddTarget(const CString& name)
{
    TargetIndex index;
    if (FindTarget(name, index))
        return index;
    auto* target = new Target;
    target->SetName(name);
    index.SetIndex(int(Add(target)));
    // The owner is told only after the target is named and in the array, so the index it receives
    // is already valid.
    if (m_owner)
        m_owner->NotifyTargetChanged(index);
    return index;
}

CString ContainerTargetArray::MakeUniqueTargetName(const CString& name) const
{
    CString candidate = name;
    // With "A" and "A*" taken, "A" becomes "A**".
    while (HasTarget(candidate))
        candidate += "*";
    return candidate;
}

// Needs an owner, because every reference is built from the owner's BlobRef.
void ContainerTargetArray::GetTargetRefs(BKWObArray<TargetRef>& out) const
{
    const BlobRef group = m_owner->GetRef();
    for (unsigned long i = 0; i < GetSize(); ++i)
        out.Add(new TargetRef(group, TargetIndex(int(i))));
}

void ContainerTargetArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        Target::NoteEdit();
        BYTE version;
        // The byte must be consumed even though its value is unused, or the targets would be read
        // one byte off.
        ar >> version;
    }
    SerializeObArray(ar);
}
