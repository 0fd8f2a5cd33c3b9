#include "document/display/DToleranceZoneColoring.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr int kLimitControls[3] = {IDC_ZONE_1_LIMIT, IDC_ZONE_2_LIMIT, IDC_ZONE_3_LIMIT};
constexpr int kColorControls[3] = {IDC_ZONE_1_COLOR, IDC_ZONE_2_COLOR, IDC_ZONE_3_COLOR};

const platform::DialogRegistration zoneDialog([] {
    return platform::DialogTemplate(DToleranceZoneColoring::IDD, "Tolerance Zone Coloring", CRect(0, 0, 240, 200))
        .Group("Zone 1")
        .Static(-1, "> Zone 1, < Zone 2")
        .Edit(IDC_ZONE_1_LIMIT)
        .Button(IDC_ZONE_1_COLOR, "")
        .Static(-1, "> Zone 2, < Zone 3")
        .Edit(IDC_ZONE_2_LIMIT)
        .Button(IDC_ZONE_2_COLOR, "")
        .Static(-1, "> Zone 3")
        .Edit(IDC_ZONE_3_LIMIT)
        .Button(IDC_ZONE_3_COLOR, "")
        .EndGroup()
        .Group("Quick-Set Tolerances (defaults to std dev.)")
        .Edit(IDC_ZONE_QUICK_VALUE)
        .Button(IDC_ZONE_SET_FROM_1, "Set Zone 1, auto 2 and 3")
        .Button(IDC_ZONE_SET_FROM_3, "Set Zone 3, auto 2 and 1")
        .EndGroup()
        .Button(IDC_ZONE_DEFAULTS, "Restore Defaults")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr const char* kPlacementSection = "Windows";
constexpr const char* kPlacementKey = "DToleranceZoneColoring";
} // namespace

DToleranceZoneColoring::DToleranceZoneColoring(const ToleranceColorZones& zones, CWnd* parent)
    : CDialog(IDD, parent), m_zones(zones)
{
}

BOOL DToleranceZoneColoring::OnInitDialog()
{
    for (int i = 0; i < 3; ++i)
        m_colorBoxes[i].SubclassDlgItem(kColorControls[i], this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DToleranceZoneColoring::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 3; ++i)
        DDX_Text(dx, kLimitControls[i], m_zones.m_dThreshold[i]);
    DDX_Text(dx, IDC_ZONE_QUICK_VALUE, m_quickSetValue);
    for (int i = 0; i < 3; ++i) {
        if (dx->m_bSaveAndValidate)
            m_zones.m_color[i] = m_colorBoxes[i].GetColor();
        else
            m_colorBoxes[i].SetColor(m_zones.m_color[i]);
    }
}

BOOL DToleranceZoneColoring::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id != IDC_ZONE_SET_FROM_1 && id != IDC_ZONE_SET_FROM_3 && id != IDC_ZONE_DEFAULTS)
        return CDialog::OnCommand(wParam, lParam);
    if (id == IDC_ZONE_DEFAULTS) {
        m_zones.SetDefaults();
    } else {
        if (!UpdateData(TRUE))
            return TRUE;
        m_zones.SetFromZone1(id == IDC_ZONE_SET_FROM_1 ? m_quickSetValue : m_quickSetValue / 3.0);
        if (id == IDC_ZONE_SET_FROM_3)
            m_zones.m_dThreshold[1] = m_quickSetValue / 2.0, m_zones.m_dThreshold[2] = m_quickSetValue;
    }
    UpdateData(FALSE);
    return TRUE;
}

void DToleranceZoneColoring::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_zones.m_dThreshold[0] > m_zones.m_dThreshold[1] || m_zones.m_dThreshold[1] > m_zones.m_dThreshold[2]) {
        AfxMessageBox(BKWLang.Get("Tolerances must increase across zone 1, 2, and 3."), MB_OK);
        return;
    }
    EndDialog(IDOK);
}

void DToleranceZoneColoring::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, 9);
}

void DToleranceZoneColoring::OnDestroy()
{
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, 9);
    CDialog::OnDestroy();
}
