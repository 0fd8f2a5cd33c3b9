/*
 * Registers a two-field dialog template during static initialisation, keyed by IDD, and moves the
 * two edit texts to and from doubles through DoDataExchange.
 */
#include "document/constructions/DShiftLine.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration shiftLineDialog([] {
    return platform::DialogTemplate(DShiftLine::IDD, "Shift Ends of Line", CRect(0, 0, 160, 70))
        .Static(-1, "Shift Begin Pt:")
        .Edit(IDC_SHIFT_LINE_BEGIN)
        .Static(-1, "Shift End Point:")
        .Edit(IDC_SHIFT_LINE_END)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DShiftLine::DShiftLine(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DShiftLine::OnInitDialog()
{
    // The base call comes first because it sends the member values to the controls; Translate then
    // works on a filled window.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // TRUE leaves the choice of the first focused control to the dialog manager.
    return TRUE;
}

void DShiftLine::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_SHIFT_LINE_BEGIN, m_shiftBegin);
    DDX_TextDouble(dx, IDC_SHIFT_LINE_END, m_shiftEnd);
}
