#pragma once
// The lines of a text file gathered in memory, then written as a whole: each line ends in "\n".
#include "platform/core/CString.h"

#include <string>
#include <vector>

class TextFileContainer
{
public:
    void AddLine(const CString& line) { m_lines.emplace_back(line.GetString()); }
    const std::vector<std::string>& GetLines() const { return m_lines; }
    // Written beside the path and renamed over it once complete (platform::ReplacingFile), so a
    // failed write leaves an earlier file; false when not written, with why ("<path>: <reason>").
    bool SaveToFile(const CString& path, CString* error = nullptr) const;

private:
    std::vector<std::string> m_lines;
};
