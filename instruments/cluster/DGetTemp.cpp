#include "instruments/cluster/DGetTemp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"

#include <cmath>

namespace
{
const platform::DialogRegistration temperatureDialog(
    platform::DialogTemplate(DGetTemp::IDD, "Temperature Input", CRect(0, 0, 180, 80))
        .Static(-1, "Starting Part Temperature (F)")
        .Edit(IDC_GET_TEMP_START)
        .Static(IDC_GET_TEMP_END_LABEL, "Ending Part Temperature (F)")
        .Edit(IDC_GET_TEMP_END)
        .DefButton(IDOK, "OK"));

bool InRange(double temperature)
{
    return temperature >= DGetTemp::kLowest && temperature <= DGetTemp::kHighest;
}
} // namespace

DGetTemp::DGetTemp(bool askBoth, CWnd* parent) : CDialog(IDD, parent), m_askBoth(askBoth) {}

BOOL DGetTemp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (int id : {IDC_GET_TEMP_END_LABEL, IDC_GET_TEMP_END})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(m_askBoth ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void DGetTemp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_GET_TEMP_START, m_start);
    if (m_askBoth)
        DDX_Text(dx, IDC_GET_TEMP_END, m_end);
}

void DGetTemp::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (!InRange(m_start) || (m_askBoth && !InRange(m_end))) {
        AfxMessageBox(BKWLang.Get("Temperature Out of Range"));
        return;
    }
    if (m_askBoth && std::fabs(m_end - m_start) > kLargestVariation &&
        AfxMessageBox(BKWLang.Get("Warning Temperature Variation greater than 4 degrees!!!\nProceed anyway?"),
                      MB_YESNO) != IDYES)
        return;
    EndDialog(IDOK);
}
