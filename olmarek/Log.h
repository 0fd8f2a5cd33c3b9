#pragma once
// A running log of information and error lines (printf-style), kept in order of writing.
#include "platform/core/CString.h"

#include <vector>

class Log
{
public:
    enum class Level { Info, Error };
    struct Line
    {
        Level level;
        CString text;
    };

    void Info(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Clear() { m_lines.clear(); }

    const std::vector<Line>& GetLines() const { return m_lines; }
    // Every line, each ended by a line break.
    CString GetText() const;

private:
    std::vector<Line> m_lines;
};
