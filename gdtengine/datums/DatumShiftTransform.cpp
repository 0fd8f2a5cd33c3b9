#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"

#include <array>
#include <cmath>

namespace GDTAnalysis
{

using namespace DatumAccess;

namespace
{
constexpr int SecondaryAxisMode = 1;
constexpr int TertiaryAxisMode = 3;
const CVector ZAxis(0, 0, 1);

CVector Unshifted()
{
    return CVector(HugeValue, HugeValue, HugeValue);
}

// The length of a shift found, 0 when none was.
double FoundLength(const CVector& shift)
{
    const double s = shift.Length();
    return s > HugeValue ? 0.0 : s;
}

// How far the pivot of a tertiary shift, in the frame, lies from the frame's Z axis; 1 when that
// level found no shift and so gave no pivot.
double PivotRadius(const CVector& shift, const CPoint& pivot, const CTransform& frame)
{
    if (shift.Length() > HugeValue)
        return 1.0;
    const CPoint local = pivot.InverseTransform(frame);
    return std::hypot(local.GetX(), local.GetY());
}

// The turn about Z that moves the pivot by `s`, against the turn of the feature's moment.
double TurnBy(double s, double radius, const CPoint& point, const CVector& u, const CTransform& frame)
{
    const CVector c(CPoint(), point.InverseTransform(frame));
    return std::atan2(c.Cross(u).Dot(ZAxis) > 0.0 ? -s : s, radius);
}
} // namespace

void CDatumEvaluator::ComputeShiftTransform(const CPoint& point, const CVector& direction, const CUnitVector& dir1,
                                            const CUnitVector& dir2, const CTransform& current, CTransform& result)
{
    result = CTransform();
    if (!HasDatumShift())
        return;
    std::array<bool, 6> released{};
    if (m_combination == 311 && m_axisParallel) {
        bool held[6];
        ClassifyDatumCombination(m_kinds[0], m_kinds[1], m_kinds[2], held);
        for (int j = 0; j < 6; ++j)
            released[j] = !held[j] && m_free[j];
    }
    const std::array<bool, 6> turnOnly = {false, false, false, false, false, true};
    const std::array<bool, 6> slideAndTurn = {true, true, false, false, false, true};
    const CVector u = CUnitVector(direction.InverseTransform(current));

    if (released == turnOnly) {
        CVector v = Unshifted();
        const CPoint pivot = ApplyAxisShiftLimit(u, dir1, dir2, current, v, TertiaryAxisMode, m_shift[Tertiary]);
        result = CTransform(0, 0, 0, 0, 0, TurnBy(FoundLength(v), PivotRadius(v, pivot, current), point, u, current));
        return;
    }
    if (released == slideAndTurn) {
        CVector t = Unshifted();
        ApplyAxisShiftLimit(u, dir1, dir2, current, t, SecondaryAxisMode, m_shift[Secondary]);
        if (t.Length() > HugeValue)
            t = CVector();
        t = t.Transform(current);
        CVector v = Unshifted();
        const CPoint pivot = ApplyAxisShiftLimit(u, dir1, dir2, current, v, TertiaryAxisMode, m_shift[Tertiary]);
        const double r = PivotRadius(v, pivot, current);
        const double slide = u.Dot(CVector(0, 1, 0)) < 0.0 ? -t.Length() : t.Length();
        result = CTransform(t.GetX(), t.GetY(), t.GetZ(), 0, 0, std::atan2(slide, r));
        const CTransform moved = current.Multiply(result);
        v = Unshifted();
        ApplyAxisShiftLimit(u, dir1, dir2, moved, v, TertiaryAxisMode, m_shift[Tertiary]);
        result = result.Multiply(CTransform(0, 0, 0, 0, 0, TurnBy(FoundLength(v), r, point, u, current)));
        return;
    }
    CVector t;
    GetDatumShiftVector(direction, dir1, dir2, current, t);
    result = CTransform(t.GetX(), t.GetY(), t.GetZ(), 0, 0, 0);
}
} // namespace GDTAnalysis
