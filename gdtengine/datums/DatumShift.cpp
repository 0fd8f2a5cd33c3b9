#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/datums/DatumTolerances.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <vector>

namespace GDTAnalysis
{

using namespace DatumAccess;
using namespace DatumTolerances;

namespace
{
enum EntryRoutine { PointLimit, AxisLimit, PlaneLimit };

// One limiting call: the routine, its mode and datum, and whether it needs the axis-parallel flag.
struct LimitCall {
    EntryRoutine routine;
    int mode;
    int level;
    bool ifParallel = false;
};

const std::vector<LimitCall>& LimitCalls(int combination)
{
    static const std::map<int, std::vector<LimitCall>> table = [] {
        std::map<int, std::vector<LimitCall>> t;
        auto set = [&](std::initializer_list<int> cases, std::vector<LimitCall> calls) {
            for (int c : cases)
                t[c] = calls;
        };
        const LimitCall point0{PointLimit, 0, Primary};
        const LimitCall axis1{AxisLimit, 1, Primary};
        const LimitCall plane4{PlaneLimit, 4, Primary};
        set({11, 111, 114}, {point0});
        set({12, 15}, {point0, {PointLimit, 1, Secondary}});
        set({13}, {point0, {PointLimit, 1, Secondary}, {PointLimit, 3, Tertiary}});
        set({14}, {point0, {PointLimit, 1, Secondary}, {AxisLimit, 3, Tertiary, true}});
        set({16}, {point0, {AxisLimit, 3, Secondary, true}});
        set({17, 110}, {point0, {AxisLimit, 1, Secondary}});
        set({18}, {point0, {AxisLimit, 1, Secondary}, {PointLimit, 3, Tertiary}});
        set({19}, {point0, {AxisLimit, 1, Secondary}, {AxisLimit, 3, Tertiary}});
        set({112}, {point0, {PointLimit, 3, Tertiary}});
        set({113}, {point0, {AxisLimit, 3, Tertiary, true}});
        set({21, 213}, {axis1});
        set({22}, {axis1, {PointLimit, 3, Secondary}, {PointLimit, 4, Secondary}});
        set({23, 26}, {axis1, {PointLimit, 4, Secondary}});
        set({24}, {axis1, {PointLimit, 4, Secondary}, {PointLimit, 3, Tertiary}});
        set({25}, {axis1, {PointLimit, 4, Secondary}, {AxisLimit, 3, Tertiary, true}});
        set({27}, {axis1, {AxisLimit, 4, Secondary}});
        set({28}, {axis1, {AxisLimit, 3, Secondary}});
        set({29}, {axis1, {AxisLimit, 3, Secondary}, {PointLimit, 4, Tertiary}});
        set({210}, {axis1, {AxisLimit, 3, Secondary}, {AxisLimit, 4, Tertiary}});
        set({211}, {axis1, {AxisLimit, 3, Secondary}, {PlaneLimit, 4, Tertiary}});
        set({212, 214, 220}, {axis1, {PlaneLimit, 4, Secondary}});
        set({215}, {axis1, {PointLimit, 4, Tertiary}});
        set({216}, {axis1, {PlaneLimit, 4, Secondary}, {PointLimit, 3, Tertiary}});
        set({217}, {axis1, {AxisLimit, 4, Tertiary}});
        set({218}, {axis1, {PlaneLimit, 4, Secondary}, {AxisLimit, 3, Tertiary}});
        set({219}, {axis1, {PlaneLimit, 4, Tertiary}});
        set({31}, {plane4});
        set({32, 35}, {plane4, {PointLimit, 1, Secondary}});
        set({33}, {plane4, {PointLimit, 1, Secondary}, {PointLimit, 3, Tertiary}});
        set({34}, {plane4, {PointLimit, 1, Secondary}, {PointLimit, 3, Tertiary, true}});
        set({36, 37, 313}, {plane4, {AxisLimit, 1, Secondary}});
        set({38}, {plane4, {AxisLimit, 3, Secondary}});
        set({39}, {plane4, {AxisLimit, 1, Secondary}, {PointLimit, 3, Tertiary}});
        set({310}, {plane4, {AxisLimit, 3, Secondary}, {PointLimit, 2, Tertiary}});
        set({311}, {plane4, {AxisLimit, 1, Secondary}, {AxisLimit, 3, Tertiary, true}});
        set({312}, {plane4, {AxisLimit, 3, Secondary}, {AxisLimit, 2, Tertiary}});
        set({314}, {plane4, {AxisLimit, 3, Secondary}, {PlaneLimit, 2, Tertiary}});
        set({315}, {plane4, {PlaneLimit, 3, Secondary}});
        set({316}, {plane4, {PlaneLimit, 3, Secondary}, {PointLimit, 2, Tertiary}});
        set({317}, {plane4, {PlaneLimit, 3, Secondary}, {AxisLimit, 2, Tertiary}});
        set({318}, {plane4, {PlaneLimit, 3, Secondary}, {PlaneLimit, 2, Tertiary}});
        return t;
    }();
    static const std::vector<LimitCall> none;
    const auto found = table.find(combination);
    return found == table.end() ? none : found->second;
}

// Modes 2, 3 and 4 measure along the candidate X, Y and Z; the plane routine counts others as Z.
CVector ModeAxis(int mode)
{
    return mode == 2 ? CVector(1, 0, 0) : mode == 3 ? CVector(0, 1, 0) : CVector(0, 0, 1);
}

// A shift of (r - s) along the axis, signed to agree with d.
CVector AlongAxis(const CVector& axis, const CVector& d, double r, double s)
{
    return axis.Dot(d) > 0.0 ? axis * (r - s) : axis * (s - r);
}

// The normal that marks entries whose datum lies across the reference directions.
CUnitVector ReferenceNormal(const CVector& d, const CUnitVector& dir1, const CUnitVector& dir2)
{
    if (dir1.IsValid())
        return CUnitVector(dir1.Cross(d));
    return dir2;
}
} // namespace

bool CDatumEvaluator::Reclocks() const
{
    const bool primary = m_shift[Primary].Count() > 0, secondary = m_shift[Secondary].Count() > 0;
    const bool noTertiary = m_shift[Tertiary].Count() == 0, noSecondary = !secondary;
    const int c = m_combination;
    if (IsOneOf(c, {13, 18, 112, 24, 216}))
        return primary && noTertiary;
    if (IsOneOf(c, {14, 19, 25, 113, 218}))
        return primary && noTertiary && m_axisParallel;
    if (c == 22)
        return primary && noSecondary;
    if (IsOneOf(c, {34, 311}))
        return secondary && noTertiary && m_axisParallel;
    if (c == 39)
        return secondary && noTertiary;
    return false;
}

double CDatumEvaluator::GetDatumShift(CTransform& candidate)
{
    if (Reclocks()) {
        const CPoint h = m_datumPoint.InverseTransform(m_frames[1]);
        const CPoint o = CPoint().Transform(candidate);
        const CVector m(o, h), z(0, 0, 1);
        // A datum point straight above the origin gives no clocking.
        if (z.Cross(m).Length() > 0.0)
            candidate = CTransform(o, z.Cross(m).Cross(z), z.Cross(m)).GetInverse();
    }
    double excess = GetMaxEntryExcess(candidate);
    if (excess <= NoExcess && m_limitsInForce) {
        double values[6];
        candidate.GetParameters(values[0], values[1], values[2], values[3], values[4], values[5]);
        for (int i = 0; i < 6; ++i) {
            const double scale = i < 3 ? 1.0 : m_rotationScale[i - 3];
            const double lower = m_limits[2 * i], upper = m_limits[2 * i + 1];
            if (values[i] < lower)
                excess = std::max(excess, (lower - values[i]) * scale);
            if (values[i] > upper)
                excess = std::max(excess, (values[i] - upper) * scale);
        }
    }
    return excess > NoExcess ? excess : 0.0;
}

CPoint CDatumEvaluator::InCandidate(const CPoint& stored, const CTransform& candidate) const
{
    return stored.Transform(m_frames[1]).InverseTransform(candidate);
}

void CDatumEvaluator::GetDatumShiftVector(const CVector& direction, const CUnitVector& dir1, const CUnitVector& dir2,
                                          const CTransform& candidate, CVector& result)
{
    result = CVector();
    if (!HasDatumShift())
        return;
    result = CVector(HugeValue, HugeValue, HugeValue);
    const CVector d = CUnitVector(direction.InverseTransform(candidate));
    for (const LimitCall& call : LimitCalls(m_combination)) {
        if (call.ifParallel && !(m_axisParallel && result.Length() < HugeValue))
            continue;
        const CDatumShiftEntries& entries = m_shift[call.level];
        if (call.routine == PointLimit)
            ApplyPointShiftLimit(d, dir1, dir2, candidate, result, call.mode, entries);
        else if (call.routine == AxisLimit)
            ApplyAxisShiftLimit(d, dir1, dir2, candidate, result, call.mode, entries);
        else
            ApplyPlaneShiftLimit(d, dir1, dir2, candidate, result, call.mode, entries);
    }
    if (result.Length() > HugeValue)
        result = CVector();
    result = result.Transform(candidate);
}

void CDatumEvaluator::ApplyPointShiftLimit(const CVector& d, const CUnitVector&, const CUnitVector&,
                                           const CTransform& candidate, CVector& shift, int mode,
                                           const CDatumShiftEntries& entries)
{
    double limit = shift.Length();
    for (size_t i = 0; i < entries.Count(); ++i) {
        const double r = entries.radii[i];
        auto* point = PatternMembers::Answer<ISupportDatumPoint>(entries.features[i], GDTIds::DatumPoint);
        if (!point || entries.points[i].empty() || !(limit > r))
            continue;
        const CPoint p = InCandidate(entries.points[i][0], candidate);
        const CPoint m = point->GetNominalDatumPoint().InverseTransform(m_frames[0]);
        const CVector w(m, p);
        if (mode <= 1) {
            const double s = w.Dot(d);
            if (r > s) {
                shift = d * (r - s);
                limit = r - s;
            }
            continue;
        }
        const CVector axis = ModeAxis(mode);
        if (axis.Dot(d) == 0.0)
            continue;
        const double s = w.Dot(axis);
        if (r > s) {
            shift = AlongAxis(axis, d, r, s);
            limit = r - s;
        }
    }
}

CPoint CDatumEvaluator::ApplyAxisShiftLimit(const CVector& d, const CUnitVector& dir1, const CUnitVector& dir2,
                                            const CTransform& candidate, CVector& shift, int mode,
                                            const CDatumShiftEntries& entries)
{
    double limit = shift.Length();
    CVector best = shift;
    CPoint pivot;
    const CUnitVector n = ReferenceNormal(d, dir1, dir2);
    for (size_t i = 0; i < entries.Count(); ++i) {
        const std::vector<CPoint>& stored = entries.points[i];
        auto* axis = PatternMembers::Answer<ISupportDatumLine>(entries.features[i], GDTIds::DatumLine);
        if (!axis || EntryKind(entries.features[i]) != AxisDatum || stored.size() < 2)
            continue;
        const double r = entries.radii[i];
        CLine nominal;
        nominal = axis->GetNominalAxis();
        if (!nominal.IsValid())
            continue;
        const CUnitVector e(d.Cross(nominal.GetDirection()));
        if (n.IsValid() && e.IsValid() && std::fabs(n.Dot(e)) > ParallelCosine &&
            std::fabs(nominal.GetDirection().Dot(dir1)) < PerpendicularCosine)
            continue;
        const CPoint q = nominal.GetPoint().InverseTransform(m_frames[0]);
        const CVector a = nominal.GetDirection().InverseTransform(m_frames[0]);
        const CVector p0(q, InCandidate(stored[0], candidate)), p1(q, InCandidate(stored[1], candidate));
        auto spread = [&](const CVector& along) {
            return std::max(std::fabs(p0.Dot(along)), std::fabs(p1.Dot(along)));
        };
        CVector found;
        bool has = false;
        if (mode == 1) {
            const CVector z(0, 0, 1);
            const CUnitVector u(z.Cross(d.Cross(z)));
            const double s = spread(u), across = 1.0 - std::fabs(u.Dot(a));
            // Along the axis itself nothing limits the shift.
            if (u.IsValid() && r > s && across > 0.0) {
                found = u * ((r - s) / across);
                has = true;
            }
        } else if (mode >= 2 && mode <= 4) {
            const CVector along = ModeAxis(mode);
            const double s = spread(along);
            if (along.Dot(d) != 0.0 && r > s) {
                found = AlongAxis(along, d, r, s);
                has = true;
            }
        }
        if (has && found.Length() < limit) {
            limit = found.Length();
            best = found;
            pivot = (stored[0].Transform(m_frames[1]) + stored[1].Transform(m_frames[1])) / 2.0;
        }
    }
    shift = best;
    return pivot;
}

void CDatumEvaluator::ApplyPlaneShiftLimit(const CVector& d, const CUnitVector& dir1, const CUnitVector& dir2,
                                           const CTransform& candidate, CVector& shift, int mode,
                                           const CDatumShiftEntries& entries)
{
    double limit = shift.Length();
    CVector best = shift;
    const CUnitVector n = ReferenceNormal(d, dir1, dir2);
    const CVector along = ModeAxis(mode);
    for (size_t i = 0; i < entries.Count(); ++i) {
        const std::vector<CPoint>& stored = entries.points[i];
        auto* face = PatternMembers::Answer<ISupportDatumPlane>(entries.features[i], GDTIds::DatumPlane);
        if (!face || EntryKind(entries.features[i]) != PlaneDatum || stored.size() < 4)
            continue;
        const double r = entries.radii[i];
        CPlane nominal;
        nominal = face->GetNominalPlane();
        if (!nominal.IsValid())
            continue;
        const CUnitVector e(d.Cross(nominal.GetNormal()));
        if (n.IsValid() && e.IsValid() && std::fabs(n.Dot(e)) > ParallelCosine)
            continue;
        const CPoint q = nominal.GetPoint().InverseTransform(m_frames[0]);
        double s = 0.0;
        for (const CPoint& p : stored)
            s = std::max(s, std::fabs(CVector(q, InCandidate(p, candidate)).Dot(along)));
        if (along.Dot(d) != 0.0 && r > s) {
            const CVector found = AlongAxis(along, d, r, s);
            if (found.Length() < limit) {
                limit = found.Length();
                best = found;
            }
        }
    }
    shift = best;
}

} // namespace GDTAnalysis
