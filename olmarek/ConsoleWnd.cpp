#include "olmarek/ConsoleWnd.h"

#include <cstdio>

bool ConsoleWnd::Write(const char* text) const
{
    if (m_logFile.IsEmpty())
        return false;
    std::FILE* file = std::fopen(m_logFile, "a");
    if (!file)
        return false;
    const bool written = std::fputs(text, file) >= 0;
    return std::fclose(file) == 0 && written;
}
