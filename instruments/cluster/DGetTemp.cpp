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

bool InRange(double temperature)
{
    return temperature >= DGetTemp::kLowest && temperature <= DGetTemp::kHighest;
}
} // namespace

DGetTemp::DGetTemp(bool askBoth, CWnd* parent) : CDialog(IDD, parent), m_askBoth(askBoth)
{
    MapMessage(kShowEndMessage, &DGetTemp::OnShowEnd);
}

BOOL DGetTemp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The ending temperature stays hidden and disabled until it is asked for.
    for (int id : {IDC_GET_TEMP_END_LABEL, IDC_GET_TEMP_END})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    if (m_askBoth)
        PostMessage(kShowEndMessage);
    return TRUE;
}

LRESULT DGetTemp::OnShowEnd(WPARAM, LPARAM)
{
    for (int id : {IDC_GET_TEMP_END_LABEL, IDC_GET_TEMP_END})
        if (CWnd* control = GetDlgItem(id)) {
            control->EnableWindow(TRUE);
            control->ShowWindow(SW_SHOW);
        }
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_GET_TEMP_END))) {
        edit->SetFocus();
        edit->SetSel(0, 10);
    }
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
    if (!InRange(m_start) || (m_askBoth && !InRange(m_end))) {
        AfxMessageBox("Temperature Out of Range", MB_OK);
        return;
    }
    if (m_askBoth && std::fabs(m_end - m_start) > kLargestVariation &&
        AfxMessageBox("Warning Temperature Variation greater than 4 degrees!!!\nProceed anyway?", MB_YESNO) != IDYES)
        return;
    EndDialog(IDOK);
}
