#pragma once
// Puts kernel B-spline curve pieces into chain order: each piece is followed by the unplaced piece
// whose end lies nearest to the chain's free end, turned round when it must be walked backwards, and
// each records the gap to the next. The curves are not owned; the caller keeps them alive until it
// has read the sorted items.
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

#include <vector>

class IwBSplineCurve;

class BSSorter : public CObject
{
public:
    struct BSSortItem
    {
        IwBSplineCurve* pieceCurve = nullptr;
        Vector pieceStart;
        Vector pieceEnd;
        double pieceStartParam = 1.0;
        double pieceEndParam = 1.0;
        double gapToNext = 0.0;
        int isReversed = 0; // walk the piece from its end to its start
    };

    // Item indices are 16-bit.
    static constexpr int kMaxPieces = 65535;

    BSSorter() = default;
    ~BSSorter() override;
    BSSorter(const BSSorter&) = delete;
    BSSorter& operator=(const BSSorter&) = delete;

    // A new item for the piece with its end points and parameters; the index of the new item, or -1
    // (nothing added) for a null or empty curve or when the sorter is full.
    int AddCurve(IwBSplineCurve* curve);
    // Orders the items into a chain (the items are then in chain order); false without items. Once
    // sorted, a call leaves the chain as it is.
    bool Sort();
    // The unplaced piece end nearest the point: its position in unsortedIndices, the distance and
    // whether it was the piece's end (1) rather than its start (0). Ties keep the earlier position,
    // and a piece's start over its end. Outputs other than the gap keep their values when no piece
    // end lies nearer than 1000000.
    bool FindNearest(const Vector& point, int& position, double& gap, int& reversed) const;
    // The piece that begins the chain: its position in unsortedIndices and whether its end point
    // begins the chain.
    bool FindStart(int& position, int& reversed) const;

    int GetItemCount() const { return int(sortItems.size()); }
    const BSSortItem& GetItem(int index) const { return *sortItems[size_t(index)]; }

private:
    CWordArray unsortedIndices;
    CWordArray sortedIndices;
    std::vector<BSSortItem*> sortItems; // owned
};
