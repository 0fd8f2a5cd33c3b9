// StringHelper: comma-separated rows, joining and splitting text, characters, numbers and time texts.
#include "olmarek/AsciiChars.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

using olmarek::IsBlankChar;
using olmarek::IsDigit;

namespace
{
// Narrows a view from both ends, so characters are copied once, at the return.
std::string TrimmedCopy(std::string_view s)
{
    while (!s.empty() && IsBlankChar(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlankChar(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

void Replace(CStringArray& array, const std::vector<CString>& values)
{
    array.RemoveAll();
    for (const CString& v : values)
        array.Add(v);
}
} // namespace

// Walks the line one item per pass, with i left on the comma or at the end after each. A blank
// line has no items, but a comma always promises another: "a," gives "a" and an empty item.
int StringHelper::GetCSVItems(const CString& line, CStringArray& items)
{
    items.RemoveAll();
    const std::string& s = line.str();
    if (IsBlank(line))
        return 0;
    std::size_t i = 0;
    for (;;) {
        while (i < s.size() && IsBlankChar(s[i]))
            ++i;
        std::string item;
        if (i < s.size() && s[i] == '"') {
            // Commas are plain text in here. A quote that is never closed takes the rest of the
            // line, leaving i at the size, where the search and substr below still work.
            for (++i; i < s.size(); ++i) {
                if (s[i] != '"') {
                    item += s[i];
                } else if (i + 1 < s.size() && s[i + 1] == '"') {
                    // A doubled quote stands for one; the extra step skips its second half so that
                    // it is not taken for the closing quote.
                    item += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            // Anything between the closing quote and the next comma belongs to the item.
            std::size_t comma = s.find(',', i);
            // For example, a quoted "ab" followed by a blank and x gives abx: blanks inside the
            // quotes survive, those outside are trimmed.
            item += TrimmedCopy(std::string_view(s).substr(i, comma == std::string::npos ? s.npos : comma - i));
            i = comma == std::string::npos ? s.size() : comma;
        } else {
            std::size_t comma = s.find(',', i);
            std::size_t end = comma == std::string::npos ? s.size() : comma;
            item = TrimmedCopy(std::string_view(s).substr(i, end - i));
            i = end;
        }
        items.Add(CString(item));
        if (i >= s.size())
            break;
        ++i; // the comma
    }
    return int(items.GetSize());
}

BOOL StringHelper::GetCSVItem(const CString& line, int column, CString& item)
{
    CStringArray items;
    // Columns count from 1. On FALSE the caller's item keeps its old value.
    if (column < 1 || GetCSVItems(line, items) < column)
        return FALSE;
    item = items[column - 1];
    return TRUE;
}

void StringHelper::SetCSVItemsIntoRow(const CStringArray& items, CString& row)
{
    row.Empty();
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const std::string& item = items[i].str();
        // Blank edges need quotes too, because GetCSVItems trims unquoted items. Quotes inside are
        // doubled below, so a"b is written as "a""b".
        bool quote = item.find_first_of(",\"\r\n") != std::string::npos ||
                     (!item.empty() && (IsBlankChar(item.front()) || IsBlankChar(item.back())));
        if (i > 0)
            row += ',';
        if (!quote) {
            row += item.c_str();
            continue;
        }
        row += '"';
        for (char c : item) {
            if (c == '"')
                row += '"';
            row += c;
        }
        row += '"';
    }
}

void StringHelper::ArrayToMultiLineString(const CStringArray& lines, CString& text)
{
    text.Empty();
    // The last line gets its line break as well, unlike ArrayToSingleString, which puts the
    // separator only between items.
    for (const CString& line : lines)
        text += line + "\r\n";
}

void StringHelper::ArrayToSingleString(const CStringArray& lines, CString& text, const char* separator)
{
    text.Empty();
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        if (i > 0)
            text += separator;
        text += lines[i];
    }
}

// Each character of separators splits on its own, and empty pieces are dropped: "a,,b," with ","
// gives "a" and "b". Token positions therefore do not match column positions.
void StringHelper::Tokenize(const CString& text, const char* separators, CStringArray& tokens)
{
    tokens.RemoveAll();
    const std::string& s = text.str();
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t end = s.find_first_of(separators, start);
        if (end == std::string::npos)
            end = s.size();
        if (end > start)
            tokens.Add(CString(s.substr(start, end - start)));
        start = end + 1;
    }
}

// The separator is matched as a whole and only its first occurrence splits: "a::b::c" with "::"
// gives "a" and "b::c". Since rest is cut from text after head has been assigned, head must be a
// different object from text.
BOOL StringHelper::SplitString(const CString& text, const char* separator, CString& head, CString& rest)
{
    std::size_t at = text.str().find(separator);
    // find reports an empty separator at position 0, so it is treated here as not found.
    if (at == std::string::npos || !*separator) {
        head = text;
        rest.Empty();
        return FALSE;
    }
    head = text.str().substr(0, at);
    rest = text.str().substr(at + std::strlen(separator));
    return TRUE;
}

// By default the first open is paired with the first close after it; with nearestOpen the first
// close is found and paired with the last open before it. For "[a[b]" that gives "a[b" and "b". In
// both cases end is 5, just past the close, and can serve as the next start. On FALSE, between and
// end are left alone.
BOOL StringHelper::GetStringBetween(const CString& text, const char* open, const char* close, CString& between,
                                    int start, int& end, bool nearestOpen)
{
    const std::string& s = text.str();
    const std::size_t openLength = std::strlen(open);
    const std::size_t closeLength = std::strlen(close);
    if (start < 0 || !openLength || !closeLength)
        return FALSE;
    std::size_t first = std::string::npos;
    std::size_t last = std::string::npos;
    if (nearestOpen) {
        last = s.find(close, std::size_t(start));
        // Unless a whole open fits between start and the close there can be no match; the test
        // also keeps the unsigned subtraction below from wrapping.
        if (last == std::string::npos || last < std::size_t(start) + openLength)
            return FALSE;
        first = s.rfind(open, last - openLength);
        if (first == std::string::npos || first < std::size_t(start))
            return FALSE;
    } else {
        first = s.find(open, std::size_t(start));
        if (first == std::string::npos)
            return FALSE;
        // Searching past the open lets both bounds be the same text, such as a pair of quotes.
        last = s.find(close, first + openLength);
        if (last == std::string::npos)
            return FALSE;
    }
    between = s.substr(first + openLength, last - first - openLength);
    end = int(last + closeLength);
    return TRUE;
}

BOOL StringHelper::RemoveStringBetweenIncludingBounds(CString& text, const char* open, const char* close, int& position)
{
    CString between;
    int end = 0;
    if (!GetStringBetween(text, open, close, between, 0, end))
        return FALSE;
    // Works back from end over the close, the content and the open. In "x<b>y" end is 4, so
    // position is 4 - 1 - 1 - 1 = 1, and erasing 3 characters leaves "xy".
    position = end - int(std::strlen(close)) - between.GetLength() - int(std::strlen(open));
    std::string s = text.str();
    s.erase(std::size_t(position), std::size_t(end - position));
    text = s;
    return TRUE;
}

int StringHelper::RemoveCharacters(CString& text, const char* characters)
{
    std::string s = text.str();
    // strchr also matches the terminating zero of its list, so without the test of c any zero
    // characters in the text would be removed too.
    auto end = std::remove_if(s.begin(), s.end(), [&](char c) { return c && std::strchr(characters, c); });
    // Must be counted before erase, which invalidates these iterators.
    int removed = int(s.end() - end);
    s.erase(end, s.end());
    text = s;
    return removed;
}

int StringHelper::ReplaceCharacters(CString& text, const char* characters, char replacement)
{
    std::string s = text.str();
    int replaced = 0;
    for (char& c : s)
        if (c && std::strchr(characters, c)) {
            c = replacement;
            ++replaced;
        }
    text = s;
    return replaced;
}

void StringHelper::StripSpaces(CString& text)
{
    // Only the ends are stripped; blanks between words stay.
    text = TrimmedCopy(text.view());
}

void StringHelper::SortStringArray(CStringArray& strings)
{
    std::vector<CString> sorted(strings.begin(), strings.end());
    // A stable sort keeps strings that compare equal in their previous order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CString& a, const CString& b) { return NumberedNameCompare(a, b) < 0; });
    Replace(strings, sorted);
}

// The first occurrence stays in its place and later ones go: b, a, b becomes b, a and returns 1.
// The comparison is exact, so case counts.
int StringHelper::RemoveDuplicateStrings(CStringArray& strings)
{
    std::set<std::string> seen;
    std::vector<CString> kept;
    for (const CString& s : strings)
        if (seen.insert(s.str()).second)
            kept.push_back(s);
    // Taken before Replace, which changes the size of strings.
    int removed = int(strings.GetSize()) - int(kept.size());
    Replace(strings, kept);
    return removed;
}

// Accepts a sign, digits with at most one point, and an exponent, with blanks around the whole.
// "5." and ".5" pass, since one digit on either side of the point is enough; "." and "1e" fail.
BOOL StringHelper::IsValidNumString(const CString& text)
{
    std::string s = TrimmedCopy(text.view());
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i)
            ++digits;
    if (digits == 0)
        return FALSE;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++exponent;
        if (exponent == 0)
            return FALSE;
    }
    // Leftover characters make the text invalid, as in "12abc".
    return i == s.size();
}

// Tabs and line breaks count as not printable; an empty text passes.
BOOL StringHelper::isPrintableString(const CString& text)
{
    const std::string& s = text.str();
    for (std::size_t i = 0; i < s.size();) {
        unsigned char b = (unsigned char)s[i];
        if (b < 0x20 || b == 0x7F)
            return FALSE;
        // The lead byte of a UTF-8 sequence tells its length: 0xC3 shifted right by 5 is 6, so two
        // bytes. A continuation byte in lead position gives 0 and is refused, as is a sequence cut
        // off by the end of the text.
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size())
            return FALSE;
        for (std::size_t k = 1; k < length; ++k)
            if (((unsigned char)s[i + k] >> 6) != 2)
                return FALSE;
        i += length;
    }
    return TRUE;
}

void StringHelper::AppendString(CString& text, double value)
{
    text.AppendFormat("%.6f", value);
}

CString StringHelper::GetCurrentTimeString()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "";
    // If the local time cannot be determined, stamp stays empty and so does the result.
    if (localtime_r(&now, &local))
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return stamp;
}

CString StringHelper::GetTimeIntervalString(LONGLONG seconds)
{
    struct Unit {
        LONGLONG seconds;
        const char* one;
        const char* many;
    };
    static const Unit units[] = {
        {86400, "day", "days"}, {3600, "hour", "hours"}, {60, "minute", "minutes"}, {1, "second", "seconds"}};
    // Negative intervals are shown as zero.
    LONGLONG left = std::max<LONGLONG>(seconds, 0);
    CString text;
    int shown = 0;
    for (const Unit& unit : units) {
        LONGLONG count = left / unit.seconds;
        left %= unit.seconds;
        // The two largest units that are not zero, and nothing finer once a unit has been shown.
        if (count == 0 && shown == 0)
            continue;
        if (count > 0) {
            if (!text.IsEmpty())
                text += ' ';
            text.AppendFormat("%lld %s", count, BKWLang.Get(count == 1 ? unit.one : unit.many));
        }
        // A zero unit after the first one shown prints nothing but still uses up the second place.
        // 90061 seconds give "1 day 1 hour", while 3605 give just "1 hour", because the zero
        // minutes end the loop before the seconds.
        if (++shown == 2)
            break;
    }
    if (text.IsEmpty())
        text.Format("0 %s", BKWLang.Get("seconds"));
    return text;
}

// Appends to html without emptying it, so a table can follow earlier content. Each row is one
// string with its cells separated by tabs.
void StringHelper::WriteHTMLTable(const CStringArray& rows, CString& html)
{
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
        CString row = rows[r];
        row.TrimRight("\r\n");
        html += "<tr>";
        int start = 0;
        while (true) {
            const int tab = row.Find('\t', start);
            const CString cell = tab < 0 ? row.Mid(start) : row.Mid(start, tab - start);
            CString escaped;
            for (int i = 0; i < cell.GetLength(); ++i) {
                const char ch = cell[i];
                // Escaping character by character into a new string keeps the ampersands of the
                // replacements from being escaped again.
                escaped += ch == '<' ? CString("&lt;") : ch == '>' ? CString("&gt;") : ch == '&' ? CString("&amp;")
                                                                                                 : CString(ch);
            }
            html += "<td style=\"white-space:pre\">" + escaped + "</td>";
            // Tested after the cell is written, so a row has one cell more than it has tabs, and
            // an empty row still gets one.
            if (tab < 0)
                break;
            start = tab + 1;
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
}
