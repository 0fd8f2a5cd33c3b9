#include "gdtengine/tolerances/PositionTolerance.h"

#include "gdtengine/tolerances/FormTolerances.h"

namespace GDTAnalysis
{

void IGDTPosition::SetProjectedZone(bool flag, double height)
{
    m_projected = flag;
    m_projectionHeight = height;
}

CVector IGDTPosition::GetZoneDirection()
{
    return m_zoneDirection.IsValid() ? CVector(m_zoneDirection) : CVector();
}

bool IGDTPosition::GetUpperTierValue(double& value)
{
    return WorstValue(GetResults(), value);
}

bool IGDTPosition::Evaluate()
{
    return EvaluateWith(GDTIds::SupportFor(GDTIds::PositionType));
}

bool IGDTPosition::Validate()
{
    const bool valid = ValidateWith(GDTIds::SupportFor(GDTIds::PositionType), 24);
    return MaxToleranceAllowed(*this, m_hasMaxTolerance, m_materialCondition) && valid;
}

bool IGDTPosition::Prepare(int a, int b)
{
    return PrepareWith(GDTIds::SupportFor(GDTIds::PositionType), a, b);
}

void IGDTPosition::ClearEvaluation()
{
    m_results.clear();
    ResetResult();
    m_nominalFrame = CTransform();
    m_actualFrame = CTransform();
    m_bestFit = CTransform();
    SetDatumShiftFlag(false);
}

bool IGDTCompositePosition::Validate()
{
    const bool valid = ValidateWith(GDTIds::SupportFor(GDTIds::CompositePositionType), 55);
    return MaxToleranceAllowed(*this, HasMaxTolerance(), GetMaterialCondition()) && valid;
}

void IGDTCompositePosition::ClearEvaluation()
{
    IGDTPosition::ClearEvaluation();
    m_lowerResults.clear();
    m_lowerBestFit = CTransform();
}

bool WorstValue(const std::vector<CPositionResult>& results, double& value)
{
    value = -1.0;
    double worst = -HugeValue;
    for (const CPositionResult& result : results)
        if (result.GetExcess() > worst) {
            worst = result.GetExcess();
            value = result.GetValue();
        }
    return !results.empty();
}
} // namespace GDTAnalysis
