#include "objects/TargetRemoval.h"

#include <algorithm>
#include <climits>

TargetRemoval::TargetRemoval(const TargetRef& removed) : m_removed{KeyOf(removed)} {}

TargetRemoval::TargetRemoval(const BKWObArray<TargetRef>& removed)
{
    m_removed.reserve(removed.GetSize());
    for (unsigned long i = 0; i < removed.GetSize(); ++i)
        m_removed.push_back(KeyOf(removed[i]));
    std::sort(m_removed.begin(), m_removed.end());
    m_removed.erase(std::unique(m_removed.begin(), m_removed.end()), m_removed.end());
}

TargetRemoval::Key TargetRemoval::KeyOf(const TargetRef& reference)
{
    return {reference.GetCollectionIndex().GetIndex(), reference.GetBlobIndex().GetIndex(),
            reference.GetTargetIndex().GetIndex()};
}

bool TargetRemoval::Adjust(TargetRef& reference) const
{
    // One point removed: the reference's own rule.
    if (m_removed.size() == 1)
        return reference.AdjustForRemovedTarget(GetAt(0));
    const Key key = KeyOf(reference);
    const auto at = std::lower_bound(m_removed.begin(), m_removed.end(), key);
    if (at != m_removed.end() && *at == key)
        return true;
    const auto groupStart = std::lower_bound(m_removed.begin(), at, Key{key.collection, key.group, INT_MIN});
    if (at != groupStart)
        reference.SetTargetIndex(ArrayIndex(key.target - static_cast<int>(at - groupStart)));
    return false;
}

bool TargetRemoval::Contains(const TargetRef& reference) const
{
    return std::binary_search(m_removed.begin(), m_removed.end(), KeyOf(reference));
}

TargetRef TargetRemoval::GetAt(unsigned long index) const
{
    const Key& key = m_removed.at(index);
    return TargetRef(CollectionIndex(key.collection), BlobIndex(key.group), TargetIndex(key.target));
}
