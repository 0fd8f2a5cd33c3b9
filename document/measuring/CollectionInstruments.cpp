#include "document/measuring/CollectionInstruments.h"

#include "instruments/ContextSensitiveMeasurementWrapper.h"

#include "document/database/BlobRef.h"

#include "instruments/InstrumentRef.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "instruments/WatchItemList.h"

IMPLEMENT_SERIAL(CollectionInstruments, CObject, 0)

int CollectionInstruments::OnCollectionRemoved(const CollectionRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnCollectionRemoved(removed); });
}

int CollectionInstruments::OnInstrumentRemoved(const InstrumentRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnInstrumentRemoved(removed); });
}

int CollectionInstruments::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    return ForEachItem([&](auto& element) { element.OnInstrumentMoved(from, to); });
}

int CollectionInstruments::OnMeasurementRemoved(const MeasurementRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnMeasurementRemoved(removed); });
}

int CollectionInstruments::OnBlobRemoved(const BlobRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnObjectRemoved(removed); });
}

int CollectionInstruments::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    return ForEachItem([&](auto& element) { element.OnObjectMoved(from, to); });
}

int CollectionInstruments::OnTargetRemoved(const TargetRemoval& removed)
{
    return ForEachItem([&](auto& element) { element.OnTargetRemoved(removed); });
}

int CollectionInstruments::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    return ForEachItem([&](auto& element) { element.OnTargetIndexChanged(target, other); });
}

int CollectionInstruments::RemapCollectionIndices(MergeHelper& tables)
{
    return ForEachItem([&](auto& element) { element.OnCollectionOrderChanged(tables); });
}

int CollectionInstruments::OnItemDeleting(DatabaseItem* item)
{
    return ForEachItem([&](auto& element) { element.OnItemDeleting(item); });
}

int CollectionInstruments::NotifyItemSelected(DatabaseItem* item)
{
    return ForEachItem([&](Instrument& instrument) { instrument.GetContextMeasurement().OnObjectSelected(item); });
}

bool CollectionInstruments::GetInstrumentsTrappingInto(const DatabaseItem* item, BKWObArray<InstrumentRef>& out) const
{
    bool added = false;
    ForEachItem([&](Instrument& instrument) {
        if (instrument.GetTrapWrapper().IsTrappingInto(item)) {
            out.Add(new InstrumentRef(instrument.GetRef()));
            added = true;
        }
    });
    return added;
}

void CollectionInstruments::StopTrappingInto(const DatabaseItem* item)
{
    ForEachItem([&](Instrument& instrument) {
        if (instrument.GetTrapWrapper().IsTrappingInto(item))
            instrument.GetTrapWrapper().StopTrapping();
    });
}

void CollectionInstruments::GetAllRefs(BKWObArray<InstrumentRef>& out) const
{
    ForEachItem([&](Instrument& instrument) { out.Add(new InstrumentRef(instrument.GetRef())); });
}

namespace
{
CString WithoutCollectionPart(CString label)
{
    const int separator = label.Find("::");
    if (separator >= 0)
        label = label.Mid(separator + 2);
    label.MakeUpper();
    return label;
}
} // namespace

bool CollectionInstruments::FindByFullName(CString label, InstrumentIndex& found) const
{
    const CString sought = WithoutCollectionPart(label);
    for (unsigned long i = 0; i < GetSize(); ++i) {
        const InstrumentIndex index{int(i)};
        if (WithoutCollectionPart(GetAt(index)->GetFullName()) == sought) {
            found = index;
            return true;
        }
    }
    return false;
}

bool CollectionInstruments::CollectWatchItems(BKWObArray<WatchItem>& out) const
{
    bool any = false;
    ForEachItem([&](Instrument& instrument) {
        const WatchItemList& watches = instrument.GetWatchItems();
        for (unsigned long w = 0; w < watches.GetSize(); ++w)
            out.Add(watches.GetAt(w));
        any = any || watches.GetSize() != 0;
    });
    return any;
}

void CollectionInstruments::SetHighlightedAll(bool highlighted)
{
    ForEachItem([&](Instrument& instrument) { instrument.ShowModel(highlighted); });
}

void CollectionInstruments::ShowAll(bool show)
{
    ForEachItem([&](Instrument& instrument) { instrument.SetShown(show); });
}

void CollectionInstruments::BeginMoveAll()
{
    ForEachItem([](Instrument& instrument) { instrument.BeginMove(); });
}

void CollectionInstruments::MoveAllScaledFromOriginal(const Transform& motion, double scale, const Vector& centre)
{
    ForEachItem([&](Instrument& instrument) { instrument.ApplyMoveScaled(motion, scale, centre); });
}

void CollectionInstruments::CancelMoveAll()
{
    ForEachItem([](Instrument& instrument) { instrument.CancelMove(); });
}

void CollectionInstruments::RemoveMeasuredTargets()
{
    // Removing points deletes no instrument: the count stays.
    for (unsigned long i = 0; i < GetSize(); ++i)
        GetAt(i)->RemoveMeasuredPoints();
}
