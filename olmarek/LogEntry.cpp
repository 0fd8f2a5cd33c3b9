/*
 * Builds a log entry and moves it to or from an archive; the two branches of Serialize must keep
 * the same field order.
 */
#include "olmarek/LogEntry.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(LogEntry, CObject, 0)

LogEntry::LogEntry(const CString& title, const CStringArray& lines, eSignificance significance, LONGLONG time)
    : m_title(title), m_lines(lines), m_significance(significance), m_time(time)
{
}

void LogEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_time << LONG(m_significance) << m_title;
        m_lines.Serialize(ar);
        return;
    }
    BYTE version;
    LONG significance;
    ar >> version >> m_time >> significance >> m_title;
    // The number is taken as stored, so a code without a name keeps its value.
    m_significance = eSignificance(significance);
    m_lines.Serialize(ar);
}
