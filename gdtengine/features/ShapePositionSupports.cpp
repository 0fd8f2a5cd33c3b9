/*
 * Checks and evaluates position and orientation tolerances on the centre plane of notches and
 * slots. Evaluation solves the owner when it has no actual shape yet, then leaves the judgement to
 * CFittingGDT. For position, the zone data methods supply the geometry: nominal values go into the
 * evaluator's frame 0 and fitted ones into frame 1, with ZoneEnds choosing the axis end points for
 * both kinds of zone. Orientation instead passes constructed points and a tolerance value, bonus
 * included, straight to the fitting. The templates are instantiated at the end of each half for
 * the owners they serve.
 */
#include "gdtengine/features/ShapePositionSupports.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CompoundClosedSlotFeature.h"
#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/features/ToleranceWithBonus.h"
#include "gdtengine/features/ShapeAxes.h"
#include "gdtengine/tolerances/OrientationTolerance.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int ShapeDiameterZone = 48;
constexpr int ShapeRadialZone = 49;
constexpr int ShapePositionIncomplete = 27;

// Gives the point in the frame's own coordinates; the overload below does the same for a
// direction.
CPoint ShapeInFrame(const CPoint& p, const CTransform& frame)
{
    return p.InverseTransform(frame);
}

CVector ShapeInFrame(const CVector& v, const CTransform& frame)
{
    return v.InverseTransform(frame);
}
} // namespace

template <class Owner, ShapePositionZones Zones>
bool CShapePositionSupport<Owner, Zones>::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    if (!tolerance)
        return false;
    if constexpr (Zones == ShapePositionZones::AllButSpherical) {
        return CheckPositionOnShape(this->m_owner, *tolerance);
    } else {
        // Both answers are held until the end, so a failed datum check does not keep the second
        // check or the zone refusals from running.
        const bool datums = tolerance->CheckDatums(false);
        const bool notDatum = tolerance->CheckNotDatum(&this->m_owner);
        switch (tolerance->GetZoneType()) {
        case 2:
            return Refuse(ShapeSphericalPositionZone, this->m_owner);
        case 0:
            return Refuse(ShapeDiameterZone, this->m_owner);
        case 3:
            return Refuse(ShapeRadialZone, this->m_owner);
        default:
            break;
        }
        // The size itself is dropped; the calls only establish that the owner can give one for
        // condition 1 or 2. Any other condition needs no size.
        double size = 0.0;
        if (tolerance->GetMaterialCondition() == 1 && !this->m_owner.GetMMCSize(&size, 0, 0.0))
            return false;
        if (tolerance->GetMaterialCondition() == 2 && !this->m_owner.GetLMCSize(&size, 0, 0.0))
            return false;
        return datums && notDatum;
    }
}

template <class Owner, ShapePositionZones Zones>
bool CShapePositionSupport<Owner, Zones>::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    if (!tolerance)
        return false;
    // The answer of Solve is not read; whether it worked shows in HasActualShape being asked again
    // below.
    if (!this->m_owner.HasActualShape())
        this->m_owner.Solve();
    bool done = false;
    if (this->m_owner.HasNominalShape() && this->m_owner.HasActualShape())
        done = CFittingGDT().EvaluatePosition(tolerance);
    else
        Refuse(ShapePositionIncomplete, this->m_owner);
    // Reached both after a refusal for a missing shape and after a failed fit, so either way the
    // tolerance is marked.
    if (!done)
        MarkFailedEvaluation(*tolerance);
    return done;
}

template <class Owner, ShapePositionZones Zones>
bool CShapePositionSupport<Owner, Zones>::ZoneEnds(IGDTPosition& tolerance, CPoint& first, CPoint& second)
{
    const auto actual = this->m_owner.GetFittedGeometry();
    if (!this->m_owner.GetAxisEndPoints(actual, false, first, second))
        return false;
    CPoint start, end;
    // When the projected end points cannot be had, the ends found above stay in use and the method
    // still succeeds. Otherwise only the start counts: with start (0, 0, 10), normal (0, 0, 1) and
    // height 25, second becomes (0, 0, 10) and first (0, 0, 35).
    if (tolerance.IsProjectedZone() && this->m_owner.GetAxisEndPoints(actual, true, start, end)) {
        second = start;
        first = start + CVector(actual.GetNormal()) * tolerance.GetProjectedZoneHeight();
    }
    return true;
}

template <class Owner, ShapePositionZones Zones>
bool CShapePositionSupport<Owner, Zones>::GetCylindricalZoneData(
    IGDTPosition* tolerance, CDatumEvaluator* evaluator, std::vector<IGDTFeature*>& features,
    std::vector<CPoint>& axisPoints, std::vector<CVector>& directions, std::vector<CPoint>& firstEnds,
    std::vector<CPoint>& secondEnds, std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !ZoneEnds(*tolerance, first, second))
        return false;
    const CTransform f0 = evaluator->GetFrame0(), f1 = evaluator->GetFrame1();
    const auto nominal = this->m_owner.GetNominalGeometry();
    double size = 0.0;
    // A failed bonus does not stop the entry: it is appended with whatever size came back, and the
    // failure shows only in the answer.
    const bool ok = ToleranceWithBonus(this->m_owner, *tolerance, size);
    // The lists are parallel and may already hold entries of other features, so each must grow by
    // exactly one here.
    axisPoints.push_back(ShapeInFrame(nominal.GetCenter(), f0));
    directions.push_back(ShapeInFrame(CVector(nominal.GetNormal()), f0));
    firstEnds.push_back(ShapeInFrame(first, f1));
    secondEnds.push_back(ShapeInFrame(second, f1));
    tolerances.push_back(size);
    features.push_back(&this->m_owner);
    return ok;
}

template <class Owner, ShapePositionZones Zones>
bool CShapePositionSupport<Owner, Zones>::GetPlanarZoneData(
    IGDTPosition* tolerance, CDatumEvaluator* evaluator, const CVector& direction, std::vector<IGDTFeature*>& features,
    std::vector<CPoint>& points, std::vector<CVector>& directions, std::vector<CPoint>& pointsA,
    std::vector<CPoint>& pointsB, std::vector<CPoint>& pointsC, std::vector<CPoint>& pointsD,
    std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !ZoneEnds(*tolerance, first, second))
        return false;
    CPlane centrePlane;
    centrePlane = this->m_owner.GetNominalPlane();
    const CUnitVector n(centrePlane.GetNormal()), d(direction);
    const CTransform f0 = evaluator->GetFrame0(), f1 = evaluator->GetFrame1();
    const auto nominal = this->m_owner.GetNominalGeometry();
    const auto actual = this->m_owner.GetFittedGeometry();
    // Both lists put A and B at the first axis end and C and D at the second. The corners lie half
    // the length to either side, while `ends` repeats each axis point to fill the four places.
    const std::vector<CPoint> corners = CentrePlaneCorners(actual, first, second);
    const std::vector<CPoint> ends = {first, first, second, second};
    double size = 0.0;
    const bool ok = ToleranceWithBonus(this->m_owner, *tolerance, size);
    // Appends one zone to all eight parallel lists, with the nominal centre and zone direction in
    // frame 0 and the four actual points in frame 1.
    const auto entry = [&](const CVector& zoneDirection, const std::vector<CPoint>& at) {
        points.push_back(ShapeInFrame(nominal.GetCenter(), f0));
        directions.push_back(ShapeInFrame(zoneDirection, f0));
        pointsA.push_back(ShapeInFrame(at[0], f1));
        pointsB.push_back(ShapeInFrame(at[1], f1));
        pointsC.push_back(ShapeInFrame(at[2], f1));
        pointsD.push_back(ShapeInFrame(at[3], f1));
        tolerances.push_back(size);
        features.push_back(&this->m_owner);
    };
    if (d.IsValid()) {
        // The absolute value makes opposite directions count alike: for n (1, 0, 0), a direction
        // (-1, 0, 0) gives 1 and takes the corners, while (0, 1, 0) gives 0 and takes the axis
        // ends.
        entry(direction, std::fabs(CVector(d).Dot(CVector(n))) > SupportParallelCosine ? corners : ends);
    } else {
        // Without a direction the feature is listed twice with the same tolerance, once across the
        // width and once along the length, so the lists grow by two.
        entry(CVector(n), corners);
        entry(CVector(nominal.GetLengthAxis()), ends);
    }
    return ok;
}

// The member bodies are visible only here, so a new owner or zone choice needs its own line or its
// users will not link.
template class CShapePositionSupport<CGDTNotch>;
template class CShapePositionSupport<CGDTCompoundNotch>;
template class CShapePositionSupport<CGDTCompoundClosedSlot3D, ShapePositionZones::AllButSpherical>;

namespace
{
constexpr int ShapeOrientationZoneRefused = 52;
constexpr int ShapeTangentPlaneRefused = 110;
// This is also the cosine of 89 degrees, so an absolute cosine no larger than it means two
// directions within 1 degree of square.
constexpr double ShapeSinOneDegree = 0.01745240643728351;

// The incomplete-definition code of each orientation kind, and its misalignment code.
constexpr int OrientationIncomplete(int type)
{
    return type == GDTIds::AngularityType ? 53 : type == GDTIds::PerpendicularityType ? 57 : 59;
}
constexpr int OrientationMisaligned(int type)
{
    // Prepare, the only caller, returns early for angularity, so 124 stands for parallelism.
    return type == GDTIds::PerpendicularityType ? 125 : 124;
}

template <class Owner> CVector NominalCentrePlaneNormal(Owner& owner)
{
    CPlane plane;
    plane = owner.GetNominalPlane();
    return plane.GetNormal();
}
} // namespace

template <class Owner, int ToleranceType> bool CShapeOrientationSupport<Owner, ToleranceType>::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTOrientation>(annotation, GDTIds::Orientation);
    if (!tolerance)
        return false;
    Owner& shape = this->m_owner;
    // Unlike the planar position check, no test returns early, so one call can report several
    // problems at once.
    bool ok = tolerance->CheckDatums(true);
    if (!tolerance->CheckNotDatum(&shape))
        ok = false;
    if (tolerance->GetZoneType() != 1)
        ok = Refuse(ShapeOrientationZoneRefused, shape);
    // Perpendicularity and parallelism let a tangent plane through; only angularity refuses it.
    if (ToleranceType == GDTIds::AngularityType && tolerance->IsTangentPlane())
        ok = Refuse(ShapeTangentPlaneRefused, *tolerance);
    double size = 0.0;
    if (tolerance->GetMaterialCondition() == 1 && !shape.GetMMCSize(&size, 0, 0.0))
        ok = false;
    if (tolerance->GetMaterialCondition() == 2 && !shape.GetLMCSize(&size, 0, 0.0))
        ok = false;
    return ok;
}

template <class Owner, int ToleranceType>
bool CShapeOrientationSupport<Owner, ToleranceType>::Prepare(IGDTAnnotation* annotation, int, int alignment)
{
    auto* tolerance = ToleranceOfKind<IGDTOrientation>(annotation, GDTIds::Orientation);
    // Angularity has no fixed angle to compare with here, so it passes, as does a call that does
    // not ask for the alignment.
    if (ToleranceType == GDTIds::AngularityType || !tolerance || !alignment)
        return true;
    CUnitVector datum;
    bool isAxis = false;
    // Without a primary datum direction there is nothing to compare, which counts as success.
    if (!tolerance->GetPrimaryDatumDirection(datum, isAxis))
        return true;
    Owner& shape = this->m_owner;
    if (!shape.HasNominalShape())
        return Refuse(OrientationIncomplete(ToleranceType), shape);
    const double c = std::fabs(NominalCentrePlaneNormal(shape).Dot(CVector(datum)));
    // A normal 0.5 degrees off the datum gives about 0.99996 and is along; at 89.5 degrees it
    // gives about 0.0087 and is across; at 45 degrees, 0.707 is neither, so both kinds refuse it.
    const bool across = c <= ShapeSinOneDegree, along = c >= SupportParallelCosine;
    const bool perpendicular = ToleranceType == GDTIds::PerpendicularityType;
    // The test uses the plane's normal, which swaps the cases: a plane square to a datum axis has
    // its normal along that axis, but a plane square to a datum plane has its normal across the
    // datum's normal.
    const bool aligned = perpendicular ? (isAxis ? along : across) : (isAxis ? across : along);
    return aligned || Refuse(OrientationMisaligned(ToleranceType), *tolerance);
}

template <class Owner, int ToleranceType>
bool CShapeOrientationSupport<Owner, ToleranceType>::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTOrientation>(annotation, GDTIds::Orientation);
    Owner& shape = this->m_owner;
    if (!tolerance)
        return Refuse(OrientationIncomplete(ToleranceType), shape);
    if (!shape.HasActualShape())
        shape.Solve();
    bool result = false;
    std::vector<CPoint> points;
    if (!shape.HasActualShape() || !shape.HasNominalShape()) {
        Refuse(OrientationIncomplete(ToleranceType), shape);
    } else if (shape.ConstructPoints(true, points)) {
        double bonus = 0.0, value = tolerance->GetTolerance();
        shape.GetBonusTolerance(tolerance->GetMaterialCondition(), &bonus, false, 0.0);
        // The maximum caps the sum, not the bonus alone: 0.1 with a bonus of 0.08 and a maximum of
        // 0.15 is judged at 0.15. Clearing the bonus keeps it from being added again in the call
        // below.
        if (tolerance->HasMaxTolerance() && tolerance->GetMaxTolerance() < value + bonus) {
            value = tolerance->GetMaxTolerance();
            bonus = 0.0;
        }
        const CUnitVector normal(NominalCentrePlaneNormal(shape));
        result = CFittingGDT().EvaluateOrientation(tolerance, normal, CUnitVector(), points, value + bonus);
    }
    // Failed point construction also ends here: it marks the tolerance without a refusal from this
    // method.
    if (!result)
        MarkFailedEvaluation(*tolerance);
    return result;
}

template class CShapeOrientationSupport<CGDTNotch, GDTIds::AngularityType>;
template class CShapeOrientationSupport<CGDTNotch, GDTIds::PerpendicularityType>;
template class CShapeOrientationSupport<CGDTNotch, GDTIds::ParallelismType>;
template class CShapeOrientationSupport<CGDTCompoundNotch, GDTIds::AngularityType>;
template class CShapeOrientationSupport<CGDTCompoundNotch, GDTIds::PerpendicularityType>;
template class CShapeOrientationSupport<CGDTCompoundNotch, GDTIds::ParallelismType>;
template class CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::AngularityType>;
template class CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::PerpendicularityType>;
template class CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::ParallelismType>;
} // namespace GDTAnalysis
