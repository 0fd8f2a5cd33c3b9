#include "olmarek/ui/DViewLog.h"

#include "olmarek/LogWrapper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

using namespace olmarek;

namespace
{
const platform::DialogRegistration viewLogDialog([] {
    return platform::DialogTemplate(IDD_VIEW_LOG, "", CRect(0, 0, 360, 240))
        .List(IDC_VIEW_LOG_LINES, 0, {}, CRect(7, 7, 346, 205))
        .DefButton(IDOK, "Close");
});
} // namespace

DViewLog::DViewLog(const CString& title, const CStringArray& lines)
    : CDialog(IDD_VIEW_LOG, AfxGetMainWnd()), m_title(title)
{
    m_lines.Append(lines);
}

void DViewLog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VIEW_LOG_LINES, m_list);
}

BOOL DViewLog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
        m_list.AddString(m_lines[i]);
    return TRUE;
}

void LogWrapper::ViewLog(const CString& title, int details) const
{
    CStringArray lines;
    GetViewLines(lines, details != 0);
    DViewLog viewer(title, lines);
    DlgFontCode::PreModalWithFont(&viewer, IDD_VIEW_LOG);
    viewer.DoModal();
}
