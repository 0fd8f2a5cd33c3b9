#include "app/options/DUnits.h"

#include "app/options/UnitRadios.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration defineUnitsDialog([] {
    return WithUnitRadios(platform::DialogTemplate(DUnits::IDD, "Define Units of Measure", CRect(0, 0, 200, 170)))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr int kPersistentDialog = 9;
} // namespace

BOOL DUnits::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DUnits::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_UNITS_METERS, m_nLengthUnit);
    DDX_Radio(dx, IDC_UNITS_FAHRENHEIT, m_nTemperatureUnit);
}

void DUnits::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DUnits", this, kPersistentDialog);
}

void DUnits::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DUnits", this, kPersistentDialog);
    CDialog::OnDestroy();
}
