#pragma once
// Reading the value texts of the own-check rows of a feature control frame back into the checks'
// tolerances. The texts hold GD&T symbol font characters as Unicode code points.
#include "platform/core/CString.h"

#include <string>

class BKWCheckHole;
class BKWCheckPointsToObjects;
class BKWCheckThickness;

namespace CheckValueText
{
std::u32string Decode(const CString& text);
// The number at the start of the text after blanks; 0 when there is none or it is not finite.
double ReadValue(const std::u32string& text);
// One value v gives -|v| .. |v|; two values "a, b" give -|a| .. |b|. True for the pair.
bool ReadLimits(const std::u32string& text, double& low, double& high);
// "<characteristic symbol> <tolerance>": that tolerance of the hole check, and whether its tolerances are
// symmetric (one value) or not (a pair); a text of one character, or whose symbol part is longer than
// one character, sets nothing.
void ApplyHoleText(const CString& text, BKWCheckHole& check);
// "<component symbol>" then the Max, Avg and RMS tolerances behind their markers; false when the
// symbol names no component.
bool ApplyPointsToObjectsText(const CString& text, BKWCheckPointsToObjects& check);
// The nominal thickness, the radial limit and the four tolerances behind their markers.
void ApplyThicknessText(const CString& text, BKWCheckThickness& check);
} // namespace CheckValueText
