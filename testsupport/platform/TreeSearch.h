#pragma once
// Finding a tree control's item by its label, depth first from the first root (or from first).
#include "platform/ui/CTreeCtrl.h"

namespace platform::testing {

inline HTREEITEM FindLabel(const CTreeCtrl& tree, const CString& label, HTREEITEM first = nullptr)
{
    for (HTREEITEM item = first ? first : tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == label)
            return item;
        if (HTREEITEM child = tree.GetChildItem(item))
            if (HTREEITEM found = FindLabel(tree, label, child))
                return found;
    }
    return nullptr;
}

} // namespace platform::testing
