/*
 * Turns a datum combination code into the datum reference frame of one pass and stores it in the
 * evaluator. Pass 0 builds from the nominal datum definitions and pass 1 from the actual ones. The
 * axis-only and plane-only cases also rebuild the nominal frame in pass 1, because the actual
 * frame takes its X from it, so they read the datum again rather than use the stored frame 0.
 * Results go through StoreFrame, which sets the frame and its pass flag together; a case that
 * returns false earlier leaves both as they were.
 */
#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/datums/FrameStages.h"

namespace GDTAnalysis
{

using namespace DatumAccess;
using namespace FrameStages;

namespace
{
// The nominal frame of a lone axis or plane: Z along its direction, X its perpendicular.
NominalFrame AlongDirection(const CPoint& origin, const CVector& direction)
{
    NominalFrame n;
    const CVector x = direction.GetPerpendicular();
    // The second axis is direction × X, which makes X, Y and the direction right-handed, so Z
    // comes out along the datum.
    n.Build(origin, x, direction.Cross(x));
    return n;
}

// The actual frame on a' whose X stays in the plane of the nominal X and Z, on the nominal X's side.
CTransform Carried(const NominalFrame& n, const CPoint& origin, const CVector& actual)
{
    // With nominal axes along the world axes and an actual direction of (0.1, 0, 1), Y × actual
    // gives (1, 0, -0.1): square to the actual direction, with no turn about it added.
    CVector d = n.y.Cross(actual);
    // An actual direction along the nominal Y makes that product vanish. Z × actual still gives a
    // usable X: for (0, 1, 0) it is (-1, 0, 0), which the sign test below turns to (1, 0, 0).
    if (d.Length() == 0.0)
        d = n.z.Cross(actual);
    // An actual direction measured the opposite way, such as (0, 0, -1), gives -X here. Flipping
    // keeps X on its nominal side, and Y reverses instead, so the frame stays right-handed.
    if (d.Dot(n.x) < 0.0)
        d = d * -1.0;
    return CTransform(origin, d, actual.Cross(d));
}
} // namespace

bool CDatumEvaluator::ComputeDatumFrame(int pass, int combination)
{
    // The leading digit is not a DatumKind value: 11 reads a point, 21 a line and 31 a plane,
    // while PlaneDatum is 1 and PointDatum is 3. The codes must match those
    // ClassifyDatumCombination returns; its error value -1 ends in the default branch.
    switch (combination) {
    case 0:
        return ComputeFrameCase0(pass);
    case 11:
        return ComputeFrameCase11(pass);
    case 12:
        return ComputeFrameCase12(pass);
    case 13:
        return ComputeFrameCase13(pass);
    case 14:
        return ComputeFrameCase14(pass);
    case 15:
        return ComputeFrameCase15(pass);
    case 16:
        return ComputeFrameCase16(pass);
    case 17:
        return ComputeFrameCase17(pass);
    case 18:
        return ComputeFrameCase18(pass);
    case 19:
        return ComputeFrameCase19(pass);
    case 110:
        return ComputeFrameCase110(pass);
    case 111:
        return ComputeFrameCase111(pass);
    case 112:
        return ComputeFrameCase112(pass);
    case 113:
        return ComputeFrameCase113(pass);
    case 114:
        return ComputeFrameCase114(pass);
    case 21:
        return ComputeFrameCase21(pass);
    case 22:
        return ComputeFrameCase22(pass);
    case 23:
        return ComputeFrameCase23(pass);
    case 24:
        return ComputeFrameCase24(pass);
    case 25:
        return ComputeFrameCase25(pass);
    case 26:
        return ComputeFrameCase26(pass);
    case 27:
        return ComputeFrameCase27(pass);
    case 28:
        return ComputeFrameCase28(pass);
    case 29:
        return ComputeFrameCase29(pass);
    case 210:
        return ComputeFrameCase210(pass);
    case 211:
        return ComputeFrameCase211(pass);
    case 212:
        return ComputeFrameCase212(pass);
    case 213:
        return ComputeFrameCase213(pass);
    case 214:
        return ComputeFrameCase214(pass);
    case 215:
        return ComputeFrameCase215(pass);
    case 216:
        return ComputeFrameCase216(pass);
    case 217:
        return ComputeFrameCase217(pass);
    case 218:
        return ComputeFrameCase218(pass);
    case 219:
        return ComputeFrameCase219(pass);
    case 220:
        return ComputeFrameCase220(pass);
    case 31:
        return ComputeFrameCase31(pass);
    case 32:
        return ComputeFrameCase32(pass);
    case 33:
        return ComputeFrameCase33(pass);
    case 34:
        return ComputeFrameCase34(pass);
    case 35:
        return ComputeFrameCase35(pass);
    case 36:
        return ComputeFrameCase36(pass);
    case 37:
        return ComputeFrameCase37(pass);
    case 38:
        return ComputeFrameCase38(pass);
    case 39:
        return ComputeFrameCase39(pass);
    case 310:
        return ComputeFrameCase310(pass);
    case 311:
        return ComputeFrameCase311(pass);
    case 312:
        return ComputeFrameCase312(pass);
    case 313:
        return ComputeFrameCase313(pass);
    case 314:
        return ComputeFrameCase314(pass);
    case 315:
        return ComputeFrameCase315(pass);
    case 316:
        return ComputeFrameCase316(pass);
    case 317:
        return ComputeFrameCase317(pass);
    case 318:
        return ComputeFrameCase318(pass);
    default:
        return false;
    }
}

bool CDatumEvaluator::StoreFrame(int pass, const CTransform& frame, bool built)
{
    // The frame is overwritten even when `built` is false, so the pass flag tells whether it can
    // be used.
    m_frames[pass] = frame;
    m_passDone[pass] = built;
    return built;
}

bool CDatumEvaluator::StoreNominalFrame(const NominalFrame& nominal)
{
    // The result of StoreFrame is dropped on purpose: an unbuilt nominal frame still returns true
    // to the caller, and only m_passDone[0] shows the difference.
    StoreFrame(0, nominal.frame, nominal.built);
    return true;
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
    // A point fixes no orientation, so the axes stay those of the model coordinates in both
    // passes.
    return StoreFrame(pass, CTransform(p, CVector(1, 0, 0), CVector(0, 1, 0)));
}

bool CDatumEvaluator::ComputeFrameCase21(int pass)
{
    CLine nominal, actual;
    const Read read = ReadLine(GetPrimaryDatum(), false, nominal);
    // Only an unreachable datum fails pass 0. One that is reached but not usable goes on with an
    // unbuilt frame, which pass 0 stores and pass 1 rejects.
    if (read == Read::Unreachable)
        return false;
    const NominalFrame n =
        read == Read::Usable ? AlongDirection(nominal.GetPoint(), nominal.GetDirection()) : NominalFrame();
    if (pass == 0)
        return StoreNominalFrame(n);
    // The origin is the actual axis's own point: a pattern's axis fixes the shift along it, and a
    // single axis leaves that shift free to the evaluation.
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
        return StoreNominalFrame(n);
    // A lone plane leaves the origin free in it: the nominal origin's foot on the actual plane, so
    // that the frames differ only in what the datum fixes.
    CPoint origin;
    // The order matters: `actual` must be filled before the projection uses it. With a nominal
    // point (5, 5, 0) and an actual plane at z = 0.1 parallel to XY, the origin becomes (5, 5,
    // 0.1).
    if (!n.built || ReadPlane(GetPrimaryDatum(), true, actual) != Read::Usable ||
        !First(ProjectPointOnPlane(nominal.GetPoint(), actual), origin))
        return false;
    return StoreFrame(1, Carried(n, origin, actual.GetNormal()));
}

} // namespace GDTAnalysis
