#include "olmarek/TextFileContainer.h"

#include "platform/core/FileSystem.h"

bool TextFileContainer::SaveToFile(const CString& path) const
{
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += '\n';
    }
    return platform::WriteFileAtomically(path.GetString(), text);
}
