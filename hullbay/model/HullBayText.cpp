/*
 * Pulls one item out of a comma-separated line and turns text into numbers by scanning the
 * characters itself, so that text without a leading number yields 0 instead of an error.
 */
#include "hullbay/model/HullBayText.h"

#include "olmarek/StringHelper.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace hullbay
{

CString CsvItem(const CString& line, int column)
{
    CString item;
    if (!StringHelper::GetCSVItem(line, column, item))
        item.Empty();
    return item;
}

double LeadingNumber(const CString& text)
{
    const char* s = text.GetString();
    std::size_t i = 0;
    while (s[i] == ' ' || s[i] == '\t')
        ++i;
    const std::size_t start = i;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    std::size_t digits = 0;
    while (s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (s[i] == '.') {
        ++i;
        while (s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    if (s[i] == 'e' || s[i] == 'E') {
        // The exponent is taken only if a digit follows, so "2e" and "2e+x" both read as 2.
        std::size_t j = i + 1;
        if (s[j] == '+' || s[j] == '-')
            ++j;
        if (s[j] >= '0' && s[j] <= '9') {
            while (s[j] >= '0' && s[j] <= '9')
                ++j;
            end = j;
        }
    }
    // strtod sees only the scanned part, which keeps forms such as hex or "inf" out.
    const std::string number(s + start, end - start);
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

int LeadingInteger(const CString& text)
{
    const double value = std::trunc(LeadingNumber(text));
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined.
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

} // namespace hullbay
