#include "gdtengine/tolerances/FormTolerances.h"

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

namespace GDTAnalysis
{

bool MaxToleranceAllowed(IGDTAnnotation& tolerance, bool hasMaxTolerance, int materialCondition)
{
    if (!hasMaxTolerance || materialCondition == 1 || materialCondition == 2)
        return true;
    GetErrorList()->emplace_back(ErrorCodes::MaxToleranceWithoutBonus, tolerance.GetName());
    return false;
}

bool IGDTStraightness::Validate()
{
    const bool valid = IGDTFormTolerance::Validate();
    return MaxToleranceAllowed(*this, m_hasMaxTolerance, m_materialCondition) && valid;
}
} // namespace GDTAnalysis
