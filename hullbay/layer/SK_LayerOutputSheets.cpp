// SK_LayerOutput: the stock sheet chosen for a layer, the sheet edges laid out over it (the interior
// ones are the construction gaps), their move away from the expansion gaps, and the gap lines.
#include "hullbay/layer/SK_LayerOutput.h"

#include "hullbay/model/SK_Sheet.h"
#include "objects/Line.h"

#include <cmath>
#include <cstdint>

namespace
{
// BestCoverage's ceiling: a sheet that wastes more than this is never chosen.
constexpr double kUnsetWaste = 1000.0;
} // namespace

// The test is strict, so an exact fit fails. Two sides of 48 over a span of 90 with a margin of 1
// give 96 against 91, so the waste is 5.
bool SK_LayerOutput::CoverageWaste(double n, double side, double span, double& waste) const
{
    waste = 0.0;
    if (n * side > span + sheetMargin) {
        waste = n * side - (span + sheetMargin);
        return true;
    }
    return false;
}

bool SK_LayerOutput::GetSelectedSheetSize(double& big, double& small) const
{
    if (selectedSheet < 0 || !sheets || selectedSheet >= sheets->GetCount()) {
        big = small = 0.0;
        return false;
    }
    big = sheets->GetAt(selectedSheet).GetBigDimension();
    small = sheets->GetAt(selectedSheet).GetSmallDimension();
    return true;
}

// The small side lies along L, and the big side should leave the smallest remainder when cut into
// strips of W plus margin. selectedSheet must be -1 on entry, since the fallback and the result
// both test it.
bool SK_LayerOutput::FindCrosswiseSheet(double L, double W)
{
    const long long modulus = static_cast<long long>(std::trunc(W + sheetMargin));
    double bestRemainder = 1e300;
    int fallback = -1;
    double smallestBig = 1e300;
    for (int i = 0; i < sheets->GetCount(); ++i) {
        const SK_Sheet& sheet = sheets->GetAt(i);
        if (!(sheet.GetSmallDimension() > L + sheetMargin))
            continue;
        const double big = sheet.GetBigDimension();
        // Keeps the modulus from being zero and the conversion of big within long long.
        if (modulus > 0 && std::fabs(big) < 9e15) {
            // With W 30.5 and a margin of 1 the modulus is 31: a big side of 96 leaves 3 and beats
            // 120, which leaves 27, while 93 leaves 0 and is refused.
            const double r = double(static_cast<long long>(std::trunc(big)) % modulus);
            if (r > 2.0 && r <= 1000.0 && r <= bestRemainder)
                bestRemainder = r, selectedSheet = i;
        }
        if (big <= 1000.0 && big <= smallestBig)
            smallestBig = big, fallback = i;
    }
    if (selectedSheet < 0)
        selectedSheet = fallback;
    return selectedSheet >= 0;
}

// One sheet covers the whole layer, and the least spare area wins: 120 by 60 over 100 by 50 spares
// 7200 - 5000 = 2200. A spare above 10000 is refused; ties go to the later sheet.
bool SK_LayerOutput::FindCoveringSheet(double L, double W)
{
    double bestSpare = 10000.0;
    for (int i = 0; i < sheets->GetCount(); ++i) {
        const SK_Sheet& sheet = sheets->GetAt(i);
        if (!(sheet.GetBigDimension() > L + sheetMargin && sheet.GetSmallDimension() > W + sheetMargin))
            continue;
        const double spare = sheet.GetBigDimension() * sheet.GetSmallDimension() - L * W;
        if (spare <= bestSpare)
            bestSpare = spare, selectedSheet = i;
    }
    return selectedSheet >= 0;
}

// Returns an index into sheets, not into candidates, or -1; on equal waste the later candidate
// wins.
int SK_LayerOutput::BestCoverage(const std::vector<int>& candidates, double n, bool bigSide, double span) const
{
    double best = kUnsetWaste;
    int chosen = -1;
    for (int i : candidates) {
        const SK_Sheet& sheet = sheets->GetAt(i);
        double waste = 0.0;
        if (CoverageWaste(n, bigSide ? sheet.GetBigDimension() : sheet.GetSmallDimension(), span, waste) &&
            waste <= best)
            best = waste, chosen = i;
    }
    return chosen;
}

namespace
{
std::vector<int> Candidates(const SK_AvailableMaterials& sheets, bool (*fits)(const SK_Sheet&, double, double),
                            double limit, double margin)
{
    std::vector<int> found;
    for (int i = 0; i < sheets.GetCount(); ++i)
        if (fits(sheets.GetAt(i), limit, margin))
            found.push_back(i);
    return found;
}
bool BigAbove(const SK_Sheet& sheet, double limit, double margin)
{
    return sheet.GetBigDimension() > limit + margin;
}
bool SmallAbove(const SK_Sheet& sheet, double limit, double margin)
{
    return sheet.GetSmallDimension() > limit + margin;
}
} // namespace

// The fewest sheets win, even if more would waste less. With W 100, margin 1 and a small side of
// 36, n = 2 gives 72 and fails, n = 3 gives 108 and is taken, so there are 2 gaps.
bool SK_LayerOutput::FindSheetsSideBySide(bool xIsLong, double L, double W)
{
    const std::vector<int> candidates = Candidates(*sheets, BigAbove, L, sheetMargin);
    for (int n = 2; n <= 6; ++n) {
        selectedSheet = BestCoverage(candidates, n, false, W);
        if (selectedSheet >= 0) {
            (xIsLong ? constructionGapCountY : constructionGapCountX) = n - 1;
            return true;
        }
    }
    return false;
}

bool SK_LayerOutput::FindSheetsEndToEnd(bool xIsLong, double L, double W)
{
    const std::vector<int> candidates = Candidates(*sheets, SmallAbove, W, sheetMargin);
    for (int n = 2; n <= 6; ++n) {
        selectedSheet = BestCoverage(candidates, n, true, L);
        if (selectedSheet >= 0) {
            (xIsLong ? constructionGapCountX : constructionGapCountY) = n - 1;
            return true;
        }
    }
    return false;
}

// The big side lies across W and the small sides along L; SelectSheet swaps the two sizes for this
// case.
bool SK_LayerOutput::FindSheetsCrosswiseEndToEnd(bool xIsLong, double L, double W)
{
    const std::vector<int> candidates = Candidates(*sheets, BigAbove, W, sheetMargin);
    for (int n = 2; n <= 6; ++n) {
        selectedSheet = BestCoverage(candidates, n, false, L);
        if (selectedSheet >= 0) {
            (xIsLong ? constructionGapCountX : constructionGapCountY) = n - 1;
            return true;
        }
    }
    return false;
}

// The first n whose big sides cover L is final: if no m of small sides then covers W, no larger n
// is tried. For 200 by 130, margin 1 and a 120 by 48 sheet, n = 2 gives 240 and m = 3 gives 144: 1
// gap along L, 2 along W.
bool SK_LayerOutput::FindSheetGrid(bool xIsLong, double L, double W)
{
    for (int n = 2; n <= 6; ++n) {
        std::vector<int> candidates;
        for (int i = 0; i < sheets->GetCount(); ++i) {
            double waste = 0.0;
            if (CoverageWaste(n, sheets->GetAt(i).GetBigDimension(), L, waste))
                candidates.push_back(i);
        }
        if (candidates.empty())
            continue;
        (xIsLong ? constructionGapCountX : constructionGapCountY) = n - 1;
        for (int m = 2; m <= 6; ++m) {
            selectedSheet = BestCoverage(candidates, m, false, W);
            if (selectedSheet >= 0) {
                (xIsLong ? constructionGapCountY : constructionGapCountX) = m - 1;
                return true;
            }
        }
        return false;
    }
    return false;
}

bool SK_LayerOutput::SelectSheet(double& alongLong, double& alongShort, bool& xIsLong)
{
    // Without stock the call succeeds and leaves its three output arguments untouched.
    if (!sheets || sheets->GetCount() == 0)
        return true;
    xIsLong = extentY <= extentX;
    const double L = xIsLong ? extentX : extentY, W = xIsLong ? extentY : extentX;
    int strategy = 0;
    const auto tried = [&](int number, bool found) {
        if (found)
            strategy = number;
        return found;
    };
    // The first search to succeed ends the chain. selectedSheet returns to -1 before each one,
    // because the first two write it only on a hit.
    selectedSheet = -1;
    if (!tried(1, FindCrosswiseSheet(L, W))) {
        selectedSheet = -1;
        if (!tried(2, FindCoveringSheet(L, W))) {
            selectedSheet = -1;
            if (!tried(3, FindSheetsSideBySide(xIsLong, L, W))) {
                selectedSheet = -1;
                if (!tried(4, FindSheetsEndToEnd(xIsLong, L, W))) {
                    selectedSheet = -1;
                    if (!tried(5, FindSheetsCrosswiseEndToEnd(xIsLong, L, W))) {
                        selectedSheet = -1;
                        if (!tried(6, FindSheetGrid(xIsLong, L, W)))
                            return false;
                    }
                }
            }
        }
    }
    double big = 0.0, small = 0.0;
    GetSelectedSheetSize(big, small);
    // In strategies 1 and 5 the small side lies along the layer's long axis.
    const bool crosswise = strategy == 1 || strategy == 5;
    alongLong = crosswise ? small : big;
    alongShort = crosswise ? big : small;
    return LayOutSheetEdges(xIsLong, alongLong, alongShort);
}

bool SK_LayerOutput::LayOutSheetEdges(bool xIsLong, double alongLong, double alongShort)
{
    const double sheetX = xIsLong ? alongLong : alongShort, sheetY = xIsLong ? alongShort : alongLong;
    const auto layOut = [this](GenVec& edges, int n, double low, double extent, double sheet) {
        if (n >= 0 && n <= 5) {
            // n gaps mean n + 1 sheets and n + 2 edges, centred on the extent: n = 2, low 0,
            // extent 100 and sheet 36 give -4, 32, 68 and 104.
            const double centre = low + extent / 2.0;
            edges.Create(n + 2);
            for (int j = 0; j <= n + 1; ++j)
                edges[j] = centre + (j - (n + 1) / 2.0) * sheet;
        }
        // Two edges mean one sheet and no joint to stagger. Even layers move up by half the
        // stagger and odd ones down, so equal layouts in neighbouring layers have their joints a
        // full stagger apart.
        if (edges.GetSize() > 2) {
            const double move = (layerIndex % 2 == 0 ? 0.5 : -0.5) * sheetEdgeStagger;
            for (int j = 0; j < edges.GetSize(); ++j)
                edges[j] += move;
        }
    };
    layOut(sheetEdgesX, constructionGapCountX, PerimeterMinX(), extentX, sheetX);
    layOut(sheetEdgesY, constructionGapCountY, PerimeterMinY(), extentY, sheetY);
    return true;
}

// A flag stays true only where the needed shift was refused; the result is true when neither is
// set.
bool SK_LayerOutput::ResolveGapConflicts(bool xIsLong, double alongLong, double alongShort, bool& conflictX,
                                         bool& conflictY)
{
    const double sheetX = xIsLong ? alongLong : alongShort, sheetY = xIsLong ? alongShort : alongLong;
    const auto resolve = [](const GenVec& gaps, GenVec& edges, double clear, double width, double sheet,
                            double extent) {
        bool conflict = false;
        double shift = 0.0;
        for (int g = 0; g < gaps.GetSize(); ++g)
            for (int c = 1; c + 1 < edges.GetSize(); ++c) {
                const double d = gaps[g] - edges[c];
                if (std::fabs(d) <= clear) {
                    conflict = true;
                    // Puts the edge half a gap width from the gap, on the side where it already
                    // lies: gap 50, edge 49 and width 1 shift it by 0.5 to 49.5. The last pair
                    // found decides.
                    shift = d >= 0 ? d - width / 2.0 : d + width / 2.0;
                }
            }
        if (!conflict)
            return false;
        // The overhang at each end of a centred row: 3 sheets of 36 over 100 leave 4. The shift
        // has to be smaller than this, otherwise the edges stay put and the conflict is reported.
        const double slack = ((edges.GetSize() - 1) * sheet - extent) / 2.0;
        if (!(std::fabs(shift) < slack))
            return true;
        for (int c = 0; c < edges.GetSize(); ++c)
            edges[c] += shift;
        return false;
    };
    conflictX = resolve(expansionGapsX, sheetEdgesX, 2 * gapDistanceX + 1.5 * expansionGapWidthX,
                        expansionGapWidthX, sheetX, extentX);
    conflictY = resolve(expansionGapsY, sheetEdgesY, 2 * gapDistanceY + 1.5 * expansionGapWidthY,
                        expansionGapWidthY, sheetY, extentY);
    return !conflictX && !conflictY;
}

// Edges are read as they stand, so shifts must come before this call. The outer two get no line.
void SK_LayerOutput::CreateConstructionGapLines()
{
    int segment = 0;
    for (int i = 1; i + 1 < sheetEdgesX.GetSize(); ++i) {
        const double x = sheetEdgesX[i];
        const Vector from = *sectionFrame * Vector(x, PerimeterBottomYAt(x, segment), 0);
        const Vector to = *sectionFrame * Vector(x, PerimeterTopYAt(x, segment), 0);
        auto* line = new Line;
        line->SetFromPoints(from, to);
        CString name;
        name.Format("Layer%d_XConst_%d", layerIndex + 1, i);
        Publish(line, name, "Strakel Construction Gaps");
    }
    for (int i = 1; i + 1 < sheetEdgesY.GetSize(); ++i) {
        const double y = sheetEdgesY[i];
        const Vector from = *sectionFrame * Vector(PerimeterLeftXAt(y, segment), y, 0);
        const Vector to = *sectionFrame * Vector(PerimeterRightXAt(y, segment), y, 0);
        auto* line = new Line;
        line->SetFromPoints(from, to);
        CString name;
        name.Format("Layer%d_YConst_%d", layerIndex + 1, i);
        Publish(line, name, "Strakel Construction Gaps");
    }
}
