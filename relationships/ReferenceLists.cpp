/*
 * Deep-copies a list of references, keeping point entries as TargetRef where a plain BlobRef copy
 * would slice them.
 */
#include "relationships/ReferenceLists.h"

#include "objects/TargetRef.h"

void CopyReferenceList(const BKWObArray<BlobRef>& source, BKWObArray<BlobRef>& target)
{
    // DeleteAll would otherwise empty the source as well.
    if (&source == &target)
        return;
    target.DeleteAll();
    for (unsigned long i = 0; i < source.GetSize(); ++i) {
        const BlobRef* entry = source.GetAt(i);
        if (const auto* point = dynamic_cast<const TargetRef*>(entry))
            target.Add(new TargetRef(*point));
        else
            target.Add(new BlobRef(*entry));
    }
}
