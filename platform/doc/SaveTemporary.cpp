#include "platform/doc/SaveTemporary.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ReadLock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <unistd.h>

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

} // namespace

SaveTemporary::SaveTemporary(const CString& target)
{
    for (int attempt = 0;; ++attempt) {
        const CString path = target + "." + RandomTag().c_str() + kSuffix.data();
        m_fd = ::open(path, O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_strPath = path;
            break;
        }
        const int err = errno;
        if (err != EEXIST || attempt == 16)
            throw CFileException(CFileException::CauseFromErrno(err), path + ": " + std::strerror(err), path);
    }
    TakeReadLock(m_fd); // nobody else writes a file just made
}

SaveTemporary::~SaveTemporary() { ::close(m_fd); }

std::vector<CString> SaveTemporary::FindAll(const CString& target)
{
    const std::filesystem::path file(target.str());
    const std::string prefix = file.filename().string() + ".";
    std::vector<CString> found;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == prefix.size() + kTagDigits + kSuffix.size() && name.starts_with(prefix) &&
            name.ends_with(kSuffix) && IsTag(std::string_view(name).substr(prefix.size(), kTagDigits)))
            found.emplace_back(entry->path().string().c_str());
    }
    return found;
}

} // namespace platform
