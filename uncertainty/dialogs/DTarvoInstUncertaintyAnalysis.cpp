/*
 * Shows how well the measurements of each instrument and uncertainty group fit the solved network.
 * When the dialog opens, the network writes its residual report into the upper list and
 * FillGroupList puts the groups into the lower one. Each row carries its group's index as item
 * data, and sorting, charting and exporting all find the group through that index. The exports
 * take their lines afresh from the network or the chosen group, not from the controls.
 */
#include "uncertainty/dialogs/DTarvoInstUncertaintyAnalysis.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "uncertainty/dialogs/TarvoFiles.h"
#include "uncertainty/network/Tarvo.h"

namespace
{
// WS_GROUP on U1 starts the chart radios and WS_GROUP on the Show Chart button ends them, so their
// positions run 0, 1, 2 and can serve as the component index.
const platform::DialogRegistration instrumentUncertaintyDialog([] {
    return platform::DialogTemplate(DTarvoInstUncertaintyAnalysis::IDD, "Tarvo Instrument Uncertainty Analysis",
                                    CRect(0, 0, 480, 330))
        .List(IDC_TARVO_REPORT_LIST, 0, {}, CRect(7, 7, 473, 140))
        .Group("Residual Error Details by Uncertainty Grouping", -1, CRect(7, 145, 473, 280))
        .ListView(IDC_TARVO_GROUPS, LVS_REPORT | LVS_SHOWSELALWAYS, CRect(12, 157, 468, 275))
        .EndGroup()
        .Group("Chart", -1, CRect(7, 285, 200, 323))
        .Radio(IDC_TARVO_CHART_U1, "U1", WS_GROUP, CRect(12, 297, 40, 307))
        .Radio(IDC_TARVO_CHART_U2, "U2", 0, CRect(45, 297, 73, 307))
        .Radio(IDC_TARVO_CHART_U3, "U3", 0, CRect(78, 297, 106, 307))
        .Button(IDC_TARVO_SHOW_CHART, "Show Chart", WS_GROUP, CRect(115, 295, 195, 309))
        .EndGroup()
        .Button(IDC_TARVO_EXPORT_GROUP, "Export to EXCEL", 0, CRect(205, 290, 290, 304))
        .Button(IDC_TARVO_EXPORT_ALL_GROUPS, "Export ALL groupings to EXCEL", 0, CRect(205, 308, 340, 322))
        .DefButton(IDOK, "OK", 0, CRect(350, 308, 408, 322))
        .Button(IDCANCEL, "Cancel", 0, CRect(415, 308, 473, 322));
});

// Three-way comparison for the sort. Residual counts are converted to double so that they can
// share it with the sigma values.
int GroupOrder(double a, double b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

const char kExcelFilter[] = "Excel File (*.xls)|*.xls|All Files (*.*)|*.*||";
} // namespace

// Compares two groups by the clicked column, where the items are group indices rather than row
// numbers. An index outside the groups compares as equal, which avoids reading past the array.
int DTarvoInstUncertaintyAnalysis::InstrumentUncertaintyList::SortCompareOperator(int column, int item1, int item2,
                                                                                  BOOL descending)
{
    const auto& groups = m_owner.GetNetwork().uncertGroups;
    const int count = int(groups.GetSize());
    if (item1 < 0 || item2 < 0 || item1 >= count || item2 >= count)
        return 0;
    const TarvoUncertGroup& a = *groups.GetAt(unsigned(item1));
    const TarvoUncertGroup& b = *groups.GetAt(unsigned(item2));
    // Stays 0 for the component name columns 2, 4 and 6, so they give no order. The sigma columns
    // map to components by (column - 3) / 2: column 5, headed U2, gives component 1.
    int order = 0;
    if (column == 0)
        order = StringHelper::NumberedNameCompare(a.GetTitle(), b.GetTitle());
    else if (column == 1)
        order = GroupOrder(double(a.residuals.GetSize()), double(b.residuals.GetSize()));
    else if (column == 3 || column == 5 || column == 7)
        order = GroupOrder(Component(a.sigma, (column - 3) / 2), Component(b.sigma, (column - 3) / 2));
    return descending ? -order : order;
}

// The list receives *this while the dialog is still being built, which works because its
// constructor only stores the reference.
DTarvoInstUncertaintyAnalysis::DTarvoInstUncertaintyAnalysis(Tarvo& network, CWnd* parent)
    : CDialog(IDD, parent), m_network(network), m_groupList(std::make_unique<InstrumentUncertaintyList>(*this))
{
    MapCommand(IDC_TARVO_EXPORT_ALL_GROUPS, &DTarvoInstUncertaintyAnalysis::OnExportAll);
    MapCommand(IDC_TARVO_SHOW_CHART, &DTarvoInstUncertaintyAnalysis::OnShowChart);
    MapCommand(IDC_TARVO_EXPORT_GROUP, &DTarvoInstUncertaintyAnalysis::OnExportGroup);
}

DTarvoInstUncertaintyAnalysis::~DTarvoInstUncertaintyAnalysis() = default;

void DTarvoInstUncertaintyAnalysis::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_TARVO_CHART_U1, m_chartComponent);
}

BOOL DTarvoInstUncertaintyAnalysis::OnInitDialog()
{
    // Attaches the list object to the control first, so that the styles, columns and rows set
    // below go through it.
    m_groupList->SubclassDlgItem(IDC_TARVO_GROUPS, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CStringArray lines;
    // The false asks for the form shown on screen; OnExportAll passes true to the same report for
    // the file.
    m_network.ReportResidualsByInstrument(lines, false);
    if (auto* report = dynamic_cast<CListBox*>(GetDlgItem(IDC_TARVO_REPORT_LIST)))
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            report->AddString(lines[i]);

    InstrumentUncertaintyList& list = *m_groupList;
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB);
    // The blank headings stand over the component names, which can differ from group to group and
    // are therefore written in each row beside their value.
    const char* headings[] = {"Uncertainty Grouping", "# Meas", "", "U1", "", "U2", "", "U3"};
    for (int column = 0; column < 8; ++column)
        list.InsertColumn(column, headings[column], column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT);
    FillGroupList();
    // LVSCW_AUTOSIZE measures the text already in the rows, so the widths are set only after the
    // list has been filled.
    for (int column = 0; column < list.GetColumnCount(); ++column)
        list.SetColumnWidth(column, LVSCW_AUTOSIZE);
    return TRUE;
}

// Rebuilds the rows from the network and brings back the first selected group. The selection must
// be read before DeleteAllItems, which discards it, and -1 stands for none.
void DTarvoInstUncertaintyAnalysis::FillGroupList()
{
    InstrumentUncertaintyList& list = *m_groupList;
    CDWordArray selected;
    list.GetSelectedRows(selected);
    const int remembered = selected.GetSize() > 0 ? int(selected[0]) : -1;
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    for (unsigned long i = 0; i < m_network.uncertGroups.GetSize(); ++i) {
        const TarvoUncertGroup& group = *m_network.uncertGroups.GetAt(i);
        const int row = list.InsertItem(list.GetItemCount(), group.GetTitle());
        // Must be set before Sort, since the comparison sees only this index. It also still
        // identifies the group once the row has moved.
        list.SetItemData(row, DWORD_PTR(i));
        if (int(i) == remembered)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        CString text;
        text.Format("%d", int(group.residuals.GetSize()));
        list.SetItemText(row, 1, text);
        for (int k = 0; k < 3; ++k) {
            // Component k uses columns 2 + 2k for its name and 3 + 2k for its sigma, so k = 1
            // fills columns 4 and 5. A group with fewer than three names gets a blank name there.
            list.SetItemText(row, 2 + 2 * k, k < group.componentNames.GetSize() ? group.componentNames[k] : CString());
            text.Format("%f", Component(group.sigma, k));
            list.SetItemText(row, 3 + 2 * k, text);
        }
    }
    list.Sort();
    list.SetRedraw(TRUE);
    // Looked up after sorting, because the remembered group may now stand in a different row.
    const int row = list.GetItemFromRow(DWORD_PTR(remembered));
    if (row >= 0)
        list.EnsureVisible(row, FALSE);
}

// Cancelling the path question ends quietly. The file is opened only after it has been written, so
// a failed write shows the message alone.
void DTarvoInstUncertaintyAnalysis::OnExportAll()
{
    CString path;
    if (!AskTarvoSavePath("xls", "*.xls", kExcelFilter, CString(), path))
        return;
    const auto reportLines = [this](CStringArray& lines) { m_network.ReportResidualsByInstrument(lines, true); };
    if (!WriteTarvoFile(path, reportLines, "\n")) {
        AfxMessageBox(BKWLang.Get("Could not write Excel file!"));
        return;
    }
    OpenTarvoFile(path);
}

// UpdateData(TRUE) brings the radio choice into m_chartComponent, which would otherwise still hold
// the value of the last exchange. Without a selected group there is nothing to chart, and the
// operator is told so.
void DTarvoInstUncertaintyAnalysis::OnShowChart()
{
    UpdateData(TRUE);
    const int group = m_groupList->GetSingleSelection();
    if (group < 0 || group >= int(m_network.uncertGroups.GetSize())) {
        AfxMessageBox(BKWLang.Get("Please select an uncertainty group first."));
        return;
    }
    m_network.uncertGroups.GetAt(unsigned(group))->MakeControlChart(m_chartComponent);
}

// Checks the selection before asking for a path, so the operator does not name a file for nothing.
void DTarvoInstUncertaintyAnalysis::OnExportGroup()
{
    const int group = m_groupList->GetSingleSelection();
    if (group < 0 || group >= int(m_network.uncertGroups.GetSize())) {
        AfxMessageBox(BKWLang.Get("Please select an uncertainty group first."));
        return;
    }
    CString path;
    if (!AskTarvoSavePath("xls", "*.xls", kExcelFilter, CString(), path))
        return;
    const TarvoUncertGroup& chosen = *m_network.uncertGroups.GetAt(unsigned(group));
    // The lambda holds the group by reference, which is enough because the network keeps the group
    // while WriteTarvoFile runs. The summary comes before the table in the file.
    const auto groupLines = [&chosen](CStringArray& lines) {
        chosen.AppendSummary(lines);
        chosen.AppendTable(lines);
    };
    if (!WriteTarvoFile(path, groupLines, "\n")) {
        AfxMessageBox(BKWLang.Get("Could not write Excel file!"));
        return;
    }
    OpenTarvoFile(path);
}
