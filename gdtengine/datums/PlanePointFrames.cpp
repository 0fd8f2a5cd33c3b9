// Frames of a primary plane with a secondary point: Z is the plane's normal and the origin the
// foot of the point on the plane; the tertiary, or a rule, fixes X in the plane.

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
// The primary plane and the secondary point of one stage, with the point's foot on the plane.
struct PlanePoint {
    CPlane plane;
    CPoint point, foot;
    CVector n;
};

Read ReadPlanePoint(IGDTObject* primary, IGDTObject* secondary, bool actual, PlanePoint& s)
{
    const Read read = Worst(ReadPlane(primary, actual, s.plane), ReadPoint(secondary, actual, s.point));
    s.n = s.plane.GetNormal();
    return read;
}

bool Foot(PlanePoint& s)
{
    return First(ProjectPointOnPlane(s.point, s.plane), s.foot);
}
} // namespace

bool CDatumEvaluator::ComputeFrameCase32(int pass)
{
    PlanePoint s, a;
    const Read read = ReadPlanePoint(Datum(Primary), Datum(Secondary), false, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    if (read == Read::Usable && Foot(s)) {
        const CVector x = s.n.GetPerpendicular();
        nominal.Build(s.foot, x, s.n.Cross(x));
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    // A measured point answers for itself; a pattern standing as the point needs the nominal frame.
    if ((!IsPointFeature(Datum(Secondary)) && !nominal.built) ||
        ReadPlanePoint(Datum(Primary), Datum(Secondary), true, a) != Read::Usable || !Foot(a))
        return false;
    // X in the actual plane, nearest the nominal X (the part's X against an identity N).
    CVector x = nominal.y.Cross(a.n);
    if (x.Length() == 0.0)
        x = nominal.z.Cross(a.n);
    if (x.Dot(nominal.x) < 0.0)
        x = x * -1.0;
    return StoreFrame(1, CTransform(a.foot, x, a.n.Cross(x)));
}

bool CDatumEvaluator::ComputeFrameCase33(int pass)
{
    // X toward the foot of the tertiary point.
    PlanePoint s, t;
    const Read read = Worst(ReadPlanePoint(Datum(Primary), Datum(Secondary), pass == 1, s),
                            ReadPoint(Datum(Tertiary), pass == 1, t.point));
    t.plane = s.plane;
    if (read != Read::Usable || !Foot(s) || !Foot(t))
        return false;
    const CVector x(s.foot, t.foot);
    return StoreFrame(pass, CTransform(s.foot, x, s.n.Cross(x)));
}

bool CDatumEvaluator::ComputeFrameCase34(int pass)
{
    PlanePoint s, a;
    CLine b, actualB;
    const Read read =
        Worst(ReadPlanePoint(Datum(Primary), Datum(Secondary), false, s), ReadLine(Datum(Tertiary), false, b));
    if (read == Read::Unreachable)
        return false;
    m_axisParallel = false;
    // An axis along the normal turns X toward its position, else along its direction.
    auto toward = [this](const PlanePoint& stage, const CLine& tertiary) {
        return m_axisParallel ? CVector(stage.point, tertiary.GetPoint()) : tertiary.GetDirection();
    };
    NominalFrame nominal;
    if (read == Read::Usable) {
        m_axisParallel = std::fabs(b.GetDirection().Dot(s.n)) > ParallelCosine;
        const CVector y = s.n.Cross(toward(s, b));
        if (Foot(s))
            nominal.Build(s.foot, y.Cross(s.n), y);
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    // An invalid actual plane shows as a missing foot, after the datum point is taken.
    ReadPlane(Datum(Primary), true, a.plane);
    a.n = a.plane.GetNormal();
    if (Worst(ReadPoint(Datum(Secondary), true, a.point), ReadLine(Datum(Tertiary), true, actualB)) != Read::Usable)
        return false;
    if (m_axisParallel)
        m_datumPoint = actualB.GetPoint();
    if (!Foot(a))
        return false;
    CVector y = a.n.Cross(toward(a, actualB)), x = y.Cross(a.n);
    if (m_axisParallel) {
        const CLine refit = RefitAxis(Datum(Tertiary), nominal.Carry(b.GetDirection(), Orientation(x, y)));
        m_datumPoint = refit.GetPoint();
        y = a.n.Cross(CVector(a.point, refit.GetPoint()));
        x = y.Cross(a.n);
    }
    return StoreFrame(1, CTransform(a.foot, x, y));
}

bool CDatumEvaluator::ComputeFrameCase35(int pass)
{
    // X along the line where the primary and tertiary planes meet.
    PlanePoint s;
    CPlane q;
    const Read read =
        Worst(ReadPlanePoint(Datum(Primary), Datum(Secondary), pass == 1, s), ReadPlane(Datum(Tertiary), pass == 1, q));
    if (read != Read::Usable || !Foot(s))
        return false;
    const CVector x = s.n.Cross(q.GetNormal());
    return StoreFrame(pass, CTransform(s.foot, x, s.n.Cross(x)));
}

} // namespace GDTAnalysis
