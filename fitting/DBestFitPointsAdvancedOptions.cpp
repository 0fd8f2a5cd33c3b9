/*
 * Lets the user edit the best-fit options in members of this dialog, and forwards one button
 * directly to the owning fit dialog. The template is registered during static initialization, and
 * the data exchange ties its controls to the members. Nothing here copies the edited options into
 * the owner.
 */
#include "fitting/DBestFitPointsAdvancedOptions.h"

#include "fitting/DBestFitPoints.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The two radio buttons must stay adjacent and in this order, since the exchange stores the
// position of the chosen one.
const platform::DialogRegistration advancedDialog([] {
    return platform::DialogTemplate(DBestFitPointsAdvancedOptions::IDD, "Advanced Best-Fit Options",
                                    CRect(0, 0, 260, 220))
        .Group("Transformation Matrix Options")
        .Radio(IDC_BFA_RESET_EACH, "Reset transform and scale before each re-fit")
        .Radio(IDC_BFA_SUCCESSIVE, "Apply transformations successively")
        .Button(IDC_BFA_RESET_NOW, "Reset Transformation and Scale Now")
        .EndGroup()
        .Group("Decimal Precision for Display and Reports")
        .Static(-1, "Digits")
        .Edit(IDC_BFA_DIGITS)
        .EndGroup()
        .Group("Store weight settings with points")
        .Check(IDC_BFA_STORE_NOMINALS, "Nominal Points")
        .Check(IDC_BFA_STORE_ACTUALS, "Actual Points")
        .EndGroup()
        .Group("Nominal Points")
        .Check(IDC_BFA_NEW_GROUP, "Make a new group when fit is finished.")
        .Static(-1, "Group Name:")
        .Edit(IDC_BFA_GROUP_NAME)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

// The owner serves as parent window and is kept by reference, so it must outlive this dialog.
DBestFitPointsAdvancedOptions::DBestFitPointsAdvancedOptions(DBestFitPoints& owner)
    : CDialog(IDD, &owner), m_owner(owner)
{
}

BOOL DBestFitPointsAdvancedOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DBestFitPointsAdvancedOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Bound through the first button of the group: 0 for resetting before each re-fit, 1 for
    // successive.
    DDX_Radio(dx, IDC_BFA_RESET_EACH, m_accumulation);
    DDX_Text(dx, IDC_BFA_DIGITS, m_digits);
    DDX_Check(dx, IDC_BFA_STORE_NOMINALS, m_storeWeightsWithNominals);
    DDX_Check(dx, IDC_BFA_STORE_ACTUALS, m_storeWeightsWithActuals);
    DDX_Check(dx, IDC_BFA_NEW_GROUP, m_makeNewGroup);
    DDX_Text(dx, IDC_BFA_GROUP_NAME, m_groupName);
}

BOOL DBestFitPointsAdvancedOptions::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != IDC_BFA_RESET_NOW)
        return CDialog::OnCommand(wParam, lParam);
    // Takes effect on the owner at once, without waiting for OK, so Cancel does not restore the
    // earlier motion.
    m_owner.ResetTransform();
    return TRUE;
}
