/*
 * Lets the author pick one of the caller's table names, narrowed by the text in the filter field.
 * The names and the database title must be set before the dialog opens. FillList runs at the start
 * and after each filter change, and links every row to its index in m_tableNames, which OnOK uses
 * to find the chosen table.
 */
#include "reports/outputs/database/DTableChooser.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/BoldFont.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/outputs/database/ChooserFilter.h"

namespace table_chooser
{
namespace
{
const platform::DialogRegistration tableChooserDialog([] {
    return platform::DialogTemplate(DTableChooser::IDD, "Select a Table", CRect(0, 0, 170, 222))
        .WithFont("MS Shell Dlg", 8)
        .Static(IDC_CHOOSER_DATABASE_TITLE, "Database", SS_CENTER, CRect(7, 7, 163, 15))
        .Static(IDC_CHOOSER_DATABASE_NAME, "", SS_CENTER, CRect(7, 18, 163, 26))
        .Static(IDC_CHOOSER_SECOND_TITLE, "Tables", SS_CENTER, CRect(7, 36, 163, 44))
        .List(IDC_TABLE_CHOOSER_LIST, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, {}, CRect(7, 48, 163, 178))
        .Edit(IDC_TABLE_CHOOSER_FILTER, ES_AUTOHSCROLL, CRect(7, 179, 163, 193))
        .DefButton(IDOK, "OK", 0, CRect(59, 201, 109, 215))
        .Button(IDCANCEL, "Cancel", 0, CRect(113, 201, 163, 215));
});
} // namespace
} // namespace table_chooser

DTableChooser::DTableChooser(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(LBN_DBLCLK, IDC_TABLE_CHOOSER_LIST, &DTableChooser::OnDoubleClick);
    MapControl(EN_CHANGE, IDC_TABLE_CHOOSER_FILTER, &DTableChooser::FillList);
}

void DTableChooser::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CHOOSER_DATABASE_NAME, m_strDatabaseName);
}

BOOL DTableChooser::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ApplyBoldFont(*this, m_boldFont, {IDC_CHOOSER_DATABASE_TITLE, IDC_CHOOSER_SECOND_TITLE});
    // The controls exist only after the base class call above, so the first fill has to wait until
    // here.
    FillList();
    GotoDlgCtrl(&Filter());
    // The focus was just given to the filter; FALSE keeps the dialog from moving it.
    return FALSE;
}

CListBox& DTableChooser::List() const { return *static_cast<CListBox*>(GetDlgItem(IDC_TABLE_CHOOSER_LIST)); }

CEdit& DTableChooser::Filter() const { return *static_cast<CEdit*>(GetDlgItem(IDC_TABLE_CHOOSER_FILTER)); }

void DTableChooser::FillList()
{
    CListBox& list = List();
    // Clearing first keeps rows of the former filter from staying or appearing twice; it also
    // drops the selection.
    list.ResetContent();
    const CString filter = ChooserFilterText(Filter());
    for (INT_PTR i = 0; i < m_tableNames.GetSize(); ++i) {
        // The index is kept because a row's position depends on the filter: when the first two
        // tables are hidden, the third sits in row 0 with item data 2.
        if (ChooserShows(m_tableNames[i], filter))
            list.SetItemData(list.AddString(m_tableNames[i]), DWORD_PTR(i));
    }
}

void DTableChooser::OnOK()
{
    const int line = List().GetCurSel();
    // GetCurSel is negative without a selection; returning before the base class call leaves the
    // dialog open for another try.
    if (line < 0) {
        AfxMessageBox("Please select a table", MB_OK);
        return;
    }
    m_strChosenTable = m_tableNames[INT_PTR(List().GetItemData(line))];
    CDialog::OnOK();
}

void DTableChooser::OnDoubleClick()
{
    if (List().GetCurSel() >= 0)
        OnOK();
}
