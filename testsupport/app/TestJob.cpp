/*
 * Builds a job in memory from collections, groups and objects, and gives ReferenceHolder its
 * reactions to database events. When a collection, object or point is removed, each reference
 * concerned adjusts itself, and its list drops it if that call returns true. Moves, swaps and
 * index remapping rewrite references in place and delete none. Three of the handlers also append a
 * line to the events vector when one is set, so a test can see which holders were told and in what
 * order.
 */
#include "testsupport/app/TestJob.h"

#include "document/database/BlobRef.h"
#include "document/files/MergeHelper.h"
#include "objects/TargetRemoval.h"

IMPLEMENT_SERIAL(TestPlane, Blob, 0)
IMPLEMENT_SERIAL(TestSlopedPlane, TestPlane, 0)
IMPLEMENT_SERIAL(ReferenceHolder, Blob, 0)

namespace
{
// Deletes every reference for which designated is true.
template <class Ref, class Designated> void DropDesignated(BKWObArray<Ref>& list, Designated designated)
{
    // The index stays put after a deletion because the next element has moved into slot i: with A,
    // B, C and B designated, i stays 1 and C is tested next. designated runs once per element and
    // may change the ones it keeps.
    for (unsigned long i = 0; i < list.GetSize();) {
        if (designated(list[i]))
            list.DeleteAt(i);
        else
            ++i;
    }
}
} // namespace

bool ReferenceHolder::OnCollectionRemoved(const CollectionRef& removed)
{
    auto inRemoved = [&](CollectionRef& ref) { return ref.AdjustForRemovedCollection(removed); };
    DropDesignated(objects, inRemoved);
    DropDesignated(points, inRemoved);
    return Blob::OnCollectionRemoved(removed);
}

void ReferenceHolder::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        objects[i].Replace(from, to);
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        points[i].Replace(from, to);
}

bool ReferenceHolder::RemapCollectionIndices(MergeHelper& tables)
{
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        tables.ConvertCollectionRef(objects[i]);
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        tables.ConvertCollectionRef(points[i]);
    return Blob::RemapCollectionIndices(tables);
}

void ReferenceHolder::OnBlobRemoved(const BlobRef& removed)
{
    // The base class reacts first, then the event is noted, and only then do this holder's own
    // lists shrink.
    Blob::OnBlobRemoved(removed);
    if (events)
        events->push_back(std::string(GetName()) + " heard object removed");
    auto isRemoved = [&](BlobRef& ref) { return ref.AdjustForRemovedItem(removed); };
    DropDesignated(objects, isRemoved);
    DropDesignated(points, isRemoved);
}

void ReferenceHolder::OnTargetRemoved(const TargetRemoval& removed)
{
    if (events)
        events->push_back(std::string(GetName()) + " heard point removed");
    // Only points is searched here; objects keeps its entries when a point goes.
    DropDesignated(points, [&](TargetRef& ref) { return removed.Adjust(ref); });
}

void ReferenceHolder::OnTargetsSwapped(const TargetRef& first, const TargetIndex& second)
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        points[i].AdjustForSwappedTargets(first, second);
}

void ReferenceHolder::OnMeasurementRemoved(const MeasurementRef&)
{
    if (events)
        events->push_back(std::string(GetName()) + " heard measurement removed");
}

Collection& TestJob::AddCollection(const char* name)
{
    // Not deleted here: the database is handed the pointer, and the caller gets a reference to
    // that same object.
    auto* collection = new Collection;
    collection->SetName(name);
    database.AddCollection(collection);
    return *collection;
}

Container& TestJob::AddGroup(Collection& collection, const char* name, int points, const char* prefix)
{
    Container& group = AddObject<Container>(collection, name);
    // Numbering starts at 1, so two points with prefix P are P1 at (1, 0, 0) and P2 at (2, 0, 0).
    // A count of zero or less leaves the group empty.
    for (int i = 1; i <= points; ++i)
        group.AddTarget(Vector(i, 0, 0), CString(prefix) + CString(std::to_string(i)), 0.0);
    return group;
}
