/*
 * Checks, prepares and evaluates a concentricity tolerance on a circle, and builds the list of
 * centre points with the tolerance value allowed at each. The three methods that take an
 * annotation first narrow it to a concentricity tolerance and answer false for another kind.
 * Measured data comes from the owning circle: comparison points take precedence, and the fitted
 * centre stands in when there are none.
 */
#include "gdtengine/features/CircleConcentricitySupport.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CircleRunoutSupports.h"
#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int CircleConcentricityDatumModifier = 70;
constexpr int CircleConcentricityMaterialCondition = 126;
constexpr int CircleNotOnConcentricityAxis = 140;
constexpr int CircleConcentricityIncomplete = 141;

IGDTConcentricity* AsCircleConcentricity(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTConcentricity>(tolerance, GDTIds::ConcentricityType);
}
} // namespace

bool CCircleConcentricitySupport::Check(IGDTAnnotation* annotation)
{
    IGDTConcentricity* tolerance = AsCircleConcentricity(annotation);
    if (!tolerance)
        return false;
    // Called ahead of the && below, so both datum checks run even when one of them fails.
    const bool datums = tolerance->CheckDatums(true);
    bool result = tolerance->CheckNotDatum(&m_owner) && datums;
    double size = 0.0;
    // The size itself is dropped; the call only establishes that the circle has an MMC size
    // (condition 1) or, below, an LMC size (condition 2).
    if (tolerance->GetMaterialCondition() == 1 && !m_owner.GetMMCSize(&size, 0, 0.0))
        result = false;
    if (tolerance->GetMaterialCondition() == 2 && !m_owner.GetLMCSize(&size, 0, 0.0))
        return false;
    return result;
}

bool CCircleConcentricitySupport::Prepare(IGDTAnnotation* annotation, int a, int b)
{
    IGDTConcentricity* tolerance = AsCircleConcentricity(annotation);
    if (!tolerance)
        return false;
    bool result = true;
    if (!a) {
        if (tolerance->GetMaterialCondition() != 0)
            result = Refuse(CircleConcentricityMaterialCondition, *tolerance);
        if (HasDatumMaterialModifier(*tolerance))
            result = Refuse(CircleConcentricityDatumModifier, *tolerance);
    }
    // Stands left of the && so that the axis check still runs after a refusal above.
    return CircleOnDatumAxis(m_owner, *tolerance, b, CircleConcentricityIncomplete, CircleNotOnConcentricityAxis) &&
           result;
}

bool CCircleConcentricitySupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTConcentricity* tolerance = AsCircleConcentricity(annotation);
    if (!tolerance)
        return false;
    if (m_owner.GetComparisonPoints().empty() && !m_owner.GetActualCircle().IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    if (CFittingGDT().EvaluateConcentricity(tolerance, {&m_owner}))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

bool CCircleConcentricitySupport::GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator,
                                                      std::vector<CPoint>& points, std::vector<double>& values)
{
    if (!tolerance || !evaluator)
        return false;
    double bonus = 0.0;
    if (!m_owner.GetBonusTolerance(tolerance->GetMaterialCondition(), &bonus, false, 0.0))
        return false;
    // With a tolerance of 0.1 and a bonus of 0.05 the value is 0.15; a maximum of 0.12 cuts it to
    // 0.12, while one of 0.2 leaves it at 0.15.
    double value = tolerance->GetTolerance() + bonus;
    if (tolerance->HasMaxTolerance() && tolerance->GetMaxTolerance() < value)
        value = tolerance->GetMaxTolerance();
    const std::vector<CCompPt> comparison = m_owner.GetComparisonPoints();
    if (!comparison.empty())
        return CFittingGDT().ComputeSectionCentres(tolerance, evaluator, comparison, points, value, values);
    CPoint first, second;
    if (m_owner.GetAxisExtent(m_owner.GetActualCircle(), 0, &first, &second)) {
        const CTransform frame1 = evaluator->GetFrame1();
        // GetAxisExtent gives the centre for both ends, so the same centre goes in twice, taken
        // through the inverse of frame1, with one value for each point to keep the two vectors in
        // step.
        points.push_back(first.InverseTransform(frame1));
        points.push_back(second.InverseTransform(frame1));
        values.insert(values.end(), 2, value);
    }
    return true;
}
} // namespace GDTAnalysis
