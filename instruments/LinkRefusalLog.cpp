#include "instruments/LinkRefusalLog.h"

#include "olmarek/LogWrapper.h"
#include "platform/loop/EventLoop.h"

LinkRefusalLog::LinkRefusalLog(LogWrapper& log, unsigned intervalMs)
    : LinkRefusalLog([&log](const CString& text) { log.AddEntry(text, LogEntry::eOperation); }, 1, intervalMs)
{
}

LinkRefusalLog::~LinkRefusalLog()
{
    if (m_timer)
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
}

void LinkRefusalLog::Report(const CString& text)
{
    if (m_written >= m_burst) {
        ++m_repeats;
        m_last = text;
        return;
    }
    ++m_written;
    m_write(text);
    if (!m_timer)
        m_timer = platform::EventLoop::Get().SetTimer(nullptr, 0, m_intervalMs, [this] { EndInterval(); });
}

// Writes the count of the interval's repeats; an interval without any ends the counting, so that the
// next report is written at once.
void LinkRefusalLog::EndInterval()
{
    m_written = m_burst; // the next interval writes only its count, unless it is quiet
    if (m_repeats == 0) {
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
        m_timer = 0;
        m_written = 0;
        return;
    }
    CString text;
    text.Format("%d more packet batches or connections refused; the last: %s", m_repeats, m_last);
    m_repeats = 0;
    m_write(text);
}
