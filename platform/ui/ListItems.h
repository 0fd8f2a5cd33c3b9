#pragma once
// The items of a list box or of a combo box's list: texts with their data values, added in order
// (without regard to case) when the control's style sorts them.
#include "platform/core/CString.h"

#include <vector>

namespace platform {

class ListItems {
public:
    struct Item {
        CString text;
        DWORD_PTR data = 0;
        bool selected = false; // multiple-selection list boxes
    };

    int Count() const { return int(m_items.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    // Appends (or, sorted, inserts in order); returns the index.
    int Add(const CString& text, bool sorted);
    // At the index, or at the end for -1; returns the index or -1 when out of range.
    int Insert(int index, const CString& text);
    // Returns the remaining count or -1.
    int Delete(int index);
    void Clear() { m_items.clear(); }
    Item& At(int index) { return m_items[std::size_t(index)]; }
    const Item& At(int index) const { return m_items[std::size_t(index)]; }
    // The first item after 'after' (wrapping round) whose text starts with the prefix, ignoring
    // case; -1 when none.
    int FindPrefix(int after, const CString& prefix) const;
    // The same for a whole text, ignoring case.
    int FindExact(int after, const CString& text) const;

private:
    template <class Match>
    int FindFrom(int after, Match match) const;

    std::vector<Item> m_items;
};

} // namespace platform
