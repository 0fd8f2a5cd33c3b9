#include "gdtengine/tolerances/PatternAngleBetween.h"

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

namespace GDTAnalysis
{

bool IGDTPatternAngleBetween::GetLimitsAbout(double& lower, double& upper, bool useGivenNominal, double givenNominal)
{
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    m_givenNominal = useGivenNominal ? std::optional<double>(givenNominal) : std::nullopt;
    const bool found = ComputeLimitsByType(&lower, &upper);
    m_givenNominal.reset();
    return found;
}

bool IGDTPatternAngleBetween::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    if (!m_givenNominal)
        return false;
    *nominal = *m_givenNominal;
    return true;
}
} // namespace GDTAnalysis
