/*
 * Lists the caller's data sources once, when the dialog opens, and returns the plain name of the
 * one picked. Each row carries its index into m_names, since its text may also hold a description
 * and cannot serve as the name. OK and a double-click both end in OnOK, which keeps the dialog
 * open while nothing is selected.
 */
#include "reports/outputs/database/DDataSourceChooser.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace data_source_chooser
{
namespace
{
const platform::DialogRegistration dataSourceChooserDialog([] {
    return platform::DialogTemplate(DDataSourceChooser::IDD, "Select Data Source", CRect(0, 0, 220, 200))
        .List(IDC_DATA_SOURCE_LIST, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, {}, CRect(7, 7, 213, 173))
        .DefButton(IDOK, "OK", 0, CRect(109, 179, 159, 193))
        .Button(IDCANCEL, "Cancel", 0, CRect(163, 179, 213, 193));
});
} // namespace
} // namespace data_source_chooser

DDataSourceChooser::DDataSourceChooser(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(LBN_DBLCLK, IDC_DATA_SOURCE_LIST, &DDataSourceChooser::OnDoubleClick);
}

BOOL DDataSourceChooser::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CListBox& list = List();
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i) {
        CString line = m_names[i];
        // A missing or empty description leaves the bare name, without empty brackets.
        if (i < m_descriptions.GetSize() && !m_descriptions[i].IsEmpty())
            line += " (" + m_descriptions[i] + ")";
        list.SetItemData(list.AddString(line), DWORD_PTR(i));
    }
    return TRUE;
}

CListBox& DDataSourceChooser::List() const { return *static_cast<CListBox*>(GetDlgItem(IDC_DATA_SOURCE_LIST)); }

void DDataSourceChooser::OnOK()
{
    const int line = List().GetCurSel();
    if (line < 0) {
        AfxMessageBox(BKWLang.Get("Please select a data source"), MB_OK);
        return;
    }
    // The name is stored before the base class closes the dialog, so the caller can read it
    // afterwards.
    m_strChosenName = m_names[INT_PTR(List().GetItemData(line))];
    CDialog::OnOK();
}

void DDataSourceChooser::OnDoubleClick()
{
    if (List().GetCurSel() >= 0)
        OnOK();
}
