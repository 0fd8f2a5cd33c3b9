#include "gdtengine/evaluation/FittingGDT.h"

#include "gdtengine/tolerances/BetweenSupport.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
// The feature's direction as the offset uses it: an axis gives its component across V, a point V.
CUnitVector OffsetDirection(int mode, const CUnitVector& direction, const CUnitVector& v)
{
    if (mode == BetweenKind::Axial)
        return CUnitVector(direction.Cross(v).Cross(direction));
    if (mode == BetweenKind::PointLike)
        return v;
    return direction;
}

// P moved by h along d to the side the code names, judged against the partner point.
CPoint OffsetPoint(const CPoint& p, const CPoint& partner, const CUnitVector& d, const CUnitVector& v, double h,
                   int side, bool coincident)
{
    if (!d.IsValid() || (side != 1 && side != 2))
        return p;
    if (coincident)
        return side == 1 ? p + v * -h : p + v * h;
    const CPoint plus = p + d * h;
    const CPoint minus = p + d * -h;
    const bool plusNearer = plus.DistanceTo(partner) < minus.DistanceTo(partner);
    return (side == 1) == plusNearer ? plus : minus;
}
} // namespace

void CFittingGDT::OffsetSizePoints(const CPoint& p1, const CPoint& p2, const CPoint& r1, const CPoint& r2, int mode1,
                                   int mode2, const CUnitVector& direction1, const CUnitVector& direction2,
                                   const CUnitVector& v, double h1, double h2, int side1, int side2, CPoint& out1,
                                   CPoint& out2)
{
    const CUnitVector a = OffsetDirection(mode1, direction1, v);
    const CUnitVector b = OffsetDirection(mode2, direction2, v);
    const bool coincident = std::abs(CVector(r1, r2).Dot(v)) < 1e-12;
    out1 = OffsetPoint(p1, p2, a, v, h1, side1, coincident);
    out2 = OffsetPoint(p2, p1, b, v, h2, side2, coincident);
}
} // namespace GDTAnalysis
