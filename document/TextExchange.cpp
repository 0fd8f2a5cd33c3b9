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

void DDX_TextDouble(CDataExchange* dx, int id, double& value)
{
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        platform::SetWindowTextIfChanged(edit, FormatTextDouble(value, DisplayPrecision()));
        return;
    }
    CString text;
    edit->GetWindowText(text);
    double parsed = 0.0;
    // "inf", "nan" and numbers beyond a double are no numbers to take.
    if (!platform::ParseStrictDouble(text, parsed) || !std::isfinite(parsed))
        dx->FailWithMessage(platform::ParseRealMessage);
    value = parsed;
}

double RoundToDisplayPrecision(double value)
{
    const double scale = std::pow(10.0, DisplayPrecision());
    return std::round(value * scale) / scale;
}

void DDX_TextFloat(CDataExchange* dx, int id, float& value)
{
    // A float shows its own digits (6, or the few more that give it back exactly), not the tail its
    // widening to a double adds.
    char digits[32] = "";
    for (int count = FLT_DIG; count <= FLT_DECIMAL_DIG; ++count) {
        std::snprintf(digits, sizeof digits, "%.*g", count, double(value));
        if (std::strtof(digits, nullptr) == value)
            break;
    }
    double wide = std::strtod(digits, nullptr);
    DDX_TextDouble(dx, id, wide);
    // Beyond what a float holds is no number either.
    if (dx->m_bSaveAndValidate && std::fabs(wide) > double(FLT_MAX))
        dx->FailWithMessage(platform::ParseRealMessage);
    value = float(wide);
}

RaisedDisplayPrecision::RaisedDisplayPrecision(BYTE precision) : m_previous(DisplayPrecision())
{
    SetDisplayPrecision(precision);
}

RaisedDisplayPrecision::~RaisedDisplayPrecision()
{
    SetDisplayPrecision(m_previous);
}
