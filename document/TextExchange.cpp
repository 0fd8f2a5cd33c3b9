#include "document/TextExchange.h"

#include "document/ProgramServices.h"
#include "platform/ui/CWnd.h"

#include <cfloat>
#include <cmath>

void DDX_TextString(CDataExchange* dx, int id, CString& value)
{
    DDX_Text(dx, id, value);
}

void DDX_TextInt(CDataExchange* dx, int id, int& value)
{
    DDX_Text(dx, id, value);
}

CString FormatTextDouble(double value, int precision)
{
    if (value == 0.0)
        return "0.0";
    CString text;
    text.Format("%.*f", precision, value);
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
        const ProgramServices* program = ProgramServices::Get();
        platform::SetWindowTextIfChanged(edit, FormatTextDouble(value, program ? program->GetDisplayPrecision() : 8));
        return;
    }
    CString text;
    edit->GetWindowText(text);
    double parsed = 0.0;
    // "inf", "nan" and numbers beyond a double are no numbers to take.
    if (!platform::ParseStrictDouble(text, parsed) || !std::isfinite(parsed))
        dx->FailWithMessage("Please enter a number.");
    value = parsed;
}

void DDX_TextFloat(CDataExchange* dx, int id, float& value)
{
    double wide = value;
    DDX_TextDouble(dx, id, wide);
    // Beyond what a float holds is no number either.
    if (dx->m_bSaveAndValidate && std::fabs(wide) > double(FLT_MAX))
        dx->FailWithMessage("Please enter a number.");
    value = float(wide);
}
