#include "gdtengine/features/OrientationSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/ToleranceWithBonus.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/OrientationTolerance.h"

#include <cmath>
#include <optional>

namespace GDTAnalysis
{

namespace
{
constexpr int DiameterZoneOnPlane = 52;
constexpr int NoZoneDirection = 54;
constexpr int MaterialConditionOnPlane = 50;
constexpr int TangentPlaneNotPlanar = 110;
constexpr int NotParallel = 124;
constexpr int NotPerpendicular = 125;

IGDTOrientation* AsOrientation(IGDTAnnotation* tolerance)
{
    void* out = nullptr;
    if (!tolerance || !tolerance->QueryInterface(GDTIds::Orientation, &out) || !out)
        return nullptr;
    return static_cast<IGDTOrientation*>(static_cast<IGDTAnnotation*>(out));
}

// The kind's error for a feature without nominal and actual geometry.
constexpr int IncompleteDefinition(int type)
{
    return type == GDTIds::AngularityType ? 53 : type == GDTIds::PerpendicularityType ? 57 : 59;
}

// Perpendicularity and parallelism: is the feature, whose nominal direction (a face's normal or
// an axis) gives c = |direction . primary datum direction|, so to the primary datum?
bool RelatedToPrimaryDatum(int type, bool featureIsAxis, bool datumIsAxis, double c, IGDTOrientation& tolerance)
{
    // Normal against normal (or axis against axis) must be parallel for a parallel feature.
    const bool sameKind = featureIsAxis == datumIsAxis;
    const bool parallel = sameKind ? c >= SupportParallelCosine : c <= SineOneDegree;
    const bool perpendicular = sameKind ? c <= SineOneDegree : c >= SupportParallelCosine;
    if (type == GDTIds::ParallelismType && !parallel)
        return Refuse(NotParallel, tolerance);
    if (type == GDTIds::PerpendicularityType && !perpendicular)
        return Refuse(NotPerpendicular, tolerance);
    return true;
}

// With `b` set, perpendicularity and parallelism need the feature so to the primary datum;
// `nominalDirection` gives its nominal normal or axis, none without nominal geometry.
template <int ToleranceType, class NominalDirection>
bool PrepareAgainstPrimaryDatum(IGDTAnnotation* annotation, int b, IGDTObject& feature, bool featureIsAxis,
                                NominalDirection nominalDirection)
{
    IGDTOrientation* tolerance = AsOrientation(annotation);
    CUnitVector d;
    bool datumIsAxis = false;
    if (ToleranceType == GDTIds::AngularityType || !tolerance || !b ||
        !tolerance->GetPrimaryDatumDirection(d, datumIsAxis))
        return true;
    const std::optional<CUnitVector> nominal = nominalDirection();
    if (!nominal)
        return Refuse(IncompleteDefinition(ToleranceType), feature);
    const double c = std::fabs(nominal->Dot(d));
    return RelatedToPrimaryDatum(ToleranceType, featureIsAxis, datumIsAxis, c, *tolerance);
}
} // namespace

template <int ToleranceType> bool CPlaneOrientationSupport<ToleranceType>::Check(IGDTAnnotation* annotation)
{
    IGDTOrientation* tolerance = AsOrientation(annotation);
    if (!tolerance)
        return false;
    const bool datums = tolerance->CheckDatums(true);
    const bool notDatum = tolerance->CheckNotDatum(&this->m_owner);
    bool result = datums && notDatum;
    if (tolerance->GetZoneType() != 1)
        result = Refuse(DiameterZoneOnPlane, this->m_owner);
    const int condition = tolerance->GetMaterialCondition();
    if (condition == 1 || condition == 2)
        return Refuse(MaterialConditionOnPlane, *tolerance);
    return result;
}

template <int ToleranceType>
bool CPlaneOrientationSupport<ToleranceType>::Prepare(IGDTAnnotation* annotation, int, int b)
{
    return PrepareAgainstPrimaryDatum<ToleranceType>(annotation, b, this->m_owner, false, [this] {
        const CPlane nominal = this->m_owner.GetNominalPlane();
        return nominal.IsValid() ? std::optional(CUnitVector(nominal.GetNormal())) : std::nullopt;
    });
}

template <int ToleranceType> bool CPlaneOrientationSupport<ToleranceType>::Evaluate(IGDTAnnotation* annotation)
{
    IGDTOrientation* tolerance = AsOrientation(annotation);
    CGDTPlane& plane = this->m_owner;
    if (!tolerance) {
        Refuse(IncompleteDefinition(ToleranceType), plane);
        return false;
    }
    if (!plane.GetActualPlane().IsValid())
        plane.Solve();
    if (!plane.IsComplete()) {
        Refuse(IncompleteDefinition(ToleranceType), plane);
        tolerance->SetStatus(3);
        return false;
    }
    const CPlane actual = plane.GetActualPlane();
    std::vector<CPoint> points = MeasuredPoints(plane.GetComparisonPoints());
    // Without measured points the face is judged on the corners of its extent.
    if (points.empty())
        plane.ConstructPoints(true, points);
    if (tolerance->IsTangentPlane()) {
        const CVector n = actual.GetNormal();
        for (CPoint& p : points)
            p = p + n * -n.Dot(CVector(actual.GetPoint(), p));
    }
    const bool evaluated = CFittingGDT().EvaluateOrientation(tolerance, CUnitVector(plane.GetNominalPlane().GetNormal()),
                                                             CUnitVector(), points, tolerance->GetTolerance());
    if (!evaluated)
        MarkFailedEvaluation(*tolerance);
    return evaluated;
}

template <int ToleranceType> bool CCylinderOrientationSupport<ToleranceType>::Check(IGDTAnnotation* annotation)
{
    IGDTOrientation* tolerance = AsOrientation(annotation);
    if (!tolerance)
        return false;
    bool ok = tolerance->CheckDatums(true);
    ok = tolerance->CheckNotDatum(&this->m_owner) && ok;
    if (tolerance->GetZoneType() == 1 && !CUnitVector(tolerance->GetDirection()).IsValid())
        ok = Refuse(NoZoneDirection, *tolerance);
    if (ToleranceType == GDTIds::AngularityType && tolerance->IsTangentPlane())
        ok = Refuse(TangentPlaneNotPlanar, *tolerance);
    return HasMaterialConditionSize(this->m_owner, tolerance->GetMaterialCondition()) && ok;
}

template <int ToleranceType>
bool CCylinderOrientationSupport<ToleranceType>::Prepare(IGDTAnnotation* annotation, int, int b)
{
    return PrepareAgainstPrimaryDatum<ToleranceType>(annotation, b, this->m_owner, true, [this] {
        const CCylinder nominal = this->m_owner.GetNominalCylinder();
        return nominal.IsValid() ? std::optional(CUnitVector(nominal.GetAxis())) : std::nullopt;
    });
}

template <int ToleranceType> bool CCylinderOrientationSupport<ToleranceType>::Evaluate(IGDTAnnotation* annotation)
{
    IGDTOrientation* tolerance = AsOrientation(annotation);
    CGDTCylinder& cylinder = this->m_owner;
    if (!tolerance)
        return false;
    if (!cylinder.GetActualCylinder().IsValid())
        cylinder.Solve();
    CPoint first, second;
    if (!cylinder.GetAxisSegment(tolerance->IsProjectedZone(), tolerance->GetProjectedHeight(), first, second)) {
        Refuse(IncompleteDefinition(ToleranceType), cylinder);
        tolerance->SetStatus(3);
        return false;
    }
    double total = 0.0;
    ToleranceWithBonus(cylinder, *tolerance, total);
    const bool evaluated =
        CFittingGDT().EvaluateOrientation(tolerance, CUnitVector(tolerance->GetDirection()),
                                          CUnitVector(cylinder.GetNominalCylinder().GetAxis()), {first, second}, total);
    if (!evaluated)
        MarkFailedEvaluation(*tolerance);
    return evaluated;
}

template class CPlaneOrientationSupport<GDTIds::AngularityType>;
template class CPlaneOrientationSupport<GDTIds::PerpendicularityType>;
template class CPlaneOrientationSupport<GDTIds::ParallelismType>;
template class CCylinderOrientationSupport<GDTIds::AngularityType>;
template class CCylinderOrientationSupport<GDTIds::PerpendicularityType>;
template class CCylinderOrientationSupport<GDTIds::ParallelismType>;
} // namespace GDTAnalysis
