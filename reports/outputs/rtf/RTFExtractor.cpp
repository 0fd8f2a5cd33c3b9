#include "reports/outputs/rtf/RTFExtractor.h"

#include "olmarek/StringHelper.h"
#include "platform/core/Arrays.h"

#include <cstdio>

namespace
{
constexpr const char* kGroupEnd = "}";
constexpr const char* kParagraph = "\\par";
} // namespace

bool RTFExtractor::GetTextSize(double& size) const
{
    CString number;
    int end = 0;
    if (!StringHelper::GetStringBetween(m_rtf, "\\fs", "\\", number, 0, end))
        return false;
    int value = 0;
    if (std::sscanf(number.GetString(), "%d", &value) != 1)
        return false;
    size = double(value) / 35.0;
    return true;
}

CString RTFExtractor::CollectGroups(const char* open) const
{
    CString rest = m_rtf;
    CString collected;
    CString piece;
    int end = 0;
    while (StringHelper::GetStringBetween(rest, open, kGroupEnd, piece, 0, end)) {
        // A Unicode escape right after the control words still begins the text.
        if (const int escape = piece.Find("\\u"); escape >= 0)
            piece.Insert(escape, ' ');
        if (const int blank = piece.Find(' '); blank >= 0) {
            const CString text = piece.Mid(blank);
            if (text != " ")
                collected += text;
        }
        rest = rest.Mid(end);
    }
    return collected;
}

bool RTFExtractor::GetLines(CStringArray& lines) const
{
    lines.RemoveAll();
    CString text = CollectGroups("{\\ql");
    if (text.Find(kParagraph) <= 0) {
        lines.Add(text);
        return true;
    }
    CString line, rest;
    while (StringHelper::SplitString(text, kParagraph, line, rest)) {
        lines.Add(line);
        text = rest;
    }
    lines.Add(text);
    return true;
}

bool RTFExtractor::GetText(CString& text) const
{
    text = CollectGroups("\\ql");
    text.Trim();
    return true;
}
