#include "hullbay/dialogs/DSKLayerExtentsOverride.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"


namespace
{
const platform::DialogRegistration extentsDialog([] {
    return platform::DialogTemplate(DSKLayerExtentsOverride::IDD, "Layer Extents Override", CRect(0, 0, 260, 110))
        .Static(-1, "Calculated Maximum X Extent")
        .Edit(int(IDC_STRAKEL_CALCULATED_X), ES_READONLY)
        .Static(-1, "inches")
        .Check(int(IDC_STRAKEL_OVERRIDE_X), "Override")
        .Edit(int(IDC_STRAKEL_OVERRIDE_X_VALUE))
        .Static(-1, "inches")
        .Static(-1, "Calculated Maximum Y Extent")
        .Edit(int(IDC_STRAKEL_CALCULATED_Y), ES_READONLY)
        .Static(-1, "inches")
        .Check(int(IDC_STRAKEL_OVERRIDE_Y), "Override")
        .Edit(int(IDC_STRAKEL_OVERRIDE_Y_VALUE))
        .Static(-1, "inches")
        .DefButton(IDOK, "OK");
});
} // namespace

DSKLayerExtentsOverride::DSKLayerExtentsOverride(double calculatedX, double calculatedY, CWnd* parent)
    : CDialog(IDD, parent), m_dCalculatedX(calculatedX), m_dCalculatedY(calculatedY)
{
    for (UINT id : {IDC_STRAKEL_OVERRIDE_X, IDC_STRAKEL_OVERRIDE_Y})
        MapControl(BN_CLICKED, id, [this] {
            UpdateData(TRUE);
            ApplyEnabling();
        });
}

BOOL DSKLayerExtentsOverride::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), FALSE); // the program icon
    BKWLang.Translate(this);
    UpdateData(FALSE);
    ApplyEnabling();
    return TRUE;
}

void DSKLayerExtentsOverride::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_STRAKEL_CALCULATED_X), m_dCalculatedX);
    DDX_Check(dx, int(IDC_STRAKEL_OVERRIDE_X), m_nOverrideX);
    DDX_Text(dx, int(IDC_STRAKEL_OVERRIDE_X_VALUE), m_dOverrideX);
    DDX_Text(dx, int(IDC_STRAKEL_CALCULATED_Y), m_dCalculatedY);
    DDX_Check(dx, int(IDC_STRAKEL_OVERRIDE_Y), m_nOverrideY);
    DDX_Text(dx, int(IDC_STRAKEL_OVERRIDE_Y_VALUE), m_dOverrideY);
}

void DSKLayerExtentsOverride::ApplyEnabling()
{
    GetDlgItem(int(IDC_STRAKEL_OVERRIDE_X_VALUE))->EnableWindow(m_nOverrideX != 0);
    GetDlgItem(int(IDC_STRAKEL_OVERRIDE_Y_VALUE))->EnableWindow(m_nOverrideY != 0);
}
