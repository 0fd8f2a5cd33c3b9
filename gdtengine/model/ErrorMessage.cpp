#include "gdtengine/model/ErrorMessage.h"

#include "gdtengine/model/ErrorTable.h"

#include <cstdio>
#include <string>

namespace GDTAnalysis
{

int FindErrorIndex(int code)
{
    for (int i = 0; i < ErrorTableSize(); ++i)
        if (ErrorTable()[i].code == code)
            return i;
    return 0;
}

void CErrorMessage::ReplacePlaceholder(CMyString& destination, const CMyString& text, long n) const
{
    char placeholder[24];
    std::snprintf(placeholder, sizeof placeholder, "&S%02ld", n);
    std::string result = text.GetBuffer();
    const auto at = result.find(placeholder);
    if (at != std::string::npos && (n == 1 || n == 2))
        result.replace(at, std::char_traits<char>::length(placeholder),
                       (n == 1 ? m_argument1 : m_argument2).GetBuffer());
    destination = CMyString(result.c_str());
}

namespace
{
// The table record of a code; a code the table lacks keeps its number with the first record's text.
CErrorMessage Lookup(int code)
{
    const ErrorRecord& record = ErrorTable()[FindErrorIndex(code)];
    return CErrorMessage(code, record.kind, CMyString(record.text));
}
} // namespace

CErrorMessage::CErrorMessage(int code, int kind, const CMyString& text) : m_text(text), m_code(code), m_kind(kind)
{
}

CErrorMessage::CErrorMessage(int code) : CErrorMessage(Lookup(code))
{
}

CErrorMessage::CErrorMessage(int code, const CMyString& first) : CErrorMessage(code)
{
    m_argument1 = first;
    ReplacePlaceholder(m_text, m_text, 1);
}

CErrorMessage::CErrorMessage(int code, const CMyString& first, const CMyString& second) : CErrorMessage(code, first)
{
    m_argument2 = second;
    ReplacePlaceholder(m_text, m_text, 2);
}
} // namespace GDTAnalysis
