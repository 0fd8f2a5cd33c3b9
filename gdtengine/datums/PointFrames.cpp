// Frames of a primary point, and of a primary axis with a secondary point. On a primary point the
// origin is the point and Z the direction the secondary fixes (toward the secondary point, along
// the secondary axis, or the secondary plane's normal); on a primary axis Z is its direction and
// the origin the foot of the secondary point. The tertiary, or a rule, fixes the turn about Z.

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
// The origin and the direction Z that the first two datums fix in one stage, and the point from
// which a tertiary axis running along Z is sighted.
struct OriginAndDirection {
    CPoint origin, from;
    CVector z;
};

Read ReadOriginAndDirection(IGDTObject* primary, IGDTObject* secondary, int primaryKind, int secondaryKind, bool actual,
                            OriginAndDirection& s)
{
    if (primaryKind == AxisDatum) {
        CLine axis;
        Read read = Worst(ReadLine(primary, actual, axis), ReadPoint(secondary, actual, s.from));
        s.z = axis.GetDirection();
        if (read == Read::Usable && !First(ProjectPointOnLine(s.from, axis), s.origin))
            read = Read::Unusable;
        return read;
    }
    Read read = ReadPoint(primary, actual, s.origin);
    s.from = s.origin;
    if (secondaryKind == PointDatum) {
        CPoint second;
        read = Worst(read, ReadPoint(secondary, actual, second));
        s.z = CVector(s.origin, second);
    } else if (secondaryKind == AxisDatum) {
        CLine axis;
        read = Worst(read, ReadLine(secondary, actual, axis));
        s.z = axis.GetDirection();
    } else {
        CPlane plane;
        read = Worst(read, ReadPlane(secondary, actual, plane));
        s.z = plane.GetNormal();
    }
    return read;
}
} // namespace

bool CDatumEvaluator::ComputeFrameCase12(int pass)
{
    return PointFreeTurnFrame(pass, PointDatum, PointDatum);
}

bool CDatumEvaluator::ComputeFrameCase13(int pass)
{
    return PointTowardFrame(pass, PointDatum, PointDatum, Tertiary);
}

bool CDatumEvaluator::ComputeFrameCase14(int pass)
{
    return PointAxisFrame(pass, PointDatum, PointDatum);
}

bool CDatumEvaluator::ComputeFrameCase15(int pass)
{
    return PointAndPlaneFrame(pass, PointDatum, PointDatum);
}

bool CDatumEvaluator::ComputeFrameCase16(int pass)
{
    // X from the point toward the axis, square to it.
    OriginAndDirection s;
    CLine axis;
    if (ReadOriginAndDirection(Datum(Primary), Datum(Secondary), PointDatum, AxisDatum, pass == 1, s) != Read::Usable)
        return false;
    ReadLine(Datum(Secondary), pass == 1, axis);
    const CVector y = s.z.Cross(CVector(s.origin, axis.GetPoint()));
    return StoreFrame(pass, CTransform(s.origin, y.Cross(s.z), y));
}

bool CDatumEvaluator::ComputeFrameCase17(int pass)
{
    return PointFreeTurnFrame(pass, PointDatum, AxisDatum);
}

bool CDatumEvaluator::ComputeFrameCase18(int pass)
{
    return PointTowardFrame(pass, PointDatum, AxisDatum, Tertiary);
}

bool CDatumEvaluator::ComputeFrameCase19(int pass)
{
    return PointAxisFrame(pass, PointDatum, AxisDatum);
}

bool CDatumEvaluator::ComputeFrameCase110(int pass)
{
    return PointAndPlaneFrame(pass, PointDatum, AxisDatum);
}

bool CDatumEvaluator::ComputeFrameCase111(int pass)
{
    return PointFreeTurnFrame(pass, PointDatum, PlaneDatum);
}

bool CDatumEvaluator::ComputeFrameCase112(int pass)
{
    return PointTowardFrame(pass, PointDatum, PlaneDatum, Tertiary);
}

bool CDatumEvaluator::ComputeFrameCase113(int pass)
{
    return PointAxisFrame(pass, PointDatum, PlaneDatum);
}

bool CDatumEvaluator::ComputeFrameCase114(int pass)
{
    return PointAndPlaneFrame(pass, PointDatum, PlaneDatum);
}

bool CDatumEvaluator::ComputeFrameCase22(int pass)
{
    return PointTowardFrame(pass, AxisDatum, PointDatum, Secondary);
}

bool CDatumEvaluator::ComputeFrameCase23(int pass)
{
    return PointFreeTurnFrame(pass, AxisDatum, PointDatum);
}

bool CDatumEvaluator::ComputeFrameCase24(int pass)
{
    return PointTowardFrame(pass, AxisDatum, PointDatum, Tertiary);
}

bool CDatumEvaluator::ComputeFrameCase25(int pass)
{
    return PointAxisFrame(pass, AxisDatum, PointDatum);
}

bool CDatumEvaluator::ComputeFrameCase26(int pass)
{
    return PointAndPlaneFrame(pass, AxisDatum, PointDatum);
}

bool CDatumEvaluator::PointFreeTurnFrame(int pass, int primaryKind, int secondaryKind)
{
    OriginAndDirection s, a;
    const Read read = ReadOriginAndDirection(Datum(Primary), Datum(Secondary), primaryKind, secondaryKind, false, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    if (read == Read::Usable) {
        const CVector x = s.z.GetPerpendicular();
        nominal.Build(s.origin, x, s.z.Cross(x));
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    // A measured point answers for itself; where the points are patterns the measured frame needs
    // the nominal one, except beside an axis, whose validity is enough.
    const bool pointFeature = (primaryKind == PointDatum && IsPointFeature(Datum(Primary))) ||
                              (secondaryKind == PointDatum && IsPointFeature(Datum(Secondary)));
    if ((!pointFeature && secondaryKind != AxisDatum && !nominal.built) ||
        ReadOriginAndDirection(Datum(Primary), Datum(Secondary), primaryKind, secondaryKind, true, a) != Read::Usable)
        return false;
    // The turn about the measured Z nearest the nominal frame's: between two points X stays near
    // the nominal X, otherwise Y near the nominal Y.
    CVector c = nominal.y.Cross(a.z);
    if (c.Length() == 0.0)
        c = nominal.z.Cross(a.z);
    CVector x, y;
    if (primaryKind == PointDatum && secondaryKind == PointDatum) {
        x = c.Dot(nominal.x) < 0.0 ? c * -1.0 : c;
        y = a.z.Cross(x);
    } else {
        y = a.z.Cross(c);
        if (y.Dot(nominal.y) < 0.0)
            y = y * -1.0;
        x = y.Cross(a.z);
    }
    return StoreFrame(1, CTransform(a.origin, x, y));
}

bool CDatumEvaluator::PointTowardFrame(int pass, int primaryKind, int secondaryKind, int towardLevel)
{
    // X toward the point of that level, square to Z.
    OriginAndDirection s;
    CPoint toward;
    if (Worst(ReadOriginAndDirection(Datum(Primary), Datum(Secondary), primaryKind, secondaryKind, pass == 1, s),
              ReadPoint(Datum(towardLevel), pass == 1, toward)) != Read::Usable)
        return false;
    const CVector y = s.z.Cross(CVector(s.origin, toward));
    if (pass == 1)
        m_datumPoint = toward;
    return StoreFrame(pass, CTransform(s.origin, y.Cross(s.z), y));
}

bool CDatumEvaluator::PointAndPlaneFrame(int pass, int primaryKind, int secondaryKind)
{
    // X along the tertiary plane, square to Z.
    OriginAndDirection s;
    CPlane q;
    if (Worst(ReadOriginAndDirection(Datum(Primary), Datum(Secondary), primaryKind, secondaryKind, pass == 1, s),
              ReadPlane(Datum(Tertiary), pass == 1, q)) != Read::Usable)
        return false;
    const CVector x =
        primaryKind == PointDatum && secondaryKind == PointDatum ? s.z.Cross(q.GetNormal()) : q.GetNormal().Cross(s.z);
    return StoreFrame(pass, CTransform(s.origin, x, s.z.Cross(x)));
}

bool CDatumEvaluator::PointAxisFrame(int pass, int primaryKind, int secondaryKind)
{
    OriginAndDirection s, a;
    CLine b, actualB;
    const Read read =
        Worst(ReadOriginAndDirection(Datum(Primary), Datum(Secondary), primaryKind, secondaryKind, false, s),
              ReadLine(Datum(Tertiary), false, b));
    if (read == Read::Unreachable)
        return false;
    m_axisParallel = false;
    // A tertiary axis along Z turns X toward its position, else along its direction.
    auto toward = [this](const OriginAndDirection& stage, const CLine& tertiary) {
        return m_axisParallel ? CVector(stage.from, tertiary.GetPoint()) : tertiary.GetDirection();
    };
    NominalFrame nominal;
    if (read == Read::Usable) {
        m_axisParallel = std::fabs(CUnitVector(s.z).Dot(b.GetDirection())) > ParallelCosine;
        const CVector y = s.z.Cross(toward(s, b));
        nominal.Build(s.origin, y.Cross(s.z), y);
    }
    if (pass == 0)
        return StoreNominalFrame(nominal);
    if (Worst(ReadOriginAndDirection(Datum(Primary), Datum(Secondary), primaryKind, secondaryKind, true, a),
              ReadLine(Datum(Tertiary), true, actualB)) != Read::Usable)
        return false;
    if (m_axisParallel)
        m_datumPoint = actualB.GetPoint();
    CVector y = a.z.Cross(toward(a, actualB)), x = y.Cross(a.z);
    if (m_axisParallel) {
        // The axis refit with its nominal direction in the frame: only its position turns it.
        const CLine refit = RefitAxis(Datum(Tertiary), nominal.Carry(b.GetDirection(), Orientation(x, y)));
        m_datumPoint = refit.GetPoint();
        y = a.z.Cross(CVector(a.from, refit.GetPoint()));
        x = y.Cross(a.z);
    }
    return StoreFrame(1, CTransform(a.origin, x, y));
}

} // namespace GDTAnalysis
