#include "platform/core/CTimeSpan.h"

#include "platform/archive/CArchive.h"

CString CTimeSpan::Format(const char* format) const
{
    CString out;
    for (const char* p = format ? format : ""; *p; ++p) {
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'D':
            out.AppendFormat("%lld", GetDays());
            break;
        case 'H':
            out.AppendFormat("%02d", int(GetHours()));
            break;
        case 'M':
            out.AppendFormat("%02d", int(GetMinutes()));
            break;
        case 'S':
            out.AppendFormat("%02d", int(GetSeconds()));
            break;
        case '%':
            out += '%';
            break;
        default:
            out += '%';
            out += *p;
            break;
        }
    }
    return out;
}

CArchive& operator<<(CArchive& ar, CTimeSpan span) { return ar << LONGLONG(span.GetTimeSpan()); }

CArchive& operator>>(CArchive& ar, CTimeSpan& span)
{
    LONGLONG seconds = 0;
    ar >> seconds;
    span = CTimeSpan(seconds);
    return ar;
}
