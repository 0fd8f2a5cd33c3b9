#pragma once
// The program's own exchange of edit fields: strings, integers, and doubles shown with the
// program's display precision (ProgramServices::GetDisplayPrecision, 8 without a program).
#include "platform/ui/CDataExchange.h"

void DDX_TextString(CDataExchange* dx, int id, CString& value);
void DDX_TextInt(CDataExchange* dx, int id, int& value);
// Shown with the display precision, trailing zeros cut down to one decimal ("0.0" for zero); a text
// that is no number shows the framework's number message and fails the exchange.
void DDX_TextDouble(CDataExchange* dx, int id, double& value);
// The same for a single-precision value: shown as DDX_TextDouble shows it, read narrowed.
void DDX_TextFloat(CDataExchange* dx, int id, float& value);
// The text DDX_TextDouble shows for a value at a precision.
CString FormatTextDouble(double value, int precision);
