// CTDoc: the operator's own notes, kept in the job log or with the fit and query results.
#include "document/CTDoc.h"

#include "document/reports/DAddLogEntry.h"
#include "fitting/FitReportItem.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

bool CTDoc::AddUserNote()
{
    DAddLogEntry dialog(AfxGetMainWnd());
    DlgFontCode::PreModalWithFont(&dialog, DAddLogEntry::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    if (DAddLogEntry::s_bToLogFile)
        AddLogEntryWithLines(dialog.m_strSummary, dialog.m_details, LogEntry::eOperation);
    if (DAddLogEntry::s_bToFitReport) {
        auto* item = new FitReportItem;
        item->m_strName = dialog.m_strSummary;
        item->m_lines.Copy(dialog.m_details);
        m_fitReportItems.Add(item);
        SetModifiedFlag(TRUE);
    }
    return true;
}
