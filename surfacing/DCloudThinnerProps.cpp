#include "surfacing/DCloudThinnerProps.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/CloudThinner.h"

namespace
{
const platform::DialogRegistration cloudThinningDialog([] {
    return platform::DialogTemplate(DCloudThinnerProps::IDD, "Cloud Thinning", CRect(0, 0, 220, 150))
        .Group("Preferred Mode")
        .Radio(DCloudThinnerProps::kNoThinning, "No Thinning (Use ALL Points)")
        .Radio(DCloudThinnerProps::kRandom, "Randomly Thin")
        .Radio(DCloudThinnerProps::kEveryNth, "Use Every Nth Point")
        .EndGroup()
        .Static(-1, "Increment By")
        .Edit(DCloudThinnerProps::kIncrement)
        .Group("Limits")
        .Static(-1, "Min Num Pts")
        .Edit(DCloudThinnerProps::kMinimum)
        .Static(-1, "Max Num Pts")
        .Edit(DCloudThinnerProps::kMaximum)
        .Check(DCloudThinnerProps::kNoLimits, "No Limits")
        .EndGroup()
        .DefButton(DCloudThinnerProps::kOk, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr DWORD kDefaultMinimum = 100;
constexpr DWORD kDefaultMaximum = 20000;
} // namespace

DCloudThinnerProps::DCloudThinnerProps(CloudThinner& thinner, CWnd* parent)
    : CDialog(IDD, parent), m_thinner(thinner)
{
    MapCommand(DCloudThinnerProps::kNoLimits, &DCloudThinnerProps::OnNoLimits);
    MapCommand(DCloudThinnerProps::kOk, &DCloudThinnerProps::OnOK);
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
    DDX_Radio(dx, DCloudThinnerProps::kNoThinning, m_preferredMode);
    DDX_Text(dx, DCloudThinnerProps::kIncrement, m_increment);
    DDV_MinMaxUInt(dx, m_increment, 1, 0xFFFFFFFFu);
    DDX_Text(dx, DCloudThinnerProps::kMinimum, m_minimum);
    DDX_Text(dx, DCloudThinnerProps::kMaximum, m_maximum);
    DDX_Check(dx, DCloudThinnerProps::kNoLimits, m_noLimits);
}

void DCloudThinnerProps::EnableLimits(bool enable)
{
    if (CWnd* minimum = GetDlgItem(DCloudThinnerProps::kMinimum))
        minimum->EnableWindow(enable);
    if (CWnd* maximum = GetDlgItem(DCloudThinnerProps::kMaximum))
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
