/*
 * Asks for two component choices through two groups of radio buttons. Ask copies the caller's
 * values into a dialog, runs it and copies the result back only after OK; in between,
 * DoDataExchange moves them to and from the buttons.
 */
#include "reports/charts/DChartVGData.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// WS_GROUP on each "None" starts a radio group. The position within the group is the stored code,
// so the buttons must keep their order: "Y" is third and gives 2.
const platform::DialogRegistration dataSetsDialog([] {
    return platform::DialogTemplate(DChartVGData::IDD, "Chart Data Sets", CRect(0, 0, 170, 120))
        .Group("Primary", -1, CRect(7, 5, 80, 95))
        .Radio(IDC_CHART_PRIMARY_NONE, "None", WS_GROUP, CRect(14, 17, 75, 27))
        .Radio(IDC_CHART_PRIMARY_X, "X", 0, CRect(14, 31, 75, 41))
        .Radio(IDC_CHART_PRIMARY_Y, "Y", 0, CRect(14, 45, 75, 55))
        .Radio(IDC_CHART_PRIMARY_Z, "Z", 0, CRect(14, 59, 75, 69))
        .Radio(IDC_CHART_PRIMARY_MAGNITUDE, "Magnitude", 0, CRect(14, 73, 75, 83))
        .EndGroup()
        .Group("Auxiliary", -1, CRect(88, 5, 163, 95))
        .Radio(IDC_CHART_AUX_NONE, "None", WS_GROUP, CRect(95, 17, 158, 27))
        .Radio(IDC_CHART_AUX_X, "X", 0, CRect(95, 31, 158, 41))
        .Radio(IDC_CHART_AUX_Y, "Y", 0, CRect(95, 45, 158, 55))
        .Radio(IDC_CHART_AUX_Z, "Z", 0, CRect(95, 59, 158, 69))
        .Radio(IDC_CHART_AUX_MAGNITUDE, "Magnitude", 0, CRect(95, 73, 158, 83))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(58, 101, 108, 115))
        .Button(IDCANCEL, "Cancel", 0, CRect(113, 101, 163, 115));
});
} // namespace

bool DChartVGData::Ask(int& primary, int& auxiliary, CWnd* parent)
{
    DChartVGData dialog(parent);
    dialog.m_nPrimary = primary;
    dialog.m_nAuxiliary = auxiliary;
    DlgFontCode::PreModalWithFont(&dialog, IDD);
    // Cancel leaves both of the caller's values as they were.
    if (dialog.DoModal() != IDOK)
        return false;
    primary = dialog.m_nPrimary;
    auxiliary = dialog.m_nAuxiliary;
    return true;
}

BOOL DChartVGData::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DChartVGData::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Each group is named by its first button, and the index counts from 0 there.
    DDX_Radio(dx, IDC_CHART_PRIMARY_NONE, m_nPrimary);
    DDX_Radio(dx, IDC_CHART_AUX_NONE, m_nAuxiliary);
}
