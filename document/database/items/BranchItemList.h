#pragma once
// A folder that shows one typed item list of its collection, in list order, and deletes the whole
// list after asking.
#include "document/database/DatabaseBranchItem.h"
#include "olmarek/BKWObArray.h"

template <class T> class BranchItemList : public DatabaseBranchItem
{
public:
    BranchItemList(const CString& label, int image, const CRuntimeClass* itemClass, Collection* collection,
                   BKWObArray<T>& items)
        : DatabaseBranchItem(label, image, itemClass, collection), m_items(items)
    {
    }

    void ForEachItem(const std::function<void(DatabaseItem&)>& action) override
    {
        for (unsigned long i = 0; i < m_items.GetSize(); ++i)
            action(*m_items.GetAt(i));
    }

    void Delete() override
    {
        DeleteAllAfterAsking(
            GetDeleteQuestion(int(m_items.GetSize())), [this] { DeleteItems(); }, DeleteUpdatesView());
    }

protected:
    virtual CString GetDeleteQuestion(int count) const = 0;
    virtual void DeleteItems() { m_items.DeleteAll(); }
    // Whether Delete All redraws the view as well as the tree.
    virtual bool DeleteUpdatesView() const { return false; }

    BKWObArray<T>& m_items;
};
