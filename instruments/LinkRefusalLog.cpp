#include "instruments/LinkRefusalLog.h"

#include "olmarek/LogWrapper.h"
#include "platform/loop/EventLoop.h"

LinkRefusalLog::~LinkRefusalLog()
{
    if (m_timer)
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
}

void LinkRefusalLog::Report(const CString& text)
{
    if (m_timer) {
        ++m_repeats;
        m_last = text;
        return;
    }
    m_log.AddEntry(text, LogEntry::eOperation);
    m_timer = platform::EventLoop::Get().SetTimer(nullptr, 0, m_intervalMs, [this] { EndInterval(); });
}

// Writes the count of the interval's repeats; an interval without any ends the counting, so that the
// next report is written at once.
void LinkRefusalLog::EndInterval()
{
    if (m_repeats == 0) {
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
        m_timer = 0;
        return;
    }
    CString text;
    text.Format("%d more packet batches or connections refused; the last: %s", m_repeats, m_last);
    m_repeats = 0;
    m_log.AddEntry(text, LogEntry::eOperation);
}
