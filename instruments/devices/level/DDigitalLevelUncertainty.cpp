/*
 * Lets the user edit a single number, the elevation error, which the caller sets before DoModal
 * and reads back after OK.
 */
#include "instruments/devices/level/DDigitalLevelUncertainty.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration levelUncertaintyDialog([] {
    return platform::DialogTemplate(DDigitalLevelUncertainty::IDD, "Digital Network Level Uncertainty",
                                    CRect(0, 0, 200, 100))
        .Group("Elevation Measurement")
        .Static(-1, "Error (in job distance units)")
        .Edit(IDC_LEVEL_ELEVATION_ERROR)
        .Static(-1, "Enter 1 sigma values")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DDigitalLevelUncertainty::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// Runs in both directions: it fills the field when the dialog opens and reads it on OK, so after
// Cancel m_elevationError still holds the caller's value.
void DDigitalLevelUncertainty::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_LEVEL_ELEVATION_ERROR, m_elevationError);
}
