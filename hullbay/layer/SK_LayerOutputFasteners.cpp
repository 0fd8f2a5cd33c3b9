// SK_LayerOutput: nailing regions and the nail or stud points laid out in them.
#include "hullbay/layer/SK_LayerOutput.h"

#include <cmath>

namespace
{

// (studs, nails)
struct FastenerSizes {
    // Smallest distance kept from an expansion gap position. The filters compare with <, so a
    // point exactly at the limit stays.
    double gapClearance;
    // Applied to sheet edges and to the outline alike. PullPointIntoRegion adds 0.1 to it, so a
    // point pulled in from the outline starts just beyond the limit.
    double edgeClearance;
    double spacing;
};

FastenerSizes SizesFor(bool studs)
{
    return studs ? FastenerSizes{2.0, 1.5, 3.0} : FastenerSizes{1.0, 1.1, 2.0};
}

} // namespace

// Builds the rectangles between neighbouring expansion zones, then splits them at the sheet edges.
// The zones must already be in ascending order, edge zones included. With X zones ending at 0,
// spanning 40 to 44 and starting at 100, the regions run from 0 to 40 and from 44 to 100.
bool SK_LayerOutput::BuildNailingRegions()
{
    DeleteElements(nailingRegions);
    if (expansionZonesX.GetSize() == 0 && expansionZonesY.GetSize() == 0) {
        auto region = std::make_unique<SK_NailingRegion>();
        region->xMin = PerimeterMinX(), region->yMin = PerimeterMinY();
        region->xMax = PerimeterMaxX(), region->yMax = PerimeterMaxY();
        region->leftOnPerimeter = region->bottomOnPerimeter = region->rightOnPerimeter = region->topOnPerimeter = true;
        nailingRegions.Add(region.release());
    } else {
        const int nx = int(expansionZonesX.GetSize()), ny = int(expansionZonesY.GetSize());
        // A region lies between two consecutive zones, so n zones on an axis give n - 1 regions
        // along it, and both axes need at least two zones.
        for (int i = 1; i < nx; ++i)
            for (int j = 1; j < ny; ++j) {
                auto region = std::make_unique<SK_NailingRegion>();
                region->xMin = expansionZonesX[i - 1]->end;
                region->xMax = expansionZonesX[i]->start;
                region->yMin = expansionZonesY[j - 1]->end;
                region->yMax = expansionZonesY[j]->start;
                region->leftOnPerimeter = i == 1;
                region->bottomOnPerimeter = j == 1;
                region->rightOnPerimeter = i == nx - 1;
                region->topOnPerimeter = j == ny - 1;
                nailingRegions.Add(region.release());
            }
    }
    const int lastX = sheetEdgesX.GetSize() - 1;
    for (int e = 0; e <= lastX; ++e) {
        const double a = sheetEdgesX[e];
        for (INT_PTR r = 0; r < nailingRegions.GetSize(); ++r) {
            SK_NailingRegion& old = *nailingRegions[r];
            // Strict comparison: an edge lying exactly on a region's border splits nothing, so no
            // region of zero width appears.
            if (!(old.xMin < a && a < old.xMax))
                continue;
            // The copy takes over the other axis's limits and flags; the part above the edge goes
            // to the copy, the part below stays in the old region.
            auto high = std::make_unique<SK_NailingRegion>(old);
            high->xMin = a;
            high->leftOnPerimeter = e == 0;
            high->rightOnPerimeter = e == lastX;
            old.xMax = a;
            old.rightOnPerimeter = false;
            // The array holds pointers, so inserting shifts entries but leaves the reference to
            // the old region valid. The high part lands in front of the low part, hence the extra
            // step afterwards.
            nailingRegions.InsertAt(r, high.release());
            ++r; // on after the region that was split
        }
    }
    const int lastY = sheetEdgesY.GetSize() - 1;
    for (int e = 0; e <= lastY; ++e) {
        const double a = sheetEdgesY[e];
        for (INT_PTR r = 0; r < nailingRegions.GetSize(); ++r) {
            SK_NailingRegion& old = *nailingRegions[r];
            if (!(old.yMin < a && a < old.yMax))
                continue;
            auto high = std::make_unique<SK_NailingRegion>(old);
            high->yMin = a;
            high->bottomOnPerimeter = e == 0;
            high->topOnPerimeter = e == lastY;
            old.yMax = a;
            old.topOnPerimeter = false;
            nailingRegions.InsertAt(r, high.release());
            ++r;
        }
    }
    return true;
}

// Returns a point on the line through reference and candidate, 2 units from the reference for
// nails and 4 for studs. With reference (0, 0) and an inside candidate (3, 3), a nail goes to
// about (1.41, 1.41). A candidate more than 5 units away comes back unchanged.
Vector SK_LayerOutput::PullPointIntoRegion(const Vector& candidate, const Vector& reference,
                                           const SK_NailingRegion& region) const
{
    if (reference.Distance(candidate) > 5.0)
        return candidate;
    Vector d = reference - candidate;
    // Coinciding points give no direction to normalise.
    if (d.Length() < 0.001)
        return candidate;
    d.Normalize();
    const auto inside = [&](const Vector& p) {
        return IsInsidePerimeter(p, region.xMin, region.yMin, region.xMax, region.yMax);
    };
    // An inside candidate reverses d, so the step goes from the reference towards it; an outside
    // one makes the step go to the other side of the reference.
    d = d * (inside(candidate) ? -2.0 : 2.0);
    if (studFastening)
        d = d * 2.0;
    const Vector c = reference + d;
    if (inside(c))
        return c;
    const Vector p = NearestPerimeterPoint(c);
    Vector u = p - c;
    u.Normalize();
    // Continues from the rejected point through its nearest outline point and past it, by 1.2 for
    // nails or 1.6 for studs.
    return p + u * (SizesFor(studFastening).edgeClearance + 0.1);
}

// Places points near the region corners, adds middles on long sides for nails, then filters.
// Points are appended, and the middle step reads index / 4 as the region number, so fastenerPoints
// must be empty on entry.
bool SK_LayerOutput::ComputeFastenerPoints()
{
    BuildNailingRegions();
    if (perimeter->GetSize() == 0)
        return true;
    const double allowance[4] = {
        backingBarA ? backingBarWidth + backingBarLateralClearance : bevelA,
        backingBarB ? backingBarWidth + backingBarLateralClearance : bevelB,
        backingBarC ? backingBarWidth + backingBarLateralClearance : bevelC,
        backingBarD ? backingBarWidth + backingBarLateralClearance : bevelD}; // A high x, B high y, C low x, D low y
    int segment = 0;
    for (INT_PTR n = 0; n < nailingRegions.GetSize(); ++n) {
        const SK_NailingRegion& region = *nailingRegions[n];
        // Corners: (low, low), (high, low), (high, high), (low, high); the directions into the region.
        const struct {
            bool highX, highY;
        } corners[4] = {{false, false}, {true, false}, {true, true}, {false, true}};
        for (int c = 0; c < 4; ++c) {
            const double sx = corners[c].highX ? -1.0 : 1.0, sy = corners[c].highY ? -1.0 : 1.0;
            const bool outX = corners[c].highX ? region.rightOnPerimeter : region.leftOnPerimeter;
            const bool outY = corners[c].highY ? region.topOnPerimeter : region.bottomOnPerimeter;
            Vector t(corners[c].highX ? region.xMax : region.xMin, corners[c].highY ? region.yMax : region.yMin, 0);
            t = t + Vector(0.5 * sx, 0.5 * sy, 0);
            if (outX && outY) {
                // Aims 20 units outward past the rectangle's corner, so the nearest outline point
                // is the one facing that corner even where the outline cuts inside the rectangle.
                t = NearestPerimeterPoint(t - Vector(20.0 * sx, 20.0 * sy, 0));
            } else if (outX) {
                t.x = corners[c].highX ? PerimeterRightXAt(t.y, segment) : PerimeterLeftXAt(t.y, segment);
            } else if (outY) {
                t.y = corners[c].highY ? PerimeterTopYAt(t.x, segment) : PerimeterBottomYAt(t.x, segment);
            }
            // The diagonal offset of 3 by 3 is about 4.24 long, under the 5.0 limit in
            // PullPointIntoRegion, so the point does get adjusted there.
            const Vector o = t + Vector(3.0 * sx, 3.0 * sy, 0);
            Vector m = PullPointIntoRegion(o, t, region);
            if (outX)
                m.x += sx * allowance[corners[c].highX ? 0 : 2];
            if (outY)
                m.y += sy * allowance[corners[c].highY ? 1 : 3];
            // Even layers shift diagonally by 0.2 into the region, so their points do not coincide
            // with those of odd layers at the same corner.
            if (layerIndex % 2 == 0)
                m = m + Vector(0.2 * sx, 0.2 * sy, 0);
            // Studs keep just the (low, low) and (high, high) corners.
            if (studFastening && (c == 1 || c == 3))
                continue;
            fastenerPoints.Add(m);
        }
    }
    if (!studFastening) {
        // Middles go into a separate list, so the indices and the references into fastenerPoints
        // stay valid during the loop.
        VectorArray withMiddles;
        withMiddles.Copy(fastenerPoints);
        for (int j = 0; j < int(fastenerPoints.GetSize()); ++j) {
            const int k = j / 4;
            // Pairs the corners around the region: for region 1 these are 4-5, 5-6, 6-7 and 7-4.
            const int partner = j % 4 == 3 ? j - 3 : j + 1;
            if (partner >= int(fastenerPoints.GetSize()) || k >= int(nailingRegions.GetSize()))
                continue;
            const Vector &a = fastenerPoints[j], &b = fastenerPoints[partner];
            if (a.Distance(b) <= 16.0)
                continue;
            const Vector middle = (a + b) * 0.5;
            if (IsInsideOutline(middle, *perimeter))
                withMiddles.Add(middle);
            else
                withMiddles.Add(PullPointIntoRegion(middle, NearestPerimeterPoint(middle), *nailingRegions[k]));
        }
        fastenerPoints.Copy(withMiddles);
    }

    const FastenerSizes sizes = SizesFor(studFastening);
    const auto removeWhere = [this](auto near) {
        // Runs backwards so that removing an entry does not skip the next one.
        for (INT_PTR i = fastenerPoints.GetSize() - 1; i >= 0; --i)
            if (near(fastenerPoints[i]))
                fastenerPoints.RemoveAt(i);
    };
    const auto nearAny = [](const GenVec& values, double value, double limit) {
        for (int i = 0; i < values.GetSize(); ++i)
            if (std::fabs(value - values[i]) < limit)
                return true;
        return false;
    };
    // The position filters run before the spacing pass, so a point that is dropped anyway cannot
    // push out a good neighbour.
    removeWhere([&](const Vector& p) { return nearAny(expansionGapsY, p.y, sizes.gapClearance); });
    removeWhere([&](const Vector& p) { return nearAny(expansionGapsX, p.x, sizes.gapClearance); });
    removeWhere([&](const Vector& p) { return nearAny(sheetEdgesY, p.y, sizes.edgeClearance); });
    removeWhere([&](const Vector& p) { return nearAny(sheetEdgesX, p.x, sizes.edgeClearance); });
    removeWhere([&](const Vector& p) { return !IsInsideOutline(p, *perimeter); });
    removeWhere([&](const Vector& p) { return p.Distance(NearestPerimeterPoint(p)) < sizes.edgeClearance; });
    // The earlier point of a close pair wins. Middles were appended after the corners, so a corner
    // outlasts a middle that is too close.
    for (INT_PTR i = 0; i < fastenerPoints.GetSize(); ++i)
        for (INT_PTR j = fastenerPoints.GetSize() - 1; j > i; --j)
            if (fastenerPoints[i].Distance(fastenerPoints[j]) < sizes.spacing)
                fastenerPoints.RemoveAt(j);
    return true;
}
