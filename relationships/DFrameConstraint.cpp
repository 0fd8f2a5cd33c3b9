#include "relationships/DFrameConstraint.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/FrameConstraint.h"

namespace
{
const platform::DialogRegistration frameConstraintDialog([] {
    return platform::DialogTemplate(DFrameConstraint::IDD, "Frame Constraint", CRect(0, 0, 240, 120))
        .Group("Position Constraint")
        .Static(IDC_FRAME_POSITION_STATUS, "")
        .Button(IDC_FRAME_EDIT_POSITION, "Edit X,Y,Z,Mag Constraints")
        .EndGroup()
        .Group("Orientation Constraint")
        .Static(IDC_FRAME_ORIENTATION_STATUS, "")
        .Button(IDC_FRAME_EDIT_ORIENTATION, "Edit X,Y,Z,Mag Constraints")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

CString FrameConstraintStatus(const VectorConstraint& constraint)
{
    return BKWLang.Get(constraint.IsActive() ? "Constraint Active!" : "Unconstrained");
}
} // namespace

DFrameConstraint::DFrameConstraint(FrameConstraint& constraint, CWnd* parent)
    : CDialog(IDD, parent), m_constraint(constraint)
{
}

BOOL DFrameConstraint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ShowStatus();
    return TRUE;
}

BOOL DFrameConstraint::OnCommand(WPARAM wParam, LPARAM lParam)
{
    VectorConstraint* edited = nullptr;
    if (LOWORD(wParam) == IDC_FRAME_EDIT_POSITION)
        edited = &m_constraint.m_position;
    else if (LOWORD(wParam) == IDC_FRAME_EDIT_ORIENTATION)
        edited = &m_constraint.m_orientation;
    if (!edited)
        return CDialog::OnCommand(wParam, lParam);
    edited->Edit();
    ShowStatus();
    return TRUE;
}

void DFrameConstraint::ShowStatus()
{
    SetDlgItemText(IDC_FRAME_POSITION_STATUS, FrameConstraintStatus(m_constraint.m_position));
    SetDlgItemText(IDC_FRAME_ORIENTATION_STATUS, FrameConstraintStatus(m_constraint.m_orientation));
}
