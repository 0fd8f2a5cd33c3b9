// CTDoc: collection folders named by a path of folder names separated by ":".
#include "document/CTDoc.h"

#include "document/database/CollectionFolder.h"

bool CTDoc::FindOrCreateFolderPath(const CString& path, CollectionFolder*& folder)
{
    if (path.IsEmpty())
        return false;
    CollectionFolder* current = &GetRootFolder();
    int position = 0;
    while (position < path.GetLength()) {
        int end = path.Find(':', position);
        if (end < 0)
            end = path.GetLength();
        const CString part = path.Mid(position, end - position);
        // Steps over the separator. For "A:B" the parts start at 0 and 2; after the last one the
        // position is 4, past the length of 3, which ends the loop.
        position = end + 1;
        // Doubled, leading and trailing separators add no level. A path of separators alone yields
        // the root folder and true.
        if (part.IsEmpty())
            continue;
        CollectionFolder* found = nullptr;
        if (current->FindFolderByName(part, found)) {
            current = found;
            continue;
        }
        CString name = part;
        name.Trim();
        auto* made = new CollectionFolder(name);
        current->AddItem(made);
        current = made;
    }
    folder = current;
    return true;
}
