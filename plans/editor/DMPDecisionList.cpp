/*
 * Shows the decisions of a list and lets the operator add, edit and remove them. It works directly
 * on the caller's list, so each change counts at once and closing the dialog does not undo it.
 * After each change FillList rebuilds the lines from the list, whose order they share.
 */
#include "plans/editor/DMPDecisionList.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/editor/DMPDecisionItem.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/CWinApp.h"

namespace
{
const platform::DialogRegistration decisionListDialog([] {
    // The list box has no sort style and must not get one: a line's number is used as the index
    // into m_items.
    return platform::DialogTemplate(DMPDecisionList::IDD, "User Decision List", CRect(0, 0, 260, 160))
        .List(IDC_DECISION_LIST, LBS_NOTIFY, {}, CRect(7, 7, 190, 150))
        .Button(IDC_DECISION_LIST_ADD, "Add", 0, CRect(197, 7, 253, 21))
        .Button(IDC_DECISION_LIST_EDIT, "Edit", 0, CRect(197, 27, 253, 41))
        .Button(IDC_DECISION_LIST_REMOVE, "Remove", 0, CRect(197, 47, 253, 61))
        .DefButton(IDOK, "Done", 0, CRect(197, 136, 253, 150));
});
} // namespace

DMPDecisionList::DMPDecisionList(MPDecisionList& list, MPWrapper* plan, CWnd* parent)
    : CDialog(IDD, parent), m_list(list), m_plan(plan)
{
    MapControl(BN_CLICKED, IDC_DECISION_LIST_ADD, &DMPDecisionList::OnAdd);
    MapControl(BN_CLICKED, IDC_DECISION_LIST_EDIT, &DMPDecisionList::OnEdit);
    MapControl(BN_CLICKED, IDC_DECISION_LIST_REMOVE, &DMPDecisionList::OnRemove);
}

BOOL DMPDecisionList::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList(-1);
    return TRUE;
}

// Usable only while the dialog's window exists, since the control is looked up on each call and
// not tested for null.
CListBox& DMPDecisionList::List() const
{
    return *static_cast<CListBox*>(GetDlgItem(IDC_DECISION_LIST));
}

// Rebuilds every line, such as "Retry  =  4" for the text Retry and jump step 4. A select of -1,
// or one past the end, leaves no line highlighted.
void DMPDecisionList::FillList(int select)
{
    CListBox& list = List();
    list.ResetContent();
    for (unsigned long i = 0; i < m_list.m_items.GetSize(); ++i) {
        CString line;
        line.Format("%s  =  %d", m_list.m_items[i].m_element.GetDisplayText(), int(m_list.m_items[i].m_jumpStep));
        list.AddString(line);
    }
    if (select >= 0 && select < list.GetCount())
        list.SetCurSel(select);
}

int DMPDecisionList::SelectedLine() const
{
    // GetCurSel gives a negative number when nothing is highlighted. The message is shown here, so
    // callers just stop on -1.
    const int line = List().GetCurSel();
    if (line < 0 || !m_list.m_items.IsValidIndex(static_cast<unsigned long>(line))) {
        AfxMessageBox(BKWLang.Get("Highlight entry first"));
        return -1;
    }
    return line;
}

bool DMPDecisionList::EditDecision(MPDecision& decision)
{
    DMPDecisionItem dialog(m_plan, this);
    // The item dialog works on a copy, so a cancel leaves the caller's decision as it was.
    dialog.m_decision.CopyFrom(decision);
    DlgFontCode::PreModalWithFont(&dialog, DMPDecisionItem::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    decision.CopyFrom(dialog.m_decision);
    return true;
}

void DMPDecisionList::OnAdd()
{
    MPDecision decision;
    decision.m_element.SetText("");
    if (!EditDecision(decision))
        return;
    // The array is handed an object from the heap, made only once the operator has confirmed. Add
    // returns its index, which is then the line to highlight.
    auto* added = new MPDecision;
    added->CopyFrom(decision);
    FillList(int(m_list.m_items.Add(added)));
}

void DMPDecisionList::OnEdit()
{
    const int line = SelectedLine();
    if (line < 0)
        return;
    if (EditDecision(m_list.m_items[static_cast<unsigned long>(line)]))
        FillList(line);
}

void DMPDecisionList::OnRemove()
{
    const int line = SelectedLine();
    if (line < 0)
        return;
    m_list.m_items.DeleteAt(static_cast<unsigned long>(line));
    FillList(line < int(m_list.m_items.GetSize()) ? line : line - 1);
}

void DMPDecisionList::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPDecisionList", this, 9);
}

void DMPDecisionList::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPDecisionList", this, 15);
    CDialog::OnDestroy();
}
