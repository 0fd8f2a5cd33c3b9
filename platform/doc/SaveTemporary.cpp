#include "platform/doc/SaveTemporary.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ReadLock.h"
#include "platform/paths/AppFolders.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform
{

namespace
{

constexpr std::size_t kTagDigits = 8;
constexpr std::string_view kSuffix = ".tmp";

std::string RandomTag()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    char tag[kTagDigits + 1];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(generator()));
    return tag;
}

bool IsTag(std::string_view text)
{
    return text.size() == kTagDigits &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The file's name as its temporary files begin: cut, at a character's first byte, so that
// "<name>.<tag>.tmp" is a name the system takes.
std::string TemporaryStem(std::string name)
{
    const std::size_t longest = NAME_MAX - (1 + kTagDigits + kSuffix.size());
    if (name.size() > longest) {
        std::size_t cut = longest;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return name;
}

// "<stem>.<tag>.tmp"
bool IsTemporaryName(std::string_view name, std::size_t prefixLength)
{
    return name.size() == prefixLength + kTagDigits + kSuffix.size() && name.ends_with(kSuffix) &&
           name[prefixLength - 1] == '.' && IsTag(name.substr(prefixLength, kTagDigits));
}

// The records of the temporary files that exist, one link each to its file.
std::filesystem::path RecordFolder()
{
    return std::filesystem::path(GetAppFolder(AppFolder::Temp).str()) / "saves";
}

// A record of the file, named by this process and the file's tag; empty when none can be made.
std::string MakeRecord(const CString& path, const std::string& tag)
{
    std::error_code error;
    const std::filesystem::path folder = RecordFolder();
    std::filesystem::create_directories(folder, error);
    const std::string record = (folder / (std::to_string(::getpid()) + "-" + tag)).string();
    const std::filesystem::path file = std::filesystem::absolute(path.str(), error);
    if (error || ::symlink(file.c_str(), record.c_str()) != 0)
        return "";
    return record;
}

} // namespace

SaveTemporary::SaveTemporary(const CString& target)
{
    const std::string file = target.str();
    const std::size_t nameAt = file.rfind('/') + 1; // 0 without a folder
    const std::string stem = file.substr(0, nameAt) + TemporaryStem(file.substr(nameAt));
    std::string tag;
    for (int attempt = 0;; ++attempt) {
        tag = RandomTag();
        const CString path = (stem + "." + tag + kSuffix.data()).c_str();
        m_fd = ::open(path, O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_strPath = path;
            break;
        }
        const int err = errno;
        if (err != EEXIST || attempt == 16)
            throw CFileException(CFileException::CauseFromErrno(err), path + ": " + std::strerror(err), path);
    }
    // nobody else has a file just made
    TakeReadLock(m_fd);
    TakeHolderLock(m_fd);
    m_record = MakeRecord(m_strPath, tag);
}

SaveTemporary::~SaveTemporary()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_record.empty())
        ::unlink(m_record.c_str());
}

int SaveTemporary::ReleaseDescriptor() { return std::exchange(m_fd, -1); }

std::vector<CString> SaveTemporary::FindAll(const CString& target)
{
    const std::filesystem::path file(target.str());
    const std::string prefix = TemporaryStem(file.filename().string()) + ".";
    std::vector<CString> found;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(prefix) && IsTemporaryName(name, prefix.size()))
            found.emplace_back(entry->path().string().c_str());
    }
    return found;
}

// A record whose file has gone (renamed into place, or removed) goes too. The file is opened without
// following a link, and only a regular file of a temporary file's name is removed.
void SaveTemporary::RemoveKilled()
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(RecordFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code unread;
        const std::filesystem::path file = std::filesystem::read_symlink(entry->path(), unread);
        const std::string name = file.filename().string();
        const std::size_t tagAt = name.size() - std::min(name.size(), kTagDigits + kSuffix.size());
        const int fd = !unread && tagAt > 1 && IsTemporaryName(name, tagAt)
                           ? ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)
                           : -1;
        if (fd >= 0) {
            const bool held = IsLockedByOthers(fd);
            struct stat status {};
            if (!held && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
                ::unlink(file.c_str());
            ::close(fd);
            if (held)
                continue;
        }
        ::unlink(entry->path().c_str());
    }
}

} // namespace platform
