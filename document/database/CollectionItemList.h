#pragma once
// What every typed item list of a collection shares: it owns its items, tells each item its list
// and its index whenever positions change, finds items by name, stores them and relays the job's
// reference upkeep to them. The list class (List) names how an item learns its place and its name
// (Attach, GetItemName), and may name whether adding an item changes the job (ChangesJobWhenAdded)
// and how names compare (NamesMatch); the list keeps no operations of its own in its virtual table.
#include "olmarek/BKWObArray.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"

class Collection;

// Marks the collection's job as changed; a list without a collection marks nothing.
void MarkJobOfCollectionChanged(const Collection* collection);

template <class List, class T, class Index> class CollectionItemList : public CObject, public BKWObArray<T>
{
public:
    void SetCollection(Collection* collection) { m_collection = collection; }
    Collection* GetCollection() const { return m_collection; }

    // Takes ownership, appends the item, gives it its place and marks the job changed (Attach and
    // ChangesJobWhenAdded are the list's).
    Index Add(T* item)
    {
        Index index(int(BKWObArray<T>::Add(item)));
        Self().Attach(*item, index);
        if (Self().ChangesJobWhenAdded(*item))
            MarkJobOfCollectionChanged(m_collection);
        return index;
    }
    // Throws CInvalidArgException for an index outside the list.
    T* GetAt(const Index& index) const { return BKWObArray<T>::GetAt(Slot(index)); }
    bool IsValidIndex(const Index& index) const { return BKWObArray<T>::IsValidIndex(Slot(index)); }

    // The first item in index order whose name matches; `found` is written only on success.
    bool FindByName(const CString& name, Index& found) const
    {
        for (Index i(0); i < Index(int(this->GetSize())); i++) {
            if (Self().NamesMatch(Self().GetItemName(*GetAt(i)), name)) {
                found = i;
                return true;
            }
        }
        return false;
    }

    // Gives every item this list as owner and its position as index.
    void RelinkItems()
    {
        for (unsigned long i = 0; i < this->GetSize(); ++i)
            Self().Attach(*BKWObArray<T>::GetAt(i), Index(int(i)));
    }

    // Takes the item out without deleting it and renumbers the rest; sends no broadcast.
    T* TakeOutAndRelink(const Index& index)
    {
        T* item = GetAt(index);
        BKWObArray<T>::RemoveAt(Slot(index));
        RelinkItems();
        MarkJobOfCollectionChanged(m_collection);
        return item;
    }

    // Version byte 0 (read and not tested), then the items with their class identity.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << BYTE(0);
        } else {
            BYTE version;
            ar >> version;
        }
        this->SerializeObArray(ar);
        if (ar.IsLoading())
            RelinkItems();
    }

    // Every item scales its stored lengths by the factor, in index order.
    void ScaleLengths(double factor)
    {
        for (unsigned long i = 0; i < this->GetSize(); ++i)
            BKWObArray<T>::GetAt(i)->ScaleLengths(factor);
    }

    // Every item removes its tree node, so that the next refresh builds them in list order.
    void RemoveTreeNodes()
    {
        for (unsigned long i = 0; i < this->GetSize(); ++i)
            BKWObArray<T>::GetAt(i)->RemoveFromTree();
    }

protected:
    // Whether adding the item is a change to the job; a list may exempt the items a new job starts with.
    bool ChangesJobWhenAdded(const T&) const { return true; }
    // Order of the two names given to the name comparison: item name first, unless a list says otherwise.
    bool NamesMatch(const CString& itemName, const CString& sought) const
    {
        return StringHelper::NameCompare(itemName, sought) != 0;
    }

    // Unique-name rules: "*" appended, "*" put in front, or the trailing number incremented,
    // one step at a time while the candidate is taken.
    CString MakeUniqueNameAppendingStar(const CString& name) const
    {
        return MakeUnique(name, [](CString& s) { s += "*"; });
    }
    CString MakeUniqueNamePrefixingStar(const CString& name) const
    {
        return MakeUnique(name, [](CString& s) { s = "*" + s; });
    }
    CString MakeUniqueNameIncrementing(const CString& name) const
    {
        return MakeUnique(name, [](CString& s) { StringHelper::IncrementName(s, 1); });
    }

    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAndRelink(const Index& index)
    {
        BKWObArray<T>::DeleteAt(Slot(index));
        RelinkItems();
        MarkJobOfCollectionChanged(m_collection);
    }

    // Exchanges two items, gives each its new index and drops the list's tree nodes.
    bool SwapItems(const Index& a, const Index& b)
    {
        if (!IsValidIndex(a) || !IsValidIndex(b))
            return false;
        T* first = GetAt(a);
        T* second = GetAt(b);
        Self().Attach(*first, b);
        this->SetAt(Slot(b), first);
        Self().Attach(*second, a);
        this->SetAt(Slot(a), second);
        RemoveTreeNodes();
        MarkJobOfCollectionChanged(m_collection);
        return true;
    }

    // Calls fn on every item in index order, reading the size anew on each step; returns the count.
    template <class Fn> int ForEachItem(Fn fn) const
    {
        int visited = 0;
        for (unsigned long i = 0; i < this->GetSize(); ++i, ++visited)
            fn(*BKWObArray<T>::GetAt(i));
        return visited;
    }

    static unsigned long Slot(const Index& index) { return static_cast<unsigned long>(index.GetIndex()); }

private:
    List& Self() { return static_cast<List&>(*this); }
    const List& Self() const { return static_cast<const List&>(*this); }

    template <class Step> CString MakeUnique(const CString& name, Step step) const
    {
        CString candidate = name;
        Index found;
        while (FindByName(candidate, found))
            step(candidate);
        return candidate;
    }

    Collection* m_collection = nullptr;
};
