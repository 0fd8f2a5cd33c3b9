#include "gdtengine/features/CylinderConcentricitySupport.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ToleranceWithBonus.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int DatumMaterialCondition = 70;
constexpr int ToleranceMaterialCondition = 126;
constexpr int NotOnDatumAxis = 140;
constexpr int IncompleteDefinition = 141;

IGDTConcentricity* AsConcentricity(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTConcentricity>(tolerance, GDTIds::ConcentricityType);
}

bool DatumAtMaterialCondition(IGDTConcentricity& tolerance)
{
    for (const std::vector<int>& modifiers :
         {tolerance.GetPrimaryModifiers(), tolerance.GetSecondaryModifiers(), tolerance.GetTertiaryModifiers()})
        for (int modifier : modifiers)
            if (modifier == 1 || modifier == 2)
                return true;
    return false;
}
} // namespace

bool CCylinderConcentricitySupport::Check(IGDTAnnotation* annotation)
{
    IGDTConcentricity* tolerance = AsConcentricity(annotation);
    if (!tolerance)
        return false;
    bool ok = tolerance->CheckDatums(true);
    ok = tolerance->CheckNotDatum(&m_owner) && ok;
    return HasMaterialConditionSize(m_owner, tolerance->GetMaterialCondition()) && ok;
}

bool CCylinderConcentricitySupport::Prepare(IGDTAnnotation* annotation, int a, int b)
{
    IGDTConcentricity* tolerance = AsConcentricity(annotation);
    if (!tolerance)
        return false;
    bool result = true;
    if (!a) {
        if (tolerance->GetMaterialCondition() != 0)
            result = Refuse(ToleranceMaterialCondition, *tolerance);
        if (DatumAtMaterialCondition(*tolerance))
            result = Refuse(DatumMaterialCondition, *tolerance);
    }
    CPoint origin;
    CUnitVector d;
    bool isAxis = false;
    if (!b || !tolerance->GetPrimaryDatumAxis(origin, d, isAxis))
        return result;
    const CCylinder nominal = m_owner.GetNominalCylinder();
    if (!nominal.IsValid())
        return Refuse(IncompleteDefinition, m_owner);
    const bool coaxial = std::fabs(CUnitVector(nominal.GetAxis()).Dot(d)) >= SupportParallelCosine &&
                         CLine(origin, d).DistanceTo(nominal.GetAxisPoint()) <= SupportLengthTolerance;
    return coaxial ? result : Refuse(NotOnDatumAxis, *tolerance);
}

bool CCylinderConcentricitySupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTConcentricity* tolerance = AsConcentricity(annotation);
    if (!tolerance)
        return false;
    if (!m_owner.GetActualCylinder().IsValid())
        m_owner.Solve();
    if (m_owner.GetComparisonPoints().empty() && !m_owner.GetActualCylinder().IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    const bool evaluated = CFittingGDT().EvaluateConcentricity(tolerance, {&m_owner});
    if (!evaluated)
        MarkFailedEvaluation(*tolerance);
    return evaluated;
}

bool CCylinderConcentricitySupport::GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator,
                                                        std::vector<CPoint>& points, std::vector<double>& values)
{
    if (!tolerance || !evaluator)
        return false;
    double zone = 0.0;
    if (!ToleranceWithBonus(m_owner, *tolerance, zone))
        return false;
    // Sections too small or without a circle only set the tolerance's too-few-points flag: the
    // centres of the others are evaluated.
    const std::vector<CCompPt> comparison = m_owner.GetComparisonPoints();
    if (!comparison.empty()) {
        CFittingGDT().ComputeSectionCentres(tolerance, evaluator, comparison, points, zone, values);
        return true;
    }
    CPoint first, second;
    if (m_owner.GetAxisExtent(m_owner.GetActualCylinder(), false, first, second)) {
        const CTransform frame1 = evaluator->GetFrame1();
        points.push_back(first.InverseTransform(frame1));
        points.push_back(second.InverseTransform(frame1));
        values.insert(values.end(), 2, zone);
    }
    return true;
}
} // namespace GDTAnalysis
