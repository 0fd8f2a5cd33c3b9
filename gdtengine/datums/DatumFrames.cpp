#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"

namespace GDTAnalysis
{

using namespace DatumAccess;

namespace
{
// The nominal frame of a lone axis or plane: Z along its direction, X its perpendicular.
struct NominalFrame {
    CTransform frame;
    bool built = false;
    CVector x, y, z;
};

NominalFrame AlongDirection(const CPoint& origin, const CVector& direction)
{
    NominalFrame n;
    n.z = direction;
    n.x = direction.GetPerpendicular();
    n.y = direction.Cross(n.x);
    n.frame = CTransform(origin, n.x, n.y);
    n.built = true;
    return n;
}

// The actual frame on a' whose X stays in the plane of the nominal X and Z, on the nominal X's side.
CTransform Carried(const NominalFrame& n, const CPoint& origin, const CVector& actual)
{
    CVector d = n.y.Cross(actual);
    if (d.Length() == 0.0)
        d = n.z.Cross(actual);
    if (d.Dot(n.x) < 0.0)
        d = d * -1.0;
    return CTransform(origin, d, actual.Cross(d));
}
} // namespace

bool CDatumEvaluator::ComputeDatumFrame(int pass, int combination)
{
    switch (combination) {
    case 0:
        return ComputeFrameCase0(pass);
    case 11:
        return ComputeFrameCase11(pass);
    case 21:
        return ComputeFrameCase21(pass);
    case 31:
        return ComputeFrameCase31(pass);
    default:
        return false;
    }
}

bool CDatumEvaluator::StoreFrame(int pass, const CTransform& frame, bool built)
{
    m_frames[pass] = frame;
    m_passDone[pass] = built;
    return built;
}

bool CDatumEvaluator::ComputeFrameCase0(int pass)
{
    return StoreFrame(pass, CTransform());
}

bool CDatumEvaluator::ComputeFrameCase11(int pass)
{
    CPoint p;
    if (ReadPoint(GetPrimaryDatum(), pass == 1, p) != Read::Usable)
        return false;
    return StoreFrame(pass, CTransform(p, CVector(1, 0, 0), CVector(0, 1, 0)));
}

bool CDatumEvaluator::ComputeFrameCase21(int pass)
{
    CLine nominal, actual;
    const Read read = ReadLine(GetPrimaryDatum(), false, nominal);
    if (read == Read::Unreachable)
        return false;
    const NominalFrame n =
        read == Read::Usable ? AlongDirection(nominal.GetPoint(), nominal.GetDirection()) : NominalFrame();
    // A frame that could not be built fails its pass.
    if (pass == 0)
        return StoreFrame(0, n.frame, n.built);
    if (!n.built || ReadLine(GetPrimaryDatum(), true, actual) != Read::Usable)
        return false;
    return StoreFrame(1, Carried(n, actual.GetPoint(), actual.GetDirection()));
}

bool CDatumEvaluator::ComputeFrameCase31(int pass)
{
    CPlane nominal, actual;
    const Read read = ReadPlane(GetPrimaryDatum(), false, nominal);
    if (read == Read::Unreachable)
        return false;
    const NominalFrame n =
        read == Read::Usable ? AlongDirection(nominal.GetPoint(), nominal.GetNormal()) : NominalFrame();
    if (pass == 0)
        return StoreFrame(0, n.frame, n.built);
    if (!n.built || ReadPlane(GetPrimaryDatum(), true, actual) != Read::Usable)
        return false;
    return StoreFrame(1, Carried(n, actual.GetPoint(), actual.GetNormal()));
}

} // namespace GDTAnalysis
