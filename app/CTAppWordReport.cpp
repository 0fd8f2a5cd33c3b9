// The Word job report that the report commands and plan steps write into, and the operator's notes.
#include "app/CTApp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/editor/DMPMultiLineEditDlg.h"
#include "platform/core/CTime.h"
#include "platform/ui/CFileDialog.h"
#include "quillon/ReportWord.h"
#include "res/resource.h"

ReportWord* CTApp::GetWordReport(bool ask, bool writeHeader, const CString& templatePath)
{
    if (m_pWordReport || !ask)
        return m_pWordReport.get();
    CFileDialog dialog(FALSE, "doc", "*.doc", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "VX Word Report File (*.doc)|*.doc|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = m_strReportsDir;
    if (dialog.DoModal() != IDOK)
        return nullptr;
    if (!OpenWordReport(dialog.GetPathName(), writeHeader, templatePath)) {
        CString message;
        message.Format(BKWLang.Get("The Word report %s cannot be made: %s"), dialog.GetPathName().GetString(),
                       m_strWordReportError.GetString());
        AfxMessageBox(message);
    }
    return m_pWordReport.get();
}

bool CTApp::OpenWordReport(const CString& path, bool writeHeader, const CString& templatePath)
{
    m_pWordReport.reset();
    m_strWordReportError.Empty();
    auto report = std::make_unique<ReportWord>();
    const bool started = templatePath.IsEmpty() ? report->Initialize(path) : report->Initialize(path, templatePath);
    if (!started) {
        m_strWordReportError = report->GetLastError();
        return false;
    }
    report->SetTableType(1);
    m_pWordReport = std::move(report);
    if (writeHeader) {
        m_pWordReport->AddTitle(BKWLang.Get("Veltrane Job Report\n"));
        CString line;
        line.Format("%s:  %s,  Version: %s\n", BKWLang.Get("Date").GetString(),
                    CTime::GetCurrentTime().Format("(%c)").GetString(), m_strVersion.GetString());
        m_pWordReport->AddText(line);
    }
    return true;
}

bool CTApp::CloseWordReport(CString* reason)
{
    ReportWord* report = GetWordReport(false, true);
    if (!report)
        return true;
    const bool saved = report->Close();
    if (!saved && reason) {
        *reason = report->GetLastError();
    } else if (!saved) {
        CString message;
        message.Format(BKWLang.Get("The Word report cannot be saved: %s"), report->GetLastError().GetString());
        AfxMessageBox(message);
    }
    m_pWordReport.reset();
    return saved;
}

void CTApp::OnAddUserNote()
{
    ReportWord* report = GetWordReport(true, true);
    if (!report)
        return;
    DMPMultiLineEditDlg dialog;
    DlgFontCode::PreModalWithFont(&dialog, DMPMultiLineEditDlg::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    report->AddText(dialog.m_lines);
    report->AddBlankLine();
}
