#pragma once
// Designates one point: its collection, its point group and its position in the group's target
// list. A reference holds indices only, so renaming a point keeps it valid while removals and
// reorderings of points are followed through the upkeep operations below.
#include "document/database/BlobRef.h"
#include "document/database/TargetIndex.h"

class TargetRef : public BlobRef
{
    DECLARE_SERIAL(TargetRef)
public:
    TargetRef() = default;
    TargetRef(const TargetRef& other) : BlobRef(other), m_target(other.m_target) {}
    TargetRef(const CollectionIndex& collection, const BlobIndex& group, const TargetIndex& target)
        : BlobRef(collection, group), m_target(target)
    {
    }
    TargetRef(const BlobRef& group, const TargetIndex& target) : BlobRef(group), m_target(target) {}
    ~TargetRef() override = default;
    TargetRef& operator=(const TargetRef& other);

    // The group reference, then version byte 0 (read and not tested) and the target index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using BlobRef::operator==;
    using BlobRef::operator!=;
    bool operator==(const TargetRef& other) const;
    bool operator!=(const TargetRef& other) const { return !(*this == other); }

    // After the designated target left its group: true when this reference designated it; a
    // reference behind it in the same group moves down by one.
    bool AdjustForRemovedTarget(const TargetRef& removed);
    // After two targets of one group exchanged places: a reference to either follows its target.
    void AdjustForSwappedTargets(const TargetRef& first, const TargetIndex& second);

    const TargetIndex& GetTargetIndex() const { return m_target; }
    void SetTargetIndex(const ArrayIndex& index) { m_target = index; }

private:
    TargetIndex m_target;
};
