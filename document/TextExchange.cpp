#include "document/TextExchange.h"

#include "document/ProgramServices.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CWnd.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// The display precision while no program runs (a tool or a test that shows dialogs).
BYTE precisionWithoutProgram = 8;

BYTE DisplayPrecision()
{
    const ProgramServices* program = ProgramServices::Get();
    return program ? program->GetDisplayPrecision() : precisionWithoutProgram;
}

void SetDisplayPrecision(BYTE precision)
{
    if (ProgramServices* program = ProgramServices::Get())
        program->SetDisplayPrecision(precision);
    else
        precisionWithoutProgram = precision;
}
} // namespace

void DDX_TextString(CDataExchange* dx, int id, CString& value)
{
    DDX_Text(dx, id, value);
}

void DDX_TextInt(CDataExchange* dx, int id, int& value)
{
    DDX_Text(dx, id, value);
}

void DDX_TextUInt(CDataExchange* dx, int id, UINT& value)
{
    DDX_Text(dx, id, value);
}

void DDX_TextLong(CDataExchange* dx, int id, long& value)
{
    DDX_Text(dx, id, value);
}

void DDX_TextByte(CDataExchange* dx, int id, BYTE& value)
{
    DDX_Text(dx, id, value);
}

CString FormatTextDouble(double value, int precision)
{
    // The zero test is on the rounded value, so that -4e-9 at 8 decimals shows no "-0.0".
    if (prec(value, precision) == 0.0)
        return "0.0";
    CString text;
    text.Format("%.*f", precision, AdjustDoubleForRounding(value));
    if (text.Find('.') < 0)
        return text + ".0";
    text.TrimRight('0');
    if (text.Right(1) == ".")
        text += "0";
    return text;
}

void DDX_FormatDouble(CDataExchange* dx, int id, void* valueAddress, double value, int digits)
{
    const bool single = digits == 6;
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        platform::SetWindowTextIfChanged(edit, FormatTextDouble(value, DisplayPrecision()));
        return;
    }
    CString text;
    edit->GetWindowText(text);
    double parsed = 0.0;
    // A number beyond what a float holds would be stored as an infinity.
    if (!platform::ParseStrictDouble(text, parsed) || (single && std::fabs(parsed) > double(FLT_MAX)))
        dx->FailWithMessage(platform::ParseRealMessage);
    if (single)
        *static_cast<float*>(valueAddress) = float(parsed);
    else
        *static_cast<double*>(valueAddress) = parsed;
}

void DDX_TextDouble(CDataExchange* dx, int id, double& value)
{
    DDX_FormatDouble(dx, id, &value, value, 15);
}

double RoundToDisplayPrecision(double value)
{
    const double scale = std::pow(10.0, DisplayPrecision());
    return std::round(value * scale) / scale;
}

void DDX_TextFloat(CDataExchange* dx, int id, float& value)
{
    // Widened through its own digits (6, or the few more that give it back exactly), not with the
    // tail a plain widening adds: OK on an untouched field gives the float back bit for bit.
    char digits[32] = "";
    for (int count = FLT_DIG; count <= FLT_DECIMAL_DIG; ++count) {
        std::snprintf(digits, sizeof digits, "%.*g", count, double(value));
        if (std::strtof(digits, nullptr) == value)
            break;
    }
    DDX_FormatDouble(dx, id, &value, std::strtod(digits, nullptr), 6);
}

RaisedDisplayPrecision::RaisedDisplayPrecision(BYTE precision) : m_previous(DisplayPrecision())
{
    SetDisplayPrecision(precision);
}

RaisedDisplayPrecision::~RaisedDisplayPrecision()
{
    SetDisplayPrecision(m_previous);
}
