/*
 * Keeps three lists of references into the job and resolves them through the current document's
 * database whenever points are counted, gathered or highlighted. No resolved object is kept, so
 * each query sees the job as it stands at that moment. The queries share a few walkers:
 * ForEachTarget covers groups and single points, ForEachCloud and ForEachCloudPoint cover the
 * clouds. Group and point lookups are used at once, so the upkeep handlers at the end must have
 * followed a change of the job before the next query runs.
 */
#include "gdt/PointBucket.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/VectorArray.h"
#include "platform/archive/CArchive.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"

#include <ctime>

IMPLEMENT_SERIAL(PointBucket, CObject, 0)

namespace
{
// Loading depends on this number: the name is read from version 1 on and the object array from
// version 2 on. A version 1 stream thus holds the name, the groups and the points, but no objects.
constexpr BYTE kBucketVersion = 2;

// Deletes every reference for which `drop` answers true, keeping the order of the rest.
template <class T, class Drop> void DropWhere(BKWObArray<T>& list, Drop drop)
{
    // The index advances only when an element stays, because a deletion moves the next one into
    // its place: with [a, b, c] and b dropped at i = 1, c is tested next, again at 1. `drop` gets
    // a modifiable reference and may update the elements it keeps.
    for (unsigned long i = 0; i < list.GetSize();)
        drop(list[i]) ? list.DeleteAt(i) : void(++i);
}
} // namespace

PointBucket::PointBucket() : m_name(BKWLang.Get("Measurements")) {}

PointBucket::PointBucket(const PointBucket& other) : CObject()
{
    CopyFrom(other);
}

// The one way to copy a bucket's contents, since assignment is deleted; the copy constructor and
// PointBucketArray both come through here. The name and all three lists are replaced, not merged.
void PointBucket::CopyFrom(const PointBucket& other)
{
    if (this == &other)
        return;
    m_name = other.m_name;
    m_groups.Copy(other.m_groups);
    m_targets.Copy(other.m_targets);
    m_objects.Copy(other.m_objects);
}

// Only the references go: the name stays, and the job's own objects are not touched.
void PointBucket::DeleteAll()
{
    m_groups.DeleteAll();
    m_targets.DeleteAll();
    m_objects.DeleteAll();
}

// An empty bucket skips the rights check and goes on to pass an empty list to DeleteObjects.
// Without the right, the function returns before any list has been changed.
void PointBucket::DeleteReferencedItems()
{
    // The bucket keeps its references unless the document may delete the objects.
    if (m_groups.GetSize() + m_targets.GetSize() + m_objects.GetSize() != 0 &&
        !CheckRight(SecurityRight::DeleteObjects))
        return;
    // Moved out first: the removals below are broadcast to the bucket's owner. A point's reference
    // designates its point group.
    BKWObArray<BlobRef> objects;
    m_groups.MoveAllTo(objects);
    m_targets.MoveAllTo(objects);
    m_objects.MoveAllTo(objects);
    GetCurrentDoc()->DeleteObjects(objects);
}

unsigned long PointBucket::AddTargets(const BKWObArray<TargetRef>& targets)
{
    return m_targets.Append(targets);
}

// The result counts the input, not what was added: a list of five with one null and one
// unsupported object returns 5 although three references were stored.
unsigned long PointBucket::AddReferences(const CObArray& references)
{
    const CollectionArray& database = Database();
    for (INT_PTR i = 0; i < references.GetSize(); ++i) {
        CObject* reference = references.GetAt(i);
        if (!reference)
            continue;
        // The point test has to come first: a TargetRef is also a BlobRef, so the broader test
        // could catch point references and treat them as whole objects.
        if (reference->IsKindOf(RUNTIME_CLASS(TargetRef))) {
            AddTarget(*static_cast<TargetRef*>(reference));
        } else if (reference->IsKindOf(RUNTIME_CLASS(BlobRef))) {
            const BlobRef& object = *static_cast<BlobRef*>(reference);
            Blob* blob = database.GetBlob(object);
            // A reference that yields no object is passed over just like an object of another
            // kind.
            if (blob && blob->IsKindOf(RUNTIME_CLASS(Container)))
                AddGroup(object);
            else if (blob && blob->IsKindOf(RUNTIME_CLASS(Cloud)))
                AddObject(object);
        }
    }
    return static_cast<unsigned long>(references.GetSize());
}

// The other bucket keeps its name and its own references; these come after them.
void PointBucket::AppendTo(PointBucket& other) const
{
    other.m_groups.Append(m_groups);
    other.m_targets.Append(m_targets);
    other.m_objects.Append(m_objects);
}

CollectionArray& PointBucket::Database() const
{
    return GetCurrentDoc()->GetDatabase();
}

// Every point of the groups in group order, then every single point.
template <class Visit> void PointBucket::ForEachTarget(Visit visit) const
{
    const CollectionArray& database = Database();
    for (unsigned long g = 0; g < m_groups.GetSize(); ++g) {
        BKWObArray<TargetRef> refs;
        // The group is used without a test, so each group reference must name an existing point
        // group. A point held both through its group and singly is visited twice.
        database.GetTargetGroup(m_groups[g])->GetTargets().GetTargetRefs(refs);
        for (unsigned long t = 0; t < refs.GetSize(); ++t)
            visit(refs[t]);
    }
    for (unsigned long t = 0; t < m_targets.GetSize(); ++t)
        visit(m_targets[t]);
}

namespace
{
// Every cloud among the objects, with its reference.
template <class Visit>
void ForEachCloud(const CollectionArray& database, const BKWObArray<BlobRef>& objects, Visit visit)
{
    for (unsigned long o = 0; o < objects.GetSize(); ++o)
        if (auto* cloud = dynamic_cast<Cloud*>(database.GetBlob(objects[o])))
            visit(*cloud, objects[o]);
}

// Every point of the cloud, thinned with the thinner when there is one, with its running number.
template <class Visit> void ForEachCloudPoint(Cloud& cloud, const CloudThinner* thinner, Visit visit)
{
    // The cursor carries the position from one call to the next, so each walk needs a fresh one.
    // The number counts delivered points, not stored ones: if thinning leaves three points they
    // are numbered 0, 1 and 2, and the next cloud starts at 0 again.
    CloudIndex cursor;
    int k = 0;
    while (const CloudPoint* point = thinner ? cloud.GetNextPointThinned(*thinner, cursor) : cloud.GetNextPoint(cursor))
        visit(Vector(point->x, point->y, point->z), k++);
}
} // namespace

// Groups of 10 and 5 points, 3 single points and a cloud of 1000 give 1018. Clouds count in full,
// so gathering with a thinner can deliver fewer points than this.
unsigned long PointBucket::GetPointCount() const
{
    const CollectionArray& database = Database();
    unsigned long count = m_targets.GetSize();
    for (unsigned long g = 0; g < m_groups.GetSize(); ++g)
        count += database.GetTargetGroup(m_groups[g])->GetTargets().GetSize();
    ForEachCloud(database, m_objects,
                 [&](const Cloud& cloud, const BlobRef&) { count += static_cast<unsigned long>(cloud.CountPoints()); });
    return count;
}

// Adds to the caller's array without emptying it. The order is group points, single points, then
// clouds, the same as in GatherPoints, so the entries of both correspond while the job and the
// thinned selection are the same.
void PointBucket::GatherPositions(VectorArray& positions, const CloudThinner* thinner) const
{
    const CollectionArray& database = Database();
    ForEachTarget([&](const TargetRef& ref) { positions.Add(*database.GetTarget(ref)->GetPosition()); });
    ForEachCloud(database, m_objects, [&](Cloud& cloud, const BlobRef&) {
        ForEachCloudPoint(cloud, thinner, [&](const Vector& position, int) { positions.Add(position); });
    });
}

// Builds one new entry for each point and hands it to the array, which takes ownership. Existing
// entries stay in front.
void PointBucket::GatherPoints(BKWObArray<PointBucketPoint>& points, const CloudThinner* thinner) const
{
    const CTDoc& doc = *GetCurrentDoc();
    const CollectionArray& database = doc.GetDatabase();
    ForEachTarget([&](const TargetRef& ref) {
        const Target& target = *database.GetTarget(ref);
        CString name;
        // Collection "A", group "Main" and point "P1" give "A::Main::P1".
        name.Format("%s::%s::%s", database.GetCollection(ref)->GetName(), database.GetTargetGroup(ref)->GetName(),
                    target.GetName());
        Vector direction;
        // Without an average shot direction the shorter constructor is used, which leaves
        // m_hasDirection at 0 so that readers can tell a missing direction from a real one.
        auto* point =
            doc.GetAverageShotDirection(ref, direction)
                ? new PointBucketPoint(name, *target.GetPosition(), direction, target.GetOffset1(), target.GetOffset2())
                : new PointBucketPoint(name, *target.GetPosition(), target.GetOffset1(), target.GetOffset2());
        point->m_time = target.GetTime(database);
        // Only the first measurement decides the instrument. The list must be known to be
        // non-empty before element 0 is read; if either test fails, the entry keeps the "no
        // instrument" value from its constructor.
        if (target.HasMeasurements() && database.IsValidMeasurementRef(target.GetMeasurementList()[0]))
            point->m_instrument = InstrumentRef(target.GetMeasurementList()[0]);
        points.Add(point);
    });
    // Read once before the walk, so all cloud points of one call carry the same time, that of the
    // gathering, while target points carry their own.
    const LONGLONG now = LONGLONG(std::time(nullptr));
    ForEachCloud(database, m_objects, [&](Cloud& cloud, const BlobRef& ref) {
        const CString collection = database.GetCollection(ref)->GetName();
        ForEachCloudPoint(cloud, thinner, [&](const Vector& position, int k) {
            CString name;
            // A cloud has no group level, so the name has two parts and the running number: the
            // first point of cloud "Scan" in collection "A" is "A::Scan-0". With a thinner, the
            // same number can mean a different stored point.
            name.Format("%s::%s-%d", collection.GetString(), cloud.GetName().GetString(), k);
            auto* point = new PointBucketPoint(name, position, 0.0, 0.0);
            point->m_time = now;
            point->m_instrument = cloud.GetInstrumentAssociation();
            points.Add(point);
        });
    });
}

// Looks at every measurement of each target point, not just the first as GatherPoints does. Clouds
// are not walked.
void PointBucket::CollectInstruments(BKWObArray<InstrumentRef>& instruments) const
{
    const CollectionArray& database = Database();
    ForEachTarget([&](const TargetRef& ref) {
        const TargetShotList& shots = database.GetTarget(ref)->GetMeasurementList();
        for (unsigned long m = 0; m < shots.GetSize(); ++m) {
            const InstrumentRef instrument(shots[m]);
            bool known = false;
            // Searches the caller's whole list, so instruments it already held before the call are
            // not added again either.
            for (unsigned long i = 0; i < instruments.GetSize() && !known; ++i)
                known = instruments[i] == instrument;
            if (!known)
                instruments.Add(instrument);
        }
    });
}

void PointBucket::SetHighlighted(bool highlighted)
{
    const CollectionArray& database = Database();
    // A group is highlighted as one object, not point by point.
    for (unsigned long g = 0; g < m_groups.GetSize(); ++g)
        database.GetBlob(m_groups[g])->SetHighlighted(highlighted);
    for (unsigned long t = 0; t < m_targets.GetSize(); ++t)
        database.GetTarget(m_targets[t])->SetHighlighted(highlighted);
    ForEachCloud(database, m_objects, [&](Cloud& cloud, const BlobRef&) { cloud.SetHighlighted(highlighted); });
}

// The order is the file format, and PointBucketArray reads its own data directly after this, so
// both branches must handle exactly the same fields.
void PointBucket::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kBucketVersion << m_name;
        m_groups.SerializeObArray(ar);
        m_targets.SerializeObArray(ar);
        m_objects.SerializeObArray(ar);
        return;
    }
    BYTE version;
    ar >> version;
    // A version 0 stream has no name; the bucket then keeps the one it already has.
    if (version >= 1)
        ar >> m_name;
    m_groups.SerializeObArray(ar);
    m_targets.SerializeObArray(ar);
    if (version >= 2)
        m_objects.SerializeObArray(ar);
}

// The adjust call does two jobs: it answers true for a reference that fell with the collection and
// updates a surviving one in place. It must therefore run exactly once per reference for each
// removal.
void PointBucket::OnCollectionRemoved(const CollectionRef& removed)
{
    auto adjust = [&](CollectionRef& ref) { return ref.AdjustForRemovedCollection(removed); };
    DropWhere(m_groups, adjust);
    DropWhere(m_targets, adjust);
    DropWhere(m_objects, adjust);
}

void PointBucket::OnObjectRemoved(const BlobRef& removed)
{
    // Taking a BlobRef lets the same test serve the point list, so single points go when their
    // group is removed.
    auto adjust = [&](BlobRef& ref) { return ref.AdjustForRemovedItem(removed); };
    DropWhere(m_groups, adjust);
    DropWhere(m_targets, adjust);
    DropWhere(m_objects, adjust);
}

// Groups and objects need no change here, since they are referenced as a whole and hold no point
// index.
void PointBucket::OnTargetRemoved(const TargetRemoval& removed)
{
    DropWhere(m_targets, [&](TargetRef& ref) { return removed.Adjust(ref); });
}

void PointBucket::OnTargetsSwapped(const TargetRef& first, const TargetIndex& second)
{
    for (unsigned long t = 0; t < m_targets.GetSize(); ++t)
        m_targets[t].AdjustForSwappedTargets(first, second);
}

void PointBucket::ReplaceObjectReference(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < m_groups.GetSize(); ++i)
        m_groups[i].Replace(from, to);
    // The qualified call selects the object-level Replace, which works on the object part of the
    // point reference.
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets[i].BlobRef::Replace(from, to);
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        m_objects[i].Replace(from, to);
}

// Only the collection part of each reference is converted, through the tables of the merge.
void PointBucket::RemapReferencesForMerge(const MergeHelper& tables)
{
    for (unsigned long i = 0; i < m_groups.GetSize(); ++i)
        tables.ConvertCollectionRef(m_groups[i]);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        tables.ConvertCollectionRef(m_targets[i]);
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        tables.ConvertCollectionRef(m_objects[i]);
}
