/*
 * Builds a chain from loose curve pieces by repeated nearest-end search. AddCurve records the ends
 * of each piece, and Sort takes a first piece from FindStart, then moves one index at a time from
 * unsortedIndices to sortedIndices by asking FindNearest from the chain's free end. Both searches
 * answer with a position in unsortedIndices, which must be looked up there to get the index into
 * sortItems. Sort finally replaces the items by copies in chain order.
 */
#include "objects/BSSorter.h"

#include "kernel/IwBSplineCurve.h"

namespace
{
// Nearer than this counts as found.
constexpr double kFarAway = 1000000.0;

Vector SorterVector(const IwVector3d& p) { return Vector(p.x, p.y, p.z); }

// The unplaced piece end nearest the point, leaving out the piece at `skip` (-1: none).
void SorterNearest(const CWordArray& unsorted, const std::vector<BSSorter::BSSortItem*>& items, const Vector& point,
             INT_PTR skip, int& position, double& gap, int& reversed)
{
    gap = kFarAway;
    for (INT_PTR q = 0; q < unsorted.GetSize(); ++q) {
        if (q == skip)
            continue;
        const BSSorter::BSSortItem& item = *items[unsorted[q]];
        // Both ends are tried against the same running gap. A start 5 away and an end 2 away leave
        // gap 2 and reversed 1.
        if (const double d = item.pieceStart.Distance(point); gap > d) {
            gap = d;
            position = int(q);
            reversed = 0;
        }
        if (const double d = item.pieceEnd.Distance(point); gap > d) {
            gap = d;
            position = int(q);
            reversed = 1;
        }
    }
}
} // namespace

BSSorter::~BSSorter()
{
    // Only the items are deleted; the curves they point to belong to the caller.
    for (BSSortItem* item : sortItems)
        delete item;
}

int BSSorter::AddCurve(IwBSplineCurve* curve)
{
    // The limit keeps every index within a WORD: with 65535 items the last index is 65534.
    if (!curve || curve->IsEmpty() || int(sortItems.size()) >= kMaxPieces)
        return -1;
    auto* item = new BSSortItem;
    item->pieceCurve = curve;
    curve->GetNaturalInterval(item->pieceStartParam, item->pieceEndParam);
    item->pieceStart = SorterVector(curve->EvaluatePoint(item->pieceStartParam));
    item->pieceEnd = SorterVector(curve->EvaluatePoint(item->pieceEndParam));
    sortItems.push_back(item);
    // The list is refilled from scratch, so adding a piece after a sort makes all pieces unplaced
    // again and the next Sort does its work anew.
    unsortedIndices.RemoveAll();
    for (size_t i = 0; i < sortItems.size(); ++i)
        unsortedIndices.Add(WORD(i));
    return int(sortItems.size()) - 1;
}

bool BSSorter::FindNearest(const Vector& point, int& position, double& gap, int& reversed) const
{
    SorterNearest(unsortedIndices, sortItems, point, -1, position, gap, reversed);
    return true;
}

// The chain begins at the piece end that lies farthest from every other piece's ends: an open end
// of the chain. A piece is left out of its own search (it would always be 0 away from itself).
bool BSSorter::FindStart(int& position, int& reversed) const
{
    if (unsortedIndices.IsEmpty())
        return false;
    position = 0;
    reversed = 0;
    // Starts below any possible gap, so the first end tested is always taken. Later ends must be
    // strictly farther, so in a closed ring with all gaps 0 the chain begins at the first piece's
    // end.
    double largest = -kFarAway;
    for (INT_PTR q = 0; q < unsortedIndices.GetSize(); ++q) {
        const BSSortItem& item = *sortItems[unsortedIndices[q]];
        int unusedPosition = -1, unusedReversed = 0;
        double gap = 0.0;
        // For pieces running 0 to 10 and 10 to 25 along x, the end at 25 is 15 from the other
        // piece and the start at 0 is 10 from it. The chain therefore begins at 25, with the
        // second piece reversed.
        SorterNearest(unsortedIndices, sortItems, item.pieceEnd, q, unusedPosition, gap, unusedReversed);
        if (gap > largest) {
            largest = gap;
            position = int(q);
            reversed = 1;
        }
        SorterNearest(unsortedIndices, sortItems, item.pieceStart, q, unusedPosition, gap, unusedReversed);
        if (gap > largest) {
            largest = gap;
            position = int(q);
            reversed = 0;
        }
    }
    return true;
}

bool BSSorter::Sort()
{
    if (sortItems.empty())
        return false;
    if (unsortedIndices.IsEmpty())
        return true; // sorted before: the items are in chain order already
    sortedIndices.RemoveAll();
    int start = 0, startReversed = 0;
    FindStart(start, startReversed);
    sortItems[unsortedIndices[start]]->isReversed = startReversed;
    // The index is copied before RemoveAt, which shifts the later positions down.
    sortedIndices.Add(unsortedIndices[start]);
    unsortedIndices.RemoveAt(start);

    while (!unsortedIndices.IsEmpty()) {
        BSSortItem& last = *sortItems[sortedIndices[sortedIndices.GetSize() - 1]];
        // A reversed piece is walked from end to start, so the chain leaves it at its start.
        const Vector& freeEnd = last.isReversed ? last.pieceStart : last.pieceEnd;
        // FindNearest leaves position alone when nothing is in reach, so the -1 set here is what
        // reveals that case.
        int position = -1, reversed = 0;
        double gap = 0.0;
        FindNearest(freeEnd, position, gap, reversed);
        if (position < 0) {
            // Every end lies farther than the search reaches: the next piece in the list, forwards.
            position = 0;
            reversed = 0;
            gap = sortItems[unsortedIndices[0]]->pieceStart.Distance(freeEnd);
        }
        last.gapToNext = gap;
        sortItems[unsortedIndices[position]]->isReversed = reversed;
        sortedIndices.Add(unsortedIndices[position]);
        unsortedIndices.RemoveAt(position);
    }

    // Copies of reversed items get their ends and parameters swapped, so start to end follows the
    // chain in every item. A piece over 0 to 1 then runs from 1 to 0, and isReversed stays set.
    std::vector<BSSortItem*> chain;
    chain.reserve(sortItems.size());
    for (INT_PTR i = 0; i < sortedIndices.GetSize(); ++i) {
        const BSSortItem& old = *sortItems[sortedIndices[i]];
        auto* item = new BSSortItem(old);
        if (old.isReversed) {
            item->pieceStart = old.pieceEnd;
            item->pieceEnd = old.pieceStart;
            item->pieceStartParam = old.pieceEndParam;
            item->pieceEndParam = old.pieceStartParam;
        }
        chain.push_back(item);
    }
    // The old items go only after all have been copied. References obtained from GetItem before
    // the sort are invalid from here on.
    for (BSSortItem* item : sortItems)
        delete item;
    sortItems = std::move(chain);
    return true;
}
