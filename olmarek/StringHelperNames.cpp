// StringHelper: the job's name rules, name sequences, wildcards and point-name dissection.
#include "olmarek/StringHelper.h"

#include "olmarek/AsciiChars.h"

#include <string>
#include <string_view>
#include <vector>

using olmarek::IsBlankChar;
using olmarek::IsDigit;

namespace
{
bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// Folds ASCII only, so the bytes of multi-byte UTF-8 characters pass through unchanged.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlankChar(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlankChar(s.back()))
        s.remove_suffix(1);
    return s;
}

// The parts of a text between "::" separators, each trimmed of blanks.
std::vector<CString> SplitAtDoubleColons(const CString& text)
{
    std::vector<CString> parts;
    std::string_view rest = text.view();
    // Empty parts are kept, so n separators give n + 1 parts and callers can judge the form by the
    // count: "::P" gives an empty part and "P", and an empty text gives one empty part.
    for (std::size_t at; (at = rest.find("::")) != std::string_view::npos; rest.remove_prefix(at + 2))
        parts.emplace_back(TrimBlanks(rest.substr(0, at)));
    parts.emplace_back(TrimBlanks(rest));
    return parts;
}

// The code points of UTF-8 text; a byte that starts no valid sequence stands for itself.
std::u32string CodePoints(std::string_view s, bool foldCase)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char b = (unsigned char)s[i];
        // The lead byte's high bits tell the sequence length; 0 marks a byte that cannot start
        // one. For the bytes C3 A9 the length is 2, the lead leaves 3, and the next byte makes it
        // E9.
        int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        for (int k = 1; k < length; ++k) {
            if (i + std::size_t(k) >= s.size() || ((unsigned char)s[i + std::size_t(k)] >> 6) != 2) {
                length = 0;
                break;
            }
            c = (c << 6) | ((unsigned char)s[i + std::size_t(k)] & 0x3F);
        }
        // A broken or cut-off sequence uses up one byte only, so the loop still advances and the
        // bytes after it are decoded afresh.
        if (length == 0) {
            c = b;
            length = 1;
        }
        out += foldCase && c < 0x80 ? char32_t(Lower(char(c))) : c;
        i += std::size_t(length);
    }
    return out;
}

// Adds step to the decimal digits, keeping their width; a result below 0 becomes all zeros.
std::string AddToDigits(std::string digits, long long step)
{
    long long carry = step;
    // The carry starts as the whole step, not a single digit: "09" plus 12 makes 21 in the last
    // place, which leaves 1 and carries 2, giving "21".
    for (std::size_t i = digits.size(); i-- > 0 && carry != 0;) {
        long long v = (digits[i] - '0') + carry;
        long long q = v / 10, r = v % 10;
        // Division truncates toward zero, so a negative remainder must borrow: "10" minus 1 gives
        // -1 in the last place, which becomes 9 with a carry of -1, and the result is "09".
        if (r < 0)
            r += 10, q -= 1;
        digits[i] = char('0' + r);
        carry = q;
    }
    if (carry < 0)
        return std::string(digits.size(), '0');
    // A carry left after the first digit widens the number, as when "99" plus 1 becomes "100".
    return carry > 0 ? std::to_string(carry) + digits : digits;
}
} // namespace

// Folding case keeps the byte count, so different trimmed lengths already settle the answer.
// Trimming and folding must stay the same as in NameKey, or keys and comparisons would disagree.
BOOL StringHelper::NameCompare(const CString& a, const CString& b)
{
    std::string_view x = TrimBlanks(a.view()), y = TrimBlanks(b.view());
    if (x.size() != y.size())
        return FALSE;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (Lower(x[i]) != Lower(y[i]))
            return FALSE;
    return TRUE;
}

std::string StringHelper::NameKey(const CString& name)
{
    std::string key(TrimBlanks(name.view()));
    for (char& c : key)
        c = Lower(c);
    return key;
}

// Walks both names together, taking a digit run as one unit when both have one at the current
// place. Blanks are not trimmed here, so they take part in the order.
int StringHelper::NumberedNameCompare(const CString& a, const CString& b)
{
    std::string_view x = a.view(), y = b.view();
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (IsDigit(x[i]) && IsDigit(y[j])) {
            std::size_t iEnd = i, jEnd = j;
            while (iEnd < x.size() && IsDigit(x[iEnd]))
                ++iEnd;
            while (jEnd < y.size() && IsDigit(y[jEnd]))
                ++jEnd;
            std::string_view p = x.substr(i, iEnd - i), q = y.substr(j, jEnd - j);
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare as text. No conversion to an integer is made, so long runs cannot overflow.
            // "007" against "10" becomes "7" against "10", and the shorter orders first.
            while (p.size() > 1 && p[0] == '0')
                p.remove_prefix(1);
            while (q.size() > 1 && q[0] == '0')
                q.remove_prefix(1);
            if (p.size() != q.size())
                return p.size() < q.size() ? -1 : 1;
            if (int c = p.compare(q))
                return c < 0 ? -1 : 1;
            i = iEnd, j = jEnd;
            continue;
        }
        char c = Lower(x[i]), d = Lower(y[j]);
        // The unsigned comparison places bytes from 0x80 up after ASCII whether or not char is
        // signed.
        if (c != d)
            return (unsigned char)c < (unsigned char)d ? -1 : 1;
        ++i, ++j;
    }
    if (i < x.size() || j < y.size())
        return i < x.size() ? 1 : -1;
    // Equal but for case or leading zeros: order by the exact text, so that the order is total.
    int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void StringHelper::IncrementName(CString& name, int step)
{
    // A step of one on a trailing number that is not all nines changes its digits in place.
    if (step == 1) {
        char* text = name.GetBuffer();
        int i = name.GetLength();
        while (i > 0 && text[i - 1] == '9')
            --i;
        // For "P09" the scan stops after the 0, which becomes 1 while the 9 becomes 0, giving
        // "P10" at the same length. "P99" and "Datum" find no digit here and go on to the general
        // path.
        if (i > 0 && IsDigit(text[i - 1])) {
            ++text[i - 1];
            for (int k = i; k < name.GetLength(); ++k)
                text[k] = '0';
            return;
        }
    }
    std::string text = name.str();
    std::size_t start = text.size();
    while (start > 0 && IsDigit(text[start - 1]))
        --start;
    // A name without a number counts as having 0, so the step itself is what gets appended.
    std::string digits = start < text.size() ? text.substr(start) : std::string("0");
    name = text.substr(0, start) + AddToDigits(digits, step);
}

void StringHelper::IncrementAlpha(CString& name)
{
    std::string text = name.str();
    std::size_t start = text.size();
    while (start > 0 && IsLetter(text[start - 1]))
        --start;
    if (start == text.size()) {
        name = text + "A";
        return;
    }
    // Works from the last letter like a carry: in "Col AZ" the Z wraps to A and the A before it
    // becomes B, which ends the loop. Each letter keeps its case.
    for (std::size_t i = text.size(); i-- > start;) {
        char& c = text[i];
        if (c == 'Z' || c == 'z') {
            c = c == 'Z' ? 'A' : 'a';
            continue;
        }
        ++c;
        name = text;
        return;
    }
    // Reached only when every trailing letter was a Z and has wrapped, so one more letter is
    // needed. It takes the case of the first: "zz" becomes "aaa".
    text.insert(start, 1, text[start] == 'a' ? 'a' : 'A');
    name = text;
}

BOOL StringHelper::IsBlank(const CString& text)
{
    return TrimBlanks(text.view()).empty();
}

BOOL StringHelper::WildCardTest(const CString& pattern, const CString& text, BOOL ignoreCase, BOOL ignoreBlanks)
{
    std::string_view p = pattern.view(), t = text.view();
    if (ignoreBlanks)
        p = TrimBlanks(p), t = TrimBlanks(t);
    // Matching by code point lets "?" take a whole multi-byte character instead of one of its
    // bytes.
    std::u32string pat = CodePoints(p, ignoreCase), str = CodePoints(t, ignoreCase);
    // Greedy match that returns to the last "*" on a mismatch.
    std::size_t i = 0, j = 0, star = std::u32string::npos, resume = 0;
    while (j < str.size()) {
        if (i < pat.size() && (pat[i] == U'?' || pat[i] == str[j])) {
            ++i, ++j;
        } else if (i < pat.size() && pat[i] == U'*') {
            star = i++;
            resume = j;
        } else if (star != std::u32string::npos) {
            // Lets the last star take one more character and retries the pattern after it. With
            // "a*bc" and "abbc", the star first takes nothing, c fails against the second b, and
            // the retry from that b succeeds.
            i = star + 1;
            j = ++resume;
        } else {
            return FALSE;
        }
    }
    // Stars left over at the end of the text match nothing.
    while (i < pat.size() && pat[i] == U'*')
        ++i;
    return i == pat.size();
}

BOOL StringHelper::DissectPointName(const CString& text, CString& collection, CString& group, CString& point)
{
    std::vector<CString> parts = SplitAtDoubleColons(text);
    // The outputs are assigned only after this test, so they keep their values on failure. The
    // collection is not tested: "::G::P" is accepted with an empty one.
    if (parts.size() != 3 || parts[1].IsEmpty() || parts[2].IsEmpty())
        return FALSE;
    collection = parts[0];
    group = parts[1];
    point = parts[2];
    return TRUE;
}

BOOL StringHelper::DissectPointName(const CString& text, CString& group, CString& point)
{
    std::vector<CString> parts = SplitAtDoubleColons(text);
    if (parts.size() != 2 || parts[0].IsEmpty() || parts[1].IsEmpty())
        return FALSE;
    group = parts[0];
    point = parts[1];
    return TRUE;
}

BOOL StringHelper::DissectOptionalCollectionAndGroupName(const CString& text, CString& collection, CString& name)
{
    std::vector<CString> parts = SplitAtDoubleColons(text);
    // A bare name has one part and is refused; "::N" has two and passes.
    if (parts.size() != 2 || parts[1].IsEmpty())
        return FALSE;
    collection = parts[0];
    name = parts[1];
    return TRUE;
}
