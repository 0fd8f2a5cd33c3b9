#include "gdtengine/tolerances/RunoutTolerances.h"

namespace GDTAnalysis
{

namespace
{
constexpr int CircularRunoutSupport = GDTIds::SupportFor(GDTIds::CircularRunoutType);
constexpr int TotalRunoutSupport = GDTIds::SupportFor(GDTIds::TotalRunoutType);
constexpr int InvalidCircularRunoutFeature = 67;
constexpr int InvalidTotalRunoutFeature = 68;
} // namespace

bool IGDTCircularRunout::Evaluate()
{
    return EvaluateWith(CircularRunoutSupport);
}

bool IGDTCircularRunout::Validate()
{
    return ValidateWith(CircularRunoutSupport, InvalidCircularRunoutFeature);
}

bool IGDTCircularRunout::Prepare(int a, int b)
{
    return PrepareWith(CircularRunoutSupport, a, b);
}

void IGDTCircularRunout::ClearEvaluation()
{
    m_results.clear();
    ResetResult();
    m_datumFrame = CTransform();
    m_secondFrame = CTransform();
    m_fit = CTransform();
    m_sparseSection = false;
    SetDatumShiftFlag(false);
}

bool IGDTTotalRunout::Evaluate()
{
    return EvaluateWith(TotalRunoutSupport);
}

bool IGDTTotalRunout::Validate()
{
    return ValidateWith(TotalRunoutSupport, InvalidTotalRunoutFeature);
}

bool IGDTTotalRunout::Prepare(int a, int b)
{
    return PrepareWith(TotalRunoutSupport, a, b);
}

void IGDTTotalRunout::ClearEvaluation()
{
    m_results.clear();
    ResetResult();
    m_datumFrame = CTransform();
    m_secondFrame = CTransform();
    m_fit = CTransform();
    SetDatumShiftFlag(false);
}
} // namespace GDTAnalysis
