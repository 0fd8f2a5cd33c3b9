#pragma once
// A number as the point dialogs show it: "%.*f" at the given places after rounding noise is taken off.
#include "olmarek/MathHelpers.h"
#include "platform/core/CString.h"

inline CString RoundedText(double value, int places)
{
    CString text;
    text.Format("%.*f", places, AdjustDoubleForRounding(value));
    return text;
}
