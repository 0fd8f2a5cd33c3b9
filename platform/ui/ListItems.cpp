#include "platform/ui/ListItems.h"

#include <algorithm>

namespace platform {

int ListItems::Add(const CString& text, bool sorted)
{
    if (!sorted) {
        m_items.push_back({text});
        return Count() - 1;
    }
    auto it = std::upper_bound(m_items.begin(), m_items.end(), text,
                               [](const CString& t, const Item& item) { return t.CompareNoCase(item.text) < 0; });
    const auto inserted = m_items.insert(it, Item{text});
    return int(inserted - m_items.begin());
}

int ListItems::Insert(int index, const CString& text)
{
    if (index == -1)
        index = Count();
    if (index < 0 || index > Count())
        return -1;
    m_items.insert(m_items.begin() + index, Item{text});
    return index;
}

int ListItems::Delete(int index)
{
    if (!IsValid(index))
        return -1;
    m_items.erase(m_items.begin() + index);
    return Count();
}

template <class Match>
int ListItems::FindFrom(int after, Match match) const
{
    const int count = Count();
    const int start = IsValid(after) ? after + 1 : 0;
    for (int n = 0; n < count; ++n) {
        const int i = (start + n) % count;
        if (match(m_items[std::size_t(i)].text))
            return i;
    }
    return -1;
}

int ListItems::FindPrefix(int after, const CString& prefix) const
{
    return FindFrom(after, [&](const CString& text) { return text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0; });
}

int ListItems::FindExact(int after, const CString& text) const
{
    return FindFrom(after, [&](const CString& candidate) { return candidate.CompareNoCase(text) == 0; });
}

} // namespace platform
