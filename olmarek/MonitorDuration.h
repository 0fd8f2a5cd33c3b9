#pragma once
// Times a named operation from construction to destruction and writes the duration to the developer
// trace.
#include "platform/core/CString.h"

#include <chrono>

class MonitorDuration
{
public:
    explicit MonitorDuration(const char* name) : m_name(name), m_start(std::chrono::steady_clock::now()) {}
    ~MonitorDuration();
    MonitorDuration(const MonitorDuration&) = delete;
    MonitorDuration& operator=(const MonitorDuration&) = delete;

    // The time since construction, as "<seconds> sec" to the millisecond.
    CString GetTimeIntervalString() const;

private:
    const char* m_name;
    std::chrono::steady_clock::time_point m_start;
};
