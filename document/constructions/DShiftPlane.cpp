/*
 * Puts a two-field dialog template in place during static initialisation and exchanges its edit
 * texts with two doubles, which keep their starting 0 until the user's input is read back.
 */
#include "document/constructions/DShiftPlane.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration shiftPlaneDialog([] {
    return platform::DialogTemplate(DShiftPlane::IDD, "Shift Plane", CRect(0, 0, 170, 70))
        .Static(-1, "Shift Along Normal")
        .Edit(IDC_SHIFT_PLANE_NORMAL)
        .Static(-1, "Grow Bounds by factor:")
        .Edit(IDC_SHIFT_PLANE_GROW)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DShiftPlane::DShiftPlane(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DShiftPlane::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Runs after the base initialisation, when the controls built from the English template texts
    // exist.
    BKWLang.Translate(this);
    return TRUE;
}

void DShiftPlane::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The same two lines serve both directions: members to controls at start, controls to members
    // when the input is read.
    DDX_TextDouble(dx, IDC_SHIFT_PLANE_NORMAL, m_shift);
    DDX_TextDouble(dx, IDC_SHIFT_PLANE_GROW, m_growFactor);
}
