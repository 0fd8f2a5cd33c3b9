#include "instruments/devices/theo/DUncertTheo.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration uncertTheoDialog([] {
    return platform::DialogTemplate(DUncertTheo::IDD, "Theodolite Uncertainty", CRect(0, 0, 200, 110))
        .Group("Enter 1 sigma values")
        .Static(-1, "Horizontal Angle (arc sec.)")
        .Edit(IDC_UNCERT_HORIZONTAL)
        .Static(-1, "Vertical Angle (arc sec.)")
        .Edit(IDC_UNCERT_VERTICAL)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DUncertTheo::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DUncertTheo::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_UNCERT_HORIZONTAL, m_horizontal);
    DDX_TextDouble(dx, IDC_UNCERT_VERTICAL, m_vertical);
}
