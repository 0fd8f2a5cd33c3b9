#include "gdtengine/features/PlaneSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/FormTolerances.h"

namespace GDTAnalysis
{

namespace
{

// The fitted plane, solving the face when it has none yet.
CPlane SolvedPlane(CGDTPlane& plane)
{
    if (!plane.GetActualPlane().IsValid())
        plane.Solve();
    return plane.GetActualPlane();
}
} // namespace

bool CPlaneFlatnessSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTFlatness>(annotation, GDTIds::FlatnessType);
    if (!tolerance)
        return false;
    if (!tolerance->IsPerUnitArea())
        return true;
    if (tolerance->GetUnitAreaLength() > 0.0 && tolerance->GetUnitAreaWidth() > 0.0 &&
        tolerance->GetDirection().IsValid())
        return true;
    return Refuse(ErrorCodes::IncompleteFlatnessPerUnitArea, *tolerance);
}

bool CPlaneFlatnessSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTFlatness>(annotation, GDTIds::FlatnessType);
    if (!tolerance)
        return false;
    SolvedPlane(m_owner);
    return CFittingGDT().EvaluateFlatness(tolerance, MeasuredPoints(m_owner.GetComparisonPoints()));
}

bool CPlaneStraightnessSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTStraightness>(annotation, GDTIds::StraightnessType);
    if (!tolerance)
        return false;
    bool result = true;
    const bool surface = tolerance->GetKind() == IGDTStraightness::SurfaceKind;
    if (!surface)
        result = Refuse(ErrorCodes::OnlySurfaceStraightness, m_owner);
    if (surface && !tolerance->GetDirection().IsValid())
        result = Refuse(ErrorCodes::StraightnessNeedsDirection, *tolerance);
    if (surface && tolerance->GetMaterialCondition() != 0)
        result = Refuse(ErrorCodes::StraightnessMaterialCondition, *tolerance);
    if (tolerance->IsPerUnitLength() && !(tolerance->GetUnitLength() > 0.0))
        return Refuse(ErrorCodes::IncompleteStraightnessPerUnitLength, *tolerance);
    return result;
}

bool CPlaneStraightnessSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    auto* tolerance = ToleranceOfKind<IGDTStraightness>(annotation, GDTIds::StraightnessType);
    if (!tolerance || !b || tolerance->GetKind() != IGDTStraightness::SurfaceKind)
        return true;
    const CPlane nominal = m_owner.GetNominalPlane();
    const CUnitVector direction = tolerance->GetDirection();
    if (!nominal.IsValid() || !direction.IsValid() || CUnitVector(nominal.GetNormal().Cross(direction)).IsValid())
        return true;
    return Refuse(ErrorCodes::StraightnessNeedsDirection, *tolerance);
}

bool CPlaneStraightnessSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTStraightness>(annotation, GDTIds::StraightnessType);
    if (!tolerance)
        return false;
    const CPlane actual = SolvedPlane(m_owner);
    if (!actual.IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    const CVector direction = tolerance->GetDirection();
    const bool evaluated =
        tolerance->GetKind() == IGDTStraightness::SurfaceKind &&
        CFittingGDT().EvaluateStraightness(tolerance, m_owner.GetComparisonPoints(), AlongDirection,
                                           CLine(actual.GetPoint(), actual.GetNormal().Cross(direction)), direction,
                                           tolerance->GetTolerance());
    if (!evaluated)
        tolerance->SetStatus(3);
    return evaluated;
}
} // namespace GDTAnalysis
