#pragma once
// The points one removal takes away, so that every reference of the job is kept right in a single
// pass however many points go: a reference to a removed point is designated, one behind removed
// points of its group moves down by their number. Lookups are binary searches in the sorted set.
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"

#include <vector>

class TargetRemoval
{
public:
    // A single point is a removal of one.
    TargetRemoval(const TargetRef& removed);
    // Repeated entries count once.
    explicit TargetRemoval(const BKWObArray<TargetRef>& removed);

    // True when the reference designated a removed point (it is left as it was); otherwise a
    // reference behind removed points of its group is renumbered.
    bool Adjust(TargetRef& reference) const;
    bool Contains(const TargetRef& reference) const;

    // The removed points, ordered by collection, group and position.
    unsigned long GetCount() const { return static_cast<unsigned long>(m_removed.size()); }
    TargetRef GetAt(unsigned long index) const;

private:
    struct Key {
        int collection;
        int group;
        int target;
        auto operator<=>(const Key&) const = default;
    };
    static Key KeyOf(const TargetRef& reference);

    std::vector<Key> m_removed;
};
