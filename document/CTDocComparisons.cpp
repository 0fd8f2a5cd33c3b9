/*
 * Evaluates a comparison whose operator arrives as text, for doubles, integers and strings. Each
 * method reduces its operands to a partial ordering and lets Holds match that against the
 * operator, so an unknown operator yields false. Equality of strings is the exception: it is
 * decided by StringHelper::NameCompare and never reaches Holds.
 */
#include "document/CTDoc.h"

#include "olmarek/StringHelper.h"

#include <algorithm>
#include <compare>
#include <string>
#include <string_view>

namespace
{

// The operator applied to an ordering; false for a text that is no operator.
bool Holds(std::partial_ordering order, const CString& op)
{
    if (op == "=")
        return order == std::partial_ordering::equivalent;
    if (op == "<")
        return order == std::partial_ordering::less;
    if (op == ">")
        return order == std::partial_ordering::greater;
    if (op == "<=")
        return order == std::partial_ordering::less || order == std::partial_ordering::equivalent;
    if (op == ">=")
        return order == std::partial_ordering::greater || order == std::partial_ordering::equivalent;
    if (op == "!=")
        return order != std::partial_ordering::equivalent;
    return false;
}

} // namespace

bool CTDoc::CompareDoubles(double a, double b, const CString& op)
{
    // With a NaN operand the ordering is unordered, so only "!=" holds.
    return Holds(a <=> b, op);
}

bool CTDoc::CompareIntegers(int a, int b, const CString& op)
{
    return Holds(a <=> b, op);
}

bool CTDoc::CompareStrings(const CString& a, const CString& b, const CString& op)
{
    if (op == "=")
        return StringHelper::NameCompare(a, b) != FALSE;
    // Byte order of the UTF-8 texts is the order of their characters.
    const std::string_view left(a.GetString(), size_t(a.GetLength()));
    const std::string_view right(b.GetString(), size_t(b.GetLength()));
    auto unsignedOrder = [](std::string_view x, std::string_view y) {
        // char_traits compares chars as unsigned, so bytes above 0x7F sort after ASCII.
        const int c = std::char_traits<char>::compare(x.data(), y.data(), std::min(x.size(), y.size()));
        // When the common part is equal the shorter text comes first: "ab" against "abc" compares
        // 2 with 3 and gives less.
        return c != 0 ? (c < 0 ? std::partial_ordering::less : std::partial_ordering::greater) : x.size() <=> y.size();
    };
    return Holds(unsignedOrder(left, right), op);
}
