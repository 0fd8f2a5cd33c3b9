#include "document/tree/VXTreeBase.h"

#include "platform/ui/CTreeCtrl.h"

VXTreeBase* VXTreeBase::GetJobTree()
{
    for (JobWindowObserver* observer : GetRegistered())
        if (auto* tree = dynamic_cast<VXTreeBase*>(observer))
            return tree;
    return nullptr;
}

DatabaseItem* VXTreeBase::GetSelectedJobItem()
{
    CTreeCtrl* tree = GetTreeCtrl();
    HTREEITEM node = tree ? tree->GetSelectedItem() : nullptr;
    return node ? reinterpret_cast<DatabaseItem*>(tree->GetItemData(node)) : nullptr;
}
