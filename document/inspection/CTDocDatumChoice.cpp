// The automatic choice of the primary, secondary and tertiary datum of a datum alignment.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumBucket.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTFeaturePlane.h"
#include "olmarek/BKWLanguageSupport.h"

#include <cmath>
#include <vector>

namespace
{

// Normals closer than this to parallel (or antiparallel) count as one plane direction.
constexpr double kParallelDegrees = 1e-6;

// Null means that the datum has no feature or that its feature is not a plane, and callers use it
// as the test for a plane. The datum itself must not be null.
const GDTFeaturePlane* PlaneOfDatum(const DatumBase* datum)
{
    return dynamic_cast<const GDTFeaturePlane*>(datum->GetFeature());
}

// Opposite normals count as parallel: 0 and 180 degrees both pass, 90 does not.
bool AreParallel(const Vector& a, const Vector& b)
{
    const double angle = a.AngleBetween(b);
    return angle <= kParallelDegrees || angle >= 180.0 - kParallelDegrees;
}

// The angle between the axis and the normal, folded into [0, 90].
double FoldedAngle(const Vector& axis, const Vector& normal)
{
    // The sign of a normal doesn't matter to the caller, so supplementary angles fold together:
    // 100 gives 80, 200 gives 20 and 300 gives 60. fmod keeps the sign of its input, hence the
    // correction below: -30 becomes 330 and then 30.
    double angle = std::fmod(axis.AngleBetween(normal), 360.0);
    if (angle < 0)
        angle += 360.0;
    if (angle > 270.0)
        return 360.0 - angle;
    if (angle > 180.0)
        return angle - 180.0;
    if (angle > 90.0)
        return 180.0 - angle;
    return angle;
}

// Takes the datums of the first feature check, in collection order and then check order, that has
// something in each of the three tiers. Checks with a missing tier are passed over, and datums
// stays as it was when none qualifies.
bool ChooseFromFeatureChecks(CollectionArray& collections, DatumBucket& datums)
{
    for (unsigned long c = 0; c < collections.GetSize(); ++c) {
        CollectionFeatureChecks& checks = collections.GetAt(c)->GetFeatureChecks();
        for (unsigned long f = 0; f < checks.GetSize(); ++f) {
            DatumBucket& own = checks.BKWObArray<FeatureCheckBase>::GetAt(f)->GetDatums();
            if (own.GetPrimary().GetCount() && own.GetSecondary().GetCount() && own.GetTertiary().GetCount()) {
                datums = own;
                return true;
            }
        }
    }
    return false;
}

// The datums with more than two measured points, most points first, ties in job order.
std::vector<DatumBase*> MeasuredDatums(CollectionArray& collections)
{
    std::vector<DatumBase*> candidates;
    std::vector<int> counts;
    for (unsigned long c = 0; c < collections.GetSize(); ++c) {
        CollectionGDTDatums& list = collections.GetAt(c)->GetDatums();
        for (unsigned long d = 0; d < list.GetSize(); ++d) {
            DatumBase* datum = list.BKWObArray<DatumBase>::GetAt(d);
            const int count = int(datum->GetMeasuredPoints().GetPointCount());
            if (count <= 2)
                continue;
            size_t at = 0;
            // Stepping past equal counts is what keeps ties in job order. With counts 12, 8, 8, a
            // new 8 goes in at index 3 and a new 10 at index 1. Both vectors take the insertion at
            // the same index so that they stay in step.
            while (at < counts.size() && counts[at] >= count)
                ++at;
            candidates.insert(candidates.begin() + long(at), datum);
            counts.insert(counts.begin() + long(at), count);
        }
    }
    return candidates;
}

// Keeps the first of every set of parallel planes.
void RemoveParallelPlanes(std::vector<DatumBase*>& candidates)
{
    // The list arrives sorted by point count, so the plane that survives is the one with the most
    // points. Planes facing +Z with 10 points, -Z with 8 and X with 5 leave the first and the
    // last. Candidates that are not planes are neither compared nor removed.
    for (size_t i = 0; i < candidates.size(); ++i) {
        const GDTFeaturePlane* plane = PlaneOfDatum(candidates[i]);
        if (!plane)
            continue;
        for (size_t j = i + 1; j < candidates.size();) {
            const GDTFeaturePlane* later = PlaneOfDatum(candidates[j]);
            if (later && AreParallel(plane->GetDirection(), later->GetDirection()))
                candidates.erase(candidates.begin() + long(j));
            else
                ++j;
        }
    }
}

// The remaining candidate that best completes two datum planes: the plane most nearly square to
// both, unless a non-plane comes before any plane.
DatumBase* ChooseTertiary(const std::vector<DatumBase*>& rest, const DatumBase* primary, const DatumBase* secondary)
{
    // The list of remaining candidates must not be empty; the caller makes sure of this by
    // requiring three candidates before it takes two away.
    const GDTFeaturePlane* first = PlaneOfDatum(primary);
    const GDTFeaturePlane* second = PlaneOfDatum(secondary);
    if (!first || !second)
        return rest.front();
    // The cross product is perpendicular to both normals, so a plane whose normal lies along it is
    // square to both datums. It has a usable direction because parallel planes were removed
    // beforehand.
    const Vector axis = first->GetDirection().Cross(second->GetDirection());
    DatumBase* chosen = nullptr;
    double best = 0.0;
    for (DatumBase* candidate : rest) {
        const GDTFeaturePlane* plane = PlaneOfDatum(candidate);
        // A non-plane wins only while no plane has been seen. For [non-plane, plane] the non-plane
        // is returned; for [plane at 30 degrees, non-plane, plane at 5 degrees] the last plane is.
        if (!plane) {
            if (!chosen)
                return candidate;
            continue;
        }
        const double angle = FoldedAngle(axis, plane->GetDirection());
        // The strict comparison leaves a tie with the earlier candidate, which has at least as
        // many measured points.
        if (!chosen || angle < best) {
            chosen = candidate;
            best = angle;
        }
    }
    return chosen;
}

} // namespace

bool CTDoc::ChooseAlignmentDatums(DatumBucket& datums, CStringArray& messages)
{
    // The tiers are emptied first, so a failed choice returns an empty bucket and not the caller's
    // old datums.
    for (int tier = 0; tier < 3; ++tier)
        datums.GetTier(tier).GetPairs().DeleteAll();
    CollectionArray& collections = GetDatabase();
    if (ChooseFromFeatureChecks(collections, datums))
        return true;

    std::vector<DatumBase*> candidates = MeasuredDatums(collections);
    RemoveParallelPlanes(candidates);
    // The count is taken after parallel planes were dropped: four measured datums forming two
    // parallel pairs leave two and are refused.
    if (candidates.size() < 3) {
        messages.Add(BKWLang.Get("Insufficient # of measured datums for alignment."));
        return false;
    }
    DatumBase* const primary = candidates[0];
    DatumBase* const secondary = candidates[1];
    // The first two are taken out so that ChooseTertiary can't return one of them again.
    candidates.erase(candidates.begin(), candidates.begin() + 2);
    DatumBase* const chosen[3] = {primary, secondary, ChooseTertiary(candidates, primary, secondary)};
    for (int tier = 0; tier < 3; ++tier)
        datums.GetTier(tier).GetPairs().Add(new DatumMaterialPair(chosen[tier]->GetDatumRef(), MCM(0)));
    return true;
}
