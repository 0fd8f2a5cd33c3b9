#include "olmarek/ui/FancyTree.h"

#include <vector>

void FancyTree::ExpandItems(HTREEITEM from, UINT code)
{
    std::vector<HTREEITEM> pending{from};
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        for (; item; item = GetNextSiblingItem(item)) {
            if (HTREEITEM child = GetChildItem(item)) {
                Expand(item, code);
                pending.push_back(child);
            }
        }
    }
}
