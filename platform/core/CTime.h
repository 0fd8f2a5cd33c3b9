#pragma once
// The framework's time: seconds since 1970-01-01 UTC, broken down in local time unless a name
// says Gmt. A time that cannot be broken down gives 0 fields and an empty Format.
#include "platform/core/CTimeSpan.h"

#include <ctime>

class CTime {
public:
    constexpr CTime(LONGLONG time = 0) : m_time(time) {}
    // From local calendar fields; dst -1 lets the system decide daylight saving.
    // Fields out of range (year before 1900, month 0 ...) throw CInvalidArgException.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    static CTime GetCurrentTime();

    LONGLONG GetTime() const { return m_time; }
    struct tm* GetLocalTm(struct tm* out) const;
    struct tm* GetGmtTm(struct tm* out) const;
    int GetYear() const;
    int GetMonth() const; // 1-12
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday

    // strftime codes with the framework's forms: "#" drops leading zeros (%#d) or makes the
    // long date (%#c, %#x); %c, %x and %X are "%m/%d/%y %H:%M:%S", "%m/%d/%y" and "%H:%M:%S".
    CString Format(const char* format) const;
    CString FormatGmt(const char* format) const;

    CTimeSpan operator-(CTime o) const { return CTimeSpan(m_time - o.m_time); }
    CTime operator+(CTimeSpan span) const { return m_time + span.GetTimeSpan(); }
    CTime operator-(CTimeSpan span) const { return m_time - span.GetTimeSpan(); }
    CTime& operator+=(CTimeSpan span)
    {
        m_time += span.GetTimeSpan();
        return *this;
    }
    CTime& operator-=(CTimeSpan span)
    {
        m_time -= span.GetTimeSpan();
        return *this;
    }
    friend auto operator<=>(const CTime&, const CTime&) = default;

private:
    int LocalField(int tm::*field) const;

    LONGLONG m_time;
};

// Stored as a signed 64-bit count of seconds since 1970-01-01 UTC.
CArchive& operator<<(CArchive& ar, CTime time);
CArchive& operator>>(CArchive& ar, CTime& time);
