/*
 * Shows the caller's columns in a list that a filter narrows, and hands back the name of the row
 * picked. The caller fills the arrays and the two titles before the dialog opens. FillList
 * rebuilds the list at the start and on each change of the filter, storing every row's array index
 * as item data. OnOK turns the selected row back into a name through that index.
 */
#include "reports/outputs/database/DColChooser.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/BoldFont.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/outputs/database/ChooserFilter.h"

namespace column_chooser
{
namespace
{
const platform::DialogRegistration columnChooserDialog([] {
    return platform::DialogTemplate(DColChooser::IDD, "Select a column(s)", CRect(0, 0, 170, 225))
        .WithFont("MS Shell Dlg", 8)
        .Static(IDC_CHOOSER_DATABASE_TITLE, "Database", SS_CENTER, CRect(7, 7, 163, 15))
        .Static(IDC_CHOOSER_DATABASE_NAME, "", SS_CENTER, CRect(7, 18, 163, 26))
        .Static(IDC_CHOOSER_SECOND_TITLE, "Table", SS_CENTER, CRect(7, 29, 163, 37))
        .Static(IDC_COL_CHOOSER_TABLE_NAME, "", SS_CENTER, CRect(7, 40, 163, 48))
        .Static(IDC_COL_CHOOSER_COLUMNS_TITLE, "Columns", SS_CENTER, CRect(7, 54, 163, 62))
        .List(IDC_COL_CHOOSER_LIST, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, {}, CRect(7, 67, 163, 181))
        .Edit(IDC_COL_CHOOSER_FILTER, ES_AUTOHSCROLL, CRect(7, 182, 163, 196))
        .DefButton(IDOK, "OK", 0, CRect(59, 204, 109, 218))
        .Button(IDCANCEL, "Cancel", 0, CRect(113, 204, 163, 218));
});
} // namespace
} // namespace column_chooser

DColChooser::DColChooser(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(LBN_DBLCLK, IDC_COL_CHOOSER_LIST, &DColChooser::OnDoubleClick);
    MapControl(EN_CHANGE, IDC_COL_CHOOSER_FILTER, &DColChooser::FillList);
}

void DColChooser::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CHOOSER_DATABASE_NAME, m_strDatabaseName);
    DDX_Text(dx, IDC_COL_CHOOSER_TABLE_NAME, m_strTableName);
}

BOOL DColChooser::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ApplyBoldFont(*this, m_boldFont,
                  {IDC_CHOOSER_DATABASE_TITLE, IDC_CHOOSER_SECOND_TITLE, IDC_COL_CHOOSER_COLUMNS_TITLE});
    FillList();
    GotoDlgCtrl(&Filter());
    // FALSE tells the dialog that the focus has been set here, to the filter; TRUE would give it
    // to the default control.
    return FALSE;
}

CListBox& DColChooser::List() const { return *static_cast<CListBox*>(GetDlgItem(IDC_COL_CHOOSER_LIST)); }

CEdit& DColChooser::Filter() const { return *static_cast<CEdit*>(GetDlgItem(IDC_COL_CHOOSER_FILTER)); }

void DColChooser::FillList()
{
    CListBox& list = List();
    list.ResetContent();
    const CString filter = ChooserFilterText(Filter());
    for (INT_PTR i = 0; i < m_columnNames.GetSize(); ++i) {
        if (!ChooserShows(m_columnNames[i], filter))
            continue;
        CString line;
        // The type array may be shorter than the names; a column without a type name is listed as
        // "NAME ()".
        line.Format("%s (%s)", m_columnNames[i], i < m_columnTypeNames.GetSize() ? m_columnTypeNames[i] : CString());
        // Rows and array indexes drift apart once names are filtered out: if only the third column
        // is shown, its row 0 carries index 2, and OnOK reads m_columnNames[2].
        list.SetItemData(list.AddString(line), DWORD_PTR(i));
    }
}

void DColChooser::OnOK()
{
    // Refilling empties the list and with it the selection, so a row picked before the filter
    // changed must be picked again.
    const int line = List().GetCurSel();
    if (line < 0) {
        AfxMessageBox("Please select a column", MB_OK);
        return;
    }
    m_strChosenColumn = m_columnNames[INT_PTR(List().GetItemData(line))];
    CDialog::OnOK();
}

void DColChooser::OnDoubleClick()
{
    // With nothing selected a double-click does nothing, where OnOK would show its message.
    if (List().GetCurSel() >= 0)
        OnOK();
}
