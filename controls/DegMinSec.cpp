#include "controls/DegMinSec.h"

#include "olmarek/MathHelpers.h"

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
    m_degrees = int(degrees);
    const double minutes = (degrees - m_degrees) * 60.0;
    m_minutes = int(minutes);
    m_seconds = (minutes - m_minutes) * 60.0;
}

CString DegMinSec::FormatDegMinSec(int decimals) const
{
    double seconds = prec(m_seconds, decimals);
    int minutes = m_minutes;
    int degrees = m_degrees;
    if (seconds >= 60.0) {
        seconds = 0.0;
        if (++minutes == 60) {
            minutes = 0;
            ++degrees;
        }
    }
    CString text;
    if (m_negative)
        text.Format("%c%d%s %02d' %0*.*f''", '-', degrees, kDegreeSign, minutes, decimals + 3, decimals,
                    AdjustDoubleForRounding(seconds));
    else
        text.Format("%d%s %02d' %0*.*f''", degrees, kDegreeSign, minutes, decimals + 3, decimals,
                    AdjustDoubleForRounding(seconds));
    return text;
}

CString DegMinSec::FormatDegMin(int decimals) const
{
    double minutes = prec(m_minutes + m_seconds / 60.0, decimals);
    int degrees = m_degrees;
    if (minutes >= 60.0) {
        minutes = 0.0;
        ++degrees;
    }
    CString text;
    if (m_negative)
        text.Format("%c%d%s %0*.*f'", '-', degrees, kDegreeSign, decimals + 3, decimals,
                    AdjustDoubleForRounding(minutes));
    else
        text.Format("%d%s %0*.*f'", degrees, kDegreeSign, decimals + 3, decimals, AdjustDoubleForRounding(minutes));
    return text;
}
