/*
 * Runs the temperature dialog: the ending temperature's controls start hidden and are revealed by
 * a posted message when both values are wanted. OK transfers the edits into the members first and
 * then applies the limits, so a refused entry keeps the dialog open with the members already
 * changed.
 */
#include "instruments/cluster/DGetTemp.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"

#include <cmath>

namespace
{
const platform::DialogRegistration temperatureDialog([] {
    return platform::DialogTemplate(DGetTemp::IDD, "Temperature Input", CRect(0, 0, 180, 80))
        .Static(-1, "Starting Part Temperature (F)")
        .Edit(IDC_GET_TEMP_START)
        .Static(IDC_GET_TEMP_END_LABEL, "Ending Part Temperature (F)", WS_DISABLED)
        .Edit(IDC_GET_TEMP_END, WS_DISABLED)
        .DefButton(IDOK, "OK");
});

// Both limits count as inside: 32 and 120 pass, 31.9 does not.
bool InRange(double temperature)
{
    return temperature >= DGetTemp::kLowest && temperature <= DGetTemp::kHighest;
}
} // namespace

DGetTemp::DGetTemp(CWnd* parent) : CDialog(IDD, parent)
{
    MapMessage(kShowEndMessage, &DGetTemp::OnShowEnd);
}

BOOL DGetTemp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_startEdit.SubclassDlgItem(IDC_GET_TEMP_START, this);
    m_endEdit.SubclassDlgItem(IDC_GET_TEMP_END, this);
    m_endLabel.SubclassDlgItem(IDC_GET_TEMP_END_LABEL, this);
    // The ending temperature stays hidden and disabled until it is asked for.
    m_endLabel.ShowWindow(SW_HIDE);
    m_endEdit.ShowWindow(SW_HIDE);
    // Posted, not called: returning TRUE lets the dialog manager set the focus to the first
    // control, which would undo a focus set here. The message is handled after that.
    if (m_askBoth)
        PostMessage(kShowEndMessage);
    return TRUE;
}

LRESULT DGetTemp::OnShowEnd(WPARAM, LPARAM)
{
    for (CWnd* control : {static_cast<CWnd*>(&m_endLabel), static_cast<CWnd*>(&m_endEdit)}) {
        control->EnableWindow(TRUE);
        control->ShowWindow(SW_SHOW);
    }
    m_endEdit.SetFocus();
    // Selected, and the caret scrolled into view (the selection's FALSE).
    m_endEdit.SetSel(0, 10, FALSE);
    return 0;
}

void DGetTemp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_GET_TEMP_START, m_start);
    DDV_MinMaxDouble(dx, m_start, -kEntryLimit, kEntryLimit);
    DDX_TextDouble(dx, IDC_GET_TEMP_END, m_end);
    DDV_MinMaxDouble(dx, m_end, -kEntryLimit, kEntryLimit);
}

void DGetTemp::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The ending value is tested only when it was asked for; otherwise its untouched 0 would block
    // OK.
    if (!InRange(m_start) || (m_askBoth != 0 && !InRange(m_end))) {
        AfxMessageBox("Temperature Out of Range", MB_OK);
        return;
    }
    // Exactly 4 degrees passes unasked: 70 and 74 are taken, 70 and 74.5 bring up the question.
    // Any answer but Yes returns to the dialog.
    if (m_askBoth != 0 && std::fabs(m_end - m_start) > kLargestVariation &&
        AfxMessageBox("Warning Temperature Variation greater than 4 degrees!!!\nProceed anyway?", MB_YESNO) != IDYES)
        return;
    EndDialog(IDOK);
}
