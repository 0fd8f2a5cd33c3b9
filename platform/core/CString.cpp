/*
 * Implements the string operations on top of one std::string, m_s. Positions and counts pass
 * through Clamp in the cutting and editing methods, so values out of range shrink to fit, while
 * GetAt and SetAt throw and the searches return -1. Null text mostly counts as empty. The editing
 * methods change the string in place; Mid, Left, Right, the Span methods and Tokenize return new
 * strings. GetBuffer and ReleaseBuffer form a pair around direct writes to the bytes.
 */
#include "platform/core/CString.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace platform {
std::string FormatPrintf(const char* format, ...)
{
    if (!format)
        return {};
    va_list args;
    va_start(args, format);
    // vsnprintf uses up its argument list, so the measuring pass gets a copy and the writing pass
    // the original.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        // One byte more for the terminator, cut off again below: "%d" with 42 measures 2, writes
        // into 3 and keeps 2. An error or an empty result leaves out empty.
        out.resize(std::size_t(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(std::size_t(n));
    }
    va_end(args);
    return out;
}
} // namespace platform

namespace {
// Limits v to 0..hi: with hi 5, -3 gives 0 and 9 gives 5.
std::size_t Clamp(int v, std::size_t hi)
{
    if (v < 0)
        return 0;
    return std::min(std::size_t(v), hi);
}
// The '\0' test is needed because strchr also finds the terminator of the set. A null set contains
// nothing.
bool InSet(char ch, const char* set) { return set && ch != '\0' && std::strchr(set, ch); }
// isspace is undefined for negative values, which bytes above 127 have where char is signed.
bool IsSpace(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }
} // namespace

CString::CString(const char* s, int length)
{
    if (length < 0)
        throw CInvalidArgException("negative string length");
    // Copies exactly length bytes, embedded '\0' included, so s must have that many.
    if (s)
        m_s.assign(s, std::size_t(length));
}

char CString::GetAt(int i) const
{
    if (i < 0 || std::size_t(i) > m_s.size())
        throw CInvalidArgException("string index out of range");
    return m_s.c_str()[i];
}

void CString::SetAt(int i, char ch)
{
    if (i < 0 || std::size_t(i) >= m_s.size())
        throw CInvalidArgException("string index out of range");
    m_s[std::size_t(i)] = ch;
}

// Stops at the first '\0' on either side, unlike operator==, which compares the whole strings.
int CString::Compare(const char* s) const { return std::strcmp(m_s.c_str(), s ? s : ""); }
int CString::CompareNoCase(const char* s) const { return ::strcasecmp(m_s.c_str(), s ? s : ""); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    // A start beyond the end gives an empty string, and count is cut to what is left: "hello" with
    // 3 and 10 gives "lo". A negative start becomes 0 without shortening count.
    std::size_t from = Clamp(first, m_s.size());
    std::size_t n = Clamp(count, m_s.size() - from);
    return CString(m_s.substr(from, n));
}

CString CString::Left(int count) const { return CString(m_s.substr(0, Clamp(count, m_s.size()))); }

CString CString::Right(int count) const
{
    std::size_t n = Clamp(count, m_s.size());
    return CString(m_s.substr(m_s.size() - n));
}

CString CString::SpanIncluding(const char* set) const
{
    std::size_t n = 0;
    while (n < m_s.size() && InSet(m_s[n], set))
        ++n;
    return CString(m_s.substr(0, n));
}

CString CString::SpanExcluding(const char* set) const
{
    std::size_t n = 0;
    while (n < m_s.size() && !InSet(m_s[n], set))
        ++n;
    return CString(m_s.substr(0, n));
}

CString& CString::MakeUpper()
{
    // Goes byte by byte, so the length stays the same; in the "C" locale only ASCII letters
    // change.
    for (char& c : m_s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

// Starting at the right leaves fewer bytes for TrimLeft to shift.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const char* set) { return TrimRight(set).TrimLeft(set); }

CString& CString::TrimLeft()
{
    std::size_t n = 0;
    while (n < m_s.size() && IsSpace(m_s[n]))
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    // Builds a one-character set for the overload below; for '\0' the set is empty and nothing is
    // trimmed.
    const char set[2] = {ch, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const char* set)
{
    std::size_t n = 0;
    while (n < m_s.size() && InSet(m_s[n], set))
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_s.empty() && IsSpace(m_s.back()))
        m_s.pop_back();
    return *this;
}

CString& CString::TrimRight(char ch)
{
    const char set[2] = {ch, '\0'};
    return TrimRight(set);
}

CString& CString::TrimRight(const char* set)
{
    while (!m_s.empty() && InSet(m_s.back(), set))
        m_s.pop_back();
    return *this;
}

int CString::Find(char ch, int start) const
{
    // A start equal to the length is allowed and simply finds nothing.
    if (start < 0 || std::size_t(start) > m_s.size())
        return -1;
    auto p = m_s.find(ch, std::size_t(start));
    return p == std::string::npos ? -1 : int(p);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || std::size_t(start) > m_s.size())
        return -1;
    auto p = m_s.find(sub, std::size_t(start));
    return p == std::string::npos ? -1 : int(p);
}

int CString::ReverseFind(char ch) const
{
    auto p = m_s.rfind(ch);
    return p == std::string::npos ? -1 : int(p);
}

int CString::FindOneOf(const char* set) const
{
    if (!set)
        return -1;
    auto p = m_s.find_first_of(set);
    return p == std::string::npos ? -1 : int(p);
}

int CString::Replace(char from, char to)
{
    int n = 0;
    for (char& c : m_s)
        if (c == from) {
            c = to;
            ++n;
        }
    return n;
}

int CString::Replace(const char* from, const char* to)
{
    // An empty pattern would match at every position, so it is turned away.
    if (!from || !*from)
        return 0;
    // Copies, so from and to may point into this very string, which changes in the loop.
    std::string f(from), t(to ? to : "");
    int n = 0;
    std::size_t pos = 0;
    while ((pos = m_s.find(f, pos)) != std::string::npos) {
        m_s.replace(pos, f.size(), t);
        // Skips the inserted text, so it is not searched again: replacing "a" by "aa" in "aba"
        // gives "aabaa" and returns 2.
        pos += t.size();
        ++n;
    }
    return n;
}

int CString::Remove(char ch)
{
    auto before = m_s.size();
    // std::remove only moves the kept characters forward; erase cuts off the leftover tail.
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return int(before - m_s.size());
}

int CString::Insert(int index, char ch)
{
    m_s.insert(Clamp(index, m_s.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* s)
{
    m_s.insert(Clamp(index, m_s.size()), s ? s : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    std::size_t from = Clamp(index, m_s.size());
    m_s.erase(from, Clamp(count, m_s.size() - from));
    return GetLength();
}

// Called repeatedly with the same start variable, it walks the tokens of "a,,b" at "," like this:
// from 0 it returns "a" and sets start to 2; from 2 it skips the second comma, returns "b" and
// sets 4; from 4 it returns an empty string and sets -1. Runs of delimiters thus yield no empty
// tokens, and start, not the text, tells the end.
CString CString::Tokenize(const char* delimiters, int& start) const
{
    if (start < 0 || std::size_t(start) >= m_s.size()) {
        start = -1;
        return {};
    }
    std::size_t from = std::size_t(start);
    while (from < m_s.size() && InSet(m_s[from], delimiters))
        ++from;
    if (from >= m_s.size()) {
        start = -1;
        return {};
    }
    std::size_t to = from;
    while (to < m_s.size() && !InSet(m_s[to], delimiters))
        ++to;
    start = int(to < m_s.size() ? to + 1 : to);
    return CString(m_s.substr(from, to - from));
}

char* CString::GetBuffer(int minLength)
{
    // Grows the string itself, filled with '\0': GetBuffer(10) on "abc" makes the length 10 until
    // ReleaseBuffer() cuts it back to 3. The pointer holds only until the string is next changed.
    if (minLength > 0 && std::size_t(minLength) > m_s.size())
        m_s.resize(std::size_t(minLength));
    return m_s.data();
}

char* CString::GetBufferSetLength(int length)
{
    // Also cuts a longer string, unlike GetBuffer. A negative length gives an empty one.
    m_s.resize(Clamp(length, std::string::npos));
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // Without a length, the first '\0' ends the string. A given length can shorten the string but
    // not grow it.
    if (newLength < 0)
        m_s.resize(std::strlen(m_s.c_str()));
    else
        m_s.resize(Clamp(newLength, m_s.size()));
}
