#pragma once
// Designates a feature check: its collection and its position in the collection's feature check list.
#include "document/database/CollectionRef.h"
#include "document/database/FeatureCheckIndex.h"

class FeatureCheckRef : public CollectionRef
{
    DECLARE_SERIAL(FeatureCheckRef)
public:
    FeatureCheckRef() = default;
    FeatureCheckRef(const FeatureCheckRef& other) : CollectionRef(other), m_featureCheck(other.m_featureCheck) {}
    FeatureCheckRef(const CollectionRef& owner, const FeatureCheckIndex& index)
        : CollectionRef(owner), m_featureCheck(index)
    {
    }
    FeatureCheckRef(const CollectionIndex& collection, const FeatureCheckIndex& index)
        : CollectionRef(collection), m_featureCheck(index)
    {
    }
    ~FeatureCheckRef() override = default;
    FeatureCheckRef& operator=(const FeatureCheckRef& other);

    // The CollectionRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const FeatureCheckRef& other) const;
    bool operator!=(const FeatureCheckRef& other) const { return !(*this == other); }

    // Follows the removal of a check of the same collection: true when this designated it, the index
    // one lower when it lay behind it; false and unchanged for another collection.
    bool AdjustForRemovedCheck(const FeatureCheckRef& removed);
    // Becomes a copy of `to` when it equals `from`.
    void ReplaceIfEqual(const FeatureCheckRef& from, const FeatureCheckRef& to);

    const FeatureCheckIndex& GetFeatureCheckIndex() const { return m_featureCheck; }
    void SetFeatureCheckIndex(const ArrayIndex& index) { m_featureCheck = index; }

protected:
    FeatureCheckIndex m_featureCheck;
};
