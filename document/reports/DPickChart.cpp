/*
 * Lists the charts' display names and turns the chosen line back into a chart index. Line and
 * index are the same number because the names are added in index order.
 */
#include "document/reports/DPickChart.h"

#include "document/database/items/CollectionCharts.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pickChartDialog([] {
    // The list must stay unsorted: LBS_SORT would part the line numbers from the chart indexes.
    return platform::DialogTemplate(DPickChart::IDD, "Select Chart", CRect(0, 0, 200, 130))
        .List(IDC_PICK_CHART_LIST, LBS_NOTIFY)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPickChart::DPickChart(const CollectionCharts& charts, CWnd* parent) : CDialog(IDD, parent), m_charts(charts) {}

BOOL DPickChart::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_PICK_CHART_LIST));
    for (unsigned long i = 0; i < m_charts.GetSize(); ++i)
        list->AddString(m_charts.GetAt(ChartIndex(int(i)))->GetDisplayName());
    return TRUE;
}

void DPickChart::OnOK()
{
    const int line = static_cast<CListBox*>(GetDlgItem(IDC_PICK_CHART_LIST))->GetCurSel();
    if (line < 0 || line >= int(m_charts.GetSize()))
        return;
    m_chosen = ChartIndex(line);
    EndDialog(IDOK);
}
