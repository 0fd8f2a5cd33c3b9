/*
 * Collects a note's summary, details and destinations, and closes with OK once they pass the
 * checks. The data exchange carries the summary and the ticks, while the details travel separately
 * through the multi-line edit, in at initialisation and out on acceptance. The destination flags
 * are static, so callers read them from the class after the dialog has gone.
 */
#include "document/reports/DAddLogEntry.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration addLogEntryDialog([] {
    return platform::DialogTemplate(DAddLogEntry::IDD, "Enter User Note", CRect(0, 0, 300, 220))
        .Static(-1, "Summary:")
        .Edit(IDC_NOTE_SUMMARY)
        .Static(-1, "Details (optional):")
        .Edit(IDC_NOTE_DETAILS, ES_MULTILINE | ES_WANTRETURN)
        .Group("Destination")
        .Check(IDC_NOTE_LOG_FILE, "Log File")
        .Check(IDC_NOTE_FIT_REPORT, "Fit/Query Report")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

int DAddLogEntry::s_bToLogFile = 1;
int DAddLogEntry::s_bToFitReport = 0;
int DAddLogEntry::s_bToReportPage = 0;

DAddLogEntry::DAddLogEntry(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DAddLogEntry::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The edit object must be attached to its control before the details can be put into it.
    m_detailsEdit.SubclassDlgItem(IDC_NOTE_DETAILS, this);
    m_detailsEdit.SetTextAndStyles(m_details);
    BKWLang.Translate(this);
    return TRUE;
}

void DAddLogEntry::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_NOTE_SUMMARY, m_strSummary);
    DDX_Check(dx, IDC_NOTE_LOG_FILE, s_bToLogFile);
    DDX_Check(dx, IDC_NOTE_FIT_REPORT, s_bToFitReport);
}

void DAddLogEntry::OnOK()
{
    // The exchange runs first so that the checks below judge what is on the screen now.
    if (!UpdateData(TRUE))
        return;
    if (m_strSummary.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Empty summary is not allowed"));
        return;
    }
    if (!s_bToLogFile && !s_bToFitReport && !s_bToReportPage) {
        AfxMessageBox(BKWLang.Get("Without a destination, your notes will be lost forever!"));
        return;
    }
    // DoDataExchange leaves the details out, so they are fetched here, once the note is accepted.
    m_detailsEdit.GetText(m_details);
    EndDialog(IDOK);
}
