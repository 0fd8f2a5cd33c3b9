#include "document/database/items/BranchOneD.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "objects/OneD.h"
#include "olmarek/BKWLanguageSupport.h"

IMPLEMENT_DYNAMIC(BranchOneD, DatabaseBranchItem)

BranchOneD::BranchOneD(Collection* collection)
    : DatabaseBranchItem(BKWLang.Get("1-D Data"), 20, RUNTIME_CLASS(OneD), collection)
{
}

DatabaseBranchItem::ItemWalk BranchOneD::Walk()
{
    return [this](const ItemAction& action) {
        BKWObArray<OneD>& sets = m_collection->GetOneDs();
        for (unsigned long i = 0; i < sets.GetSize(); ++i)
            action(*sets.GetAt(i));
    };
}

int BranchOneD::InsertIntoTree(HTREEITEM parent)
{
    return InsertFolder(parent, m_collection->GetOneDs().GetSize() == 0, Walk(),
                        [](DatabaseItem& set, HTREEITEM node) { set.InsertIntoTree(node); });
}

void BranchOneD::RemoveItemsFromTree()
{
    RemoveFolderFromTree(Walk());
}

int BranchOneD::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    return ShowFolderPopup(6, false, screenPos, tree);
}

void BranchOneD::AddNew()
{
    auto* set = new OneD;
    m_collection->GetOneDs().Add(set);
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateTreeAndView();
    set->ShowProperties();
    set->UpdateTreeLabel();
}

void BranchOneD::Delete()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateTreeAndView();
}
