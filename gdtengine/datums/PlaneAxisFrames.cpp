// Frames of a primary plane with a secondary axis: Z is the plane's normal, X and Y lie in the
// plane and the origin on it. The actual frame takes its orientation from the measured
// directions and its origin from the secondary axis refit along its nominal direction in the frame.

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
// The primary plane and the secondary axis of one stage.
struct PlaneAxis {
    CPlane plane;
    CLine axis;
    CVector n, d;
};

Read ReadPlaneAxis(IGDTObject* primary, IGDTObject* secondary, bool actual, PlaneAxis& s)
{
    const Read read = Worst(ReadPlane(primary, actual, s.plane), ReadLine(secondary, actual, s.axis));
    s.n = s.plane.GetNormal();
    s.d = s.axis.GetDirection();
    return read;
}

// The in-plane direction of the axis, and its reverse.
CVector AlongAxis(const PlaneAxis& s)
{
    return s.n.Cross(s.d).Cross(s.n);
}

CVector AgainstAxis(const PlaneAxis& s)
{
    return s.n.Cross(s.n.Cross(s.d));
}

// The foot of a point on the plane, carried along X onto the line through the foot of `onLine`.
bool FootOnInPlaneLine(const CPoint& point, const CPoint& onLine, const CVector& x, const CPlane& plane, CPoint& foot)
{
    CPoint a, t;
    return First(ProjectPointOnPlane(onLine, plane), a) && First(ProjectPointOnPlane(point, plane), t) &&
           First(ProjectPointOnLine(t, CLine(a, x)), foot);
}
} // namespace

CLine CDatumEvaluator::RefitSecondaryAxis(const NominalFrame& nominal, const CVector& direction,
                                          const CTransform& orientation)
{
    return RefitAxis(Datum(Secondary), nominal.Carry(direction, orientation));
}

bool CDatumEvaluator::ComputeFrameCase36(int pass)
{
    PlaneAxis s, a;
    const Read read = ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && Piercing(s.axis, s.plane, origin))
        nominal.Build(origin, AlongAxis(s), s.n.Cross(s.d));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a) != Read::Usable)
        return false;
    const CVector x = AlongAxis(a), y = a.n.Cross(a.d);
    const CLine refit = RefitSecondaryAxis(nominal, s.d, Orientation(x, y));
    if (!Piercing(refit, a.plane, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase37(int pass)
{
    PlaneAxis s, a;
    const Read read = ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && Piercing(s.axis, s.plane, origin)) {
        // X is the plane's perpendicular, reversed when the axis points against the normal.
        const CVector x = s.n.Cross(s.n.GetPerpendicular().Cross(s.d));
        nominal.Build(origin, x, s.n.Cross(x));
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a) != Read::Usable)
        return false;
    // X in the actual plane, in the plane of the nominal X and the measured axis, on the nominal side.
    CVector g = nominal.y.Cross(a.n);
    if (g.Length() == 0.0)
        g = nominal.z.Cross(a.n);
    CVector x = a.n.Cross(g.Cross(a.d));
    if (x.Dot(nominal.x) < 0.0)
        x = x * -1.0;
    const CVector y = a.n.Cross(x);
    const CLine refit = RefitSecondaryAxis(nominal, s.d, Orientation(x, y));
    if (!Piercing(refit, a.plane, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase38(int pass)
{
    PlaneAxis s, a;
    const Read read = ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && First(ProjectPointOnPlane(s.axis.GetPoint(), s.plane), origin))
        nominal.Build(origin, AlongAxis(s), s.n.Cross(s.d));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a) != Read::Usable)
        return false;
    const CVector x = AlongAxis(a), y = a.n.Cross(a.d);
    const CLine refit = RefitSecondaryAxis(nominal, s.d, Orientation(x, y));
    CPoint foot;
    if (!First(ProjectPointOnLine(a.axis.GetPoint(), refit), foot) ||
        !First(ProjectPointOnPlane(foot, a.plane), origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase39(int pass)
{
    PlaneAxis s, a;
    CPoint t, actualT;
    const Read read =
        Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s), ReadPoint(Datum(Tertiary), false, t));
    if (read == Read::Unreachable)
        return false;
    // X points from where the axis pierces the plane toward the foot of the point.
    auto axes = [](const PlaneAxis& stage, const CPoint& point, CPoint& pierce, CVector& x) {
        CPoint foot;
        if (!Piercing(stage.axis, stage.plane, pierce) || !First(ProjectPointOnPlane(point, stage.plane), foot))
            return false;
        x = CVector(pierce, foot);
        return true;
    };
    NominalFrame nominal;
    CPoint origin;
    CVector x;
    if (read == Read::Usable && axes(s, t, origin, x))
        nominal.Build(origin, x, s.n.Cross(x));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a),
                                ReadPoint(Datum(Tertiary), true, actualT)) != Read::Usable)
        return false;
    CPoint pierce;
    if (!axes(a, actualT, pierce, x))
        return false;
    const CVector y = a.n.Cross(x);
    const CLine refit = RefitSecondaryAxis(nominal, s.d, Orientation(x, y));
    if (!Piercing(refit, a.plane, origin))
        return false;
    m_datumPoint = actualT;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase310(int pass)
{
    PlaneAxis s, a;
    CPoint t, actualT;
    const Read read =
        Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s), ReadPoint(Datum(Tertiary), false, t));
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && FootOnInPlaneLine(t, s.axis.GetPoint(), AgainstAxis(s), s.plane, origin))
        nominal.Build(origin, AgainstAxis(s), s.n.Cross(AgainstAxis(s)));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a),
                                ReadPoint(Datum(Tertiary), true, actualT)) != Read::Usable)
        return false;
    const CVector x = AgainstAxis(a), y = a.n.Cross(x);
    const CLine refit = RefitSecondaryAxis(nominal, s.d, Orientation(x, y));
    if (!FootOnInPlaneLine(actualT, refit.GetPoint(), x, a.plane, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase311(int pass)
{
    PlaneAxis s, a;
    CLine b, actualB;
    const Read read =
        Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s), ReadLine(Datum(Tertiary), false, b));
    if (read == Read::Unreachable)
        return false;
    m_axisParallel = false;
    // A tertiary axis along the normal turns X toward its position, else along its direction.
    auto toward = [this](const PlaneAxis& stage, const CLine& tertiary) {
        return m_axisParallel ? CVector(stage.axis.GetPoint(), tertiary.GetPoint()) : tertiary.GetDirection();
    };
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && Piercing(s.axis, s.plane, origin)) {
        m_axisParallel = std::fabs(s.n.Dot(b.GetDirection())) > ParallelCosine;
        const CVector y = s.n.Cross(toward(s, b));
        nominal.Build(origin, y.Cross(s.n), y);
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a),
                                ReadLine(Datum(Tertiary), true, actualB)) != Read::Usable)
        return false;
    if (m_axisParallel)
        m_datumPoint = actualB.GetPoint();
    CVector y = a.n.Cross(toward(a, actualB)), x = y.Cross(a.n);
    const CTransform orientation = Orientation(x, y);
    if (!Piercing(RefitSecondaryAxis(nominal, s.d, orientation), a.plane, origin))
        return false;
    if (m_axisParallel) {
        const CLine refit = RefitAxis(Datum(Tertiary), nominal.Carry(b.GetDirection(), orientation));
        m_datumPoint = refit.GetPoint();
        y = a.n.Cross(CVector(origin, refit.GetPoint()));
        x = y.Cross(a.n);
    }
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase312(int pass)
{
    PlaneAxis s, a;
    CLine b, actualB;
    const Read read =
        Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s), ReadLine(Datum(Tertiary), false, b));
    if (read == Read::Unreachable)
        return false;
    // A tertiary axis crossing the plane fixes the origin where it pierces it; one parallel to
    // the plane where it passes nearest the secondary axis.
    const bool crossing = std::fabs(s.n.Dot(b.GetDirection())) >= PerpendicularCosine;
    auto originOf = [crossing](const PlaneAxis& stage, const CLine& secondary, const CLine& tertiary, const CVector& x,
                               CPoint& origin) {
        if (crossing) {
            CPoint pierce;
            return Piercing(tertiary, stage.plane, pierce) &&
                   FootOnInPlaneLine(pierce, secondary.GetPoint(), x, stage.plane, origin);
        }
        const PointList closest = ClosestPointsOfLines(secondary, tertiary);
        return closest.size() > 1 && First(ProjectPointOnPlane(closest[1], stage.plane), origin);
    };
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && originOf(s, s.axis, b, AlongAxis(s), origin))
        nominal.Build(origin, AlongAxis(s), s.n.Cross(s.d));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a),
                                ReadLine(Datum(Tertiary), true, actualB)) != Read::Usable)
        return false;
    const CVector x = AlongAxis(a), y = a.n.Cross(a.d);
    const CTransform orientation = Orientation(x, y);
    const CLine refit = RefitSecondaryAxis(nominal, s.d, orientation);
    const CLine refitB = RefitAxis(Datum(Tertiary), nominal.Carry(b.GetDirection(), orientation));
    if (!refit.IsValid() || !refitB.IsValid() || !originOf(a, refit, refitB, x, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase313(int pass)
{
    PlaneAxis s, a;
    CPlane q, actualQ;
    const Read read =
        Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s), ReadPlane(Datum(Tertiary), false, q));
    if (read == Read::Unreachable)
        return false;
    // X along the line where the primary and tertiary planes meet.
    auto xOf = [](const PlaneAxis& stage, const CPlane& tertiary) { return stage.n.Cross(tertiary.GetNormal()); };
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && Piercing(s.axis, s.plane, origin))
        nominal.Build(origin, xOf(s, q), s.n.Cross(xOf(s, q)));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a),
                                ReadPlane(Datum(Tertiary), true, actualQ)) != Read::Usable)
        return false;
    const CVector x = xOf(a, actualQ), y = a.n.Cross(x);
    if (!Piercing(RefitSecondaryAxis(nominal, s.d, Orientation(x, y)), a.plane, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

bool CDatumEvaluator::ComputeFrameCase314(int pass)
{
    PlaneAxis s, a;
    CPlane q, actualQ;
    const Read read =
        Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), false, s), ReadPlane(Datum(Tertiary), false, q));
    if (read == Read::Unreachable)
        return false;
    // The foot of the axis's point, carried along X onto the tertiary plane.
    auto originOf = [](const PlaneAxis& stage, const CPoint& onAxis, const CVector& x, const CPlane& tertiary,
                       CPoint& origin) {
        CPoint foot;
        return First(ProjectPointOnPlane(onAxis, stage.plane), foot) && Piercing(CLine(foot, x), tertiary, origin);
    };
    NominalFrame nominal;
    CPoint origin;
    if (read == Read::Usable && originOf(s, s.axis.GetPoint(), AgainstAxis(s), q, origin))
        nominal.Build(origin, AgainstAxis(s), s.n.Cross(AgainstAxis(s)));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (!nominal.built || Worst(ReadPlaneAxis(Datum(Primary), Datum(Secondary), true, a),
                                ReadPlane(Datum(Tertiary), true, actualQ)) != Read::Usable)
        return false;
    const CVector x = AgainstAxis(a), y = a.n.Cross(x);
    const CTransform orientation = Orientation(x, y);
    const CLine refit = RefitSecondaryAxis(nominal, s.d, orientation);
    // The tertiary plane refit with its nominal normal in the frame, across the plane that stands
    // on the primary and holds the refit axis.
    const CVector mc = nominal.Carry(q.GetNormal(), orientation);
    const CPlane across(refit.GetPoint(), y);
    const CPlane refitQ = RefitPlaneWithNormal(Datum(Tertiary), a.plane, across, y.Cross(mc), a.n.Cross(mc));
    if (!refit.IsValid() || !refitQ.IsValid() || !originOf(a, refit.GetPoint(), x, refitQ, origin))
        return false;
    return StoreFrame(1, CTransform(origin, x, y));
}

} // namespace GDTAnalysis
