/*
 * Builds new relationships and places them in a collection, lists moved items as text lines, and
 * measures points or cloud samples against an index of objects. The Create methods fill a
 * relationship with its references and options first, then pass it to AddToCollection, which names
 * it, hands it to the owning collection and refreshes the tree. The two Compute methods share
 * MeasureAgainstIndex and write deviations and flags at matching positions. Both loops handle
 * waiting messages between measurements and watch the global StopNow, so a stop can end them early
 * with partly filled lists.
 */
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/GenVec.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/StopNow.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "relationships/CloudsToObjectsRel.h"
#include "relationships/ObjectCluster.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"
#include "surfacing/CloudIterator.h"
#include "surfacing/SurfProjOpts.h"

namespace
{
// Last step of the Create methods. Kind is deduced from both the unique_ptr and created, so the
// two must name exactly the same relationship class. The caller sets references and options
// beforehand, because the relationship is visible in the document as soon as it is added here.
template <class Kind>
int AddToCollection(CTDoc& doc, const CString& collection, const CString& name, std::unique_ptr<Kind> relationship,
                    Kind** created)
{
    CollectionArray& database = doc.GetDatabase();
    Collection* owner = StringHelper::IsBlank(collection)
                            ? database.GetActiveCollection()
                            : database.GetCollection(database.FindOrCreateCollection(collection));
    relationship->SetName(name);
    // The raw pointer is taken before release() gives the object to the collection's list.
    // Afterwards the unique_ptr is empty, and what the caller receives through created is a
    // borrowed pointer that it must not delete.
    Kind* added = relationship.get();
    owner->GetRelationships().AddRelationship(relationship.release());
    if (created)
        *created = added;
    doc.UpdateTree();
    return 1;
}
} // namespace

int CTDoc::CreatePointToPointRel(const CString& collection, const CString& name, const TargetRef& pointA,
                                 const TargetRef& pointB, PointToPointRel** created)
{
    auto relationship = std::make_unique<PointToPointRel>();
    relationship->SetPoints(pointA, pointB);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::CreatePointsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<TargetRef>& points,
                                    const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                    PointsToObjectsRel** created)
{
    auto relationship = std::make_unique<PointsToObjectsRel>();
    // The empty first list means there are no groups; the points are given one by one.
    // CreateGroupsToObjectsRel makes the same kind of relationship with the groups filled and the
    // point list empty.
    relationship->SetReferences(BKWObArray<BlobRef>(), points, objects);
    relationship->GetProjectionOptions().Copy(options);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::CreateGroupsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<BlobRef>& groups,
                                    const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                    PointsToObjectsRel** created)
{
    auto relationship = std::make_unique<PointsToObjectsRel>();
    relationship->SetReferences(groups, BKWObArray<TargetRef>(), objects);
    relationship->GetProjectionOptions().Copy(options);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::CreatePointToObjectRel(const CString& collection, const CString& name, const TargetRef& point,
                                  const BlobRef& object, PointToObjectRel** created)
{
    auto relationship = std::make_unique<PointToObjectRel>();
    relationship->SetReferences(point, object);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::CreateCloudsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<BlobRef>& clouds,
                                    const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                    CloudsToObjectsRel** created)
{
    auto relationship = std::make_unique<CloudsToObjectsRel>();
    relationship->SetPointsAndObjects(clouds, objects);
    relationship->GetProjectionOptions().Copy(options);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

// Appends one line per object and returns how many were appended; lines already in the list stay.
// Each reference must still resolve, as blob and collection are dereferenced without a test. An
// object Floor of type Plane in collection Hall gives "  Hall::Plane: Floor".
int CTDoc::ListMovedObjects(const BKWObArray<BlobRef>& objects, CStringArray& lines) const
{
    const CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        const BlobRef& ref = *objects.GetAt(i);
        Blob& object = *database.GetBlob(ref);
        CString line;
        line.Format("  %s::%s: %s", database.GetCollection(ref)->GetName().GetString(),
                    object.GetTypeNameTranslated().GetString(), object.GetName().GetString());
        lines.Add(line);
    }
    return int(objects.GetSize());
}

int CTDoc::ListMovedInstruments(const BKWObArray<InstrumentRef>& instruments, CStringArray& lines) const
{
    const CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        lines.Add("  " + database.GetInstrument(*instruments.GetAt(i))->GetFullName());
    return int(instruments.GetSize());
}

namespace
{
// The index's answer for one point: the deviation, and the point's flag (kExcluded for an edge answer
// that the options ignore, its deviation 0). False when the index holds nothing to answer.
bool MeasureAgainstIndex(const ObjectCluster& index, const Vector& point, double offset, const SurfProjOpts& options,
                         double& deviation, BYTE& flag)
{
    // The override replaces the point's own offset, while the extra thickness is added to
    // whichever offset is then in force, so the order of the two steps matters. With an offset of
    // 2.0, an override of 0.5 and a thickness of 1.2 the result is 1.7; without the override it is
    // 3.2.
    if (options.m_bOverrideTargetValue)
        offset = options.m_dOverrideValue;
    if (options.m_bAddExtraThickness)
        offset += options.m_dExtraThickness;
    Vector closest, surfaceSide, compensated, normal;
    int edge = 0;
    // On false neither flag nor the caller's list entry is written, so the entry keeps what the
    // caller put there beforehand.
    if (!index.FindNearest(point, &offset, closest, surfaceSide, compensated, normal, deviation, edge))
        return false;
    flag = 0;
    if (options.m_bIgnoreEdgeProjections && edge) {
        // A deviation of 0 alone would look like a point lying exactly on the object, so a reader
        // of the lists has to check the flag before using the value.
        deviation = 0.0;
        flag = PointsToObjectsRel::kExcluded;
    }
    return true;
}
} // namespace

int CTDoc::ComputePointsToObjectsDeviations(const BKWObArray<TargetRef>& points, const ObjectCluster& index,
                                            const SurfProjOpts& options, GenVec& deviations, std::vector<BYTE>& flags)
{
    if (StopNow)
        return 0;
    const int count = int(points.GetSize());
    deviations.Create(count);
    // Both lists get their full size before the loop, so index k is valid in each of them even if
    // the loop ends early or skips points.
    flags.assign(std::size_t(count), 0);
    CollectionArray& database = GetDatabase();
    for (int k = 0; k < count && !StopNow; ++k) {
        const TargetRef& ref = *points.GetAt(unsigned(k));
        // A point that no longer resolves keeps its initial entry.
        if (!database.IsValidTargetRef(ref))
            continue;
        const Target& point = *database.GetTarget(ref);
        double deviation = 0.0;
        // The flag goes straight into its list slot by reference, whereas the deviation passes
        // through a local and is stored only when the index gave an answer.
        if (MeasureAgainstIndex(index, *point.GetPosition(), point.GetOffset1(), options, deviation,
                                flags[std::size_t(k)])) {
            deviations[k] = deviation;
            // Handling messages here gives the user interface a chance to set StopNow, which the
            // loop condition tests before the next point.
            ProcessWaitingMessages();
        }
    }
    // The result is 1 even when the loop was stopped partway; 0 is returned only for a stop that
    // was set on entry. A caller that needs complete lists has to look at StopNow as well.
    return 1;
}

// Every sampled point keeps its own position in the lists, also when the index does not answer it.
int CTDoc::ComputeCloudsToObjectsDeviations(const BKWObArray<BlobRef>& clouds, SubSampler& sampling,
                                            const ObjectCluster& index, const SurfProjOpts& options, GenVec& deviations,
                                            std::vector<BYTE>& flags)
{
    if (StopNow)
        return 0;
    const MonitorDuration timing("clouds to objects no thread..");
    CollectionArray& database = GetDatabase();
    // References that no longer resolve are dropped before the iterator is set up, so the
    // positions in the result lists count samples of the remaining clouds only.
    BKWObArray<BlobRef> valid;
    for (unsigned long i = 0; i < clouds.GetSize(); ++i) {
        if (database.IsValidBlobRef(*clouds.GetAt(i)))
            valid.Add(*clouds.GetAt(i));
    }
    CloudIterator iterator;
    iterator.Setup(valid, sampling, *this);
    // The lists are sized from the expected count, before any point is read. If 5 points are
    // expected and the iterator delivers 3, entries 3 and 4 keep their initial values; a delivery
    // beyond 5 is not read.
    const int count = int(iterator.GetExpectedCount());
    deviations.Create(count);
    flags.assign(std::size_t(count), 0);
    CloudPoint* cloudPoint = nullptr;
    double planarOffset = 0.0, radialOffset = 0.0;
    // The tests run from left to right: Next is called only while there is a free slot and no
    // stop, so no sample is taken from the iterator without a place to store it.
    for (int k = 0; k < count && !StopNow && iterator.Next(cloudPoint, planarOffset, radialOffset); ++k) {
        double deviation = 0.0;
        if (MeasureAgainstIndex(index, Vector(cloudPoint->x, cloudPoint->y, cloudPoint->z), planarOffset, options,
                                deviation, flags[std::size_t(k)])) {
            deviations[k] = deviation;
            ProcessWaitingMessages();
        }
    }
    return 1;
}
