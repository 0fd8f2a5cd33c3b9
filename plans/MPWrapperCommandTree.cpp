// The plan's catalogue shown as a tree of categories and commands in its editor, all of it or the
// commands whose translated names match a wildcard pattern under the categories that hold them.
#include "plans/MPWrapper.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "platform/ui/CTreeCtrl.h"

CString MPWrapper::TranslateCommandName(const CString& text)
{
    return BKWLang.HasTranslation(text) ? BKWLang.Get(text) : text;
}

void MPWrapper::ClearCommandTreeHandles()
{
    if (m_ownCatalog)
        for (const auto& node : m_ownCatalog->GetNodes())
            node->m_treeItem = nullptr;
}

void* MPWrapper::GetCommandTreeHandle(int index) const
{
    const auto& nodes = CatalogNodes();
    return m_ownCatalog && size_t(index) < nodes.size() ? nodes[size_t(index)]->m_treeItem : nullptr;
}

void MPWrapper::SetCommandTreeHandle(size_t index, void* handle)
{
    const auto& nodes = OwnCatalog().GetNodes();
    if (index < nodes.size())
        nodes[index]->m_treeItem = handle;
}

void MPWrapper::FillCommandTree(CTreeCtrl& tree, const CString& filter)
{
    if (m_editor)
        FillCatalogTree(tree, filter);
}

void MPWrapper::FillCatalogTree(CTreeCtrl& tree, const CString& filter)
{
    // The nodes keep this tree's items: the plan fills from a catalogue of its own.
    const auto& nodes = OwnCatalog().GetNodes();
    tree.DeleteAllItems();
    tree.SetImageList(GetCatalogImages(), TVSIL_NORMAL);
    // Handles of an earlier fill name deleted items.
    ClearCommandTreeHandles();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const MPFunctTreeItem& node = *nodes[i];
        if (node.m_hidden)
            continue;
        const CString text = TranslateCommandName(node.m_name);
        if (!filter.IsEmpty() && node.IsCommand() && !StringHelper::WildCardTest(filter, text, TRUE, TRUE))
            continue;
        // Under the parent node's item; a node of the top level, or one whose parent has no item (a
        // hidden category), goes to the root. A parent comes before its children: one that does not
        // has no item yet.
        HTREEITEM parent = TVI_ROOT;
        if (node.m_parent >= 0 && size_t(node.m_parent) < i && GetCommandTreeHandle(node.m_parent))
            parent = static_cast<HTREEITEM>(GetCommandTreeHandle(node.m_parent));
        HTREEITEM item = tree.InsertItem(text, node.m_image, node.m_image, parent);
        tree.SetItemData(item, DWORD_PTR(i));
        SetCommandTreeHandle(i, item);
    }
    if (!filter.IsEmpty())
        PruneCommandTree(tree, TVI_ROOT);
}

bool MPWrapper::PruneCommandTree(CTreeCtrl& tree, HTREEITEM item)
{
    if (!item)
        return false;
    for (HTREEITEM child = tree.GetChildItem(item); child;) {
        HTREEITEM next = tree.GetNextSiblingItem(child);
        PruneCommandTree(tree, child);
        child = next;
    }
    if (item == TVI_ROOT)
        return true;
    const size_t index = size_t(tree.GetItemData(item));
    if (index < CatalogNodes().size() && !CatalogNodes()[index]->IsCommand() && !tree.GetChildItem(item)) {
        tree.DeleteItem(item);
        SetCommandTreeHandle(index, nullptr);
    }
    return true;
}
