#include "instruments/devices/theo/DUncertEDM.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration uncertEdmDialog([] {
    return platform::DialogTemplate(DUncertEDM::IDD, "Tracker / EDM Theodolite Uncertainty", CRect(0, 0, 220, 150))
        .Group("Enter 1 sigma values")
        .Static(-1, "Horizontal Angle (arc sec.)")
        .Edit(IDC_UNCERT_HORIZONTAL)
        .Static(-1, "Vertical Angle (arc sec.)")
        .Edit(IDC_UNCERT_VERTICAL)
        .Static(-1, "Distance Constant")
        .Edit(IDC_UNCERT_DISTANCE_CONSTANT)
        .Static(-1, "Distance (ppm)")
        .Edit(IDC_UNCERT_DISTANCE_PPM)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DUncertEDM::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DUncertEDM::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_UNCERT_HORIZONTAL, m_horizontal);
    DDX_TextDouble(dx, IDC_UNCERT_VERTICAL, m_vertical);
    DDX_TextDouble(dx, IDC_UNCERT_DISTANCE_CONSTANT, m_distanceConstant);
    DDX_TextDouble(dx, IDC_UNCERT_DISTANCE_PPM, m_distancePpm);
}
