#pragma once
// Reading the value texts of the own-check rows of a feature control frame back into the checks'
// tolerances. The texts hold GD&T symbol font characters as Unicode code points.
#include "platform/core/CString.h"

#include <string>

class BKWCheckPointsToObjects;
class BKWCheckThickness;

namespace CheckValueText
{
std::u32string Decode(const CString& text);
// The number at the start of the text after blanks; 0 when there is none.
double ReadValue(const std::u32string& text);
// One value v gives -|v| .. |v|; two values "a, b" give -|a| .. |b|. True for the pair.
bool ReadLimits(const std::u32string& text, double& low, double& high);
// "<component symbol>" then the Max, Avg and RMS tolerances behind their markers; false when the
// symbol names no component.
bool ApplyPointsToObjectsText(const CString& text, BKWCheckPointsToObjects& check);
// The nominal thickness, the radial limit and the four tolerances behind their markers.
void ApplyThicknessText(const CString& text, BKWCheckThickness& check);
} // namespace CheckValueText
