#pragma once
// The instrument log's entries for dropped packet batches and refused connections, which can come in
// floods: the first of an interval is written at once, the rest are counted and written as one entry
// when the interval ends.
#include "platform/core/CString.h"

class LogWrapper;

class LinkRefusalLog
{
public:
    static constexpr unsigned kIntervalMs = 60000;

    explicit LinkRefusalLog(LogWrapper& log, unsigned intervalMs = kIntervalMs) : m_log(log), m_intervalMs(intervalMs)
    {
    }
    ~LinkRefusalLog();
    LinkRefusalLog(const LinkRefusalLog&) = delete;
    LinkRefusalLog& operator=(const LinkRefusalLog&) = delete;

    void Report(const CString& text);

private:
    void EndInterval();

    LogWrapper& m_log;
    unsigned m_intervalMs;
    UINT_PTR m_timer = 0;
    int m_repeats = 0;
    CString m_last;
};
