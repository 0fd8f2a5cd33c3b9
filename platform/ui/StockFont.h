#pragma once
// The screen's stock GUI font and vertical resolution. No host reports them, so both are the fixed
// values of a 96 dots-per-inch screen with the stock dialog font (8 points "MS Shell Dlg").
#include "platform/ui/LogFont.h"

// The description of the default GUI font: 11 pixels high at the screen's resolution.
LOGFONT DefaultGuiFont();
class CFont;
// The stock GUI font as a font object, shared by every window that sets it and never deleted.
CFont* StockGuiFont();
// Logical pixels per inch of the screen in y.
int ScreenPixelsPerInchY();
// number * numerator / denominator in 64 bits, rounded half away from zero; -1 for a zero denominator.
int MulDiv(int number, int numerator, int denominator);
