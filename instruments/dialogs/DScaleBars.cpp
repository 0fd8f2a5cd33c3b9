#include "instruments/dialogs/DScaleBars.h"

#include "document/CTDoc.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/dialogs/DPickScaleType.h"
#include "instruments/dialogs/DScaleBarEditor.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/CStdioFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
const platform::DialogRegistration scaleBarsPage([] {
    return platform::DialogTemplate(DScaleBars::IDD, "Scale-Bar Database", CRect(0, 0, 320, 260))
        .ListView(IDC_SCALE_BARS_LIST)
        .Button(IDC_SCALE_BARS_ADD, "Add")
        .Button(IDC_SCALE_BARS_EDIT, "Edit")
        .Button(IDC_SCALE_BARS_DELETE, "Delete")
        .Button(IDC_SCALE_BARS_TYPES, "Modify Scale Bar Type List")
        .Button(IDC_SCALE_BARS_EXPORT, "Export (CSV)")
        .Button(IDC_SCALE_BARS_IMPORT, "Import (CSV)");
});

constexpr int kBarColumns = 4;
constexpr int kBarColumnWidth = 100;
constexpr int kCsvItems = 8;
constexpr const char* kCsvFilter = "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||";

// "collection::group::point", or "group::point" without a collection.
CString EndText(const CString& collection, const CString& group, const CString& point)
{
    CString text;
    if (collection.IsEmpty())
        text.Format("%s::%s", (LPCTSTR)group, (LPCTSTR)point);
    else
        text.Format("%s::%s::%s", (LPCTSTR)collection, (LPCTSTR)group, (LPCTSTR)point);
    return text;
}

// Decimal text; text that is no finite number reads as 0.
double CsvNumber(const CString& text)
{
    const double value = std::atof(text);
    return std::isfinite(value) ? value : 0.0;
}

CString NumberText(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}
} // namespace

DScaleBars::DScaleBars() : CPropertyPage(IDD)
{
    MapCommand(IDC_SCALE_BARS_ADD, &DScaleBars::OnAdd);
    MapCommand(IDC_SCALE_BARS_EDIT, &DScaleBars::OnEdit);
    MapCommand(IDC_SCALE_BARS_DELETE, &DScaleBars::OnDelete);
    MapCommand(IDC_SCALE_BARS_TYPES, &DScaleBars::OnTypes);
    MapCommand(IDC_SCALE_BARS_EXPORT, &DScaleBars::OnExport);
    MapCommand(IDC_SCALE_BARS_IMPORT, &DScaleBars::OnImport);
}

BOOL DScaleBars::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SubclassDlgItem(IDC_SCALE_BARS_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    const char* headings[kBarColumns] = {"Begin Target", "End Target", "Length", "Uncertainty"};
    for (int column = 0; column < kBarColumns; ++column)
        m_list.InsertColumn(column, BKWLang.Get(headings[column]), LVCFMT_LEFT, kBarColumnWidth);
    FillList();
    return TRUE;
}

void DScaleBars::FillList()
{
    if (!m_pDoc)
        return;
    const BKWObArray<ScaleBar>& bars = m_pDoc->m_pScaleBars->m_bars;
    m_list.DeleteAllItems();
    for (unsigned long i = 0; i < bars.GetSize(); ++i) {
        const ScaleBar& bar = bars[i];
        const int row =
            m_list.InsertItem(int(i), EndText(bar.m_strBeginCollection, bar.m_strBeginGroup, bar.m_strBeginPoint));
        m_list.SetItemText(row, 1, EndText(bar.m_strEndCollection, bar.m_strEndGroup, bar.m_strEndPoint));
        m_list.SetItemText(row, 2, NumberText("%f", bar.m_dLength));
        m_list.SetItemText(row, 3, NumberText("%f", bar.m_dUncertainty));
        m_list.SetItemData(row, DWORD_PTR(i));
    }
    for (int column = 0; column < kBarColumns; ++column)
        m_list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    const int row = m_list.GetItemFromRow(DWORD_PTR(m_nSelection));
    if (row >= 0)
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void DScaleBars::TakeSelection()
{
    const int selected = m_list.GetSingleSelection();
    if (selected >= 0)
        m_nSelection = selected;
}

bool DScaleBars::IsBar(int index) const
{
    return m_pDoc && index >= 0 && static_cast<unsigned long>(index) < m_pDoc->m_pScaleBars->m_bars.GetSize();
}

void DScaleBars::OnAdd()
{
    if (!m_pDoc)
        return;
    auto bar = std::make_unique<ScaleBar>();
    DScaleBarEditor editor(*bar, *m_pDoc, this);
    if (editor.DoModal() != IDOK)
        return;
    m_nSelection = int(m_pDoc->m_pScaleBars->m_bars.Add(bar.release()));
    FillList();
    m_pDoc->SetModifiedFlag();
}

void DScaleBars::OnEdit()
{
    TakeSelection();
    if (!IsBar(m_nSelection))
        return;
    DScaleBarEditor editor(m_pDoc->m_pScaleBars->m_bars[static_cast<unsigned long>(m_nSelection)], *m_pDoc, this);
    if (editor.DoModal() != IDOK)
        return;
    FillList();
    m_pDoc->SetModifiedFlag();
}

void DScaleBars::OnDelete()
{
    TakeSelection();
    if (!IsBar(m_nSelection))
        return;
    m_pDoc->m_pScaleBars->m_bars.DeleteAt(static_cast<unsigned long>(m_nSelection));
    m_nSelection = m_nSelection > 0 ? m_nSelection - 1 : 0;
    FillList();
    m_pDoc->SetModifiedFlag();
}

void DScaleBars::OnTypes()
{
    if (!m_pDoc)
        return;
    DPickScaleType types(*m_pDoc, this);
    types.DoModal();
}

void DScaleBars::OnExport()
{
    if (!m_pDoc)
        return;
    CFileDialog dialog(FALSE, "csv", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kCsvFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    CStdioFile file;
    if (!file.Open(dialog.GetPathName(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Unable to open file for writing."), MB_OK);
        return;
    }
    auto writeRow = [&file](const CStringArray& items) {
        CString row, line;
        StringHelper::SetCSVItemsIntoRow(items, row);
        line.Format("%s\n", (LPCTSTR)row);
        file.WriteString(line);
    };
    const BKWObArray<ScaleBar>& bars = m_pDoc->m_pScaleBars->m_bars;
    for (unsigned long i = 0; i < bars.GetSize(); ++i) {
        if (i == 0) {
            CStringArray header;
            for (const char* item : {"BeginCollection", "BeginGroup", "BeginTarget", "EndCollection", "EndGroup",
                                     "EndTarget", "Distance", "Uncertainty"})
                header.Add(BKWLang.Get(item));
            writeRow(header);
        }
        const ScaleBar& bar = bars[i];
        CStringArray items;
        for (const CString* text : {&bar.m_strBeginCollection, &bar.m_strBeginGroup, &bar.m_strBeginPoint,
                                    &bar.m_strEndCollection, &bar.m_strEndGroup, &bar.m_strEndPoint})
            items.Add(*text);
        items.Add(NumberText("%f", bar.m_dLength));
        items.Add(NumberText("%.16e", bar.m_dUncertainty));
        writeRow(items);
    }
    file.Close();
}

// The first non-empty line is a header; every further line of exactly eight items adds a bar.
void DScaleBars::OnImport()
{
    if (!m_pDoc)
        return;
    CFileDialog dialog(TRUE, "csv", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kCsvFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    CStdioFile file;
    if (!file.Open(dialog.GetPathName(), CFile::modeRead | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Unable to open file for reading."), MB_OK);
        return;
    }
    CString line;
    bool headerSkipped = false;
    while (file.ReadString(line)) {
        line.Trim();
        if (line.IsEmpty())
            continue;
        if (!headerSkipped) {
            headerSkipped = true;
            continue;
        }
        CStringArray items;
        StringHelper::GetCSVItems(line, items);
        if (items.GetSize() != kCsvItems)
            continue;
        auto* bar = new ScaleBar;
        bar->m_strBeginCollection = items[0];
        bar->m_strBeginGroup = items[1];
        bar->m_strBeginPoint = items[2];
        bar->m_strEndCollection = items[3];
        bar->m_strEndGroup = items[4];
        bar->m_strEndPoint = items[5];
        bar->m_dLength = CsvNumber(items[6]);
        bar->m_dUncertainty = CsvNumber(items[7]);
        m_pDoc->m_pScaleBars->m_bars.Add(bar);
    }
    file.Close();
    FillList();
    m_pDoc->SetModifiedFlag();
}
