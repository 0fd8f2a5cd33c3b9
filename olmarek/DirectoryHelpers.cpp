#include "olmarek/DirectoryHelpers.h"

#include "platform/core/CFileFind.h"

#include <filesystem>
#include <system_error>

int GetFilesInDirectory(const CString& pattern, CStringArray& names)
{
    CFileFind finder;
    int added = 0;
    bool more = finder.FindFile(pattern);
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots() || finder.IsDirectory())
            continue;
        names.Add(finder.GetFileName());
        ++added;
    }
    return added;
}

bool EnsureDirectoryExists(const CString& path)
{
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(path.GetString()), error);
}

bool CreateDirectoryPath(const CString& path)
{
    std::error_code error;
    const std::filesystem::path folder(path.GetString());
    std::filesystem::create_directory(folder, error);
    return std::filesystem::is_directory(folder, error);
}
