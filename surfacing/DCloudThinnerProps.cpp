#include "surfacing/DCloudThinnerProps.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/CloudThinner.h"

namespace
{
const platform::DialogRegistration cloudThinningDialog([] {
    return platform::DialogTemplate(DCloudThinnerProps::IDD, "Cloud Thinning", CRect(0, 0, 220, 150))
        .Static(-1, "Preferred Mode")
        .Radio(IDC_THIN_NONE, "No Thinning (Use ALL Points)")
        .Radio(IDC_THIN_RANDOM, "Randomly Thin")
        .Radio(IDC_THIN_EVERY_NTH, "Use Every Nth Point")
        .Static(-1, "Increment By")
        .Edit(IDC_THIN_INCREMENT)
        .Static(-1, "Limits")
        .Static(-1, "Min Num Pts")
        .Edit(IDC_THIN_MINIMUM)
        .Static(-1, "Max Num Pts")
        .Edit(IDC_THIN_MAXIMUM)
        .Check(IDC_THIN_NO_LIMITS, "No Limits")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr DWORD kDefaultMinimum = 100;
constexpr DWORD kDefaultMaximum = 20000;
} // namespace

DCloudThinnerProps::DCloudThinnerProps(CloudThinner& thinner, CWnd* parent)
    : CDialog(IDD, parent), m_thinner(thinner)
{
    MapCommand(IDC_THIN_NO_LIMITS, &DCloudThinnerProps::OnNoLimits);
}

BOOL DCloudThinnerProps::OnInitDialog()
{
    m_preferredMode = m_thinner.m_nMode == CloudThinner::randomSample ? 1
                      : m_thinner.m_nMode == CloudThinner::everyNth ? 2
                                                                      : 0;
    m_increment = m_thinner.m_nIncrement;
    m_minimum = m_thinner.m_nMinimum;
    m_maximum = m_thinner.m_nMaximum;
    m_noLimits = m_minimum == 0 && m_maximum == 0 ? 1 : 0;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    EnableLimits(!m_noLimits);
    return TRUE;
}

void DCloudThinnerProps::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_THIN_NONE, m_preferredMode);
    DDX_Text(dx, IDC_THIN_INCREMENT, m_increment);
    DDV_MinMaxUInt(dx, m_increment, 1, 0xFFFFFFFFu);
    DDX_Text(dx, IDC_THIN_MINIMUM, m_minimum);
    DDX_Text(dx, IDC_THIN_MAXIMUM, m_maximum);
    DDX_Check(dx, IDC_THIN_NO_LIMITS, m_noLimits);
}

void DCloudThinnerProps::EnableLimits(bool enable)
{
    if (CWnd* minimum = GetDlgItem(IDC_THIN_MINIMUM))
        minimum->EnableWindow(enable);
    if (CWnd* maximum = GetDlgItem(IDC_THIN_MAXIMUM))
        maximum->EnableWindow(enable);
}

void DCloudThinnerProps::OnNoLimits()
{
    if (!UpdateData(TRUE))
        return;
    m_minimum = m_noLimits ? 0 : kDefaultMinimum;
    m_maximum = m_noLimits ? 0 : kDefaultMaximum;
    EnableLimits(!m_noLimits);
    UpdateData(FALSE);
}

void DCloudThinnerProps::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_thinner.m_nMode = m_preferredMode == 1   ? CloudThinner::randomSample
                        : m_preferredMode == 2 ? CloudThinner::everyNth
                                               : CloudThinner::noThinning;
    m_thinner.m_nIncrement = m_increment;
    m_thinner.m_nMinimum = m_minimum;
    m_thinner.m_nMaximum = m_maximum;
    EndDialog(IDOK);
}
