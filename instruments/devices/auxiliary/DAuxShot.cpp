/*
 * Shows the readings of an auxiliary measurement in a three-column list, with its detail lines and
 * use flag. The caller fills m_detailLines and m_active before DoModal and keeps the readings
 * alive until it returns. DoDataExchange attaches the list controls, so OnInitDialog can fill them
 * only after the base call; the flag alone is read back.
 */
#include "instruments/devices/auxiliary/DAuxShot.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration auxShotDialog([] {
    return platform::DialogTemplate(DAuxShot::IDD, "Auxiliary Data Measurement", CRect(0, 0, 240, 190))
        .ListView(IDC_AUX_SHOT_READINGS)
        .List(IDC_SHOT_DETAILS, LBS_NOTIFY)
        .Check(IDC_SHOT_ACTIVE, "Use In Calculation")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DAuxShot::DAuxShot(const BKWObArray<AuxiliaryShotData>* readings, CWnd* parent)
    : CDialog(IDD, parent), m_readings(readings)
{
}

void DAuxShot::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The DDX_Control calls bind the members to the dialog's windows; until then m_list and
    // m_detailList have no control to work on.
    DDX_Control(dx, IDC_AUX_SHOT_READINGS, m_list);
    DDX_Control(dx, IDC_SHOT_DETAILS, m_detailList);
    DDX_Check(dx, IDC_SHOT_ACTIVE, m_active);
}

BOOL DAuxShot::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.EnableToolTips(TRUE);
    m_list.InsertColumn(0, BKWLang.Get("Name"), LVCFMT_LEFT, 100);
    m_list.InsertColumn(1, BKWLang.Get("Value"), LVCFMT_LEFT, 85);
    m_list.InsertColumn(2, BKWLang.Get("Units"), LVCFMT_LEFT, 60);
    // Drawing is held back while the rows go in and must be turned on again below, or the list
    // would not repaint.
    m_list.SetRedraw(FALSE);
    // A null list is allowed and leaves the columns without rows.
    if (m_readings)
        for (unsigned long i = 0; i < m_readings->GetSize(); ++i) {
            const AuxiliaryShotData& reading = *m_readings->GetAt(i);
            const int row = m_list.InsertItem(int(i), reading.m_name);
            // Keeps the reading's index with the row, so the reading can be found even if the
            // row's position changes.
            m_list.SetItemData(row, DWORD_PTR(i));
            CString value, units;
            // Prints six decimals: 1.5 appears as "1.500000".
            value.Format("%lf", reading.m_value);
            units.Format("%s", reading.m_units.GetString());
            m_list.SetItemText(row, 1, value);
            m_list.SetItemText(row, 2, units);
        }
    m_list.SetRedraw(TRUE);
    for (INT_PTR i = 0; i < m_detailLines.GetSize(); ++i)
        m_detailList.AddString(m_detailLines[i]);
    return TRUE;
}
