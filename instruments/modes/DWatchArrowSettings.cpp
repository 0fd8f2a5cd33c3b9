#include "instruments/modes/DWatchArrowSettings.h"

#include "document/TextExchange.h"
#include "instruments/WatchArrowWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration arrowSettingsDialog([] {
    return platform::DialogTemplate(DWatchArrowSettings::IDD, "Watch Window Arrow Settings", CRect(0, 0, 200, 150))
        .Group("Arrows")
        .Check(IDC_ARROW_X, "X")
        .Check(IDC_ARROW_Y, "Y")
        .Check(IDC_ARROW_Z, "Z")
        .Check(IDC_ARROW_MAGNITUDE, "Mag")
        .EndGroup()
        .Group("Minimum Length")
        .Static(-1, "Deviation up to:")
        .Edit(IDC_ARROW_MINIMUM_LENGTH)
        .Static(-1, "Pixels")
        .Edit(IDC_ARROW_MINIMUM_PIXELS)
        .EndGroup()
        .Group("Maximum Length")
        .Static(-1, "Deviation from:")
        .Edit(IDC_ARROW_MAXIMUM_LENGTH)
        .Static(-1, "Pixels")
        .Edit(IDC_ARROW_MAXIMUM_PIXELS)
        .EndGroup()
        .Button(IDC_ARROW_RESTORE_DEFAULTS, "Restore Defaults")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DWatchArrowSettings::DWatchArrowSettings(WatchArrowWrapper& settings) : CDialog(IDD), m_pSettings(&settings)
{
    MapCommand(IDC_ARROW_RESTORE_DEFAULTS, &DWatchArrowSettings::OnRestoreDefaults);
}

void DWatchArrowSettings::Load()
{
    m_dMinimumLength = m_pSettings->m_dMinimumLength;
    m_nMinimumPixels = m_pSettings->m_nMinimumPixels;
    m_dMaximumLength = m_pSettings->m_dMaximumLength;
    m_nMaximumPixels = m_pSettings->m_nMaximumPixels;
    m_bArrowX = m_pSettings->m_bArrowX;
    m_bArrowY = m_pSettings->m_bArrowY;
    m_bArrowZ = m_pSettings->m_bArrowZ;
    m_bArrowMagnitude = m_pSettings->m_bArrowMagnitude;
    UpdateData(FALSE);
}

BOOL DWatchArrowSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    Load();
    return TRUE;
}

void DWatchArrowSettings::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_ARROW_X, m_bArrowX);
    DDX_Check(dx, IDC_ARROW_Y, m_bArrowY);
    DDX_Check(dx, IDC_ARROW_Z, m_bArrowZ);
    DDX_Check(dx, IDC_ARROW_MAGNITUDE, m_bArrowMagnitude);
    DDX_TextDouble(dx, IDC_ARROW_MINIMUM_LENGTH, m_dMinimumLength);
    DDX_Text(dx, IDC_ARROW_MINIMUM_PIXELS, m_nMinimumPixels);
    DDX_TextDouble(dx, IDC_ARROW_MAXIMUM_LENGTH, m_dMaximumLength);
    DDX_Text(dx, IDC_ARROW_MAXIMUM_PIXELS, m_nMaximumPixels);
}

void DWatchArrowSettings::OnRestoreDefaults()
{
    m_pSettings->SetDefaults();
    Load();
}

void DWatchArrowSettings::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_pSettings->m_dMinimumLength = m_dMinimumLength;
    m_pSettings->m_nMinimumPixels = m_nMinimumPixels;
    m_pSettings->m_dMaximumLength = m_dMaximumLength;
    m_pSettings->m_nMaximumPixels = m_nMaximumPixels;
    m_pSettings->m_bArrowX = m_bArrowX;
    m_pSettings->m_bArrowY = m_bArrowY;
    m_pSettings->m_bArrowZ = m_bArrowZ;
    m_pSettings->m_bArrowMagnitude = m_bArrowMagnitude;
    EndDialog(IDOK);
}
