#include "olmarek/CTempFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

CTempFile::CTempFile(const char* prefix, const char* extension, bool removeOnDestroy) : m_remove(removeOnDestroy)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        folder = "/tmp";
    // No extension: the name ends with the random part.
    std::string suffix = extension && *extension ? std::string(".") + extension : std::string();
    std::string pattern = (folder / (std::string(prefix) + "XXXXXX")).string() + suffix;
    int handle = mkstemps(pattern.data(), int(suffix.size()));
    if (handle < 0)
        return;
    close(handle);
    m_path = pattern.c_str();
}

CTempFile::~CTempFile()
{
    if (m_remove && !m_path.IsEmpty())
        std::remove(m_path);
}
