#include "reports/outputs/database/ColumnValues.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace column_values
{
namespace
{

std::string Trimmed(const CString& text)
{
    CString copy = text;
    copy.Trim();
    return copy.GetString();
}

// The whole text as a finite number; a leading "+" is allowed.
bool ReadNumber(const std::string& text, double& value)
{
    const char* first = text.data() + (!text.empty() && text[0] == '+');
    const char* last = text.data() + text.size();
    const auto [end, failure] = std::from_chars(first, last, value);
    return first != last && failure == std::errc() && end == last && std::isfinite(value);
}

// The whole text as a whole number within [lowest, highest]: written as one, or as a decimal of one ("7.000").
bool ReadWholeNumber(const std::string& text, long long lowest, long long highest, long long& value)
{
    const char* first = text.data() + (!text.empty() && text[0] == '+');
    const char* last = text.data() + text.size();
    const auto [end, failure] = std::from_chars(first, last, value);
    if (first == last || end != last || failure != std::errc()) {
        double number = 0;
        // 2^63 is the first double outside the 64-bit range.
        if (!ReadNumber(text, number) || number != std::floor(number) || std::fabs(number) >= 9223372036854775808.0)
            return false;
        value = (long long)number;
    }
    return value >= lowest && value <= highest;
}

// Exactly count digits from at.
bool ReadDigits(const std::string& text, std::size_t& at, std::size_t count, unsigned& value)
{
    value = 0;
    for (std::size_t end = at + count; at < end; ++at) {
        if (at >= text.size() || text[at] < '0' || text[at] > '9')
            return false;
        value = value * 10 + unsigned(text[at] - '0');
    }
    return true;
}

bool ReadSeparator(const std::string& text, std::size_t& at, const char* separators)
{
    if (at >= text.size() || !std::strchr(separators, text[at]))
        return false;
    ++at;
    return true;
}

unsigned DaysInMonth(unsigned year, unsigned month)
{
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// "YYYY-MM-DD", optionally followed by " HH:MM", ":SS" and "." with up to nine digits of fraction
// ("T" may stand for the blank).
bool ReadTimestamp(const std::string& text, odbc::Timestamp& stamp)
{
    std::size_t at = 0;
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!ReadDigits(text, at, 4, year) || !ReadSeparator(text, at, "-") || !ReadDigits(text, at, 2, month) ||
        !ReadSeparator(text, at, "-") || !ReadDigits(text, at, 2, day))
        return false;
    if (at < text.size()) {
        if (!ReadSeparator(text, at, " T") || !ReadDigits(text, at, 2, hour) || !ReadSeparator(text, at, ":") ||
            !ReadDigits(text, at, 2, minute))
            return false;
        if (at < text.size() && (!ReadSeparator(text, at, ":") || !ReadDigits(text, at, 2, second)))
            return false;
        if (at < text.size()) {
            if (!ReadSeparator(text, at, "."))
                return false;
            const std::size_t digits = text.size() - at;
            if (digits == 0 || digits > 9 || !ReadDigits(text, at, digits, fraction))
                return false;
            for (std::size_t i = digits; i < 9; ++i)
                fraction *= 10;
        }
    }
    if (year == 0 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return false;
    stamp = {short(year), (unsigned short)month, (unsigned short)day, (unsigned short)hour, (unsigned short)minute,
             (unsigned short)second, fraction};
    return true;
}

struct IntegerKind {
    short sqlType;
    long long lowest;
    long long highest;
};

constexpr IntegerKind kIntegerKinds[] = {
    {odbc::kSqlTinyInt, -128, 255},
    {odbc::kSqlSmallInt, -32768, 32767},
    {odbc::kSqlInteger, -2147483648LL, 2147483647LL},
    {odbc::kSqlBigInt, -9223372036854775807LL - 1, 9223372036854775807LL},
};

} // namespace
} // namespace column_values

using namespace column_values;

bool MakeColumnParameter(short sqlType, const CString& text, CDTKParameter& parameter)
{
    parameter = {text, sqlType};
    const std::string value = Trimmed(text);
    for (const IntegerKind& kind : kIntegerKinds) {
        if (kind.sqlType == sqlType) {
            parameter.kind = CDTKParameter::kInteger;
            return ReadWholeNumber(value, kind.lowest, kind.highest, parameter.integer);
        }
    }
    switch (sqlType) {
    case odbc::kSqlReal:
    case odbc::kSqlFloat:
    case odbc::kSqlDouble:
        parameter.kind = CDTKParameter::kFloating;
        return ReadNumber(value, parameter.floating);
    case odbc::kSqlNumeric:
    case odbc::kSqlDecimal:
        // Sent as checked text: a decimal keeps every digit.
        parameter.value = value.c_str();
        return ReadNumber(value, parameter.floating);
    case odbc::kSqlTimestamp:
    case odbc::kSqlTypeTimestamp:
        parameter.kind = CDTKParameter::kTimestamp;
        return ReadTimestamp(value, parameter.timestamp);
    case odbc::kSqlDate:
    case odbc::kSqlTypeDate: {
        parameter.kind = CDTKParameter::kDate;
        const odbc::Timestamp& t = parameter.timestamp;
        return ReadTimestamp(value, parameter.timestamp) && t.hour == 0 && t.minute == 0 && t.second == 0 &&
               t.fraction == 0;
    }
    case odbc::kSqlChar:
    case odbc::kSqlVarChar:
    case odbc::kSqlLongVarChar:
    case odbc::kSqlWChar:
    case odbc::kSqlWVarChar:
    case odbc::kSqlWLongVarChar:
        return true;
    default:
        // A kind of its own: the driver converts the text.
        parameter.sqlType = odbc::kSqlWVarChar;
        return true;
    }
}

bool ReadNumberText(const CString& text, double& value) { return ReadNumber(Trimmed(text), value); }

bool ReadWholeNumberText(const CString& text, long long lowest, long long highest, long long& value)
{
    return ReadWholeNumber(Trimmed(text), lowest, highest, value);
}
