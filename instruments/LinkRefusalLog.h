#pragma once
// Entries for dropped packet batches and refused connections, which can come in floods: the first of
// an interval (or the first few, as many as its burst) are written at once, the rest are counted and
// written as one entry when the interval ends. They go to a log (the instrument's) or to a writer of
// the caller's.
#include "platform/core/CString.h"

#include <functional>

class LogWrapper;

class LinkRefusalLog
{
public:
    static constexpr unsigned kIntervalMs = 60000;
    using Writer = std::function<void(const CString& text)>;

    explicit LinkRefusalLog(LogWrapper& log, unsigned intervalMs = kIntervalMs);
    LinkRefusalLog(Writer write, int burst, unsigned intervalMs = kIntervalMs)
        : m_write(std::move(write)), m_burst(burst), m_intervalMs(intervalMs)
    {
    }
    ~LinkRefusalLog();
    LinkRefusalLog(const LinkRefusalLog&) = delete;
    LinkRefusalLog& operator=(const LinkRefusalLog&) = delete;

    void Report(const CString& text);

private:
    void EndInterval();

    Writer m_write;
    int m_burst = 1;
    unsigned m_intervalMs;
    UINT_PTR m_timer = 0;
    int m_written = 0;
    int m_repeats = 0;
    CString m_last;
};
