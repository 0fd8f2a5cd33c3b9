#pragma once
// One compartment of a datum reference frame: its datums with their modifiers, in order (several
// for a common datum such as A-B).
#include "gdt/DatumMaterialPair.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"

class DatumList : public CObject
{
    DECLARE_SERIAL(DatumList)
public:
    DatumList() = default;
    DatumList(const DatumList& other) : CObject() { *this = other; }
    // Copies each pair as an object of its own class, filled with the pair's assignment.
    DatumList& operator=(const DatumList& other);
    ~DatumList() override = default;

    void Serialize(CArchive& ar) override;

    BKWObArray<DatumMaterialPair>& GetPairs() { return m_pairs; }
    const BKWObArray<DatumMaterialPair>& GetPairs() const { return m_pairs; }
    int GetCount() const { return int(m_pairs.GetSize()); }

    // The pairs' texts joined with "-".
    CString GetText() const;
    CString GetNamesText() const;
    // Deletes every pair naming the datum.
    void RemoveDatum(const DatumRef& removed);
    void RemapReferencesForMerge(const MergeHelper& tables);
    // Deletes the pairs of the removed collection, adjusts the others; false.
    bool OnCollectionRemoved(const CollectionRef& removed);
    void OnDatumRemoved(const DatumRef& removed);
    void OnDatumsSwapped(const DatumRef& a, const DatumRef& b);
    // Appends each pair's datum unless it is already listed; missing datums are left out.
    void CollectDatums(CArray<DatumBase*>& datums) const;
    // Hands its pairs over to the other list, in order.
    void MoveAllTo(DatumList& other);

private:
    template <class Test> void DeleteWhere(Test test);

    BKWObArray<DatumMaterialPair> m_pairs;
};
