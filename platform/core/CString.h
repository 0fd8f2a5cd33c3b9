/*
 * Wraps a std::string in an interface of int positions that takes null C strings as empty. The
 * string converts implicitly both from and to const char*, which is why the operators have
 * overloads for each pairing. Format and AppendFormat run each argument through
 * platform::FormatArg, which turns string objects into C pointers, before the C variadic
 * FormatPrintf sees them. A hash specialisation at the end makes the string usable as a key in
 * hashed containers such as CMap.
 */
#pragma once
// The framework's string: UTF-8 inside; positions and lengths count bytes.
#include "platform/core/WinTypes.h"

#include <string>
#include <string_view>
#include <type_traits>

// Needed before the class because Format calls FormatArg by its qualified name, which finds only
// overloads declared ahead of the template.
class CString;

namespace platform {
// Arguments of Format: strings pass as C strings, everything else as it is.
inline const char* FormatArg(const CString& s);
inline const char* FormatArg(const std::string& s) { return s.c_str(); }
// The constraint keeps class objects from going through the C variadic call as they are; numbers
// and pointers pass unchanged.
template <class T>
    requires(!std::is_class_v<T>)
T FormatArg(T v)
{
    return v;
}
// The attribute lets the compiler check direct calls with a literal format against their
// arguments.
std::string FormatPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
} // namespace platform

class CString {
public:
    CString() = default;
    CString(const char* s) : m_s(s ? s : "") {}
    CString(const char* s, int length); // a negative length throws CInvalidArgException
    CString(std::string s) : m_s(std::move(s)) {}
    CString(std::string_view s) : m_s(s) {}
    // A repeat of zero or less gives an empty string.
    CString(char ch, int repeat = 1) : m_s(std::size_t(repeat > 0 ? repeat : 0), ch) {}

    int GetLength() const { return int(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    const char* GetString() const { return m_s.c_str(); }
    // The pointer is valid only while this string lives and stays unchanged.
    operator const char*() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }
    std::string_view view() const { return m_s; }

    char GetAt(int i) const; // i may be the length: the terminator reads as '\0'
    void SetAt(int i, char ch);
    char operator[](int i) const { return GetAt(i); }

    CString& operator=(const char* s)
    {
        m_s = s ? s : "";
        return *this;
    }
    CString& operator=(char ch)
    {
        m_s.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& s)
    {
        m_s += s.m_s;
        return *this;
    }
    CString& operator+=(const char* s)
    {
        // Null appends nothing; std::string itself does not accept it.
        if (s)
            m_s += s;
        return *this;
    }
    CString& operator+=(char ch)
    {
        m_s += ch;
        return *this;
    }
    void Append(const char* s) { *this += s; }
    void AppendChar(char ch) { m_s += ch; }

    int Compare(const char* s) const;
    int CompareNoCase(const char* s) const;
    // Collation is plain byte order here, not the order of the user's language.
    int Collate(const char* s) const { return Compare(s); }
    int CollateNoCase(const char* s) const { return CompareNoCase(s); }

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* set);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* set);

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;
    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);
    // Begin with start at 0 and call until start is -1.
    CString Tokenize(const char* delimiters, int& start) const;

    // printf-style formatting; CString arguments may be passed as they are.
    template <class... Args>
    void Format(const char* format, const Args&... args)
    {
        // The result is complete before it is assigned, so the string may be one of its own
        // arguments, as in s.Format("%s!", s).
        m_s = platform::FormatPrintf(format, platform::FormatArg(args)...);
    }
    template <class... Args>
    void AppendFormat(const char* format, const Args&... args)
    {
        m_s += platform::FormatPrintf(format, platform::FormatArg(args)...);
    }

    // Direct buffer access as the framework offers it.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    // Call this after writing through GetBuffer, before the string is used again; the default
    // finds the length by the terminator.
    void ReleaseBuffer(int newLength = -1);

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_s); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_s); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    // Without this exact match, comparing with a literal would be ambiguous between converting the
    // literal to CString and this string to a pointer.
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_s != b.m_s; }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    // Orders by unsigned byte values over the full length, which for UTF-8 is the order of the
    // code points.
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_s <= b.m_s; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_s >= b.m_s; }

private:
    std::string m_s;
};

// Defined only here because it needs the complete class.
inline const char* platform::FormatArg(const CString& s) { return s.GetString(); }

template <>
struct std::hash<CString> {
    // Hashes the same full text that operator== compares, so equal strings get equal hashes, as
    // hashed containers require.
    std::size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
