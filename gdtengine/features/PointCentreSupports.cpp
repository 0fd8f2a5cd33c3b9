#include "gdtengine/features/PointCentreSupports.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int PointWithoutSize = 50;
constexpr int ConcentricDatumCondition = 70;
constexpr int SymmetricDatumCondition = 73;
constexpr int ConcentricityCondition = 126;
constexpr int SymmetryCondition = 127;
constexpr int PointOffDatumAxis = 140;

IGDTConcentricity* AsPointConcentricity(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTConcentricity>(tolerance, GDTIds::ConcentricityType);
}

// After the datum check: a material condition on a point without size fails the check.
bool WithoutMaterialCondition(int condition, IGDTAnnotation& tolerance, bool checked)
{
    if (condition == 1 || condition == 2)
        return Refuse(PointWithoutSize, tolerance);
    return checked;
}

// Neither the tolerance nor its datums may carry a material condition, unless skipped.
bool PrepareConditions(IGDTWithDatums& tolerance, int condition, int skip, int toleranceError, int datumError)
{
    bool prepared = true;
    if (skip)
        return prepared;
    if (condition != 0)
        prepared = Refuse(toleranceError, tolerance);
    if (HasDatumMaterialModifier(tolerance))
        prepared = Refuse(datumError, tolerance);
    return prepared;
}

// With comparison points the body runs on the point alone; a failure leaves status 3.
template <class Tolerance, class Body> bool EvaluateOnPoint(CGDTPoint& point, Tolerance* tolerance, Body body)
{
    if (!tolerance)
        return false;
    if (point.GetComparisonPoints().empty()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (body(fitting, std::vector<IGDTFeature*>{&point}))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}
} // namespace

bool CPointConcentricitySupport::Check(IGDTAnnotation* annotation)
{
    IGDTConcentricity* tolerance = AsPointConcentricity(annotation);
    if (!tolerance)
        return false;
    const bool datums = tolerance->CheckDatums(true);
    const bool checked = tolerance->CheckNotDatum(&m_owner) && datums;
    return WithoutMaterialCondition(tolerance->GetMaterialCondition(), *tolerance, checked);
}

bool CPointConcentricitySupport::Prepare(IGDTAnnotation* annotation, int skipConditions, int aligned)
{
    IGDTConcentricity* tolerance = AsPointConcentricity(annotation);
    if (!tolerance)
        return false;
    const bool prepared = PrepareConditions(*tolerance, tolerance->GetMaterialCondition(), skipConditions,
                                            ConcentricityCondition, ConcentricDatumCondition);
    CPoint origin;
    CUnitVector axis;
    bool isAxis = false;
    if (!aligned || !tolerance->GetPrimaryDatumAxis(origin, axis, isAxis))
        return prepared;
    if (CLine(origin, axis).DistanceTo(m_owner.GetNominalPoint()) > SupportLengthTolerance)
        return Refuse(PointOffDatumAxis, *tolerance);
    return prepared;
}

bool CPointConcentricitySupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTConcentricity* tolerance = AsPointConcentricity(annotation);
    return EvaluateOnPoint(m_owner, tolerance, [&](CFittingGDT& fitting, const std::vector<IGDTFeature*>& features) {
        return fitting.EvaluateConcentricity(tolerance, features);
    });
}

bool CPointConcentricitySupport::GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator,
                                                     std::vector<CPoint>& points, std::vector<double>& values)
{
    if (!tolerance || !evaluator)
        return false;
    points.push_back(m_owner.GetActualPoint().InverseTransform(evaluator->GetFrame1()));
    values.push_back(tolerance->GetTolerance());
    return true;
}

bool CPointSymmetrySupport::Check(IGDTAnnotation* annotation)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    const bool datums = tolerance->CheckDatums(true);
    bool checked = tolerance->CheckNotDatum(&m_owner) && datums;
    if (!tolerance->GetZoneDirection().IsValid())
        checked = Refuse(ErrorCodes::NoZoneDirection, *tolerance);
    return WithoutMaterialCondition(tolerance->GetMaterialCondition(), *tolerance, checked);
}

bool CPointSymmetrySupport::Prepare(IGDTAnnotation* annotation, int skipConditions, int aligned)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    const bool prepared = PrepareConditions(*tolerance, tolerance->GetMaterialCondition(), skipConditions,
                                            SymmetryCondition, SymmetricDatumCondition);
    CPoint origin;
    CUnitVector normal;
    bool isAxis = false;
    if (!aligned || !tolerance->GetPrimaryDatumAxis(origin, normal, isAxis))
        return prepared;
    if (CPlane(origin, normal).DistanceTo(m_owner.GetNominalPoint()) > SupportLengthTolerance)
        return Refuse(ErrorCodes::NotOnDatumPlane, *tolerance);
    return prepared;
}

bool CPointSymmetrySupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    return EvaluateOnPoint(m_owner, tolerance, [&](CFittingGDT& fitting, const std::vector<IGDTFeature*>& features) {
        return fitting.EvaluateSymmetry(tolerance, features);
    });
}

bool CPointSymmetrySupport::GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                                                std::vector<double>& zones)
{
    lists.push_back({CCompPt(m_owner.GetActualPoint(), m_owner.GetActualVector(), m_owner.GetNominalPoint(),
                             m_owner.GetNominalVector())});
    zones.push_back(tolerance ? tolerance->GetTolerance() : 0.0);
    return true;
}
} // namespace GDTAnalysis
