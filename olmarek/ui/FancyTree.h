#pragma once
// The class library's tree control: a tree view that can open or close all its nodes at once.
#include "platform/ui/CTreeCtrl.h"

class FancyTree : public CTreeCtrl {
public:
    // Expands (TVE_EXPAND) or collapses (TVE_COLLAPSE) every node from `from` and its siblings down.
    void ExpandItems(HTREEITEM from, UINT code = TVE_EXPAND);
};
