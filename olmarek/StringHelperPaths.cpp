// StringHelper: file paths.
#include "olmarek/StringHelper.h"

#include <string>

namespace
{
// Both slash kinds count as separators. The result is one past the last of them, 4 for
// "a/b\c.txt", or 0 without one; a path ending in a separator yields its own size, so the name cut
// there is empty.
std::size_t FileNameStart(const std::string& path)
{
    std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}
} // namespace

CString StringHelper::ExtractFilenameFromPathname(const CString& path)
{
    return path.str().substr(FileNameStart(path.str()));
}

CString StringHelper::ExtractBasenameFromPath(const CString& path)
{
    std::string name = ExtractFilenameFromPathname(path).str();
    std::size_t dot = name.rfind('.');
    // A leading dot does not start an extension: ".profile" is all base name, while "a.tar.gz"
    // loses just ".gz".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

CString StringHelper::ExtractExtensionFromPathname(const CString& path)
{
    std::string name = ExtractFilenameFromPathname(path).str();
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1);
}

void StringHelper::ExtractDirectoryAndFilenameFromPath(const CString& path, CString& directory, CString& fileName)
{
    std::size_t start = FileNameStart(path.str());
    // The directory keeps its trailing separator, so directory followed by fileName gives the path
    // back.
    directory = path.str().substr(0, start);
    fileName = path.str().substr(start);
}

BOOL StringHelper::PurifyPathname(CString& name)
{
    std::string clean;
    for (char c : name.str())
        if ((unsigned char)c >= 0x20 && c != 0x7F && std::string("\\/:*?\"<>|").find(c) == std::string::npos)
            clean += c;
    // Dots alone, as in "..", would refer to a directory. An empty result stays empty.
    if (!clean.empty() && clean.find_first_not_of('.') == std::string::npos)
        clean = "_";
    bool changed = clean != name.str();
    name = clean;
    return changed;
}
