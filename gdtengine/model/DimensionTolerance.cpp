#include "gdtengine/model/DimensionTolerance.h"

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/LimitsAndFits.h"

namespace GDTAnalysis
{

namespace
{
constexpr int InvalidLimitsAndFitsCode = 128;
} // namespace

void IGDTDimensionTolerance::SetToleranceOnly(double minus, double plus)
{
    m_type = 3;
    m_nominal = 0.0;
    m_minus = minus;
    m_plus = plus;
    m_lower = m_upper = 0.0;
}

void IGDTDimensionTolerance::SetPlusMinus(double nominal, double minus, double plus)
{
    m_type = 1;
    m_nominal = nominal;
    m_minus = minus;
    m_plus = plus;
    m_lower = m_upper = 0.0;
}

void IGDTDimensionTolerance::SetLimits(double lower, double upper)
{
    m_type = 2;
    m_nominal = m_plus = m_minus = 0.0;
    m_lower = lower;
    m_upper = upper;
}

bool IGDTDimensionTolerance::GetPlusMinus(double* nominal, double* minus, double* plus)
{
    if (m_type != 1)
        return false;
    *nominal = m_nominal;
    *minus = m_minus;
    *plus = m_plus;
    return true;
}

bool IGDTDimensionTolerance::GetLimits(double* lower, double* upper)
{
    if (m_type != 2)
        return false;
    *lower = m_lower;
    *upper = m_upper;
    return true;
}

bool IGDTDimensionTolerance::GetToleranceOnly(double* minus, double* plus)
{
    if (m_type != 3)
        return false;
    *minus = m_minus;
    *plus = m_plus;
    return true;
}

bool IGDTDimensionTolerance::LookUpLimitsAndFits(const CMyString& code, double nominal, double* lower, double* upper)
{
    double upperDeviation = 0.0;
    double lowerDeviation = 0.0;
    if (!FindLimitDeviations(code.GetBuffer(), nominal, upperDeviation, lowerDeviation))
    {
        GetErrorList()->emplace_back(InvalidLimitsAndFitsCode, GetName());
        return false;
    }
    *lower = nominal + lowerDeviation;
    *upper = nominal + upperDeviation;
    return true;
}

bool IGDTDimensionTolerance::ComputeLimitsByType(double* lower, double* upper)
{
    double nominal = m_nominal;
    switch (m_type)
    {
    case 1:
        *lower = m_nominal + m_minus;
        *upper = m_nominal + m_plus;
        return true;
    case 2:
    case 4:
    case 5:
        *lower = m_lower;
        *upper = m_upper;
        return true;
    case 3:
        if (!ComputeNominal(&nominal))
            return false;
        *lower = nominal + m_minus;
        *upper = nominal + m_plus;
        return true;
    case 7:
        if (!ComputeNominal(&nominal))
            return false;
        [[fallthrough]];
    case 6:
        return LookUpLimitsAndFits(m_text, nominal, lower, upper);
    case 9:
        if (!ComputeNominal(&nominal))
            return false;
        [[fallthrough]];
    case 8:
    {
        // Without the drawing's general tolerances t is 0: both limits are the nominal.
        const double t = GeneralTolerance(nominal);
        *lower = nominal - t;
        *upper = nominal + t;
        return true;
    }
    default:
        return false;
    }
}
std::optional<bool> IGDTDimensionTolerance::StatedNominal(double* nominal)
{
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    if (type == 1 || type == 6 || type == 8) {
        *nominal = GetNominal();
        return true;
    }
    return std::nullopt;
}

} // namespace GDTAnalysis
