// The job log: entries are kept only while job logging is on.
#include "document/CTDoc.h"

#include "olmarek/BKWLanguageSupport.h"

void CTDoc::AddLogEntry(const CString& text, LogEntry::eSignificance significance)
{
    if (m_bJobLogging)
        m_pJobLog->AddEntry(text, significance);
}

void CTDoc::AddLogLines(const CStringArray& lines, LogEntry::eSignificance significance)
{
    if (m_bJobLogging)
        m_pJobLog->AddEntry(lines, significance);
}

void CTDoc::AddLogEntryWithLines(const CString& title, const CStringArray& lines,
                                 LogEntry::eSignificance significance)
{
    if (m_bJobLogging)
        m_pJobLog->AddEntry(title, lines, significance);
}

// The switch itself is always recorded, before the new state takes effect.
void CTDoc::SetJobLogging(const bool& on)
{
    CString text;
    text.Format("%s %s.", BKWLang.Get("Logging"), BKWLang.Get(on ? "ENABLED" : "DISABLED"));
    m_bJobLogging = 1;
    AddLogEntry(text, LogEntry::eOperation);
    m_bJobLogging = on ? 1 : 0;
}
