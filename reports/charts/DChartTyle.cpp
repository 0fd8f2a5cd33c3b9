/*
 * Preselects the current type in the list and takes over the selected position on OK, so the order
 * of the lines is the type code and must not change: "Run Chart" is 2.
 */
#include "reports/charts/DChartTyle.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration chartTypeDialog([] {
    return platform::DialogTemplate(DChartTyle::IDD, "Chart Type", CRect(0, 0, 200, 110))
        .List(IDC_CHART_TYPE_LIST, LBS_NOTIFY, {"Individual X - Moving Range SPC Chart", "Bullseye Chart", "Run Chart"})
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DChartTyle::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    static_cast<CListBox*>(GetDlgItem(IDC_CHART_TYPE_LIST))->SetCurSel(m_type);
    return TRUE;
}

void DChartTyle::OnOK()
{
    const int chosen = static_cast<CListBox*>(GetDlgItem(IDC_CHART_TYPE_LIST))->GetCurSel();
    // With nothing selected the dialog stays open and m_type keeps its value.
    if (chosen < 0)
        return;
    m_type = chosen;
    CDialog::OnOK();
}
