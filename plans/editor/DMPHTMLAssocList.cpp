/*
 * Shows the associations of the caller's list as lines of a list box and changes that list
 * directly. Line n stands for item n, and this shared index is how a selection finds its
 * association. Adding and editing go through a separate dialog that works on a copy, and after
 * each change the box is filled again from the list.
 */
#include "plans/editor/DMPHTMLAssocList.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/editor/DMPHTMLAssocItem.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/CWinApp.h"

namespace
{
const platform::DialogRegistration htmlAssocListDialog([] {
    // The list style leaves out LBS_SORT: in a sorted box the lines would no longer follow the
    // item order, and a selection would edit or remove the wrong association.
    return platform::DialogTemplate(DMPHTMLAssocList::IDD, "HTML Keyword Associations", CRect(0, 0, 260, 160))
        .List(IDC_HTML_ASSOC_LIST, LBS_NOTIFY, {}, CRect(7, 7, 190, 150))
        .Button(IDC_HTML_ASSOC_LIST_ADD, "Add", 0, CRect(197, 7, 253, 21))
        .Button(IDC_HTML_ASSOC_LIST_EDIT, "Edit", 0, CRect(197, 27, 253, 41))
        .Button(IDC_HTML_ASSOC_LIST_REMOVE, "Remove", 0, CRect(197, 47, 253, 61))
        .DefButton(IDOK, "Done", 0, CRect(197, 136, 253, 150));
});
} // namespace

DMPHTMLAssocList::DMPHTMLAssocList(MPHTMLAssocList& list, MPWrapper* plan, CWnd* parent)
    : CDialog(IDD, parent), m_list(list), m_plan(plan)
{
    MapControl(BN_CLICKED, IDC_HTML_ASSOC_LIST_ADD, &DMPHTMLAssocList::OnAdd);
    MapControl(BN_CLICKED, IDC_HTML_ASSOC_LIST_EDIT, &DMPHTMLAssocList::OnEdit);
    MapControl(BN_CLICKED, IDC_HTML_ASSOC_LIST_REMOVE, &DMPHTMLAssocList::OnRemove);
}

BOOL DMPHTMLAssocList::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList(-1);
    return TRUE;
}

CListBox& DMPHTMLAssocList::List() const
{
    return *static_cast<CListBox*>(GetDlgItem(IDC_HTML_ASSOC_LIST));
}

// Rebuilds all lines and then selects one. An index outside the lines, such as -1 or any index
// when the list is empty, leaves nothing selected.
void DMPHTMLAssocList::FillList(int select)
{
    CListBox& list = List();
    list.ResetContent();
    for (unsigned long i = 0; i < m_list.m_items.GetSize(); ++i) {
        CString line;
        line.Format("%s  =  %s", m_list.m_items[i].m_name.GetDisplayText(), m_list.m_items[i].m_value.GetDisplayText());
        list.AddString(line);
    }
    if (select >= 0 && select < list.GetCount())
        list.SetCurSel(select);
}

int DMPHTMLAssocList::SelectedLine() const
{
    const int line = List().GetCurSel();
    // The sign is tested before the cast, since GetCurSel gives a negative number when no line is
    // selected and the cast would turn that into a huge index.
    if (line < 0 || !m_list.m_items.IsValidIndex(static_cast<unsigned long>(line))) {
        AfxMessageBox(BKWLang.Get("Highlight entry first"));
        return -1;
    }
    return line;
}

bool DMPHTMLAssocList::EditAssociation(MPHTMLAssoc& association)
{
    DMPHTMLAssocItem dialog(m_plan, this);
    // The dialog gets a copy, so its saves, which also happen when a reference is picked, reach
    // the caller's association only after OK.
    dialog.m_association.CopyFrom(association);
    DlgFontCode::PreModalWithFont(&dialog, DMPHTMLAssocItem::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    association.CopyFrom(dialog.m_association);
    return true;
}

void DMPHTMLAssocList::OnAdd()
{
    MPHTMLAssoc association;
    if (!EditAssociation(association))
        return;
    // The item is allocated only after OK, so a cancelled dialog adds nothing. Add's result serves
    // as the line to select.
    auto* added = new MPHTMLAssoc;
    added->CopyFrom(association);
    FillList(int(m_list.m_items.Add(added)));
}

void DMPHTMLAssocList::OnEdit()
{
    const int line = SelectedLine();
    if (line < 0)
        return;
    if (EditAssociation(m_list.m_items[static_cast<unsigned long>(line)]))
        FillList(line);
}

void DMPHTMLAssocList::OnRemove()
{
    const int line = SelectedLine();
    if (line < 0)
        return;
    m_list.m_items.DeleteAt(static_cast<unsigned long>(line));
    FillList(line < int(m_list.m_items.GetSize()) ? line : line - 1);
}

void DMPHTMLAssocList::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPHTMLAssocList", this, 9);
}

void DMPHTMLAssocList::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPHTMLAssocList", this, 15);
    CDialog::OnDestroy();
}
