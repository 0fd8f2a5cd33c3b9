#include "instruments/dialogs/DShotSelDlg.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Measurement.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <vector>

namespace
{
const platform::DialogRegistration shotSelectionDialog([] {
    return platform::DialogTemplate(DShotSelDlg::IDD, "Shot Selection", CRect(0, 0, 300, 160))
        .Static(-1, "Select Shots to Use")
        .Static(-1, "Active")
        .Static(-1, "Az")
        .Static(-1, "El")
        .Static(-1, "Dist")
        .Static(-1, "Time")
        .Static(-1, "User")
        .List(DShotSelDlg::IDC_SHOTS, LBS_NOTIFY | LBS_EXTENDEDSEL)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DShotSelDlg::DShotSelDlg(CWnd* parent) : CDialog(IDD, parent) {}

void DShotSelDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SHOTS, m_list);
}

BOOL DShotSelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (unsigned long i = 0; m_pShots && m_pDoc && i < m_pShots->GetSize(); ++i) {
        double values[3] = {0.0, 0.0, 0.0};
        CString time, user, active;
        int xyz = 0;
        if (const Measurement* shot = m_pDoc->GetDatabase().GetMeasurement((*m_pShots)[i]))
            shot->GetReportFields(values, time, user, active, xyz);
        CString row;
        row.Format("%5s  %9.4f  %9.4f  %9.4f %20s %s", active.GetString(), values[0], values[1], values[2],
                   time.GetString(), user.GetString());
        m_list.AddString(row);
    }
    return TRUE;
}

void DShotSelDlg::OnOK()
{
    const int count = m_list.m_hWnd ? m_list.GetSelCount() : 0;
    std::vector<int> rows(size_t(count > 0 ? count : 0));
    if (count > 0)
        m_list.GetSelItems(count, rows.data());
    if (m_pShots) {
        BKWObArray<MeasurementRef> chosen;
        for (int row : rows)
            if (row >= 0 && (unsigned long)row < m_pShots->GetSize())
                chosen.Add((*m_pShots)[(unsigned long)row]);
        m_pShots->DeleteAll();
        for (unsigned long i = 0; i < chosen.GetSize(); ++i)
            m_pShots->Add(chosen[i]);
    }
    EndDialog(IDOK);
}
