#include "plans/editor/DQuickMPAssignments.h"

#include <algorithm>

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/BoldFont.h"
#include "plans/editor/DQuickMPAssignment.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration quickMPAssignmentsDialog([] {
    return platform::DialogTemplate(DQuickMPAssignments::IDD, "QuickMP Assignments", CRect(0, 0, 300, 200))
        .Static(IDC_QMP_HEADER, "Current QuickMP Assignments")
        .List(IDC_QMP_LIST)
        .Button(IDC_QMP_ADD, "Add...")
        .Button(IDC_QMP_EDIT, "Edit...")
        .Button(IDC_QMP_DELETE, "Delete...")
        .Static(-1, "Quick MP Assignments are stored in the User Interface Profile.  Changes here must be saved "
                    "using View>>User Interface Customization>>Save Current Profile.")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr int kSlots = 10;

CString LineText(int slot, const QuickMP& binding)
{
    CString text;
    text.Format("MP%d - %s", slot, binding.GetText().GetString());
    if (binding.m_strMenuText.IsEmpty())
        return text;
    CString named;
    named.Format("%s (%s)", binding.m_strMenuText.GetString(), text.GetString());
    return named;
}
} // namespace

DQuickMPAssignments::DQuickMPAssignments(QuickMPAssignments& assignments, CWnd* parent)
    : CDialog(IDD, parent), m_assignments(assignments)
{
    m_working.CopyFrom(assignments);
    MapControl(LBN_SELCHANGE, IDC_QMP_LIST, &DQuickMPAssignments::OnSelChange);
    MapControl(LBN_DBLCLK, IDC_QMP_LIST, &DQuickMPAssignments::OnEdit);
    MapControl(BN_CLICKED, IDC_QMP_ADD, &DQuickMPAssignments::OnAdd);
    MapControl(BN_CLICKED, IDC_QMP_EDIT, &DQuickMPAssignments::OnEdit);
    MapControl(BN_CLICKED, IDC_QMP_DELETE, &DQuickMPAssignments::OnDelete);
}

BOOL DQuickMPAssignments::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ApplyBoldFont(*this, m_boldFont, {IDC_QMP_HEADER});
    FillList();
    return TRUE;
}

CListBox& DQuickMPAssignments::List() const
{
    return *static_cast<CListBox*>(GetDlgItem(IDC_QMP_LIST));
}

void DQuickMPAssignments::FillList()
{
    CListBox& list = List();
    std::vector<int> ids;
    m_working.GetSlots(ids);
    while (list.GetCount() > int(ids.size()))
        list.DeleteString(UINT(list.GetCount() - 1));
    while (list.GetCount() < int(ids.size()))
        list.AddString("");
    for (int line = 0; line < int(ids.size()); ++line) {
        QuickMP binding;
        m_working.Get(ids[line], binding);
        const CString text = LineText(ids[line], binding);
        CString shown;
        list.GetText(line, shown);
        if (shown != text) {
            const bool selected = list.GetCurSel() == line;
            list.DeleteString(UINT(line));
            list.InsertString(line, text);
            if (selected)
                list.SetCurSel(line);
        }
        list.SetItemData(line, DWORD_PTR(ids[line]));
    }
    OnSelChange();
}

void DQuickMPAssignments::OnSelChange()
{
    const BOOL selected = List().GetCurSel() >= 0;
    for (int id : {IDC_QMP_EDIT, IDC_QMP_DELETE})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(selected);
}

bool DQuickMPAssignments::EditBinding(int& slot, QuickMP& binding)
{
    DQuickMPAssignment dialog(this);
    dialog.m_nSlot = slot;
    dialog.m_binding = binding;
    if (dialog.DoModal() != IDOK)
        return false;
    slot = dialog.m_nSlot;
    binding = dialog.m_binding;
    return true;
}

void DQuickMPAssignments::OnAdd()
{
    int slot = 1;
    while (m_working.IsAssigned(slot))
        ++slot;
    slot = std::min(slot, kSlots);
    QuickMP binding;
    if (!EditBinding(slot, binding))
        return;
    m_working.Assign(slot, binding);
    FillList();
}

void DQuickMPAssignments::OnEdit()
{
    const int line = List().GetCurSel();
    if (line < 0)
        return;
    const int previous = int(List().GetItemData(line));
    int slot = previous;
    QuickMP binding;
    m_working.Get(previous, binding);
    if (!EditBinding(slot, binding))
        return;
    if (slot != previous)
        m_working.Unassign(previous);
    m_working.Assign(slot, binding);
    FillList();
}

void DQuickMPAssignments::OnDelete()
{
    CListBox& list = List();
    const int line = list.GetCurSel();
    if (line < 0)
        return;
    m_working.Unassign(int(list.GetItemData(line)));
    FillList();
    if (list.GetCount() > 0)
        list.SetCurSel(std::min(line, list.GetCount() - 1));
    OnSelChange();
}

void DQuickMPAssignments::OnOK()
{
    m_assignments.CopyFrom(m_working);
    CDialog::OnOK();
}
