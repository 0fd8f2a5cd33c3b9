/*
 * Formats printf-style messages and appends them to m_lines. Info and Error differ only in the
 * level they record; FormatV builds the text for both.
 */
#include "olmarek/Log.h"

#include <cstdarg>
#include <cstdio>

namespace {
CString FormatV(const char* format, va_list args)
{
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size_t(length > 0 ? length : 0), '\0');
    // A formatting error or an empty result leaves the text empty.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    return CString(text.c_str());
}
} // namespace

void Log::Info(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_lines.push_back({Level::Info, FormatV(format, args)});
    va_end(args);
}

void Log::Error(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_lines.push_back({Level::Error, FormatV(format, args)});
    va_end(args);
}

CString Log::GetText() const
{
    CString text;
    for (const Line& line : m_lines) {
        text += line.text;
        text += "\n";
    }
    return text;
}
