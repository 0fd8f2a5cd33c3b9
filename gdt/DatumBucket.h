#pragma once
// A datum reference frame definition: the primary, secondary and tertiary compartments.
#include "gdt/DatumList.h"

class DatumBucket : public CObject
{
    DECLARE_SERIAL(DatumBucket)
public:
    DatumBucket() = default;
    DatumBucket(const DatumBucket& other) : CObject() { *this = other; }
    DatumBucket& operator=(const DatumBucket& other);
    ~DatumBucket() override = default;

    void Serialize(CArchive& ar) override;

    DatumList& GetPrimary() { return m_primary; }
    DatumList& GetSecondary() { return m_secondary; }
    DatumList& GetTertiary() { return m_tertiary; }
    const DatumList& GetPrimary() const { return m_primary; }
    const DatumList& GetSecondary() const { return m_secondary; }
    const DatumList& GetTertiary() const { return m_tertiary; }
    // The compartment of precedence 0, 1 or 2.
    DatumList& GetTier(int tier) { return tier == 0 ? m_primary : tier == 1 ? m_secondary : m_tertiary; }
    const DatumList& GetTier(int tier) const { return tier == 0 ? m_primary : tier == 1 ? m_secondary : m_tertiary; }

    void RemapReferencesForMerge(const MergeHelper& tables);
    bool OnCollectionRemoved(const CollectionRef& removed);
    void OnDatumRemoved(const DatumRef& removed);
    void OnDatumsSwapped(const DatumRef& a, const DatumRef& b);
    // The distinct datums in precedence order.
    void CollectDatums(CArray<DatumBase*>& datums) const;
    // An empty compartment before a filled one.
    bool HasGap() const;
    // Moves later compartments forward until none is empty before a filled one.
    void CompactCompartments();
    int GetDatumCount() const { return m_primary.GetCount() + m_secondary.GetCount() + m_tertiary.GetCount(); }

private:
    DatumList m_primary;
    DatumList m_secondary;
    DatumList m_tertiary;
};
