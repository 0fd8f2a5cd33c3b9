#include "reports/outputs/DUserSummaryReportOpts.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration userSummaryDialog(
    platform::DialogTemplate(DUserSummaryReportOpts::IDD, "User Summary Report Options", CRect(0, 0, 260, 120))
        .Group("Left summary text file")
        .Edit(IDC_LEFT_SUMMARY_FILE)
        .EndGroup()
        .Group("Right summary text file")
        .Edit(IDC_RIGHT_SUMMARY_FILE)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));
} // namespace

DUserSummaryReportOpts::DUserSummaryReportOpts(CWnd* parent) : CDialog(IDD, parent) {}

void DUserSummaryReportOpts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_LEFT_SUMMARY_FILE, m_strLeft);
    DDX_Text(dx, IDC_RIGHT_SUMMARY_FILE, m_strRight);
}
