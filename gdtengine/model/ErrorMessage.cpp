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

CMyString ReplacePlaceholder(const CMyString& text, const CMyString& argument, int n)
{
    char placeholder[16];
    std::snprintf(placeholder, sizeof placeholder, "&S%02ld", static_cast<long>(n));
    std::string result = text.GetBuffer();
    auto at = result.find(placeholder);
    if (at != std::string::npos)
        result.replace(at, std::char_traits<char>::length(placeholder), argument.GetBuffer());
    return CMyString(result.c_str());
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
    m_text = ReplacePlaceholder(m_text, first, 1);
    m_argument1 = first;
}

CErrorMessage::CErrorMessage(int code, const CMyString& first, const CMyString& second) : CErrorMessage(code, first)
{
    m_text = ReplacePlaceholder(m_text, second, 2);
    m_argument2 = second;
}
} // namespace GDTAnalysis
