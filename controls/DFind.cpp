/*
 * Registers the layout of the search dialog and carries its input to the grid. DoDataExchange ties
 * the controls to the members, and OnFindNext runs that exchange before it passes the values on,
 * so the search uses what is on screen at the click.
 */
#include "controls/DFind.h"

#include "controls/grid/CGridControl.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration findDialog([] {
    return platform::DialogTemplate(DFind::IDD, "Find", CRect(0, 0, 220, 80))
        .Static(-1, "Search for:")
        .Edit(IDC_FIND_TEXT)
        .Check(IDC_FIND_FORWARD, "Search Forward")
        .Check(IDC_FIND_MATCH_CASE, "Match Case")
        .Button(IDC_FIND_NEXT, "Find Next")
        .DefButton(IDOK, "Cancel");
});
} // namespace

DFind::DFind(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(BN_CLICKED, IDC_FIND_NEXT, &DFind::OnFindNext);
}

BOOL DFind::OnInitDialog()
{
    // The base call fills the controls from the members, so defaults set before opening show up.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DFind::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_FIND_FORWARD, m_bSearchForward);
    DDX_Check(dx, IDC_FIND_MATCH_CASE, m_bMatchCase);
    DDX_TextString(dx, IDC_FIND_TEXT, m_strSearch);
}

void DFind::OnFindNext()
{
    // No search starts if the exchange fails or the opener has not set m_pView.
    if (!UpdateData(TRUE) || !m_pView)
        return;
    m_pView->OnFindNext(m_strSearch, m_bSearchForward, m_bMatchCase);
}
