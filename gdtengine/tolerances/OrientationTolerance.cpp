#include "gdtengine/tolerances/OrientationTolerance.h"

#include "gdtengine/tolerances/FormTolerances.h"

namespace GDTAnalysis
{

void IGDTOrientation::SetProjectedZone(bool projected, double height)
{
    m_projected = projected;
    m_projectedHeight = height;
}

bool IGDTOrientation::ValidateOrientation(int supportId, int invalidFeatureError)
{
    const bool valid = ValidateWith(supportId, invalidFeatureError);
    return MaxToleranceAllowed(*this, m_hasMaxTolerance, m_materialCondition) && valid;
}

bool IGDTOrientation::Reset()
{
    m_results.clear();
    ResetResult();
    m_nominalFrame = CTransform();
    m_actualFrame = CTransform();
    m_fit = CTransform();
    SetDatumShiftFlag(false);
    return true;
}
} // namespace GDTAnalysis
