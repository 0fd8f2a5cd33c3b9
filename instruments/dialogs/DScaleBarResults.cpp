#include "instruments/dialogs/DScaleBarResults.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "instruments/ScaleBarWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/TextFileContainer.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/core/Arrays.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration scaleBarResultsDialog([] {
    return platform::DialogTemplate(DScaleBarResults::IDD, "Measured Scale Bars", CRect(0, 0, 420, 240))
        .ListView(IDC_SCALE_BAR_RESULTS_LIST)
        .Button(IDC_SCALE_BAR_RESULTS_DATABASE, "Scale Bar Database")
        .Button(IDC_SCALE_BAR_RESULTS_EXPORT, "Export")
        .DefButton(IDOK, "Done");
});

// The place of "Scale-Bar Database" in the user-options sheet.
constexpr int kScaleBarDatabasePlace = 5;
// The window's position and size are kept, on the screen.
constexpr int kScaleBarResultsWindow = PersistentWnd::PersistPosition | PersistentWnd::PersistSize |
                                       PersistentWnd::PersistOnScreen;

CString ScaleBarResultNumber(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, AdjustDoubleForRounding(value));
    return text;
}
} // namespace

DScaleBarResults::DScaleBarResults(ScaleBarWrapper& bars, CTDoc& document, CWnd* parent)
    : CDialog(IDD, parent), m_bars(bars), m_document(document)
{
    MapCommand(IDC_SCALE_BAR_RESULTS_DATABASE, &DScaleBarResults::OnScaleBarDatabase);
    MapCommand(IDC_SCALE_BAR_RESULTS_EXPORT, &DScaleBarResults::OnExport);
}

BOOL DScaleBarResults::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SubclassDlgItem(IDC_SCALE_BAR_RESULTS_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, BKWLang.Get("PointA"), LVCFMT_CENTER, 150);
    m_list.InsertColumn(1, BKWLang.Get("PointB"), LVCFMT_CENTER, 150);
    m_list.InsertColumn(2, BKWLang.Get("Nominal"), LVCFMT_RIGHT, 75);
    m_list.InsertColumn(3, BKWLang.Get("Actual"), LVCFMT_RIGHT, 75);
    m_list.InsertColumn(4, BKWLang.Get("Delta"), LVCFMT_RIGHT, 75);
    FillList();
    return TRUE;
}

void DScaleBarResults::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DScaleBarResults", this, kScaleBarResultsWindow);
}

void DScaleBarResults::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DScaleBarResults", this, kScaleBarResultsWindow);
    CDialog::OnDestroy();
}

// One row per measured bar, in bar order, one decimal more than the job shows.
void DScaleBarResults::FillList()
{
    const int decimals = m_document.m_nDecimalPlaces + 1;
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (unsigned long i = 0; i < m_bars.m_bars.GetSize(); ++i) {
        const ScaleBar& bar = m_bars.m_bars[i];
        if (!bar.m_bMeasured)
            continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), m_document.GetTargetName(bar.m_beginRef));
        m_list.SetItemText(row, 1, m_document.GetTargetName(bar.m_endRef));
        m_list.SetItemText(row, 2, ScaleBarResultNumber(bar.m_dLength, decimals));
        m_list.SetItemText(row, 3, ScaleBarResultNumber(bar.m_dMeasuredLength, decimals));
        m_list.SetItemText(row, 4, ScaleBarResultNumber(bar.m_dMeasuredLength - bar.m_dLength, decimals));
        m_list.SetItemData(row, DWORD_PTR(i));
    }
    m_list.SetRedraw(TRUE);
}

void DScaleBarResults::OnScaleBarDatabase()
{
    ViewHint::Place place(kScaleBarDatabasePlace);
    m_document.UpdateAllViews(nullptr, ViewHint::OpenUserOptions, &place);
    m_bars.RecomputeMeasuredLengths();
    FillList();
}

void DScaleBarResults::OnExport()
{
    CFileDialog dialog(FALSE, "csv", "Scale Bar Measurements.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Text file (*.csv)|*.csv|All files|*.*||", this);
    const CString title = BKWLang.Get("Export Scale Bar Measurements");
    dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    CStringArray lines;
    m_list.GetAsStringArray(lines, 1);
    TextFileContainer file;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        file.AddLine(lines[i]);
    if (file.SaveToFile(dialog.GetPathName()))
        platform::ShellOpen(static_cast<const char*>(dialog.GetPathName()));
}
