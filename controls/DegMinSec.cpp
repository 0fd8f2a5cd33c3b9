#include "controls/DegMinSec.h"

#include "olmarek/MathHelpers.h"

#include <climits>
#include <cmath>

namespace
{
// The degree sign (character 176), as CString holds text: UTF-8.
constexpr const char* kDegreeSign = "\u00B0";
}

void DegMinSec::FromDecimal(double& degrees)
{
    m_negative = 0;
    if (degrees < 0.0) {
        m_negative = 1;
        degrees = -degrees;
    }
    if (std::isnan(degrees)) {
        // Not a number: it shows in the seconds.
        m_degrees = m_minutes = 0;
        m_seconds = degrees;
        return;
    }
    if (degrees >= double(INT_MAX) + 1.0) {
        // More degrees than an int holds: the most it holds, and no minutes or seconds.
        m_degrees = INT_MAX;
        m_minutes = 0;
        m_seconds = 0.0;
        return;
    }
    m_degrees = int(degrees);
    const double minutes = (degrees - m_degrees) * 60.0;
    m_minutes = int(minutes);
    m_seconds = (minutes - m_minutes) * 60.0;
}

CString DegMinSec::FormatDegMinSec(int decimals) const
{
    double seconds = prec(m_seconds, decimals);
    int minutes = m_minutes;
    long long degrees = m_degrees; // a carry never overflows
    if (seconds >= 60.0) {
        seconds = 0.0;
        if (++minutes == 60) {
            minutes = 0;
            ++degrees;
        }
    }
    CString text;
    if (m_negative)
        text.Format("%c%lld%s %02d' %0*.*f''", '-', degrees, kDegreeSign, minutes, decimals + 3, decimals,
                    AdjustDoubleForRounding(seconds));
    else
        text.Format("%lld%s %02d' %0*.*f''", degrees, kDegreeSign, minutes, decimals + 3, decimals,
                    AdjustDoubleForRounding(seconds));
    return text;
}

CString DegMinSec::FormatDegMin(int decimals) const
{
    double minutes = prec(m_minutes + m_seconds / 60.0, decimals);
    long long degrees = m_degrees;
    if (minutes >= 60.0) {
        minutes = 0.0;
        ++degrees;
    }
    CString text;
    if (m_negative)
        text.Format("%c%lld%s %0*.*f'", '-', degrees, kDegreeSign, decimals + 3, decimals,
                    AdjustDoubleForRounding(minutes));
    else
        text.Format("%lld%s %0*.*f'", degrees, kDegreeSign, decimals + 3, decimals, AdjustDoubleForRounding(minutes));
    return text;
}
