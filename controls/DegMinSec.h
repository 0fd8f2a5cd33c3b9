#pragma once
// An angle in decimal degrees split into whole degrees, whole minutes and decimal seconds, with its
// sign kept apart, and written as degrees-minutes-seconds or degrees-decimal-minutes text.
#include "platform/core/CString.h"

class DegMinSec
{
public:
    DegMinSec() = default;
    virtual ~DegMinSec() = default;

    // Fills the parts; a negative argument is made positive in place and sets the sign. More degrees
    // than an int holds give the most it holds without minutes or seconds; not a number shows in the
    // seconds.
    void FromDecimal(double& degrees);
    // Seconds rounded to the decimals; seconds that round to 60 carry into the minutes (and degrees).
    CString FormatDegMinSec(int decimals) const;
    // Minutes with their decimal part.
    CString FormatDegMin(int decimals) const;

    int m_degrees = 0;
    int m_minutes = 0;
    double m_seconds = 0.0;
    int m_negative = 0;
};
