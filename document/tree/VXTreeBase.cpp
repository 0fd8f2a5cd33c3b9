#include "document/tree/VXTreeBase.h"

#include "platform/ui/CTreeCtrl.h"

VXTreeBase* VXTreeBase::GetJobTree()
{
    for (JobWindowObserver* observer : GetRegistered())
        if (auto* tree = dynamic_cast<VXTreeBase*>(observer))
            return tree;
    return nullptr;
}

void VXTreeBase::CollectSelectedItems(std::vector<DatabaseItem*>& items)
{
    CTreeCtrl* tree = GetTreeCtrl();
    HTREEITEM node = tree ? tree->GetSelectedItem() : nullptr;
    if (auto* item = node ? reinterpret_cast<DatabaseItem*>(tree->GetItemData(node)) : nullptr)
        items.push_back(item);
}
