#include "document/tree/VXTreeBase.h"

#include "platform/ui/CTreeCtrl.h"

namespace
{
VXTreeBase::Finder g_finder = nullptr;
} // namespace

VXTreeBase::~VXTreeBase() = default;

VXTreeBase* VXTreeBase::GetJobTree() { return g_finder ? g_finder() : nullptr; }

void VXTreeBase::RegisterFinder(Finder finder) { g_finder = finder; }

void VXTreeBase::CollectSelectedItems(std::vector<DatabaseItem*>& items)
{
    CTreeCtrl* tree = GetTreeCtrl();
    HTREEITEM node = tree ? tree->GetSelectedItem() : nullptr;
    if (auto* item = node ? reinterpret_cast<DatabaseItem*>(tree->GetItemData(node)) : nullptr)
        items.push_back(item);
}
