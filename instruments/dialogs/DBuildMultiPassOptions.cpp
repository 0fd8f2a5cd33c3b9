/*
 * Shows the two delay edits and exchanges them with the double members, so a caller sets the
 * members before running the dialog and reads them after OK.
 */
#include "instruments/dialogs/DBuildMultiPassOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration multiPassDialog([] {
    return platform::DialogTemplate(DBuildMultiPassOptions::IDD, "Automeasure Delay Settings", CRect(0, 0, 200, 120))
        .Group("Delay between each measurement")
        .Static(-1, "Delay (sec)")
        .Edit(IDC_BUILD_MEASUREMENT_DELAY)
        .EndGroup()
        .Group("Delay before next pass")
        .Static(-1, "Delay (sec)")
        .Edit(IDC_BUILD_PASS_DELAY)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DBuildMultiPassOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DBuildMultiPassOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // No range is enforced here or on the next field, so zero or a negative number can reach the
    // caller.
    DDX_Text(dx, IDC_BUILD_MEASUREMENT_DELAY, m_dMeasurementDelay);
    DDX_Text(dx, IDC_BUILD_PASS_DELAY, m_dPassDelay);
}
