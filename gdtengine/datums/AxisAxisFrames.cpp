// Frames of a primary and a secondary axis: Z is the primary's direction. A crossing secondary
// fixes the turn and the origin (the primary's point nearest it); a parallel one fixes the turn
// by its offset, and the tertiary, if any, the origin along the primary.

#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/datums/FrameStages.h"

namespace GDTAnalysis
{

using namespace DatumAccess;
using namespace FrameStages;

namespace
{
struct TwoAxes {
    CLine primary, secondary;
    CVector d;
};

Read ReadTwoAxes(IGDTObject* primary, IGDTObject* secondary, bool actual, TwoAxes& s)
{
    const Read read = Worst(ReadLine(primary, actual, s.primary), ReadLine(secondary, actual, s.secondary));
    s.d = s.primary.GetDirection();
    return read;
}

// Y square to the primary and to the offset of the parallel secondary: X points across to it.
CVector AcrossToSecondary(const TwoAxes& s)
{
    return s.d.Cross(CVector(s.primary.GetPoint(), s.secondary.GetPoint()));
}

// The point of the primary nearest another line.
bool NearestOnPrimary(const CLine& primary, const CLine& other, CPoint& point)
{
    const PointList closest = ClosestPointsOfLines(primary, other);
    if (closest.size() < 2)
        return false;
    point = closest[1];
    return true;
}
} // namespace

bool CDatumEvaluator::ComputeFrameCase27(int pass)
{
    TwoAxes s, a;
    const Read read = ReadTwoAxes(Datum(Primary), Datum(Secondary), false, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && NearestOnPrimary(s.primary, s.secondary, origin)) {
        const CVector y = s.d.Cross(s.secondary.GetDirection());
        nominal.Build(origin, y.Cross(s.d), y);
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || ReadTwoAxes(Datum(Primary), Datum(Secondary), true, a) != Read::Usable)
        return false;
    // The secondary refit at its nominal angle to the primary fixes the turn and the origin.
    CVector y = a.d.Cross(a.secondary.GetDirection()), x = y.Cross(a.d);
    const CLine refit = RefitAxis(Datum(Secondary), nominal.Carry(s.secondary.GetDirection(), Orientation(x, y)));
    if (!refit.IsValid())
        return false;
    y = a.d.Cross(refit.GetDirection());
    x = y.Cross(a.d);
    if (!NearestOnPrimary(a.primary, refit, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase28(int pass)
{
    // The datums leave the origin free along the primary: its own point.
    TwoAxes s;
    if (ReadTwoAxes(Datum(Primary), Datum(Secondary), pass == 1, s) != Read::Usable)
        return false;
    const CVector y = AcrossToSecondary(s);
    return StoreFrame(pass, CTransform(s.primary.GetPoint(), y.Cross(s.d), y));
}

bool CDatumEvaluator::ComputeFrameCase29(int pass)
{
    // The origin level with the tertiary point.
    TwoAxes s;
    CPoint t, origin;
    if (Worst(ReadTwoAxes(Datum(Primary), Datum(Secondary), pass == 1, s), ReadPoint(Datum(Tertiary), pass == 1, t)) !=
            Read::Usable ||
        !First(ProjectPointOnLine(t, s.primary), origin))
        return false;
    const CVector y = AcrossToSecondary(s);
    return StoreFrame(pass, CTransform(origin, y.Cross(s.d), y));
}

bool CDatumEvaluator::ComputeFrameCase210(int pass)
{
    // The origin where the primary passes nearest the tertiary axis, refit at its nominal
    // direction in the frame.
    TwoAxes s, a;
    CLine m, actualM;
    const Read read =
        Worst(ReadTwoAxes(Datum(Primary), Datum(Secondary), false, s), ReadLine(Datum(Tertiary), false, m));
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && NearestOnPrimary(s.primary, m, origin)) {
        const CVector y = AcrossToSecondary(s);
        nominal.Build(origin, y.Cross(s.d), y);
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadTwoAxes(Datum(Primary), Datum(Secondary), true, a),
                                ReadLine(Datum(Tertiary), true, actualM)) != Read::Usable)
        return false;
    const CVector y = AcrossToSecondary(a), x = y.Cross(a.d);
    const CLine refit = RefitAxis(Datum(Tertiary), nominal.Carry(m.GetDirection(), Orientation(x, y)));
    if (!refit.IsValid() || !NearestOnPrimary(a.primary, refit, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase211(int pass)
{
    // The origin where the primary pierces the tertiary plane, refit with its nominal normal in
    // the frame.
    TwoAxes s, a;
    CPlane q, actualQ;
    const Read read =
        Worst(ReadTwoAxes(Datum(Primary), Datum(Secondary), false, s), ReadPlane(Datum(Tertiary), false, q));
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && First(IntersectLinePlane(s.primary, q), origin)) {
        const CVector y = AcrossToSecondary(s);
        nominal.Build(origin, y.Cross(s.d), y);
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadTwoAxes(Datum(Primary), Datum(Secondary), true, a),
                                ReadPlane(Datum(Tertiary), true, actualQ)) != Read::Usable)
        return false;
    const CVector y = AcrossToSecondary(a), x = y.Cross(a.d);
    const CVector u = nominal.Carry(q.GetNormal(), Orientation(x, y));
    const CPoint through = a.primary.GetPoint();
    const CPlane refit =
        RefitPlaneWithNormal(Datum(Tertiary), CPlane(through, y), CPlane(through, x), x.Cross(u), y.Cross(u));
    if (!refit.IsValid() || !First(IntersectLinePlane(a.primary, refit), origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

} // namespace GDTAnalysis
