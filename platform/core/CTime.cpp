#include "platform/core/CTime.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

#include <clocale>
#include <locale.h>
#include <string>

namespace {
// Rewrites the framework's strftime forms into the C library's.
std::string ToLibraryFormat(const char* format)
{
    std::string out;
    for (const char* p = format; *p; ++p) {
        out += *p;
        if (*p != '%' || !p[1])
            continue;
        char code = *++p;
        bool alternate = code == '#' && p[1];
        if (alternate)
            code = *++p;
        switch (code) {
        case 'c':
            out.pop_back();
            out += alternate ? "%A, %B %-d, %Y, %H:%M:%S" : "%m/%d/%y %H:%M:%S";
            break;
        case 'x':
            out.pop_back();
            out += alternate ? "%A, %B %-d, %Y" : "%m/%d/%y";
            break;
        case 'X':
            out.pop_back();
            out += "%H:%M:%S";
            break;
        case 'd':
        case 'H':
        case 'I':
        case 'j':
        case 'm':
        case 'M':
        case 'S':
        case 'U':
        case 'w':
        case 'W':
        case 'y':
        case 'Y':
            if (alternate)
                out += '-';
            out += code;
            break;
        default:
            out += code;
            break;
        }
    }
    return out;
}

// Names of days and months in English whatever locale the process runs in.
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return classic;
}

CString FormatTm(const char* format, const struct tm* fields)
{
    if (!format || !*format || !fields)
        return {};
    std::string pattern = ToLibraryFormat(format);
    // strftime gives 0 both for "too small" and for an empty result: grow a few times, then stop.
    for (std::size_t size = 256; size <= 65536; size *= 4) {
        std::string buffer(size, '\0');
        std::size_t n = strftime_l(buffer.data(), size, pattern.c_str(), fields, ClassicLocale());
        if (n > 0) {
            buffer.resize(n);
            return CString(std::move(buffer));
        }
    }
    return {};
}
} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        throw CInvalidArgException("time fields out of range");
    struct tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = dst < 0 ? -1 : dst > 0;
    m_time = std::mktime(&fields);
}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

struct tm* CTime::GetLocalTm(struct tm* out) const
{
    std::time_t t = std::time_t(m_time);
    return out && localtime_r(&t, out) ? out : nullptr;
}

struct tm* CTime::GetGmtTm(struct tm* out) const
{
    std::time_t t = std::time_t(m_time);
    return out && gmtime_r(&t, out) ? out : nullptr;
}

int CTime::LocalField(int tm::*field) const
{
    struct tm fields {};
    return GetLocalTm(&fields) ? fields.*field : 0;
}

int CTime::GetYear() const
{
    struct tm fields {};
    return GetLocalTm(&fields) ? fields.tm_year + 1900 : 0;
}

int CTime::GetMonth() const
{
    struct tm fields {};
    return GetLocalTm(&fields) ? fields.tm_mon + 1 : 0;
}

int CTime::GetDay() const { return LocalField(&tm::tm_mday); }
int CTime::GetHour() const { return LocalField(&tm::tm_hour); }
int CTime::GetMinute() const { return LocalField(&tm::tm_min); }
int CTime::GetSecond() const { return LocalField(&tm::tm_sec); }

int CTime::GetDayOfWeek() const
{
    struct tm fields {};
    return GetLocalTm(&fields) ? fields.tm_wday + 1 : 0;
}

CString CTime::Format(const char* format) const
{
    struct tm fields {};
    return FormatTm(format, GetLocalTm(&fields));
}

CString CTime::FormatGmt(const char* format) const
{
    struct tm fields {};
    return FormatTm(format, GetGmtTm(&fields));
}

CArchive& operator<<(CArchive& ar, CTime time) { return ar << LONGLONG(time.GetTime()); }

CArchive& operator>>(CArchive& ar, CTime& time)
{
    LONGLONG seconds = 0;
    ar >> seconds;
    time = CTime(seconds);
    return ar;
}
