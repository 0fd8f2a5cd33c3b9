/*
 * Maps each AppFolder to a path: the program's own home variable, when set, gathers all but the
 * program folder under one root, and otherwise the XDG variables or their fallbacks decide.
 * AppFolderPath only composes the path, while GetAppFolder also creates the folder. LocalPath
 * turns stored paths with drive letters or backslashes into local ones. The last two functions
 * make temporary files and a private folder for copies, which is shared by all callers in the
 * process.
 */
#include "platform/paths/AppFolders.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// A variable that is unset and one that is empty look the same to the callers.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty text becomes "/", the root, not the current folder.
std::string WithSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::string Absolute(const std::string& path)
{
    std::error_code ec;
    auto absolute = std::filesystem::absolute(path, ec);
    // Tidied as text only: "/a/../b" becomes "/b" without a look at the disk, so links are not
    // followed and the path need not exist.
    return ec ? path : absolute.lexically_normal().string();
}

std::string HomeFolder()
{
    std::string home = Env("HOME");
    if (!home.empty())
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        return user->pw_dir;
    return "/tmp";
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback under home.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome)
{
    std::string value = Env(variable);
    if (!value.empty() && value[0] == '/')
        return value;
    return WithSlash(HomeFolder()) + fallbackUnderHome;
}

std::string ProgramFolder()
{
    std::string dir = Env("VELTRANE_PROGRAM_DIR");
    if (!dir.empty())
        return Absolute(dir);
    std::error_code ec;
    // The link leads to the running executable, whatever the current folder is and however the
    // program was started.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? Absolute(".") : exe.parent_path().string();
}

// The folders that hold the program's own state; the others lie below them.
std::string BaseFolder(AppFolder folder)
{
    std::string home = Env("VELTRANE_HOME");
    if (!home.empty()) {
        // With the variable at /srv/app, settings go to /srv/app/config and logs to /srv/app/logs.
        home = WithSlash(Absolute(home));
        switch (folder) {
        case AppFolder::Settings:
            return home + "config";
        case AppFolder::Temp:
            return home + "temp";
        case AppFolder::Logs:
            return home + "logs";
        case AppFolder::Runtime:
            return home + "run";
        case AppFolder::DesktopData:
            return home + "share";
        default:
            return home + "data";
        }
    }
    switch (folder) {
    case AppFolder::Settings:
        return XdgFolder("XDG_CONFIG_HOME", ".config") + "/veltrane";
    case AppFolder::Temp:
        return XdgFolder("XDG_CACHE_HOME", ".cache") + "/veltrane/temp";
    case AppFolder::Logs:
        return XdgFolder("XDG_STATE_HOME", ".local/state") + "/veltrane/logs";
    case AppFolder::Runtime:
        // The rfind from position 0 tests whether the value starts with "/". Without an absolute
        // runtime folder the settings folder serves, which is created with the same closed mode.
        return Env("XDG_RUNTIME_DIR").rfind('/', 0) == 0 ? Env("XDG_RUNTIME_DIR") + "/veltrane"
                                                          : BaseFolder(AppFolder::Settings);
    case AppFolder::DesktopData:
        return XdgFolder("XDG_DATA_HOME", ".local/share");
    default:
        return XdgFolder("XDG_DATA_HOME", ".local/share") + "/veltrane";
    }
}

// Null and "" differ: null means that the folder does not lie in the data folder, "" is the data
// folder itself. AppFolderPath therefore tests the pointer, not the text.
const char* DataSubfolder(AppFolder folder)
{
    switch (folder) {
    case AppFolder::Data:
        return "";
    case AppFolder::Backup:
        return "Backup/";
    case AppFolder::MeasurementBackup:
        return "Backup/Measurements/";
    case AppFolder::Templates:
        return "Templates/";
    case AppFolder::Persistence:
        return "Persistence/";
    case AppFolder::Scripts:
        return "Scripts/";
    case AppFolder::Reports:
        return "Reports/";
    default:
        return nullptr;
    }
}

// Settings and temporary files are the user's own; the data may be shared with a group.
unsigned FolderMode(AppFolder folder)
{
    return folder == AppFolder::Settings || folder == AppFolder::Temp || folder == AppFolder::Runtime ? 0700 : 0755;
}

// The existing entry of the folder whose name equals name but for letter case ("" when none).
std::string FindIgnoringCase(const std::string& folder, const std::string& name)
{
    std::string found;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        // When several entries differ only in letter case, the first one the system lists wins.
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Gives each name the letter case of an existing entry, as far as the path exists.
std::string MatchLetterCase(const std::string& path)
{
    if (path.empty())
        return path;
    std::string resolved = path[0] == '/' ? "/" : "";
    std::size_t start = resolved.size();
    bool existing = true;
    // The limit includes the size itself, so a path ending in "/" gets one last round with an
    // empty name, which adds nothing.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string name = path.substr(start, end - start);
        // An exact match is preferred to one that differs in case. After the first name without a
        // match the rest is copied as it stands, so a file yet to be made keeps its given name.
        if (existing && !name.empty() && name != "." && name != ".." && !PathExists((resolved + name).c_str())) {
            std::string match = FindIgnoringCase(resolved, name);
            if (match.empty())
                existing = false;
            else
                name = match;
        }
        resolved += name;
        if (end < path.size())
            resolved += '/';
        start = end + 1;
    }
    return resolved;
}

// Whether the folder is a folder (no link to one) of this user's that no other user may enter.
bool IsOwnClosedFolder(const std::string& path)
{
    struct stat status {};
    // lstat looks at a link itself, so a link to a folder fails the test. Any right for group or
    // others fails it too: mode 0700 passes, 0750 leaves 050 and does not.
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 077) == 0;
}

// The folders PrivateCopyFolder made: each one removed at the program's end when it is empty.
struct CopyFolders {
    std::mutex mutex;
    std::string base;   // where the current one was made
    std::string folder; // the current one, with "/"
    std::vector<std::string> made;
    ~CopyFolders()
    {
        for (const std::string& path : made)
            ::rmdir(path.c_str());
    }
};

CopyFolders& TheCopyFolders()
{
    // Made at the first call and destroyed at a normal exit, which is when the folders are
    // removed; a program that is killed leaves them behind.
    static CopyFolders folders;
    return folders;
}

} // namespace

CString AppFolderPath(AppFolder folder)
{
    if (folder == AppFolder::Program)
        return CString(WithSlash(ProgramFolder()));
    std::string base = WithSlash(BaseFolder(folder));
    if (const char* sub = DataSubfolder(folder))
        return CString(base + "Veltrane Data/" + sub);
    return CString(base);
}

CString GetAppFolder(AppFolder folder)
{
    CString path = AppFolderPath(folder);
    // The program folder is only reported, never created.
    if (folder != AppFolder::Program)
        CreateFolders(path, FolderMode(folder));
    return path;
}

// "C:\Data\a.txt" becomes Data/a.txt under the drive root and "D:\a.txt" becomes d/a.txt there,
// each then matched to the letter case on disk. Null counts as empty text.
CString LocalPath(const char* storedPath)
{
    std::string path(storedPath ? storedPath : "");
    bool drive = path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    // A path already in local form goes back unchanged, without a look at the disk for letter
    // case.
    if (!drive && path.find('\\') == std::string::npos)
        return CString(path);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (drive) {
        char letter = char(std::tolower(static_cast<unsigned char>(path[0])));
        // Skips all slashes after the colon, so that rest is relative and can be added to the
        // root; "C:" alone gives the root itself.
        std::size_t first = path.find_first_not_of('/', 2);
        std::string rest = first == std::string::npos ? "" : path.substr(first);
        std::string root = AppFolderPath(AppFolder::DriveRoot).str();
        path = letter == 'c' ? root + rest : root + letter + "/" + rest;
    }
    return CString(MatchLetterCase(path));
}

CString CreateTempFile(const char* prefix, const char* extension)
{
    std::string suffix = extension && *extension ? std::string(".") + extension : "";
    CString folder = GetAppFolder(AppFolder::Temp);
    // With "rep" and "csv" the name is repXXXXXX.csv. mkostemps needs the six X right before the
    // suffix and is told the suffix's length, here 4 with the point.
    std::string path = folder.str() + (prefix ? prefix : "") + "XXXXXX" + suffix;
    // Picks a free name, writes it into path and creates the file in one step, so no other process
    // can take the name in between.
    int fd = ::mkostemps(path.data(), int(suffix.size()), O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err),
                             folder + ": cannot create a temporary file: " + std::strerror(err), folder);
    }
    ::close(fd);
    // The empty file stays on disk to hold the name; nothing here deletes it later.
    return CString(path);
}

CString PrivateCopyFolder()
{
    std::string base = Env("XDG_RUNTIME_DIR");
    // The runtime folder serves only when it is closed to other users; otherwise the general
    // temporary folder does, where mkdtemp's own mode keeps the new folder closed.
    if (base.empty() || base[0] != '/' || !IsOwnClosedFolder(base)) {
        std::error_code error;
        base = std::filesystem::temp_directory_path(error).string();
        if (error)
            return CString();
    }
    base = WithSlash(base);
    CopyFolders& folders = TheCopyFolders();
    // Held until the new folder is recorded, so that two threads do not each make one.
    std::lock_guard lock(folders.mutex);
    // The folder is checked at each call, because it may have been removed or opened to others
    // since; then a new one is made.
    if (folders.base == base && !folders.folder.empty() && IsOwnClosedFolder(folders.folder))
        return CString(folders.folder);
    std::string pattern = base + "veltrane-copies-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return CString();
    // Earlier folders stay in the list when the current one changes, so the end of the program
    // clears them up as well.
    folders.made.push_back(pattern);
    folders.base = base;
    folders.folder = WithSlash(pattern);
    return CString(folders.folder);
}

} // namespace platform
