#pragma once

#include <string>

namespace GDTAnalysis
{

// The engine's owned narrow string: names of engine objects and message texts.
class CMyString
{
public:
    CMyString() = default;
    CMyString(const char* text) : m_text(text ? text : "") {}
    virtual ~CMyString() = default;
    CMyString(const CMyString&) = default;
    CMyString& operator=(const CMyString&) = default;

    int GetLength() const { return static_cast<int>(m_text.size()); }
    const char* GetBuffer() const { return m_text.c_str(); }

    bool operator==(const CMyString& other) const { return m_text == other.m_text; }
    // Lexicographic on the characters taken as unsigned bytes.
    bool operator<(const CMyString& other) const { return m_text < other.m_text; }

private:
    std::string m_text;
};
} // namespace GDTAnalysis
