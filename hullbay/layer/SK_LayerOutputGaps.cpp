// SK_LayerOutput: expansion gaps from the gap table, staggered from layer to layer, their zones, the
// sheet centres between them, and the split of the perimeter at the larger perimeter gap.
#include "hullbay/layer/SK_LayerOutput.h"

#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"

namespace
{

// The breakpoints low, gaps..., high, and the midpoint of each consecutive pair.
void SheetCentres(GenVec& centres, const GenVec& gaps, int count, double low, double high)
{
    // Without gaps the whole span is one sheet with one centre. For one to three gaps, low 0, high
    // 120 and gaps at 40 and 80 give centres 20, 60 and 100. The gaps must be ascending and hold
    // at least count entries.
    if (count == 0) {
        centres.Create(1);
        centres[0] = (low + high) / 2.0;
        return;
    }
    // A negative count or one above three leaves no centres at all.
    if (count < 1 || count > 3) {
        centres.Create(0);
        return;
    }
    centres.Create(count + 1);
    double previous = low;
    for (int i = 0; i < count; ++i) {
        centres[i] = (previous + gaps[i]) / 2.0;
        previous = gaps[i];
    }
    centres[count] = (previous + high) / 2.0;
}

} // namespace

// Tells PlaceGaps how many slots to move a gap back from the last slot of its pattern. The stagger
// index wraps at the pattern length: pattern 8 with index 10 gives step 2. Patterns other than 8
// and 6 give 0.
int SK_LayerOutput::GetStaggerStep(bool xAxis) const
{
    const int pattern = xAxis ? gapPatternX : gapPatternY;
    const int i = staggerIndex;
    if (pattern != 8 && pattern != 6)
        return 0;
    if (i <= pattern - 1)
        return i;
    return i % pattern;
}

// Takes gap width and count for both axes from the same table, looking up each axis by its own
// extent. A table without a matching row still returns true and leaves the fields as they were.
bool SK_LayerOutput::ReadGapTable()
{
    CStdioFile table;
    if (!table.Open(gapTablePath, CFile::modeRead | CFile::typeText))
        return false;
    try {
        CString line;
        // Three leading lines are skipped; a table that ends within them counts as unreadable.
        for (int header = 0; header < 3; ++header)
            if (!table.ReadString(line))
                return false;
        while (table.ReadString(line)) {
            const double low = CsvItemAsDouble(line, 1), high = CsvItemAsDouble(line, 2);
            const double width = CsvItemAsDouble(line, 3);
            const int count = CsvItemAsInt(line, 4), kind = CsvItemAsInt(line, 5);
            // Both limits are inclusive and the loop does not stop at a match, so the last
            // matching row wins. With rows 0 to 60 and 60 to 120, an extent of 60 takes its width
            // and count from the second.
            if (low <= extentX && extentX <= high) {
                expansionGapWidthX = width;
                expansionGapCountX = count;
                // Kind 2 puts the width at the perimeter instead of between sheets, so the gap
                // count drops to 0 and PlaceAxisGaps adds just the two edge zones.
                if (kind == 2) {
                    perimeterGapX = expansionGapWidthX;
                    expansionGapCountX = 0;
                }
            }
            if (low <= extentY && extentY <= high) {
                expansionGapWidthY = width;
                expansionGapCountY = count;
                if (kind == 2) {
                    perimeterGapY = expansionGapWidthY;
                    expansionGapCountY = 0;
                }
            }
        }
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

// Reads the table first, because PlaceAxisGaps works from the counts and widths it sets. Zones are
// appended, so the zone arrays must be empty beforehand.
bool SK_LayerOutput::ComputeExpansionGaps()
{
    if (perimeter->GetSize() == 0)
        return false;
    // Disabled gaps count as success and add no zones; with both zone arrays empty,
    // BuildNailingRegions makes one region over the whole perimeter.
    if (!expansionGapsEnabled)
        return true;
    if (!ReadGapTable())
        return false;
    PlaceAxisGaps(true);
    PlaceAxisGaps(false);
    return true;
}

// Fills one axis: zones, gap positions and sheet centres. The order low edge zone, gap zones, high
// edge zone matters, because BuildNailingRegions takes the space between consecutive entries as a
// region.
void SK_LayerOutput::PlaceAxisGaps(bool xAxis)
{
    const int count = xAxis ? expansionGapCountX : expansionGapCountY;
    GenVec& gaps = xAxis ? expansionGapsX : expansionGapsY;
    const double low = xAxis ? PerimeterMinX() : PerimeterMinY();
    const double high = xAxis ? PerimeterMaxX() : PerimeterMaxY();
    if (count >= 0) {
        xAxis ? AddLowXEdgeZone() : AddLowYEdgeZone();
        // This range also guards the lookups in PlaceCentred and PlaceAt, which index three-entry
        // tables with count - 1.
        if (count >= 1 && count <= 3) {
            // Sized before placing, since PlaceGaps writes by index and stops at the array's size.
            gaps.Create(count);
            const int pattern = xAxis ? gapPatternX : gapPatternY;
            const double width = xAxis ? expansionGapWidthX : expansionGapWidthY;
            // A set start value fixes the first slot of the first gap; otherwise the slots are
            // centred on equal divisions of the perimeter's span.
            if (xAxis ? staggerStartSetX : staggerStartSetY)
                PlaceAt(count, pattern, xAxis ? staggerStartX : staggerStartY, width, xAxis);
            else
                PlaceCentred(count, pattern, low, high, width, xAxis);
        }
        xAxis ? AddHighXEdgeZone() : AddHighYEdgeZone();
    }
    // Runs last because the centres are derived from the finished gap positions.
    SheetCentres(xAxis ? sheetCentresX : sheetCentresY, gaps, count, low, high);
}

// Picks the placing method by pattern and count. The count must be 1 to 3; a pattern other than 8
// or 6 places nothing and returns false.
bool SK_LayerOutput::PlaceCentred(int count, int pattern, double low, double high, double width, bool xAxis)
{
    using Place = bool (SK_LayerOutput::*)(double, double, double, bool);
    static constexpr Place eight[] = {&SK_LayerOutput::PlaceOneGap8, &SK_LayerOutput::PlaceTwoGaps8,
                                      &SK_LayerOutput::PlaceThreeGaps8};
    static constexpr Place six[] = {&SK_LayerOutput::PlaceOneGap6, &SK_LayerOutput::PlaceTwoGaps6,
                                    &SK_LayerOutput::PlaceThreeGaps6};
    if (pattern == 8)
        return (this->*eight[count - 1])(low, high, width, xAxis);
    if (pattern == 6)
        return (this->*six[count - 1])(low, high, width, xAxis);
    return false;
}

// Counterpart of PlaceCentred for a given start, with the same limits on count and pattern.
bool SK_LayerOutput::PlaceAt(int count, int pattern, double start, double width, bool xAxis)
{
    using Place = bool (SK_LayerOutput::*)(double, double, bool);
    static constexpr Place eight[] = {&SK_LayerOutput::PlaceOneGap8At, &SK_LayerOutput::PlaceTwoGaps8At,
                                      &SK_LayerOutput::PlaceThreeGaps8At};
    static constexpr Place six[] = {&SK_LayerOutput::PlaceOneGap6At, &SK_LayerOutput::PlaceTwoGaps6At,
                                    &SK_LayerOutput::PlaceThreeGaps6At};
    if (pattern == 8)
        return (this->*eight[count - 1])(start, width, xAxis);
    if (pattern == 6)
        return (this->*six[count - 1])(start, width, xAxis);
    return false;
}

// Turns the base of each gap, its lowest slot, into a position for this layer. Slots lie 2 * s
// apart. With pattern 8, base 0 and s = 1, step 0 gives 14, step 1 gives 12 and step 7 gives 0.
// Bases must be ascending so that the zones are too.
bool SK_LayerOutput::PlaceGaps(const double* bases, int count, int pattern, double, bool xAxis)
{
    GenVec& gaps = xAxis ? expansionGapsX : expansionGapsY;
    auto& zones = xAxis ? expansionZonesX : expansionZonesY;
    // Half the distance between slots. It must agree with Pitch, from which the callers derive
    // their bases.
    const double s = xAxis ? (gapDistanceX + expansionGapWidthX) / 2.0 : (gapDistanceY + expansionGapWidthY) / 2.0;
    const int k = GetStaggerStep(xAxis);
    for (int g = 0; g < count && g < gaps.GetSize(); ++g) {
        const double base = bases[g];
        auto zone = std::make_unique<SK_ExpGapRegion>();
        double position;
        // The first layer ignores the stagger step: the gap takes the last slot, and its zone
        // reaches just half of s to either side.
        if (layerIndex == 0) {
            position = base + 2 * (pattern - 1) * s;
            zone->start = position - 0.5 * s;
            zone->end = position + 0.5 * s;
        } else if (k == 0) {
            position = base + 2 * (pattern - 1) * s;
            // Step 0 jumps from the lowest slot back to the highest, so the zone covers the whole
            // range between them, 0 to 14 in the example above.
            zone->start = base;
            zone->end = position;
        } else {
            // A later step moves one slot down, and the zone reaches up to the slot of the step
            // before: step 1 gives position 12 and zone 12 to 14.
            position = base + 2 * (pattern - 1 - k) * s;
            zone->start = position;
            zone->end = position + 2 * s;
        }
        gaps[g] = position;
        zones.Add(zone.release());
    }
    return true;
}

namespace
{
double Pitch(const SK_LayerOutput& layer, bool xAxis, double width)
{
    return ((xAxis ? layer.gapDistanceX : layer.gapDistanceY) + width) / 2.0;
}
} // namespace

// Eight slots span 14 * s, so starting 7 * s below the middle centres them. For 0 to 100 with s =
// 1 the base is 43 and the slots run from 43 to 57.
bool SK_LayerOutput::PlaceOneGap8(double low, double high, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width);
    const double bases[] = {(low + high) / 2.0 - 7 * s};
    return PlaceGaps(bases, 1, 8, width, xAxis);
}

// Centres the slot ranges on the thirds of the span: 0 to 90 with s = 1 gives bases 23 and 53.
bool SK_LayerOutput::PlaceTwoGaps8(double low, double high, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width), span = high - low;
    const double bases[] = {low + span / 3.0 - 7 * s, low + 2.0 * span / 3.0 - 7 * s};
    return PlaceGaps(bases, 2, 8, width, xAxis);
}

// Same centring on the quarters of the span, which gives four equal sheets when the gaps sit at
// the middle of their ranges.
bool SK_LayerOutput::PlaceThreeGaps8(double low, double high, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width), span = high - low;
    const double bases[] = {low + span / 4.0 - 7 * s, low + span / 2.0 - 7 * s, low + 3.0 * span / 4.0 - 7 * s};
    return PlaceGaps(bases, 3, 8, width, xAxis);
}

bool SK_LayerOutput::PlaceOneGap8At(double start, double width, bool xAxis)
{
    const double bases[] = {start};
    return PlaceGaps(bases, 1, 8, width, xAxis);
}

// Eight slots of 2 * s make 16 * s, so the second gap's lowest slot follows one slot after the
// first gap's highest. Both gaps move by the same step, so they stay 16 * s apart.
bool SK_LayerOutput::PlaceTwoGaps8At(double start, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width);
    const double bases[] = {start, start + 16 * s};
    return PlaceGaps(bases, 2, 8, width, xAxis);
}

bool SK_LayerOutput::PlaceThreeGaps8At(double start, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width);
    const double bases[] = {start, start + 16 * s, start + 32 * s};
    return PlaceGaps(bases, 3, 8, width, xAxis);
}

// Six slots span 10 * s, hence the offset of 5 * s: 0 to 100 with s = 1 gives base 45 and slots
// from 45 to 55.
bool SK_LayerOutput::PlaceOneGap6(double low, double high, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width);
    const double bases[] = {(low + high) / 2.0 - 5 * s};
    return PlaceGaps(bases, 1, 6, width, xAxis);
}

bool SK_LayerOutput::PlaceTwoGaps6(double low, double high, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width), span = high - low;
    const double bases[] = {low + span / 3.0 - 5 * s, low + 2.0 * span / 3.0 - 5 * s};
    return PlaceGaps(bases, 2, 6, width, xAxis);
}

bool SK_LayerOutput::PlaceThreeGaps6(double low, double high, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width), span = high - low;
    const double bases[] = {low + span / 4.0 - 5 * s, low + span / 2.0 - 5 * s, low + 3.0 * span / 4.0 - 5 * s};
    return PlaceGaps(bases, 3, 6, width, xAxis);
}

bool SK_LayerOutput::PlaceOneGap6At(double start, double width, bool xAxis)
{
    const double bases[] = {start};
    return PlaceGaps(bases, 1, 6, width, xAxis);
}

// Six slots of 2 * s make 12 * s, the distance between neighbouring gaps in this pattern.
bool SK_LayerOutput::PlaceTwoGaps6At(double start, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width);
    const double bases[] = {start, start + 12 * s};
    return PlaceGaps(bases, 2, 6, width, xAxis);
}

bool SK_LayerOutput::PlaceThreeGaps6At(double start, double width, bool xAxis)
{
    const double s = Pitch(*this, xAxis, width);
    const double bases[] = {start, start + 12 * s, start + 24 * s};
    return PlaceGaps(bases, 3, 6, width, xAxis);
}

// The inner end lies on the perimeter's lowest x and becomes xMin of the first nailing regions;
// the 10.0 reaches outside the perimeter.
void SK_LayerOutput::AddLowXEdgeZone()
{
    auto zone = std::make_unique<SK_ExpGapRegion>();
    zone->start = PerimeterMinX() - 10.0;
    zone->end = PerimeterMinX();
    expansionZonesX.Add(zone.release());
}

// Must be added after the gap zones; its start becomes xMax of the last nailing regions.
void SK_LayerOutput::AddHighXEdgeZone()
{
    auto zone = std::make_unique<SK_ExpGapRegion>();
    zone->start = PerimeterMaxX();
    zone->end = PerimeterMaxX() + 10.0;
    expansionZonesX.Add(zone.release());
}

void SK_LayerOutput::AddLowYEdgeZone()
{
    auto zone = std::make_unique<SK_ExpGapRegion>();
    zone->start = PerimeterMinY() - 10.0;
    zone->end = PerimeterMinY();
    expansionZonesY.Add(zone.release());
}

void SK_LayerOutput::AddHighYEdgeZone()
{
    auto zone = std::make_unique<SK_ExpGapRegion>();
    zone->start = PerimeterMaxY();
    zone->end = PerimeterMaxY() + 10.0;
    expansionZonesY.Add(zone.release());
}

// Stores the left and right runs of the perimeter when the X perimeter gap is the larger one.
// Nothing to split counts as success; an empty perimeter, a cleared ok or a missing corner returns
// false.
bool SK_LayerOutput::SplitPerimeterForXGap()
{
    if (!expansionGapsEnabled || !perimeterGapsEnabled)
        return true;
    if (perimeter->GetSize() == 0 || !ok)
        return false;
    // SplitPerimeterForYGap has the mirrored test, so at most one of the two splits, and equal
    // gaps split neither.
    if (!(perimeterGapX > 0.0) || perimeterGapY >= perimeterGapX)
        return true;
    int topLeft, bottomLeft, bottomRight, topRight;
    if (!FindCornersLeftRight(topLeft, bottomLeft, bottomRight, topRight))
        return false;
    auto left = std::make_unique<VectorArray>();
    for (int i = topLeft; i <= bottomLeft; ++i)
        left->Add((*perimeter)[i]);
    auto right = std::make_unique<VectorArray>();
    // The right side runs across the end of the array. With 12 points, bottomRight 9 and topRight
    // 2, it collects 9, 10, 11, 0, 1, 2.
    for (int i = bottomRight; i < int(perimeter->GetSize()); ++i)
        right->Add((*perimeter)[i]);
    for (int i = 0; i <= topRight; ++i)
        right->Add((*perimeter)[i]);
    perimeterSidesX.Add(left.release());
    perimeterSidesX.Add(right.release());
    return true;
}

bool SK_LayerOutput::SplitPerimeterForYGap()
{
    if (!expansionGapsEnabled || !perimeterGapsEnabled)
        return true;
    if (perimeter->GetSize() == 0 || !ok)
        return false;
    if (!(perimeterGapY > 0.0) || perimeterGapX >= perimeterGapY)
        return true;
    int bottomLeft, bottomRight, topRight, topLeft;
    if (!FindCornersBottomTop(bottomLeft, bottomRight, topRight, topLeft))
        return false;
    auto bottom = std::make_unique<VectorArray>();
    for (int i = bottomLeft; i <= bottomRight; ++i)
        bottom->Add((*perimeter)[i]);
    auto top = std::make_unique<VectorArray>();
    // The top is a plain ascending run, so the perimeter must go counterclockwise and start on the
    // right side, before the top right corner.
    for (int i = topRight; i <= topLeft; ++i)
        top->Add((*perimeter)[i]);
    perimeterSidesY.Add(bottom.release());
    perimeterSidesY.Add(top.release());
    return true;
}

// Finds each corner as the highest or lowest point among those within a threshold of the left or
// right extreme. The indices are usable only when this returns true.
bool SK_LayerOutput::FindCornersLeftRight(int& topLeft, int& bottomLeft, int& bottomRight, int& topRight) const
{
    if (perimeter->GetSize() == 0)
        return false;
    const double minX = PerimeterMinX(), maxX = PerimeterMaxX();
    topLeft = bottomLeft = bottomRight = topRight = -1;
    // Start values that real coordinates must beat, so points have to lie within a million units
    // of the origin to be picked.
    double topLeftY = -1000000.0, topRightY = -1000000.0, bottomLeftY = 1000000.0, bottomRightY = 1000000.0;
    for (int j = 0; j < int(perimeter->GetSize()); ++j) {
        const Vector& p = (*perimeter)[j];
        // The inclusive comparison lets the later of two equally high points win.
        if (p.x - minX <= quadThresholds[1] && p.y >= topLeftY)
            topLeft = j, topLeftY = p.y;
        if (p.x - minX <= quadThresholds[2] && p.y <= bottomLeftY)
            bottomLeft = j, bottomLeftY = p.y;
        if (maxX - p.x <= quadThresholds[3] && p.y <= bottomRightY)
            bottomRight = j, bottomRightY = p.y;
        if (maxX - p.x <= quadThresholds[0] && p.y >= topRightY)
            topRight = j, topRightY = p.y;
    }
    return topLeft >= 0 && bottomLeft >= 0 && bottomRight >= 0 && topRight >= 0;
}

// Same search with the axes swapped: points near the bottom or top extreme, then the smallest or
// largest x. It uses thresholds 4 to 7, FindCornersLeftRight 0 to 3, both in the order top right,
// top left, bottom left, bottom right.
bool SK_LayerOutput::FindCornersBottomTop(int& bottomLeft, int& bottomRight, int& topRight, int& topLeft) const
{
    if (perimeter->GetSize() == 0)
        return false;
    const double minY = PerimeterMinY(), maxY = PerimeterMaxY();
    topLeft = bottomLeft = bottomRight = topRight = -1;
    double bottomLeftX = 1000000.0, topLeftX = 1000000.0, bottomRightX = -1000000.0, topRightX = -1000000.0;
    for (int j = 0; j < int(perimeter->GetSize()); ++j) {
        const Vector& p = (*perimeter)[j];
        if (p.y - minY <= quadThresholds[6] && p.x <= bottomLeftX)
            bottomLeft = j, bottomLeftX = p.x;
        if (p.y - minY <= quadThresholds[7] && p.x >= bottomRightX)
            bottomRight = j, bottomRightX = p.x;
        if (maxY - p.y <= quadThresholds[4] && p.x >= topRightX)
            topRight = j, topRightX = p.x;
        if (maxY - p.y <= quadThresholds[5] && p.x <= topLeftX)
            topLeft = j, topLeftX = p.x;
    }
    return topLeft >= 0 && bottomLeft >= 0 && bottomRight >= 0 && topRight >= 0;
}

// Side C is the low x side and side A the high x side, as in the fastener allowances. The old
// points are cleared after the corners are found, so a failure leaves them intact.
bool SK_LayerOutput::CollectLeftRightSidePoints()
{
    int topLeft, bottomLeft, bottomRight, topRight;
    if (perimeter->GetSize() == 0 || !FindCornersLeftRight(topLeft, bottomLeft, bottomRight, topRight))
        return false;
    sidePointsC.RemoveAll();
    for (int i = topLeft; i <= bottomLeft; ++i)
        sidePointsC.Add((*perimeter)[i]);
    sidePointsA.RemoveAll();
    for (int i = bottomRight; i < int(perimeter->GetSize()); ++i)
        sidePointsA.Add((*perimeter)[i]);
    for (int i = 0; i <= topRight; ++i)
        sidePointsA.Add((*perimeter)[i]);
    return true;
}

// Side D is the low y side and side B the high y side; neither run wraps past the end of the
// perimeter.
bool SK_LayerOutput::CollectBottomTopSidePoints()
{
    int bottomLeft, bottomRight, topRight, topLeft;
    if (perimeter->GetSize() == 0 || !FindCornersBottomTop(bottomLeft, bottomRight, topRight, topLeft))
        return false;
    sidePointsD.RemoveAll();
    for (int i = bottomLeft; i <= bottomRight; ++i)
        sidePointsD.Add((*perimeter)[i]);
    sidePointsB.RemoveAll();
    for (int i = topRight; i <= topLeft; ++i)
        sidePointsB.Add((*perimeter)[i]);
    return true;
}
