// The cloud filters: the points of point clouds kept by a test against a plane, points, a line
// segment, a trimmed surface, B-spline curves or the vectors of vector groups.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "plans/values/MPNames.h"
#include "surfacing/Cloud.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

// The listed objects that are clouds, in list order.
std::vector<Cloud*> ListedClouds(const CollectionArray& database, const BKWObArray<BlobRef>& objects)
{
    // An object of another kind is skipped; a cloud listed twice appears twice, and its points are
    // then counted and tested twice.
    std::vector<Cloud*> clouds;
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (auto* cloud = dynamic_cast<Cloud*>(database.GetBlob(*objects.GetAt(i))))
            clouds.push_back(cloud);
    return clouds;
}

long TotalPoints(const std::vector<Cloud*>& clouds)
{
    long total = 0;
    for (const Cloud* cloud : clouds)
        total += cloud->GetPointCount();
    return total;
}

Vector PointOf(const CloudPoint& record)
{
    return Vector(record.x, record.y, record.z);
}

// A progress display with a Stop button, moved on by one per item; the display itself is redrawn every
// 1024 items.
class FilterProgress
{
public:
    FilterProgress(const char* title, long total) : m_progress(BKWLang.Get(title)), m_total(total) {}
    ~FilterProgress() { m_progress.Kill(); }
    // The last item also redraws, so the display ends full when the total is no multiple of 1024:
    // 2500 items redraw at 1024, 2048 and 2500.
    void Advance()
    {
        if ((++m_position & 1023) == 0 || m_position == m_total)
            m_progress.Update(m_position, m_total);
    }
    void MoveTo(long position)
    {
        m_position = position;
        m_progress.Update(m_position, m_total);
    }

private:
    BKWProgress m_progress;
    long m_total;
    long m_position = 0;
};

// Calls test(point, cloud) for every point of the clouds in order, advancing the progress, until the
// operator stops.
template <class Test> void ForEachPoint(const std::vector<Cloud*>& clouds, FilterProgress& progress, Test test)
{
    for (Cloud* cloud : clouds) {
        const int count = cloud->GetPointCount();
        // StopNow is tested before each point; once it is set, the loops of the remaining clouds
        // end at once too, and the caller keeps what was made up to then. The count is read once
        // per cloud, so points added during the pass are not visited.
        for (int i = 0; i < count && !StopNow; ++i) {
            test(PointOf(cloud->GetPoint(std::size_t(i))), *cloud);
            progress.Advance();
        }
    }
}

Collection& ResultCollection(CollectionArray& database, Collection* collection)
{
    return collection ? *collection : *database.GetActiveCollection();
}

// A point group of the name made unique with "*", found or made.
Container& UniqueGroup(Collection& collection, CString& name)
{
    CollectionBlobs& blobs = collection.GetBlobs();
    // The name is made unique before the lookup, so that the results do not land in a group
    // already there; the caller's name is overwritten with the final one.
    name = blobs.MakeUniqueGroupName(name, FALSE);
    return *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
}

// Items 0 .. n-1 taken one at a time by their rank among the items left, each take in log n time
// (a Fenwick tree of the items left).
class RemainingItems
{
public:
    // Slot i (from 1) counts the items left among the i & -i items that end at item i - 1. Passing
    // each finished count on to the next slot covering it builds the tree in one linear pass: for
    // n = 5, slots 1 to 5 hold 1, 2, 1, 4, 1.
    explicit RemainingItems(std::size_t n) : m_left(n + 1, 0), m_count(n), m_top(std::bit_floor(n))
    {
        for (std::size_t i = 1; i <= n; ++i) {
            m_left[i] += 1;
            if (const std::size_t up = i + (i & (~i + 1)); up <= n)
                m_left[up] += m_left[i];
        }
    }
    std::size_t Count() const { return m_count; }
    // The item of that rank (0 <= rank < Count()) among those left, which then leaves.
    std::size_t Take(std::size_t rank)
    {
        // Descends by halving steps to the longest prefix with at most rank items left, so at is
        // the wanted item. With n = 5 and rank 2, slot 4 holds 4 and is refused, slot 2 holds 2
        // and is accepted, leaving rank 0, and slot 3 holds 1 and is refused: item 2 is taken. A
        // second Take(2) finds slot 3 at 0, passes it and answers 3.
        std::size_t at = 0;
        for (std::size_t step = m_top; step != 0; step /= 2)
            if (at + step < m_left.size() && m_left[at + step] <= rank)
                at += step, rank -= m_left[at];
        // Each slot whose range covers the taken item loses one; for item 2 of 5 these are slots 3
        // and 4.
        for (std::size_t i = at + 1; i < m_left.size(); i += i & (~i + 1))
            --m_left[i];
        --m_count;
        return at;
    }

private:
    std::vector<std::size_t> m_left;
    std::size_t m_count;
    std::size_t m_top; // the highest power of two up to n
};

// Names kept points "p0", "p1", ... across all clouds.
class NumberedTargets
{
public:
    explicit NumberedTargets(Container& group) : m_group(group) {}
    void Add(const Vector& point)
    {
        CString name;
        name.Format("p%d", m_count++);
        m_group.AddTarget(point, name, 0.0);
    }
    int GetCount() const { return m_count; }

private:
    Container& m_group;
    int m_count = 0;
};

CString IndexedName(const CString& base, int index)
{
    CString name;
    name.Format("%s-%d", base.GetString(), index);
    return name;
}

} // namespace

int CTDoc::FilterCloudsToPlane(Plane& plane, const BKWObArray<BlobRef>& clouds, CString& name, int offsetDirection,
                               int outputType, const double* proximity, Collection* collection)
{
    // Checked before anything is made, so an unknown output type leaves the document and the name
    // as they were.
    if (outputType != 1 && outputType != 2)
        return 0;
    CollectionArray& database = GetDatabase();
    Collection& results = ResultCollection(database, collection);
    Container* group = nullptr;
    Cloud* cloudOut = nullptr;
    if (outputType == 1) {
        group = &UniqueGroup(results, name);
    } else {
        CollectionBlobs& blobs = results.GetBlobs();
        name = blobs.MakeUniqueName(name, RUNTIME_CLASS(Cloud), TRUE);
        cloudOut = static_cast<Cloud*>(blobs.GetAt(blobs.FindOrCreateCloud(name)));
    }
    const std::vector<Cloud*> sources = ListedClouds(database, clouds);
    // The inverse takes points into the plane's own frame, where the size of z is the distance
    // from the plane; it is computed once for all points.
    const Transform toPlane = plane.GetTransform().GetInverse();
    int count = 0;
    FilterProgress progress("Filtering Clouds to Plane...", TotalPoints(sources));
    ForEachPoint(sources, progress, [&](const Vector& point, Cloud& cloud) {
        if (proximity && std::fabs(toPlane.Multiply(point).z) > *proximity)
            return;
        Vector projected;
        double distance = 0.0;
        // Direction 1 tests no side. When DistanceFromPoint answers false the point is kept, and a
        // distance of exactly 0 passes for both 2 and 3. The projection goes unused: the original
        // point is what is stored.
        if (offsetDirection != 1 && plane.DistanceFromPoint(point, cloud.GetPlanarOffset(), projected, distance) &&
            ((offsetDirection == 2 && distance < 0.0) || (offsetDirection == 3 && distance > 0.0)))
            return;
        CString target;
        target.Format("p%d", count++);
        if (group)
            group->AddTarget(point, target, 0.0);
        else
            cloudOut->AddPoint(point);
    });
    UpdateTreeAndView();
    return count;
}

int CTDoc::FilterCloudsToPoints(const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& clouds, CString& name,
                                const double* proximity, int maximum, Collection* collection)
{
    CollectionArray& database = GetDatabase();
    Container& group = *static_cast<Container*>(ResultCollection(database, collection).GetBlobs().CreateGroup(name));
    const std::vector<Cloud*> sources = ListedClouds(database, clouds);
    const long limit = maximum == 0 ? 1000000000L : long(maximum);
    FilterProgress progress("Filtering Clouds to Points...", long(points.GetSize() * sources.size()));
    // StopNow is tested between filter points only, so the one under way is finished with all
    // clouds searched.
    for (unsigned long p = 0; p < points.GetSize() && !StopNow; ++p) {
        const Target* filter = database.GetTarget(*points.GetAt(p));
        if (!filter)
            continue;
        const Vector centre = *filter->GetPosition();
        const CString base = filter->GetName();
        std::vector<Vector> candidates;
        for (Cloud* cloud : sources) {
            if (proximity) {
                const int count = cloud->GetPointCount();
                for (int i = 0; i < count; ++i) {
                    const Vector point = PointOf(cloud->GetPoint(std::size_t(i)));
                    // The absolute value lets a negative proximity act like its positive
                    // counterpart; a point at exactly that distance is kept.
                    if (point.Distance(centre) <= std::fabs(*proximity))
                        candidates.push_back(point);
                }
            } else {
                Vector closest;
                if (cloud->FindClosestPoint(centre, closest))
                    candidates.push_back(closest);
            }
            progress.Advance();
        }
        // Each cloud has offered its own closest point; the nearest of these wins, and on a tie
        // the one from the cloud listed first, as the comparison is strict.
        if (!proximity) {
            const Vector* best = nullptr;
            for (const Vector& candidate : candidates)
                if (!best || candidate.Distance(centre) < best->Distance(centre))
                    best = &candidate;
            if (best)
                group.AddTarget(*best, base, 0.0);
        } else if (limit < long(candidates.size())) {
            // Here limit is below the number of candidates, so Count() is at least 1 at each draw
            // and the modulus never divides by 0. A draw picks a rank among the candidates left,
            // so no candidate is added twice.
            RemainingItems remaining(candidates.size());
            for (long g = 0; g < limit; ++g) {
                const std::size_t index = remaining.Take(std::size_t(std::rand()) % remaining.Count());
                group.AddTarget(candidates[index], IndexedName(base, int(g)), 0.0);
            }
        } else {
            for (std::size_t i = 0; i < candidates.size(); ++i)
                group.AddTarget(candidates[i], IndexedName(base, int(i)), 0.0);
        }
    }
    UpdateTreeAndView();
    return 1;
}

int CTDoc::FilterCloudsToLineSegment(const Vector& first, const Vector& second, const BKWObArray<BlobRef>& clouds,
                                     CString& name, double minimum, double maximum, Collection* collection)
{
    CollectionArray& database = GetDatabase();
    NumberedTargets kept(UniqueGroup(ResultCollection(database, collection), name));
    const std::vector<Cloud*> sources = ListedClouds(database, clouds);
    const Vector direction = second - first;
    const double length = direction.Length();
    FilterProgress progress("Filtering Clouds to Line Segment...", TotalPoints(sources));
    ForEachPoint(sources, progress, [&](const Vector& point, Cloud&) {
        const double across = Vector::DistanceFromAxisToPoint(first, direction, point);
        const double along = Vector::DistanceAlongAxisToPoint(first, direction, point);
        // The segment is half open: with length 10 a foot at 0 passes and one at 10 does not, so
        // segments laid end to end do not both take a point at the joint. If both ends coincide
        // the length is 0 and nothing passes.
        if (minimum <= across && across <= maximum && 0.0 <= along && along < length)
            kept.Add(point);
    });
    UpdateTreeAndView();
    return kept.GetCount();
}

int CTDoc::FilterCloudsToSurface(TrimmedSurf& surface, const BKWObArray<BlobRef>& clouds, CString& name, double low,
                                 double high, int skip, Collection* collection)
{
    CollectionArray& database = GetDatabase();
    NumberedTargets kept(*static_cast<Container*>(ResultCollection(database, collection).GetBlobs().CreateGroup(name)));
    const std::vector<Cloud*> sources = ListedClouds(database, clouds);
    // The box must reach the farther of the two bounds: low -0.2 and high 0.5 give a margin of
    // 0.5.
    const double margin = std::max(std::fabs(low), std::fabs(high));
    int skipped = 0;
    FilterProgress progress("Filtering Clouds to Surface...", TotalPoints(sources));
    ForEachPoint(sources, progress, [&](const Vector& point, Cloud&) {
        if (!surface.IsNearBounds(point, margin))
            return;
        // Only points that passed the box test use up the skip. With skip 2, candidates 1 and 2
        // are passed over, then each one is tested until one is kept, which starts the skipping
        // anew; a candidate that fails the distance test does not.
        if (skipped < skip) {
            ++skipped;
            return;
        }
        if (surface.IsDistanceWithin(point, low, high, false)) {
            kept.Add(point);
            skipped = 0;
        }
    });
    UpdateTreeAndView();
    return kept.GetCount();
}

int CTDoc::FilterCloudsToBSplines(const BKWObArray<BlobRef>& curves, const BKWObArray<BlobRef>& clouds, CString& name,
                                  double minimum, double maximum, Collection* collection)
{
    CollectionArray& database = GetDatabase();
    NumberedTargets kept(*static_cast<Container*>(ResultCollection(database, collection).GetBlobs().CreateGroup(name)));
    const std::vector<Cloud*> sources = ListedClouds(database, clouds);
    std::vector<BSCurve*> references;
    for (unsigned long i = 0; i < curves.GetSize(); ++i)
        if (auto* curve = dynamic_cast<BSCurve*>(database.GetBlob(*curves.GetAt(i))))
            references.push_back(curve);
    FilterProgress progress("Filtering Clouds to BSplines...", TotalPoints(sources));
    // The first curve near enough decides: too near drops the point, else it is kept.
    ForEachPoint(sources, progress, [&](const Vector& point, Cloud&) {
        for (BSCurve* curve : references) {
            // The bounds test comes first so that the distance is asked only of curves that may be
            // near enough.
            if (!curve->IsNearPieceBounds(point, maximum, false, 1) || !curve->IsWithinDistance(point, maximum))
                continue;
            // Both outcomes end the search. With minimum 1 and maximum 5, a point 0.5 from the
            // first curve and 3 from the second is dropped; with the curves listed the other way
            // round it is kept.
            if (!curve->IsWithinDistance(point, minimum))
                kept.Add(point);
            return;
        }
    });
    UpdateTreeAndView();
    return kept.GetCount();
}

int CTDoc::FilterCloudsToVectorGroups(const BKWObArray<BlobRef>& vectorGroups, const BKWObArray<BlobRef>& clouds,
                                      MPObjectName& name, double minimum, double maximum, double maximumFromBase,
                                      int minimumCount)
{
    CollectionArray& database = GetDatabase();
    Collection& results = *database.GetCollection(database.FindOrCreateCollection(name.m_collection));
    Container& group = *static_cast<Container*>(results.GetBlobs().CreateGroup(name.m_object));
    const std::vector<Cloud*> sources = ListedClouds(database, clouds);
    std::vector<const GVector*> vectors;
    for (unsigned long i = 0; i < vectorGroups.GetSize(); ++i)
        if (auto* vectorGroup = dynamic_cast<VectorContainer*>(database.GetBlob(*vectorGroups.GetAt(i))))
            for (unsigned long v = 0; v < vectorGroup->GetVectors().GetSize(); ++v)
                vectors.push_back(vectorGroup->GetVectors().GetAt(v));
    int made = 0;
    FilterProgress progress("Filtering Clouds to Vector Groups...", long(vectors.size()));
    // StopNow is tested between vectors only, so each mean is taken over all the clouds, never
    // over a part of them.
    for (std::size_t v = 0; v < vectors.size() && !StopNow; ++v) {
        const GVector& vector = *vectors[v];
        // Normalized in a copy, so the document's vector keeps its length; the unit length lets
        // the mean distance serve directly as the factor of direction below.
        Vector direction = vector.m_vector;
        if (!direction.Normalize())
            continue; // a vector without a direction has no axis
        const Vector axisEnd = vector.m_base + direction * 10.0;
        double sum = 0.0;
        int count = 0;
        for (Cloud* cloud : sources) {
            const int points = cloud->GetPointCount();
            for (int i = 0; i < points; ++i) {
                const Vector point = PointOf(cloud->GetPoint(std::size_t(i)));
                const double across = Vector::DistanceFromAxisToPoint(vector.m_base, axisEnd - vector.m_base, point);
                if (across < minimum || across > maximum)
                    continue;
                const double along = Vector::DistanceAlongAxisToPoint(vector.m_base, direction, point);
                // The limit works both ways from the base, but the signed value is summed, so feet
                // at -2 and 4 average to 1.
                if (std::fabs(along) <= maximumFromBase) {
                    sum += along;
                    ++count;
                }
            }
        }
        // The test for count > 0 guards the division when minimumCount is 0 or less. Distances 1,
        // 2 and 6 have the mean 3, which puts the target 3 units from the base along the axis.
        if (count > 0 && count >= minimumCount) {
            group.AddTarget(vector.m_base + direction * (sum / count), vector.m_name, 0.0);
            ++made;
            progress.MoveTo(long(v + 1));
        }
    }
    UpdateTreeAndView();
    return made;
}
