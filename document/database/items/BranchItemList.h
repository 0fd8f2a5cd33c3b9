#pragma once
// A folder that shows one typed item list of its collection, in list order, and deletes the whole
// list after asking. The folder class (Branch) gives its list (Items) and its delete question
// (GetDeleteQuestion), and may give its popup's position (kPopup, none by default), whether the popup
// needs a job (kPopupNeedsDocument), how an item makes its node (InsertItem), how the popup is
// adjusted (AdjustPopup), how the items are deleted (DeleteItems) and whether Delete All redraws the
// view (kDeleteUpdatesView); nothing of it is a virtual operation of the folder.
#include "document/database/DatabaseBranchItem.h"
#include "olmarek/BKWObArray.h"

template <class Branch, class T> class BranchItemList : public DatabaseBranchItem
{
public:
    using DatabaseBranchItem::DatabaseBranchItem;

    int InsertIntoTree(HTREEITEM parent) override
    {
        return InsertFolder(parent, Self().Items().GetSize() == 0, Walk(),
                            [this](DatabaseItem& item, HTREEITEM node) { Self().InsertItem(item, node); });
    }
    void RemoveItemsFromTree() override { RemoveFolderFromTree(Walk()); }
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override
    {
        return ShowFolderPopup(Branch::kPopup, Branch::kPopupNeedsDocument, screenPos, tree,
                               [this](CMenu& popup) { Self().AdjustPopup(popup); });
    }
    void Delete() override
    {
        DeleteAllAfterAsking(
            Self().GetDeleteQuestion(int(Self().Items().GetSize())), [this] { Self().DeleteItems(); },
            Branch::kDeleteUpdatesView);
    }

protected:
    static constexpr int kPopup = -1;
    static constexpr bool kPopupNeedsDocument = false;
    static constexpr bool kDeleteUpdatesView = false;
    void InsertItem(DatabaseItem& item, HTREEITEM node) { item.InsertIntoTree(node); }
    void AdjustPopup(CMenu&) {}
    void DeleteItems() { Self().Items().DeleteAll(); }

    ItemWalk Walk()
    {
        return [this](const ItemAction& action) {
            BKWObArray<T>& items = Self().Items();
            for (unsigned long i = 0; i < items.GetSize(); ++i)
                action(*items.GetAt(i));
        };
    }

private:
    Branch& Self() { return static_cast<Branch&>(*this); }
};
