// SK_LayerOutput: spacer washer positions of a section: corners and sides inset from the outline, an
// alternate-row grid inside, less the points in gaps, on sheet edges, by fasteners or near the outline.
#include "hullbay/layer/SK_LayerOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kInset = 1.125;
constexpr double kLargestSpacing = 5.5;
// Rows and columns of the grid stop here even for a section whose corners are out of order.
constexpr int kMostGridLines = 10000;
} // namespace

// Compares strictly, so a point exactly at distance stays. The two arrays must be different ones,
// as a point is at distance 0 from itself. Walking down keeps the indices still to visit valid
// after RemoveAt.
void SK_LayerOutput::RemoveNearPoints(const VectorArray& reference, VectorArray& candidates, double distance) const
{
    for (INT_PTR r = 0; r < reference.GetSize(); ++r)
        for (INT_PTR c = candidates.GetSize() - 1; c >= 0; --c)
            if (candidates[c].Distance(reference[r]) < distance)
                candidates.RemoveAt(c);
}

// Works in stages: corners, side washers, interior grid, then removals. washers is not emptied
// first, so points already in it go through the same removals.
void SK_LayerOutput::ComputeWasherLocations(const SK_InverseNestedSection& section, VectorArray& washers)
{
    // Cut sides get extra inset for the stagger, right and top in even layers, left and bottom in
    // odd ones; perimeter sides keep 1.125. With a stagger of 2 a cut right side of layer 0 gets
    // 3.125.
    double bottom = kInset, right = kInset, top = kInset, left = kInset;
    if (layerIndex % 2 == 0) {
        right += section.rightOnPerimeter ? 0.0 : sheetEdgeStagger;
        top += section.topOnPerimeter ? 0.0 : sheetEdgeStagger;
    } else {
        left += section.leftOnPerimeter ? 0.0 : sheetEdgeStagger;
        bottom += section.bottomOnPerimeter ? 0.0 : sheetEdgeStagger;
    }
    const double minX = OutlineMinX(section), maxX = OutlineMaxX(section);
    const double minY = OutlineMinY(section), maxY = OutlineMaxY(section);

    // Corners: bottom-left, bottom-right, top-right, top-left.
    const struct {
        bool has;
        Vector point;
        bool highX, highY;
    } corners[4] = {{section.hasBottomLeft, section.bottomLeft, false, false},
                    {section.hasBottomRight, section.bottomRight, true, false},
                    {section.hasTopRight, section.topRight, true, true},
                    {section.hasTopLeft, section.topLeft, false, true}};
    Vector C[4];
    for (int c = 0; c < 4; ++c) {
        const double insetX = corners[c].highX ? -right : left;
        const double insetY = corners[c].highY ? -top : bottom;
        Vector p = corners[c].has ? corners[c].point
                                  : NearestPerimeterPoint(Vector((corners[c].highX ? maxX : minX) + insetX,
                                                                 (corners[c].highY ? maxY : minY) + insetY, 0));
        p.x += insetX;
        p.y += insetY;
        // A corner that was not given is measured from the outline: x at the inset height first,
        // then y at that new x, so the order matters.
        if (!corners[c].has) {
            p.x = corners[c].highX ? OutlineRightXAt(p.y, section) - right : OutlineLeftXAt(p.y, section) + left;
            p.y = corners[c].highY ? OutlineTopYAt(p.x, section) - top : OutlineBottomYAt(p.x, section) + bottom;
        }
        C[c] = p;
        washers.Add(p);
    }
    const Vector &BL = C[0], &BR = C[1], &TR = C[2], &TL = C[3];

    // Truncating and then dividing by the count plus 1 keeps the spacing below 5.5: a length of 20
    // gives 3 washers and a step of 5.
    const auto count = [](double length) { return int(std::trunc(length / kLargestSpacing)); };
    const int nB = count(BR.x - BL.x), nR = count(TR.y - BR.y), nT = count(TR.x - TL.x), nL = count(TL.y - BL.y);
    const double sB = (BR.x - BL.x) / (nB + 1), sR = (TR.y - BR.y) / (nR + 1), sT = (TR.x - TL.x) / (nT + 1),
                 sL = (TL.y - BL.y) / (nL + 1);
    // The corners are in the list already, so each walk begins one step in and ends one step short
    // of the next corner, with the other coordinate taken from the outline.
    Vector p = BL;
    for (int i = 0; i < nB; ++i) {
        p.x += sB;
        p.y = OutlineBottomYAt(p.x, section) + bottom;
        washers.Add(Vector(p.x, p.y, 0));
    }
    p = BR;
    for (int i = 0; i < nR; ++i) {
        p.y += sR;
        p.x = OutlineRightXAt(p.y, section) - right;
        washers.Add(Vector(p.x, p.y, 0));
    }
    p = TL;
    for (int i = 0; i < nT; ++i) {
        p.x += sT;
        p.y = OutlineTopYAt(p.x, section) - top;
        washers.Add(Vector(p.x, p.y, 0));
    }
    p = BL;
    for (int i = 0; i < nL; ++i) {
        p.y += sL;
        p.x = OutlineLeftXAt(p.y, section) + left;
        washers.Add(Vector(p.x, p.y, 0));
    }

    // The interior grid from the first side that is a cut line (or from the bottom).
    VectorArray candidates;
    const auto grid = [&](bool columns, double first, double step, double limit, bool rising, double base,
                          double along, int n) {
        double line = first;
        const auto place = [&](double at, int k) {
            return columns ? Vector(at, base + k * along, 0) : Vector(base + k * along, at, 0);
        };
        // The first line is filled at every step and goes straight into washers; the later lines
        // take odd steps only and are thinned as candidates.
        for (int k = 1; k <= n - 1; ++k)
            washers.Add(place(line, k));
        // The limit is tested before the step, so the last line can land on or beyond it; the
        // section test at the end applies to those points too.
        for (int lines = 0; lines < kMostGridLines && (rising ? line < limit : line > limit); ++lines) {
            line += step;
            for (int k = 1; k <= n; k += 2)
                candidates.Add(place(line, k));
        }
    };
    // The first cut side in the order left, top, right starts the grid. From a left cut the
    // columns stand 1, 3, 5 and so on steps of sB from BL.
    if (!section.leftOnPerimeter)
        grid(true, BL.x + sB, 2 * sB, std::max(BR.x, TR.x), true, BL.y, sL, nL);
    else if (!section.topOnPerimeter)
        grid(false, TL.y - sL, -2 * sL, std::min(BR.y, BL.y), false, TL.x, sT, nT);
    else if (!section.rightOnPerimeter)
        grid(true, BR.x - sB, -2 * sB, std::min(TL.x, BL.x), false, BR.y, sR, nR);
    else
        grid(false, BL.y + sL, 2 * sL, std::max(TR.y, TL.y), true, BL.x, sB, nB);
    // Must run before Append; afterwards each candidate would meet itself at distance 0.
    // Candidates are not compared with one another.
    RemoveNearPoints(washers, candidates, studFastening ? 3.5 : 3.0);
    washers.Append(candidates);

    const auto removeWhere = [&washers](auto near) {
        for (INT_PTR i = washers.GetSize() - 1; i >= 0; --i)
            if (near(washers[i]))
                washers.RemoveAt(i);
    };
    // The clearance is half the gap width plus 0.5: a gap 1 wide removes washers closer than 1.0
    // to its position.
    for (int g = 0; g < expansionGapsX.GetSize(); ++g)
        removeWhere([&](const Vector& w) { return std::fabs(w.x - expansionGapsX[g]) < expansionGapWidthX / 2 + 0.5; });
    for (int g = 0; g < expansionGapsY.GetSize(); ++g)
        removeWhere([&](const Vector& w) { return std::fabs(w.y - expansionGapsY[g]) < expansionGapWidthY / 2 + 0.5; });
    for (int c = 0; c < sheetEdgesX.GetSize(); ++c)
        removeWhere([&](const Vector& w) { return std::fabs(w.x - sheetEdgesX[c]) < 0.5; });
    for (int c = 0; c < sheetEdgesY.GetSize(); ++c)
        removeWhere([&](const Vector& w) { return std::fabs(w.y - sheetEdgesY[c]) < 0.5; });
    const double fastenerClearance = studFastening ? 1.25 : 0.75;
    for (INT_PTR q = 0; q < fastenerPoints.GetSize(); ++q)
        removeWhere([&](const Vector& w) { return w.Distance(fastenerPoints[q]) < fastenerClearance; });
    removeWhere([&](const Vector& w) { return !IsInsideSection(w, section, 1.125); });
}
