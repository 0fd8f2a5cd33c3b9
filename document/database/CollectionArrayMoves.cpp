// CollectionArray: relocating items to another collection.
#include "document/database/CollectionArray.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionReports.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/VXDoc.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/Annotation.h"
#include "instruments/CribSheet.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"
#include "reports/VXDynamicReport.h"
#include "reports/VXReportDoc.h"
#include "reports/Wiggle.h"

namespace
{
// The kinds that send no broadcast: the item joins the destination's list, leaves its own list (which
// renumbers the rest) and drops its tree node.
template <class T, class List>
bool MoveQuietly(const CollectionArray& database, T* item, List& (Collection::*listOf)() const,
                 const CollectionRef& destination)
{
    Collection* to = item ? database.GetCollection(destination) : nullptr;
    if (!to)
        return false;
    List* source = nullptr;
    for (unsigned long i = 0; i < database.GetSize() && !source; ++i) {
        List& list = (database.GetAt(i)->*listOf)();
        if (list.IsValidIndex(item->GetIndex()) && list.GetAt(item->GetIndex()) == item)
            source = &list;
    }
    List& target = (to->*listOf)();
    if (!source || source == &target)
        return false;
    const auto origin = item->GetIndex();
    target.Add(item);
    source->TakeOutAndRelink(origin);
    item->RemoveFromTree();
    return true;
}

// Moves each entry once; the later entries follow the removal of the moved one from its list.
template <class Ref, class Move, class Adjust>
bool MoveEach(const BKWObArray<Ref>& items, Move move, Adjust adjustForRemoval)
{
    BKWObArray<Ref> pending;
    pending.Copy(items);
    for (unsigned long i = 0; i < pending.GetSize(); ++i) {
        const Ref moved(*pending.GetAt(i));
        if (!move(moved))
            continue;
        for (unsigned long j = pending.GetSize(); j-- > i + 1;)
            if (adjustForRemoval(*pending.GetAt(j), moved))
                pending.DeleteAt(j);
    }
    return true;
}
} // namespace

bool CollectionArray::MoveBlob(const BlobRef& blob, const CollectionRef& destination)
{
    if (blob.CollectionRef::operator==(destination))
        return false;
    Blob* object = GetBlob(blob);
    Collection* to = GetCollection(destination);
    const BlobRef origin(blob);
    const BlobRef arrival(destination, to->GetBlobs().Add(object));
    GetCollection(origin)->GetBlobs().RemoveAt(static_cast<unsigned long>(origin.GetBlobIndex().GetIndex()));
    // References to it follow it first; then those behind its old place move down by one.
    OnBlobMoved(origin, arrival);
    OnBlobRemoved(origin);
    object->RemoveFromTree();
    return true;
}

bool CollectionArray::MoveBlobs(const BKWObArray<BlobRef>& blobs, const CollectionRef& destination)
{
    return MoveEach(
        blobs, [&](const BlobRef& blob) { return MoveBlob(blob, destination); },
        [](BlobRef& later, const BlobRef& moved) { return later.AdjustForRemovedItem(moved); });
}

bool CollectionArray::MoveInstrument(const InstrumentRef& instrument, const CollectionRef& destination)
{
    if (instrument.CollectionRef::operator==(destination))
        return false;
    Instrument* moving = GetInstrument(instrument);
    Collection* to = GetCollection(destination);
    const InstrumentRef origin(instrument);
    const InstrumentRef arrival(destination, to->GetInstruments().Add(moving));
    GetCollection(origin)->GetInstruments().RemoveAt(
        static_cast<unsigned long>(origin.GetInstrumentIndex().GetIndex()));
    // References follow it first; then the instruments behind its old place move down by one.
    OnInstrumentMoved(origin, arrival);
    OnInstrumentRemoved(origin);
    moving->RemoveFromTree();
    return true;
}

bool CollectionArray::MoveInstruments(const BKWObArray<InstrumentRef>& instruments, const CollectionRef& destination)
{
    return MoveEach(
        instruments, [&](const InstrumentRef& instrument) { return MoveInstrument(instrument, destination); },
        [](InstrumentRef& later, const InstrumentRef& moved) { return later.AdjustForRemoval(moved); });
}

bool CollectionArray::MoveCalloutView(const CalloutViewRef& view, const CollectionRef& destination)
{
    if (view.CollectionRef::operator==(destination))
        return false;
    CalloutPageView* moving = GetCalloutView(view);
    Collection* to = GetCollection(destination);
    const CalloutViewRef origin(view);
    const CalloutViewRef arrival(destination, to->GetCallouts().Add(moving));
    GetCollection(origin)->GetCallouts().TakeOutAndRelink(origin.GetCalloutViewIndex());
    OnCalloutViewMoved(origin, arrival);
    moving->RemoveFromTree();
    return true;
}

bool CollectionArray::MoveRelationship(Relationship* relationship, const CollectionRef& destination)
{
    RelationshipWrapper* source = relationship ? relationship->GetWrapper() : nullptr;
    Collection* to = GetCollection(destination);
    if (!source || &to->GetRelationships() == source || source->IndexOf(relationship) < 0)
        return false;
    to->GetRelationships().AddRelationship(relationship);
    source->TakeOut(relationship);
    relationship->RemoveFromTree();
    relationship->ClearChildItems();
    return true;
}

bool CollectionArray::MoveChart(Wiggle* chart, const CollectionRef& destination)
{
    return MoveQuietly(*this, chart, &Collection::GetCharts, destination);
}

bool CollectionArray::MoveAnnotation(Annotation* annotation, const CollectionRef& destination)
{
    return MoveQuietly(*this, annotation, &Collection::GetAnnotations, destination);
}

bool CollectionArray::MoveCribSheet(CribSheet* sheet, const CollectionRef& destination)
{
    return MoveQuietly(*this, sheet, &Collection::GetCribSheets, destination);
}

bool CollectionArray::MoveVXDoc(VXDoc* document, const CollectionRef& destination)
{
    return MoveQuietly(*this, document, &Collection::GetVXDocs, destination);
}

bool CollectionArray::MoveReport(VXReportDoc* report, const CollectionRef& destination)
{
    return MoveQuietly(*this, report, &Collection::GetReports, destination);
}

bool CollectionArray::MoveDynamicReport(VXDynamicReport* report, const CollectionRef& destination)
{
    return MoveQuietly(*this, report, &Collection::GetDynamicReports, destination);
}
