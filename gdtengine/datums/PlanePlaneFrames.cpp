// Frames of a primary and a secondary plane: Z is the primary's normal, X runs along the line
// where the planes meet and the origin lies on it. The actual frame uses the secondary refit to
// stand to the actual primary as the nominal planes stand to each other.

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
// Both reads run even when the first fails, because function arguments are all evaluated, so the
// caller gets one combined status for the pair.
Read ReadPlanes(IGDTObject* primary, IGDTObject* secondary, bool actual, CPlane& p, CPlane& s)
{
    return Worst(ReadPlane(primary, actual, p), ReadPlane(secondary, actual, s));
}

// The line where the planes meet; false when they are parallel.
bool Meeting(const CPlane& p, const CPlane& s, CLine& line)
{
    const std::vector<CLine> lines = IntersectPlanes(p, s);
    if (lines.empty())
        return false;
    line = lines.front();
    return true;
}

// The foot on the line of a point's foot on the primary plane.
bool FootOnLine(const CPoint& point, const CPlane& primary, const CLine& line, CPoint& origin)
{
    CPoint foot;
    // The second projection runs only once the first has filled the foot. With the primary at z =
    // 0 and the line along X through the origin, (3, 4, 5) drops to (3, 4, 0) and then to (3, 0,
    // 0).
    return First(ProjectPointOnPlane(point, primary), foot) && First(ProjectPointOnLine(foot, line), origin);
}
} // namespace

CPlane CDatumEvaluator::RefitSecondaryPlane(const NominalFrame& nominal, const CVector& normal, const CPlane& primary,
                                            const CTransform& orientation)
{
    // The nominal normal, carried into the actual orientation, keeps the nominal angle between the
    // planes; the measured secondary normal influences it only through that orientation.
    const CVector carried = nominal.Carry(normal, orientation);
    // Serves only to supply its normal, the direction of the meeting line. Crossing that with the
    // carried normal gives a direction in the secondary, square to the line: for normals Z and X,
    // Z x X = Y and Y x X = -Z.
    const CPlane across(primary.GetPoint(), primary.GetNormal().Cross(carried));
    return RefitPlaneParallelTo(Datum(Secondary), primary, across.GetNormal().Cross(carried));
}

// Both passes work out the nominal frame first, since pass 1 carries nominal directions through
// it. The originOf callback runs for the nominal stage and then, in pass 1, for the actual one, so
// it may keep a choice made in the first call for the second.
bool CDatumEvaluator::ComputeTwoPlaneFrame(int pass, bool tertiaryUsable, const PlanesOrigin& originOf)
{
    CPlane p, s, actualP, actualS;
    const Read read = ReadPlanes(Datum(Primary), Datum(Secondary), false, p, s);
    if (read == Read::Unreachable)
        return false;
    NominalFrame nominal;
    CLine line;
    CPoint origin;
    // Order matters: Meeting must fill the line before originOf reads it, and the frame is built
    // only when both succeed. The nominal frame passed to originOf here is not built yet.
    if (read == Read::Usable && tertiaryUsable && Meeting(p, s, line) &&
        originOf(false, p, s, line, nominal, nominal.frame, origin))
        nominal.Build(origin, line.GetDirection(), p.GetNormal().Cross(line.GetDirection()));
    if (pass == 0)
        return StoreNominalFrame(nominal);
    // Without a built nominal frame there is nothing to carry directions through, so pass 1 stops
    // here.
    if (!nominal.built || ReadPlanes(Datum(Primary), Datum(Secondary), true, actualP, actualS) != Read::Usable)
        return false;
    // This X comes from the measured secondary and only orients the refit; the stored frame takes
    // X from the line of the refit plane.
    const CVector n = actualP.GetNormal(), x = n.Cross(actualS.GetNormal());
    const CPlane refitS = RefitSecondaryPlane(nominal, s.GetNormal(), actualP, Orientation(x, n.Cross(x)));
    // From here on the line is the actual one, overwriting the nominal.
    if (!refitS.IsValid() || !Meeting(actualP, refitS, line))
        return false;
    const CVector y = n.Cross(line.GetDirection());
    if (!originOf(true, actualP, refitS, line, nominal, Orientation(line.GetDirection(), y), origin))
        return false;
    return StoreFrame(1, CTransform(origin, line.GetDirection(), y));
}

// With no tertiary, the primary plane's own point fixes the origin along the line.
bool CDatumEvaluator::ComputeFrameCase315(int pass)
{
    return ComputeTwoPlaneFrame(pass, true,
                                [](bool, const CPlane& p, const CPlane&, const CLine& line, const NominalFrame&,
                                   const CTransform&,
                                   CPoint& origin) { return First(ProjectPointOnLine(p.GetPoint(), line), origin); });
}

bool CDatumEvaluator::ComputeFrameCase316(int pass)
{
    CPoint t;
    // Read here only to tell an unreachable tertiary, which ends either pass, from an unusable
    // one, which leaves the nominal frame unbuilt. The callback reads the point again for its own
    // stage.
    const Read read = ReadPoint(Datum(Tertiary), false, t);
    if (read == Read::Unreachable)
        return false;
    return ComputeTwoPlaneFrame(pass, read == Read::Usable,
                                [this](bool actual, const CPlane& p, const CPlane&, const CLine& line,
                                       const NominalFrame&, const CTransform&, CPoint& origin) {
                                    CPoint point;
                                    return ReadPoint(Datum(Tertiary), actual, point) == Read::Usable &&
                                           FootOnLine(point, p, line, origin);
                                });
}

bool CDatumEvaluator::ComputeFrameCase317(int pass)
{
    CLine b;
    const Read read = ReadLine(Datum(Tertiary), false, b);
    if (read == Read::Unreachable)
        return false;
    const CVector e = b.GetDirection();
    // Set in the nominal call and kept for the actual one, so measured deviation cannot switch the
    // pierced plane. With primary normal Z and secondary normal X, a direction (0.6, 0, 0.8) gives
    // 0.6 >= 0.8, false, and the primary is pierced.
    bool steep = false;
    // The tertiary axis pierces the plane it is steeper to (the secondary on a tie); that point's
    // foot on the primary is carried onto the line.
    return ComputeTwoPlaneFrame(pass, read == Read::Usable,
                                [&](bool actual, const CPlane& p, const CPlane& s, const CLine& line,
                                    const NominalFrame& nominal, const CTransform& orientation, CPoint& origin) {
                                    CLine axis = b, measured;
                                    // The measured axis serves only as a check that the datum is
                                    // usable; the axis that pierces is the refit one, held to the
                                    // carried nominal direction.
                                    if (!actual)
                                        steep = std::fabs(e.Dot(s.GetNormal())) >= std::fabs(e.Dot(p.GetNormal()));
                                    else if (ReadLine(Datum(Tertiary), true, measured) == Read::Usable)
                                        axis = RefitAxis(Datum(Tertiary), nominal.Carry(e, orientation));
                                    else
                                        return false;
                                    CPoint pierce;
                                    return axis.IsValid() && First(IntersectLinePlane(axis, steep ? s : p), pierce) &&
                                           FootOnLine(pierce, p, line, origin);
                                });
}

bool CDatumEvaluator::ComputeFrameCase318(int pass)
{
    CPlane q;
    const Read read = ReadPlane(Datum(Tertiary), false, q);
    if (read == Read::Unreachable)
        return false;
    // The point common to the three planes, the tertiary refit with its nominal normal in the frame.
    return ComputeTwoPlaneFrame(pass, read == Read::Usable,
                                [&](bool actual, const CPlane& p, const CPlane& s, const CLine& line,
                                    const NominalFrame& nominal, const CTransform& orientation, CPoint& origin) {
                                    CPlane tertiary = q;
                                    if (actual) {
                                        // This read is a usability check too: the plane it fills
                                        // is replaced by the refit below.
                                        if (ReadPlane(Datum(Tertiary), true, tertiary) != Read::Usable)
                                            return false;
                                        const CVector n = p.GetNormal(), y = Column(orientation, 1);
                                        const CVector m = nominal.Carry(q.GetNormal(), orientation);
                                        // Both cross products are square to the carried normal m,
                                        // so they span the plane to be refit. For m along X they
                                        // are Y x X = -Z and Z x X = Y.
                                        tertiary = RefitPlaneWithNormal(Datum(Tertiary), p, s, y.Cross(m), n.Cross(m));
                                    }
                                    // The line already lies in the primary and secondary, so its
                                    // intersection with the tertiary is the common point; without
                                    // one, no origin is given and the frame fails.
                                    return tertiary.IsValid() && First(IntersectLinePlane(line, tertiary), origin);
                                });
}

} // namespace GDTAnalysis
