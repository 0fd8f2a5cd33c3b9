#pragma once
// An instrument's measurement records, owned: element 0 is the live record, stored records follow from
// index 1. Reference upkeep walks the stored records only.
#include "document/database/MeasurementIndex.h"
#include "instruments/Measurement.h"
#include "olmarek/BKWObArray.h"

class BlobRef;
class CollectionRef;
class MergeHelper;
class TargetIndex;
class TargetRef;
class TargetRemoval;

class InstrumentMeasurementArray : public CObject, public BKWObArray<Measurement>
{
    DECLARE_SERIAL(InstrumentMeasurementArray)
public:
    InstrumentMeasurementArray() = default;

    void SetOwner(Instrument* owner) { m_owner = owner; }
    Instrument* GetOwner() const { return m_owner; }
    // Throws CInvalidArgException for an index outside the list.
    Measurement* GetAt(const MeasurementIndex& index) const
    {
        return BKWObArray<Measurement>::GetAt(static_cast<unsigned long>(index.GetIndex()));
    }
    Measurement* GetAt(unsigned long index) const { return BKWObArray<Measurement>::GetAt(index); }
    bool IsValidIndex(const MeasurementIndex& index) const
    {
        return BKWObArray<Measurement>::IsValidIndex(static_cast<unsigned long>(index.GetIndex()));
    }
    // Appends a new record of the owner's kind as the live record when the list is empty.
    void EnsureLiveRecord();
    // Any stored record active (the live record is not looked at).
    bool HasActiveMeasurement() const;

    // Upkeep after removals: records whose point lay inside the removed item are deleted, each followed
    // by the job's measurement-removed broadcast; the others follow the renumbering.
    void OnCollectionRemoved(const CollectionRef& removed);
    void OnObjectRemoved(const BlobRef& removed);
    void OnTargetRemoved(const TargetRemoval& removed);
    // A point group moved to another place (another collection); its records follow it.
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    // Two points of a group exchanged places.
    void OnTargetIndexChanged(const TargetRef& target, const TargetIndex& other);
    // The collections were renumbered (job merge).
    void OnCollectionOrderChanged(MergeHelper& tables);

    // Version byte 0, then the records as an object array; the live record comes back as element 0.
    void Serialize(CArchive& ar) override;

private:
    // Deletes every stored record the test designates, broadcasting each removal.
    template <class Designated> void DeleteDesignated(Designated designated);

    Instrument* m_owner = nullptr;
};
