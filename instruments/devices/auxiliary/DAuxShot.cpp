#include "instruments/devices/auxiliary/DAuxShot.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration auxShotDialog(platform::DialogTemplate(DAuxShot::IDD, "Auxiliary Data Measurement",
                                                                          CRect(0, 0, 240, 190))
                                                     .List(IDC_AUX_SHOT_READINGS, LBS_NOTIFY)
                                                     .List(IDC_SHOT_DETAILS, LBS_NOTIFY)
                                                     .Check(IDC_SHOT_ACTIVE, "Use In Calculation")
                                                     .DefButton(IDOK, "OK")
                                                     .Button(IDCANCEL, "Cancel"));

void Fill(CWnd* control, const CStringArray& lines)
{
    if (auto* list = dynamic_cast<CListBox*>(control))
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            list->AddString(lines[i]);
}
} // namespace

BOOL DAuxShot::OnInitDialog()
{
    CDialog::OnInitDialog();
    CStringArray readings;
    for (unsigned long i = 0; i < m_readings.GetSize(); ++i)
        readings.Add(m_readings.GetAt(i)->GetText());
    Fill(GetDlgItem(IDC_AUX_SHOT_READINGS), readings);
    Fill(GetDlgItem(IDC_SHOT_DETAILS), m_detailLines);
    BKWLang.Translate(this);
    return TRUE;
}

void DAuxShot::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_SHOT_ACTIVE, m_active);
}
