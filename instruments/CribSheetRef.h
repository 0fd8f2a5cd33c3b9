#pragma once
// Designates a crib sheet: its collection and its position in the collection's crib sheet list.
#include "document/database/CollectionRef.h"
#include "document/database/CribSheetIndex.h"

class CribSheetRef : public CollectionRef
{
    DECLARE_SERIAL(CribSheetRef)
public:
    CribSheetRef() = default;
    CribSheetRef(const CribSheetRef& other) : CollectionRef(other), m_cribSheet(other.m_cribSheet) {}
    CribSheetRef(const CollectionRef& owner, const CribSheetIndex& index) : CollectionRef(owner), m_cribSheet(index) {}
    CribSheetRef(const CollectionIndex& collection, const CribSheetIndex& index)
        : CollectionRef(collection), m_cribSheet(index)
    {
    }
    ~CribSheetRef() override = default;
    CribSheetRef& operator=(const CribSheetRef& other);

    // The CollectionRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const CribSheetRef& other) const;
    bool operator!=(const CribSheetRef& other) const { return !(*this == other); }
    // In the removed sheet's collection, the index follows the removal; whether this was the removed one.
    bool AdjustForRemoval(const CribSheetRef& removed);
    // Equal to from: becomes to.
    void Redirect(const CribSheetRef& from, const CribSheetRef& to);

    const CribSheetIndex& GetCribSheetIndex() const { return m_cribSheet; }
    void SetCribSheetIndex(const ArrayIndex& index) { m_cribSheet = index; }

protected:
    CribSheetIndex m_cribSheet;
};
