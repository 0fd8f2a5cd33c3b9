/*
 * Fits paired actual points onto nominals and keeps the result as one accumulated motion. A re-fit
 * solves from each pair's current position, composes the increment with the earlier motion and
 * moves the original actuals by the total. Deviations are then derived from the current positions
 * and statistics from the deviations, so the steps must run in that order. The window handles are
 * tested before use, because the fit can also run without a window.
 */
#include "fitting/DBestFitPoints.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/PointBestFitMatrix.h"

#include <cmath>

namespace
{
// Starting value for the maxima. Absolute deviations are never negative, so the first pair
// replaces it; with no used pair the used maxima keep it.
constexpr double kNoMaximum = -1000000.0;
} // namespace

DBestFitPoints::DBestFitPoints(CTDoc& doc, CWnd* parent)
    : CDialog(IDD, parent), m_doc(doc), m_newGroupName(BKWLang.Get("Fit Nominals"))
{
    if (doc.m_pToleranceColorZones)
        m_zones = *doc.m_pToleranceColorZones;
}

// The solver sees the current positions, not the originals, so its answer is an increment on top
// of base. Without successive mode base is the identity, and the old motion is dropped before
// solving, so a refused solve does not bring it back.
bool DBestFitPoints::Refit()
{
    PointBestFitMatrix solver(m_doc.m_optimizationParameters);
    ScalingTransform base;
    if (m_applySuccessively) {
        solver.SetSuccessive(1);
        base = m_motion;
    } else {
        // A fresh fit starts from the paired actuals: what was accumulated, a set scale too, is dropped.
        m_scaleText.Empty();
        m_motion = base;
        ApplyTransformToActuals(m_motion);
        solver.SetSuccessive(0);
    }
    solver.SetFreedoms(m_allow[0], m_allow[1], m_allow[2], m_allow[3], m_allow[4], m_allow[5]);
    solver.SetAllowScale(m_allowScale);
    solver.Reserve(int(m_pairs.GetSize()));
    // Pairs left out here have no influence on the solution, yet they are still moved by it
    // afterwards.
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i) {
        const BestFitItem& pair = m_pairs[i];
        if (pair.IsUsed())
            solver.AddPoint(pair.m_nominal, pair.m_current, pair.m_weights);
    }
    if (!solver.Solve()) {
        AfxMessageBox(BKWLang.Get("Could not perform best-fit!"), MB_OK);
        return false;
    }
    // The right factor acts first: base, then the new increment. If base shifts X by 2 and the
    // solver finds a further 0.5, the total is 2.5 and an actual at 10 ends at 12.5.
    ScalingTransform motion(Transform(solver.GetTransform()) * Transform(base));
    motion.Normalize();
    ApplyTransformToActuals(motion);
    m_motion = motion;
    if (m_allowScale)
        m_scaleText.Format("%s: %.*f", BKWLang.Get("Best Fit Points scale free factor"), 12, m_motion.GetScale());
    return true;
}

// Starts from the original actual each time, so the motion passed must be the whole accumulated
// one, and repeating the call does not add up. Deviations are stale until UpdateDeviations runs.
void DBestFitPoints::ApplyTransformToActuals(const Transform& motion)
{
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i)
        m_pairs[i].m_current = motion * m_pairs[i].m_actual;
}

void DBestFitPoints::UpdateDeviations()
{
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i) {
        BestFitItem& pair = m_pairs[i];
        pair.m_delta = pair.m_current - pair.m_nominal;
        pair.m_magnitude = pair.m_delta.Length();
    }
}

// Reads the stored deltas and magnitudes, so UpdateDeviations must come first. The "all" figures
// cover every pair on all axes; the "used" ones skip unused pairs and unweighted axes.
void DBestFitPoints::ComputeStatistics()
{
    Statistics s;
    s.maxUsed = s.maxAll = Vector(kNoMaximum, kNoMaximum, kNoMaximum);
    s.maxUsedMagnitude = s.maxAllMagnitude = kNoMaximum;
    Vector sumAll, sumUsed;
    double sumAllMagnitude = 0.0, sumUsedMagnitude = 0.0;
    auto square = [](const Vector& v) { return Vector(v.x * v.x, v.y * v.y, v.z * v.z); };
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i) {
        const BestFitItem& pair = m_pairs[i];
        Vector absolute(std::fabs(pair.m_delta.x), std::fabs(pair.m_delta.y), std::fabs(pair.m_delta.z));
        s.maxAll.SetMax(absolute);
        s.maxAllMagnitude = std::max(s.maxAllMagnitude, pair.m_magnitude);
        sumAll += square(pair.m_delta);
        sumAllMagnitude += pair.m_magnitude * pair.m_magnitude;
        if (!pair.IsUsed())
            continue;
        // An axis without weight takes no part in the used statistics.
        double* components[3] = {&absolute.x, &absolute.y, &absolute.z};
        const double weights[3] = {pair.m_weights.x, pair.m_weights.y, pair.m_weights.z};
        double* sums[3] = {&sumUsed.x, &sumUsed.y, &sumUsed.z};
        int* counts[3] = {&s.countX, &s.countY, &s.countZ};
        // The pointers reach into absolute, so zeroing an axis also removes it from the used
        // magnitude and maxima below. A delta of (3, 4, 12) with Z weight 0 gives a used magnitude
        // of 5, against 13 in the "all" figures. Weights only switch an axis on or off here; they
        // do not scale it.
        for (int axis = 0; axis < 3; ++axis) {
            if (weights[axis] == 0.0) {
                *components[axis] = 0.0;
            } else {
                *sums[axis] += *components[axis] * *components[axis];
                ++*counts[axis];
            }
        }
        sumUsedMagnitude += absolute.Dot(absolute);
        ++s.countMagnitude;
        s.maxUsed.SetMax(absolute);
        s.maxUsedMagnitude = std::max(s.maxUsedMagnitude, absolute.Length());
    }
    // At least 1, so an empty list gives zero RMS values instead of a division by zero.
    const double n = double(std::max<unsigned long>(m_pairs.GetSize(), 1));
    s.rmsAll = Vector(SafeSqrt(sumAll.x / n), SafeSqrt(sumAll.y / n), SafeSqrt(sumAll.z / n));
    s.rmsAllMagnitude = SafeSqrt(sumAllMagnitude / n);
    auto atLeastOne = [](int count) { return double(std::max(count, 1)); };
    // One less than the count, but 1 for counts of 0 and 1. Used X deltas of 3 and 4 sum to 25
    // squared: the RMS is sqrt(25 / 2), about 3.54, and the deviation sqrt(25 / 1) = 5.
    auto sampleDivisor = [](int count) { return count < 2 ? 1.0 : double(count - 1); };
    s.rmsUsed = Vector(SafeSqrt(sumUsed.x / atLeastOne(s.countX)), SafeSqrt(sumUsed.y / atLeastOne(s.countY)),
                       SafeSqrt(sumUsed.z / atLeastOne(s.countZ)));
    s.rmsUsedMagnitude = SafeSqrt(sumUsedMagnitude / atLeastOne(s.countMagnitude));
    s.stdDevUsed = Vector(SafeSqrt(sumUsed.x / sampleDivisor(s.countX)), SafeSqrt(sumUsed.y / sampleDivisor(s.countY)),
                          SafeSqrt(sumUsed.z / sampleDivisor(s.countZ)));
    s.stdDevUsedMagnitude = SafeSqrt(sumUsedMagnitude / sampleDivisor(s.countMagnitude));
    m_statistics = s;
}

void DBestFitPoints::GetTransformAndScale(Transform& motion, double& scale) const
{
    // The scale is taken off a copy, so the accumulated motion keeps its own.
    ScalingTransform copy(m_motion);
    scale = copy.RemoveScale();
    motion = copy;
}

void DBestFitPoints::GetMotionInFrame(Transform& motion, double& scale, const Transform& frame) const
{
    ScalingTransform copy = m_motion.GetMotionInAltFrameST(frame);
    scale = copy.RemoveScale();
    motion = copy;
}

void DBestFitPoints::SetRefitNeeded(bool needed)
{
    m_refitPending = needed ? 1 : 0;
    ShowRefitState();
    if (m_resultsList.GetSafeHwnd())
        m_resultsList.Invalidate();
}

// Solves nothing: the pairs return to their unfitted positions and the re-fit is marked as
// pending.
void DBestFitPoints::ResetTransform()
{
    m_motion = ScalingTransform();
    ApplyTransformToActuals(m_motion);
    m_scaleText.Empty();
    UpdateDeviations();
    SetRefitNeeded(true);
    RefreshPointRows();
    FillResultsList();
}

void DBestFitPoints::OnRefit()
{
    // Without a window there are no controls to read and the members are used as they stand. A
    // failed exchange ends the call before the motion is touched.
    if (GetSafeHwnd() && !UpdateData(TRUE))
        return;
    if (!Refit()) {
        SetRefitNeeded(true);
        return;
    }
    UpdateDeviations();
    SetRefitNeeded(false);
    RefreshPointRows();
    FillResultsList();
}
