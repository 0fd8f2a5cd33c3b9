#pragma once
// A property store: the categories and bound values that an owner shows in a property grid. The
// store owns every item in it; its holder owns the store on behalf of the owner.
#include "platform/ui/propertygrid/CExtPropertyItem.h"

#include <memory>
#include <vector>

class CExtPropertyGridCtrl;

class CBKWPropertyStore : public CExtPropertyStore
{
    DECLARE_DYNAMIC(CBKWPropertyStore)
public:
    // Owns at most one store and deletes it with itself.
    class CBKWPropertyStoreHolder
    {
    public:
        CBKWPropertyStoreHolder() = default;
        CBKWPropertyStoreHolder(CBKWPropertyStoreHolder&&) = default;
        CBKWPropertyStoreHolder& operator=(CBKWPropertyStoreHolder&&) = default;
        // The one destructor every holder shares: the store goes with it.
        virtual ~CBKWPropertyStoreHolder() { Delete(); }
        CBKWPropertyStore* Get() const { return m_store.get(); }
        // Deletes the held store and holds a new, empty one.
        CBKWPropertyStore& Recreate();
        void Delete() { m_store.reset(); }

    private:
        std::unique_ptr<CBKWPropertyStore> m_store;
    };

    // Appends the value under the path of count category names below root (the store or one of
    // its categories), making each missing category; count 0 appends it to root. Only categories
    // count as path elements. True when the value was taken; a count above the names given takes
    // nothing.
    template <class... Names>
    static bool AddValue(CExtPropertyItem& root, CExtPropertyValue* value, int count, const Names&... names)
    {
        return AddValue(root, value, count, std::vector<CString>{CString(names)...});
    }
    // The same with the names in a list.
    static bool AddValue(CExtPropertyItem& root, CExtPropertyValue* value, int count, const std::vector<CString>& names);
    // Every bound value, at any depth, shows its variable again.
    void UpdateValues();
    // Every bound value, at any depth, reports to that grid control.
    void SetValueOwner(CExtPropertyGridCtrl* owner);
    // Appends to destination a copy of each child of source in order; a category is re-created (a
    // new one, never merged with an existing one) with copies of its children. Returns the number
    // of children of source.
    static int AppendCopies(const CExtPropertyItem& source, CExtPropertyItem& destination);

    // Set by the owner when it starts filling the store.
    BOOL m_filled = FALSE;
};

using CBKWPropertyStoreHolder = CBKWPropertyStore::CBKWPropertyStoreHolder;
