#include "gdtengine/tolerances/SymmetryTolerance.h"

#include "gdtengine/tolerances/FormTolerances.h"

namespace GDTAnalysis
{

namespace
{
constexpr int SymmetrySupport = GDTIds::SupportFor(GDTIds::SymmetryType);
constexpr int InvalidSymmetryFeature = 74;
} // namespace

bool IGDTSymmetry::Evaluate()
{
    return EvaluateWith(SymmetrySupport);
}

bool IGDTSymmetry::Validate()
{
    const bool valid = ValidateWith(SymmetrySupport, InvalidSymmetryFeature);
    return MaxToleranceAllowed(*this, m_useMaximum, m_materialCondition) && valid;
}

bool IGDTSymmetry::Prepare(int a, int b)
{
    return PrepareWith(SymmetrySupport, a, b);
}

void IGDTSymmetry::ClearEvaluation()
{
    m_results.clear();
    ResetResult();
    m_datumFrame = CTransform();
    m_actualFrame = CTransform();
    m_fit = CTransform();
    m_evaluationFlag = false;
    SetDatumShiftFlag(false);
}
} // namespace GDTAnalysis
