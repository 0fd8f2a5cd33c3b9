#pragma once
// A collection's instruments.
#include "document/database/CollectionItemList.h"
#include "document/database/InstrumentIndex.h"
#include "instruments/Instrument.h"

class BlobRef;
class InstrumentRef;
class MeasurementRef;
class MergeHelper;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class Transform;
class Vector;
class WatchItem;

class CollectionInstruments : public CollectionItemList<CollectionInstruments, Instrument, InstrumentIndex>
{
    DECLARE_SERIAL(CollectionInstruments)
    friend CollectionItemList;
public:
    // Reference upkeep, passed to every item in index order; each returns the number visited.
    int OnCollectionRemoved(const CollectionRef& removed);
    int OnInstrumentRemoved(const InstrumentRef& removed);
    int OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    int OnMeasurementRemoved(const MeasurementRef& removed);
    int OnBlobRemoved(const BlobRef& removed);
    int OnBlobMoved(const BlobRef& from, const BlobRef& to);
    int OnTargetRemoved(const TargetRemoval& removed);
    int OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    int RemapCollectionIndices(MergeHelper& tables);
    int OnItemDeleting(DatabaseItem* item);
    // The operator selected the item in the job tree: every instrument's context measurement hears of it.
    int NotifyItemSelected(DatabaseItem* item);

    // The first instrument whose full label matches the label, both taken without their collection part
    // (up to the first "::") and compared in upper case; found is left alone when none matches.
    bool FindByFullName(CString label, InstrumentIndex& found) const;
    // Appends the reference of every instrument that traps into the item; true when this list added one.
    bool GetInstrumentsTrappingInto(const DatabaseItem* item, BKWObArray<InstrumentRef>& out) const;
    void StopTrappingInto(const DatabaseItem* item);
    // Appends a copy of every instrument's reference.
    void GetAllRefs(BKWObArray<InstrumentRef>& out) const;
    // Lends out every instrument's watch items, in index order; true when any instrument has one.
    bool CollectWatchItems(BKWObArray<WatchItem>& out) const;
    void SetHighlightedAll(bool highlighted);
    void BeginMoveAll();
    void MoveAllScaledFromOriginal(const Transform& motion, double scale, const Vector& centre);
    // Instruments keep where the last move put them.
    void EndMoveAll() {}
    void CancelMoveAll();
    // Sets every instrument's shown flag; the caller repaints.
    void ShowAll(bool show);
    // Each instrument in turn removes the points its stored records measured.
    void RemoveMeasuredTargets();

protected:
    void Attach(Instrument& item, const InstrumentIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const Instrument& item) const { return item.GetFullName(); }
};
