#pragma once
// The program's own exchange of edit fields: strings, integers, and doubles shown with the
// program's display precision (ProgramServices::GetDisplayPrecision, 8 without a program).
#include "platform/ui/CDataExchange.h"

void DDX_TextString(CDataExchange* dx, int id, CString& value);
void DDX_TextInt(CDataExchange* dx, int id, int& value);
void DDX_TextUInt(CDataExchange* dx, int id, UINT& value);
void DDX_TextLong(CDataExchange* dx, int id, long& value);
void DDX_TextByte(CDataExchange* dx, int id, BYTE& value);
// Shown with the display precision, trailing zeros cut down to one decimal ("0.0" for a value that
// rounds to zero); a text that is no finite number shows the framework's number message and fails the
// exchange. Digits 6 marks a float member at valueAddress, any other count a double.
void DDX_FormatDouble(CDataExchange* dx, int id, void* valueAddress, double value, int digits);
void DDX_TextDouble(CDataExchange* dx, int id, double& value);
// The float's own digits shown as DDX_TextDouble shows them, read back narrowed.
void DDX_TextFloat(CDataExchange* dx, int id, float& value);
// The text DDX_TextDouble shows for a value at a precision.
CString FormatTextDouble(double value, int precision);
// The value rounded to the decimals DDX_TextDouble shows.
double RoundToDisplayPrecision(double value);

// The program's display precision raised for the fields exchanged while it lives (a field that needs
// more decimals than the others), restored when it goes.
class RaisedDisplayPrecision {
public:
    explicit RaisedDisplayPrecision(BYTE precision);
    ~RaisedDisplayPrecision();
    RaisedDisplayPrecision(const RaisedDisplayPrecision&) = delete;
    RaisedDisplayPrecision& operator=(const RaisedDisplayPrecision&) = delete;

private:
    BYTE m_previous = 0;
};
