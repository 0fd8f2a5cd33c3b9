/*
 * Holds the settings for fitting a curve to picked points and puts a pick list into fitting order
 * by them. OrderPoints moves the whole list across, then one of two workers thins or reorders it
 * in place, and the drop in size is the number removed. Both workers look positions up in the
 * current job at each comparison, so that job must stay open with its targets unchanged while they
 * run. Serialize reads and writes one record layout that has grown by version.
 */
#include "objects/BSFitOptions.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "surfacing/DBSFitOptions.h"

IMPLEMENT_SERIAL(BSFitOptions, CObject, 0)

void BSFitOptions::CopyFrom(const BSFitOptions& other)
{
    fitWithControlPoints = other.fitWithControlPoints;
    openCurve = other.openCurve;
    orderingMode = other.orderingMode;
    terminationMode = other.terminationMode;
    maxGap = other.maxGap;
    reservedValue = other.reservedValue;
    fitControlPoints = other.fitControlPoints;
    ignoreClosePoints = other.ignoreClosePoints;
    ignoreDistance = other.ignoreDistance;
}

int BSFitOptions::EditOptions()
{
    DBSFitOptions dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DBSFitOptions::IDD);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

void BSFitOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The read branch takes these values in the same order, so a new field goes at the end,
        // with a higher kVersion and its own version test when reading.
        ar << kVersion << LONG(fitWithControlPoints) << LONG(openCurve) << LONG(orderingMode) << LONG(terminationMode)
           << maxGap << reservedValue << LONG(fitControlPoints) << LONG(ignoreClosePoints) << ignoreDistance;
        return;
    }
    BYTE version = 0;
    LONG fit = 0, open = 0, ordering = 0, termination = 0;
    ar >> version >> fit >> open >> ordering >> termination >> maxGap >> reservedValue;
    fitWithControlPoints = fit;
    openCurve = open;
    orderingMode = ordering;
    terminationMode = termination;
    // A version 0 record ends after reservedValue. Reading on without this test would take bytes
    // that belong to whatever follows in the archive.
    if (version >= 1) {
        LONG count = 0;
        ar >> count;
        fitControlPoints = count;
    }
    if (version >= 2) {
        LONG ignore = 0;
        ar >> ignore >> ignoreDistance;
        ignoreClosePoints = ignore;
    }
}

BSFitUtility::BSFitUtility(BKWObArray<TargetRef>& source, const BSFitOptions& options)
    : sourceList(&source), fitOptions(&options)
{
}

Vector BSFitUtility::PositionOf(const TargetRef& point) const
{
    // Without a job or a matching target the point gets a default Vector. It is not dropped here
    // and still takes part in the distance tests.
    CTDoc* job = GetCurrentDoc();
    const Target* target = job ? job->GetDatabase().GetTarget(point) : nullptr;
    return target ? *target->GetPosition() : Vector();
}

bool BSFitUtility::OrderPoints(BKWObArray<TargetRef>& ordered, int& removed)
{
    // The method is tested before either list is touched, so that ProjectOntoFit or an unknown
    // value leaves both as they were.
    const int mode = fitOptions->orderingMode;
    if (mode != BSFitOptions::SelectionOrder && mode != BSFitOptions::ClosestNeighbours &&
        mode != BSFitOptions::ClosestNeighboursAhead)
        return false;
    ordered.Copy(*sourceList);
    sourceList->DeleteAll();
    const unsigned long before = ordered.GetSize();
    if (mode == BSFitOptions::SelectionOrder)
        InSelectionOrder(ordered);
    else
        ByClosestNeighbours(ordered, mode == BSFitOptions::ClosestNeighboursAhead);
    removed = int(before - ordered.GetSize());
    return true;
}

void BSFitUtility::InSelectionOrder(BKWObArray<TargetRef>& points) const
{
    const BSFitOptions& options = *fitOptions;
    const bool gapEnds = options.terminationMode == 1 && options.maxGap > 0.0;
    if (!options.ignoreClosePoints && !gapEnds)
        return;
    unsigned long i = 0;
    while (i + 1 < points.GetSize()) {
        // After a deletion i stays put, so each point is measured from the last one kept. With
        // ignoreDistance 1 and points at x = 0, 0.5, 0.9 and 3, both 0.5 and 0.9 go because each
        // lies within 1 of 0.
        const double d = PositionOf(points[i]).Distance(PositionOf(points[i + 1]));
        // With maxGap 5 and points at x = 0, 4, 12 and 13, the gap of 8 ends the list after 4.
        // Deleting from the back keeps the remaining indices valid.
        if (gapEnds && d > options.maxGap) {
            for (unsigned long k = points.GetSize(); k-- > i + 1;)
                points.DeleteAt(k);
            return;
        }
        if (options.ignoreClosePoints && d < options.ignoreDistance)
            points.DeleteAt(i + 1);
        else
            ++i;
    }
}

// Greedy walk from the first picked point: the nearest remaining point moves from points to result
// and becomes the next place to search from. Whatever is still in points at the end is discarded
// and so counts as removed.
void BSFitUtility::ByClosestNeighbours(BKWObArray<TargetRef>& points, bool ahead) const
{
    const BSFitOptions& options = *fitOptions;
    if (points.GetSize() == 0)
        return;
    BKWObArray<TargetRef> result;
    Vector current = PositionOf(points[0]);
    result.Add(points[0]);
    points.DeleteAt(0);
    Vector direction(0, 0, 0);
    bool done = points.GetSize() == 0;
    while (!done) {
        double best = 1000000.0;
        long candidate = -1; // index into points
        for (unsigned long k = 0; k < points.GetSize(); ++k) {
            const Vector p = PositionOf(points[k]);
            // The direction is that of the last step taken. The test starts once three points are
            // placed; a candidate at a right angle to that step still passes.
            if (ahead && result.GetSize() > 2 && direction.Dot(p - current) < 0.0)
                continue;
            const double d = p.Distance(current);
            if (d < best) {
                best = d;
                candidate = long(k);
            }
        }
        // No candidate means that the remaining points are all behind the walk or at least 1000000
        // away. The ahead method also stops at a step above 100000.
        if (candidate < 0 || (ahead && best > 100000.0))
            break;
        if (options.terminationMode == 1 && options.maxGap > 0.0 && options.maxGap < best)
            done = true;
        // A point that is too close is deleted without moving current, so the next search starts
        // from the same kept point. A candidate beyond maxGap is not added either, because done is
        // already set.
        if (options.ignoreClosePoints && options.ignoreDistance > best) {
            points.DeleteAt(static_cast<unsigned long>(candidate));
        } else if (!done) {
            const Vector next = PositionOf(points[static_cast<unsigned long>(candidate)]);
            direction = next - current;
            current = next;
            result.Add(points[static_cast<unsigned long>(candidate)]);
            points.DeleteAt(static_cast<unsigned long>(candidate));
        }
        if (points.GetSize() == 0)
            done = true;
    }
    points.DeleteAll();
    points.Copy(result);
}
