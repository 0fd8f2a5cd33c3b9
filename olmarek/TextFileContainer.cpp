/*
 * Joins the gathered lines into one text, each ended by a newline, and hands it to ReplacingFile
 * in one write.
 */
#include "olmarek/TextFileContainer.h"

#include "platform/doc/ReplacingFile.h"

bool TextFileContainer::SaveToFile(const CString& path, CString* error) const
{
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += '\n';
    }
    platform::ReplacingFile file(path);
    if (file.Write(text))
        return true;
    // The caller may pass no error string; the return value alone still tells the outcome.
    if (error)
        *error = file.GetError();
    return false;
}
