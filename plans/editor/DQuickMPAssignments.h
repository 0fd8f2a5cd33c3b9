#pragma once
// "QuickMP Assignments": the main frame's quick plan bindings, added, edited and deleted on a copy
// that OK writes back.
#include "plans/QuickMPAssignments.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

class CListBox;

class DQuickMPAssignments : public CDialog
{
public:
    static constexpr UINT IDD = IDD_QUICK_MP_ASSIGNMENTS;

    DQuickMPAssignments(QuickMPAssignments& assignments, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CListBox& List() const;
    // One line per binding, in the working copy's order.
    void FillList();
    void OnSelChange();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    // Runs the binding dialog on the slot and binding; true on OK, with both read back.
    bool EditBinding(int& slot, QuickMP& binding);

    CFont m_boldFont;
    QuickMPAssignments& m_assignments;
    QuickMPAssignments m_working;
};
