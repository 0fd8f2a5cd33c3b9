// ContainerTargetArray: sorting a point group in place while the job's references follow the points.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/PointGroupSortInstructions.h"
#include "objects/TargetRef.h"
#include "olmarek/StringHelper.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace
{
// Null when the array has no owner or the owner has no database; callers then work with stored
// coordinates.
CTDoc* DocumentOf(const ContainerTargetArray& targets)
{
    const Container* owner = targets.GetOwner();
    CollectionArray* database = owner ? owner->GetDatabase() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

// The chosen coordinate of a target's working-frame position.
double SortCoordinate(const CTDoc* doc, const Target& target, int coordinate)
{
    // Preset to the stored position, which remains the result when there is no document to convert
    // it.
    Vector working = *target.GetPosition();
    if (doc)
        doc->ToWorking(*target.GetPosition(), working);
    Vector converted = working;
    // The polar test comes first because it is the upper range; cylindrical takes what lies
    // between, and lower values stay Cartesian.
    if (coordinate >= PointSortInstructions::polarR)
        working.XYZtoRTP(converted);
    else if (coordinate >= PointSortInstructions::cylR)
        working.XYZtoRTZ(converted);
    // The remainder picks the component within a system, so each system's three coordinates must
    // start at a multiple of 3. For example, 4 % 3 = 1 picks converted.y.
    switch (coordinate % 3) {
    case 0:
        return converted.x;
    case 1:
        return converted.y;
    default:
        return converted.z;
    }
}
} // namespace

// Looks both targets up by index in the context's array, so the array must not be reordered while
// a sort is still comparing.
int ContainerTargetArray::CompareTargets(const PointGroupSortInstructions& context, const TargetIndex& a,
                                         const TargetIndex& b)
{
    const Target& first = *context.GetTargets().GetTarget(a);
    const Target& second = *context.GetTargets().GetTarget(b);
    int result = 0;
    if (context.m_criterion == PointSortInstructions::byName) {
        result = StringHelper::NumberedNameCompare(first.GetName(), second.GetName());
    } else if (context.m_criterion == PointSortInstructions::byCoordinate) {
        const CTDoc* doc = DocumentOf(context.GetTargets());
        const double va = SortCoordinate(doc, first, context.m_coordinate);
        const double vb = SortCoordinate(doc, second, context.m_coordinate);
        result = vb < va ? 1 : (vb > va ? -1 : 0);
    }
    // Descending order only flips the sign; equal targets stay at 0. A criterion other than name
    // or coordinate also gives 0.
    return context.m_ascending == 0 ? -result : result;
}

bool ContainerTargetArray::Sort(const PointSortInstructions& instructions)
{
    Target::NoteEdit();
    const int count = int(GetSize());
    if (count < 2)
        return false;
    PointGroupSortInstructions context(instructions, *this);
    // tracking[p]: the initial index of the target now at position p; order[i]: the initial index
    // of the target that belongs at position i.
    std::vector<int> tracking(static_cast<std::size_t>(count));
    std::iota(tracking.begin(), tracking.end(), 0);
    // Sorting works on this list of indices. The targets stay in place until the final order is
    // known.
    std::vector<int> order = tracking;
    // The C library's quick sort: targets that compare equal may end in any order.
    qsort_r(order.data(), order.size(), sizeof(int),
            [](const void* a, const void* b, void* instructions) {
                const TargetIndex first(*static_cast<const int*>(a)), second(*static_cast<const int*>(b));
                return CompareTargets(*static_cast<const PointGroupSortInstructions*>(instructions), first, second);
            },
            &context);

    CollectionArray* database = m_owner ? m_owner->GetDatabase() : nullptr;
    // Without an owner the reference is built on a default BlobRef, but it is then never sent,
    // since database is null too.
    TargetRef ref(m_owner ? m_owner->GetRef() : BlobRef(), TargetIndex(0));
    // Settles one position per pass. For order {2, 0, 1}, pass 0 exchanges positions 0 and 2,
    // giving tracking {2, 1, 0}; pass 1 exchanges 1 and 2, giving {2, 0, 1}; pass 2 finds its
    // target in place.
    for (int i = 0; i < count; ++i) {
        // Positions below i are already settled, so k is never less than i.
        const int k = int(std::find(tracking.begin(), tracking.end(), order[std::size_t(i)]) - tracking.begin());
        if (k == i)
            continue;
        ref.SetTargetIndex(TargetIndex(k));
        Swap(static_cast<unsigned long>(i), static_cast<unsigned long>(k));
        // tracking must mirror each exchange, or the next search would find the target's former
        // position.
        std::swap(tracking[std::size_t(i)], tracking[std::size_t(k)]);
        if (database)
            database->OnTargetsSwapped(ref, TargetIndex(i));
    }
    return true;
}
