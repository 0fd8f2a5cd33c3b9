#include "olmarek/MonitorDuration.h"

#include "platform/core/DebugTrace.h"

#include <cstdio>

MonitorDuration::~MonitorDuration()
{
    if (!platform::IsDebugTraceOn())
        return;
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    std::fprintf(stderr, "%s: %.3f ms\n", m_name, std::chrono::duration<double, std::milli>(elapsed).count());
}

CString MonitorDuration::GetTimeIntervalString() const
{
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    CString text;
    text.Format("%.3f sec", std::chrono::duration<double>(elapsed).count());
    return text;
}
