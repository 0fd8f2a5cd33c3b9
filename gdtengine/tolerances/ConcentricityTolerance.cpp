/*
 * Passes evaluating, checking and preparing a concentricity tolerance to the support its feature
 * answers, and resets what an evaluation stored.
 */
#include "gdtengine/tolerances/ConcentricityTolerance.h"

#include "gdtengine/tolerances/FormTolerances.h"

namespace GDTAnalysis
{

namespace
{
constexpr int ConcentricitySupport = GDTIds::SupportFor(GDTIds::ConcentricityType);
constexpr int InvalidConcentricityFeature = 69;
} // namespace

bool IGDTConcentricity::Evaluate()
{
    return EvaluateWith(ConcentricitySupport);
}

bool IGDTConcentricity::Validate()
{
    // Kept in a variable so that the maximum tolerance is checked even when the support's check
    // has failed.
    const bool valid = ValidateWith(ConcentricitySupport, InvalidConcentricityFeature);
    return MaxToleranceAllowed(*this, m_hasMaxTolerance, m_materialCondition) && valid;
}

bool IGDTConcentricity::Prepare(int a, int b)
{
    return PrepareWith(ConcentricitySupport, a, b);
}

void IGDTConcentricity::ClearEvaluation()
{
    // Settings such as the tolerance and section width survive; only evaluation state is reset.
    m_results.clear();
    ResetResult();
    m_nominalFrame = CTransform();
    m_actualFrame = CTransform();
    m_fit = CTransform();
    m_tooFewPoints = false;
    SetDatumShiftFlag(false);
}
} // namespace GDTAnalysis
