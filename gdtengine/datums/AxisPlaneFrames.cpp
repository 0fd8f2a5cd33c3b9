// Frames of a primary axis with a secondary plane: Z is the axis's direction. A plane along the
// axis turns the frame by its normal; a plane across it fixes the origin where the axis pierces
// it, refit square to the measured axis, and leaves the turn to the tertiary or the nominal frame.

#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/datums/FrameStages.h"

#include <cmath>

namespace GDTAnalysis
{

using namespace DatumAccess;
using namespace FrameStages;

namespace
{
struct AxisPlane {
    CLine axis;
    CPlane plane;
    CVector d;
};

Read ReadAxisPlane(IGDTObject* primary, IGDTObject* secondary, bool actual, AxisPlane& s)
{
    const Read read = Worst(ReadLine(primary, actual, s.axis), ReadPlane(secondary, actual, s.plane));
    s.d = s.axis.GetDirection();
    return read;
}

// X square to the axis and to a plane normal: Y along the normal's part square to the axis.
CVector AlongNormal(const CVector& d, const CVector& normal)
{
    return normal.Cross(d);
}

bool NearestOnAxis(const CLine& axis, const CLine& other, CPoint& point)
{
    const PointList closest = ClosestPointsOfLines(axis, other);
    if (closest.size() < 2)
        return false;
    point = closest[1];
    return true;
}
} // namespace

CPlane CDatumEvaluator::RefitSecondarySquareTo(const CLine& axis)
{
    const CVector d = axis.GetDirection(), q = d.GetPerpendicular();
    const CPoint through = axis.GetPoint();
    return RefitPlaneWithNormal(Datum(Secondary), CPlane(through, q), CPlane(through, d.Cross(q)), q, d.Cross(q));
}

bool CDatumEvaluator::ComputeFrameCase212(int pass)
{
    // An inclined plane fixes the origin and the turn; measured, it is refit with its normal in
    // the plane of the axis and its nominal normal carried into the frame.
    AxisPlane s, a;
    const Read read = ReadAxisPlane(Datum(Primary), Datum(Secondary), false, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && Piercing(s.axis, s.plane, origin)) {
        const CVector x = AlongNormal(s.d, s.plane.GetNormal());
        nominal.Build(origin, x, s.d.Cross(x));
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || ReadAxisPlane(Datum(Primary), Datum(Secondary), true, a) != Read::Usable)
        return false;
    CVector x = AlongNormal(a.d, a.plane.GetNormal());
    const CVector w = a.d.Cross(nominal.Carry(s.plane.GetNormal(), Orientation(x, a.d.Cross(x))));
    const CPlane refit = RefitPlaneParallelTo(Datum(Secondary), CPlane(a.axis.GetPoint(), w), w);
    if (!refit.IsValid() || !Piercing(a.axis, refit, origin))
        return false;
    x = AlongNormal(a.d, refit.GetNormal());
    return StoreFrame(1, CTransform(origin, x, a.d.Cross(x)));
}

bool CDatumEvaluator::ComputeFrameCase213(int pass)
{
    // A plane along the axis: Y its normal, the origin free along the axis at its own point.
    AxisPlane s;
    if (ReadAxisPlane(Datum(Primary), Datum(Secondary), pass == 1, s) != Read::Usable)
        return false;
    const CVector x = AlongNormal(s.d, s.plane.GetNormal());
    return StoreFrame(pass, CTransform(s.axis.GetPoint(), x, s.d.Cross(x)));
}

bool CDatumEvaluator::ComputeFrameCase214(int pass)
{
    // A plane across the axis: the turn is free, kept near the nominal frame's.
    AxisPlane s, a;
    const Read read = ReadAxisPlane(Datum(Primary), Datum(Secondary), false, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && Piercing(s.axis, s.plane, origin)) {
        const CVector x = s.d.GetPerpendicular();
        nominal.Build(origin, x, s.d.Cross(x));
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || ReadAxisPlane(Datum(Primary), Datum(Secondary), true, a) != Read::Usable)
        return false;
    CVector x = nominal.y.Cross(a.d);
    if (x.Length() == 0.0)
        x = nominal.z.Cross(a.d);
    if (x.Dot(nominal.x) < 0.0)
        x = x * -1.0;
    if (!Piercing(a.axis, RefitSecondarySquareTo(a.axis), origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, a.d.Cross(x)));
}

bool CDatumEvaluator::ComputeFrameCase215(int pass)
{
    // A plane along the axis gives Y, the point the origin.
    AxisPlane s;
    CPoint q, origin;
    if (Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), pass == 1, s),
              ReadPoint(Datum(Tertiary), pass == 1, q)) != Read::Usable ||
        !First(ProjectPointOnLine(q, s.axis), origin))
        return false;
    const CVector x = AlongNormal(s.d, s.plane.GetNormal());
    return StoreFrame(pass, CTransform(origin, x, s.d.Cross(x)));
}

bool CDatumEvaluator::ComputeFrameCase216(int pass)
{
    // A plane across the axis gives the origin, the point X.
    AxisPlane s, a;
    CPoint q, actualQ, origin;
    const Read read =
        Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), false, s), ReadPoint(Datum(Tertiary), false, q));
    if (read == Read::Unreachable)
        return false;
    auto yToward = [](const AxisPlane& stage, const CPoint& point) {
        return stage.d.Cross(CVector(stage.axis.GetPoint(), point));
    };
    NominalFrame nominal;
    if (read == Read::Usable && Piercing(s.axis, s.plane, origin))
        nominal.Build(origin, yToward(s, q).Cross(s.d), yToward(s, q));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built ||
        Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), true, a), ReadPoint(Datum(Tertiary), true, actualQ)) !=
            Read::Usable ||
        !Piercing(a.axis, RefitSecondarySquareTo(a.axis), origin))
        return false;
    m_datumPoint = actualQ;
    const CVector y = yToward(a, actualQ);
    return StoreFrame(1, CTransform(origin, y.Cross(a.d), y));
}

bool CDatumEvaluator::ComputeFrameCase217(int pass)
{
    // A plane along the axis gives Y, the tertiary axis, refit at its nominal direction in the
    // frame, the origin where the primary passes nearest it.
    AxisPlane s, a;
    CLine m, actualM;
    const Read read =
        Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), false, s), ReadLine(Datum(Tertiary), false, m));
    if (read == Read::Unreachable)
        return false;
    m_axisParallel = false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && NearestOnAxis(s.axis, m, origin)) {
        const CVector x = AlongNormal(s.d, s.plane.GetNormal());
        nominal.Build(origin, x, s.d.Cross(x));
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), true, a),
                                ReadLine(Datum(Tertiary), true, actualM)) != Read::Usable)
        return false;
    const CVector x = AlongNormal(a.d, a.plane.GetNormal()), y = a.d.Cross(x);
    const CLine refit = RefitAxis(Datum(Tertiary), nominal.Carry(m.GetDirection(), Orientation(x, y)));
    if (!refit.IsValid() || !NearestOnAxis(a.axis, refit, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase218(int pass)
{
    // A plane across the axis gives the origin; the tertiary axis X, by its direction or, when
    // it runs along the primary, by its position.
    AxisPlane s, a;
    CLine m, actualM;
    const Read read =
        Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), false, s), ReadLine(Datum(Tertiary), false, m));
    if (read == Read::Unreachable)
        return false;
    m_axisParallel = false;
    auto toward = [this](const AxisPlane& stage, const CLine& tertiary) {
        return m_axisParallel ? CVector(stage.axis.GetPoint(), tertiary.GetPoint()) : tertiary.GetDirection();
    };
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable) {
        m_axisParallel = std::fabs(s.d.Dot(m.GetDirection())) > ParallelCosine;
        const CVector y = s.d.Cross(toward(s, m));
        if (Piercing(s.axis, s.plane, origin))
            nominal.Build(origin, y.Cross(s.d), y);
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), true, a),
                                ReadLine(Datum(Tertiary), true, actualM)) != Read::Usable)
        return false;
    if (m_axisParallel)
        m_datumPoint = actualM.GetPoint();
    CVector y = a.d.Cross(toward(a, actualM)), x = y.Cross(a.d);
    if (!Piercing(a.axis, RefitSecondarySquareTo(a.axis), origin))
        return false;
    if (m_axisParallel) {
        const CLine refit = RefitAxis(Datum(Tertiary), nominal.Carry(m.GetDirection(), Orientation(x, y)));
        m_datumPoint = refit.GetPoint();
        y = a.d.Cross(CVector(origin, refit.GetPoint()));
        x = y.Cross(a.d);
    }
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase219(int pass)
{
    // A plane along the axis gives Y, the tertiary plane the origin where the axis pierces it.
    AxisPlane s;
    CPlane t;
    CPoint origin;
    if (Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), pass == 1, s),
              ReadPlane(Datum(Tertiary), pass == 1, t)) != Read::Usable ||
        !Piercing(s.axis, t, origin))
        return false;
    const CVector x = AlongNormal(s.d, s.plane.GetNormal());
    return StoreFrame(pass, CTransform(origin, x, s.d.Cross(x)));
}

bool CDatumEvaluator::ComputeFrameCase220(int pass)
{
    // A plane across the axis gives the origin, the tertiary plane's normal the turn.
    AxisPlane s, a;
    CPlane t, actualT;
    CPoint origin;
    const Read read =
        Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), false, s), ReadPlane(Datum(Tertiary), false, t));
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    if (read == Read::Usable && Piercing(s.axis, s.plane, origin)) {
        const CVector x = AlongNormal(s.d, t.GetNormal());
        nominal.Build(origin, x, s.d.Cross(x));
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built ||
        Worst(ReadAxisPlane(Datum(Primary), Datum(Secondary), true, a), ReadPlane(Datum(Tertiary), true, actualT)) !=
            Read::Usable ||
        !Piercing(a.axis, RefitSecondarySquareTo(a.axis), origin))
        return false;
    const CVector x = AlongNormal(a.d, actualT.GetNormal());
    return StoreFrame(1, CTransform(origin, x, a.d.Cross(x)));
}

} // namespace GDTAnalysis
