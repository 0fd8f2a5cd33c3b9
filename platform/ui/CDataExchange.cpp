#include "platform/ui/CDataExchange.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CWinApp.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <typeinfo>

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

CWnd* CDataExchange::PrepareCtrl(int id)
{
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!control) {
        CString message;
        message.Format("The dialog %s has no control %d to exchange data with.",
                       m_pDlgWnd ? typeid(*m_pDlgWnd).name() : "(none)", id);
        throw CInvalidArgException(message);
    }
    m_idLastControl = id;
    m_bEditLastControl = FALSE;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int id)
{
    CWnd* control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_pDlgWnd) {
        if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
            control->SetFocus();
            if (auto* edit = dynamic_cast<CEdit*>(control); edit && m_bEditLastControl)
                edit->SetSel(0, -1);
        }
    }
    throw CUserException();
}

void CDataExchange::FailWithMessage(const CString& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    Fail();
}

namespace platform {

bool ParseStrictInteger(const CString& text, bool allowSign, long long& value)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    if (*p == '-' || *p == '+') {
        if (!allowSign && *p == '-')
            return false;
        ++p;
    }
    if (*p < '0' || *p > '9')
        return false;
    const char* digits = start;
    if (*digits == '+')
        ++digits;
    const char* end = p;
    while (*end >= '0' && *end <= '9')
        ++end;
    long long parsed = 0;
    const auto result = std::from_chars(digits, end, parsed);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    value = parsed;
    return true;
}

bool ParseStrictDouble(const CString& text, double& value)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char first = *p;
    char* end = nullptr;
    const double parsed = strtod_l(p, &end, cLocale);
    // A zero that does not start with the digit 0 is a text that did not convert; nan, inf and a
    // value beyond the double range are no numbers either.
    if ((parsed == 0.0 && first != '0') || !std::isfinite(parsed))
        return false;
    // Decimal or exponent notation only: the C reader also takes hexadecimal ("0x10", "0x1p3").
    for (const char* c = p; c != end; ++c)
        if (!std::strchr("+-.0123456789eE", *c))
            return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    value = parsed;
    return true;
}

CString FormatDouble(double value, int significantDigits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    return CString(buffer, int(result.ptr - buffer));
}

void SetWindowTextIfChanged(CWnd* wnd, const CString& text)
{
    CString current;
    wnd->GetWindowText(current);
    if (current != text)
        wnd->SetWindowText(text);
}

} // namespace platform
