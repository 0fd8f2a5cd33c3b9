#include "platform/settings/SettingsStore.h"

#include "platform/core/FileSystem.h"
#include "platform/paths/AppFolders.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The text without the blanks around it, at most 40 characters of it.
std::string_view TrimmedText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    return text.substr(0, 40);
}

// A larger file is not a settings file this program wrote.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// A file or folder name made from a registry key name.
std::string KeyFileName(const char* name)
{
    std::string out = name && *name ? name : "_";
    for (char& c : out)
        if (c == '/' || c == '\\')
            c = '_';
    return out == "." || out == ".." ? "_" : out;
}

bool ValidSectionName(const char* section)
{
    if (!section || !*section)
        return false;
    for (const char* p = section; *p; ++p)
        if (*p == '\n' || *p == '\r')
            return false;
    return true;
}

// How long a write waits for another copy of the program to finish its own. Writes take well
// under a second, so a longer hold is a program that hangs.
constexpr auto kLockWait = std::chrono::seconds(5);

// The stores of this process take turns here before they lock the file, without the polling by
// which their locks on the lock file would see each other. A turn ends within a write.
std::timed_mutex& WritersOfThisProcess()
{
    static std::timed_mutex turn;
    return turn;
}

// Holds an exclusive lock on "<settings file>.lock" while writers merge and replace the file,
// waiting at most the given time for another holder. A lock file that cannot be made is no lock to
// wait for.
class WriteLock {
public:
    WriteLock(const CString& path, std::chrono::milliseconds wait)
        : m_turn(WritersOfThisProcess(), std::defer_lock)
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        if (!m_turn.try_lock_until(deadline)) {
            m_blocked = true;
            return;
        }
        m_fd = ::open(path + ".lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error != EWOULDBLOCK)
                break;
            if (std::chrono::steady_clock::now() >= deadline) {
                m_blocked = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~WriteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // Whether another holder kept the lock for the whole wait.
    bool IsBlocked() const { return m_blocked; }

private:
    std::unique_lock<std::timed_mutex> m_turn;
    int m_fd = -1;
    bool m_blocked = false;
};

// The first lines of a list of problems, and how many more there are.
std::string FirstLines(const std::string& text, int count)
{
    std::size_t end = 0;
    for (int i = 0; i < count && end < text.size(); ++i) {
        const std::size_t next = text.find('\n', end);
        end = next == std::string::npos ? text.size() : next + 1;
    }
    if (end >= text.size())
        return text;
    const auto more = std::count(text.begin() + std::ptrdiff_t(end), text.end(), '\n');
    return text.substr(0, end) + "... and " + std::to_string(more) + " more\n";
}

// A change that sets one value; it keeps its own copies, as a batch applies it again later.
std::function<bool(SettingsData&)> SetValue(const char* section, const char* entry, SettingValue value)
{
    return [section = std::string(section), entry = std::string(entry), value = std::move(value)](SettingsData& data) {
        data.Set(section, entry, value);
        return true;
    };
}

// The regular file a link at the path leads to; the path itself for anything else (a write puts a
// file of its own there).
CString RegularFileBehind(const CString& path)
{
    struct stat entry {};
    struct stat target {};
    if (::lstat(path, &entry) != 0 || !S_ISLNK(entry.st_mode) || ::stat(path, &target) != 0 ||
        !S_ISREG(target.st_mode))
        return path;
    char* resolved = ::realpath(path, nullptr);
    if (!resolved)
        return path;
    const CString file(resolved);
    std::free(resolved);
    return file;
}

} // namespace

SettingsStore::SettingsStore(CString filePath) : m_path(std::move(filePath))
{
    m_stamp.modifiedNs = -1; // no file's: the first look reads, even where no file is
}

SettingsStore::~SettingsStore()
{
    HoldReadFile(-1);
}

CString SettingsStore::ApplicationFile(const char* company, const char* product)
{
    return GetAppFolder(AppFolder::Settings) + KeyFileName(company).c_str() + "/" + KeyFileName(product).c_str() +
           ".ini";
}

SettingsStore::Stamp SettingsStore::StampOfFile() const
{
    struct stat st {};
    if (::stat(m_path, &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

SettingsStore::Stamp SettingsStore::StampOf(int fd)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

void SettingsStore::HoldReadFile(int fd) const
{
    if (m_readFile >= 0 && m_readFile != fd)
        ::close(m_readFile);
    m_readFile = fd;
}

void SettingsStore::Refresh(bool force) const
{
    if (m_batchDepth > 0)
        return; // the values in memory hold the batch's changes
    if (StampOfFile() == m_stamp && !force)
        return;
    m_data = SettingsData();
    m_problems.clear();
    m_damaged = false;
    // The stamp is taken from the file that is read: while it is held open, no other file can
    // take over its identity. Without O_NONBLOCK opening a FIFO would wait for a writer.
    const int fd = ::open(m_path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    HoldReadFile(fd);
    m_stamp = fd >= 0 ? StampOf(fd) : StampOfFile();
    std::string text;
    CString error;
    std::string problems;
    if (fd < 0) {
        // A file that is there but cannot be opened is damaged; a missing one reads as empty, unless
        // a link or a folder on its way stands for it.
        m_damaged = m_stamp.exists;
        struct stat entry {};
        if (m_damaged || openError != ENOENT)
            m_problems = m_path.str() + ": cannot open: " + std::strerror(openError);
        else if (::lstat(m_path, &entry) == 0)
            m_problems = m_path.str() + ": a link to a missing file";
    } else if (!ReadFileBytes(fd, m_path, text, kMaxFileBytes, &error)) {
        m_problems = error.str();
        m_damaged = true;
    } else if (!m_data.FromText(text, problems)) {
        m_problems = m_path.str() + ":\n" + problems;
        m_damaged = true;
    }
    m_fileRevision = m_data.Revision();
}

bool SettingsStore::Modify(const Change& change)
{
    std::lock_guard guard(m_mutex);
    if (m_batchDepth == 0) {
        bool applied = false;
        return WriteChanges({change}, false, applied) && applied;
    }
    if (!change(m_data))
        return false;
    m_pending.push_back(change);
    return true;
}

// Applies the changes to what the file holds now, under the write lock, and replaces the file
// when they changed any value. False when the file could not be written; the values then go back
// to what the file holds.
bool SettingsStore::WriteChanges(const std::vector<Change>& changes, bool inMemory, bool& applied)
{
    applied = false;
    int slash = m_path.ReverseFind('/');
    if (slash > 0)
        CreateFolders(m_path.Left(slash), 0700);
    WriteLock lock(m_path, m_heldLock.IsEmpty() ? kLockWait : std::chrono::milliseconds(0));
    if (lock.IsBlocked()) {
        m_heldLock = m_path + ".lock";
        Refresh(inMemory);
        return false;
    }
    m_heldLock.Empty();
    // The values in memory stand for the file while it is still the file they were read from.
    const bool changedOnDisk = StampOfFile() != m_stamp;
    if (changedOnDisk)
        Refresh(true);
    if (changedOnDisk || !inMemory)
        for (const Change& change : changes)
            applied = change(m_data) || applied;
    if (m_data.Revision() == m_fileRevision)
        return true;
    CString notice;
    if (m_damaged && m_stamp.exists && !KeepDamagedFile(notice)) {
        Refresh(true);
        return false;
    }
    CString error;
    if (!WriteFileAtomically(RegularFileBehind(m_path), m_data.ToText(), &error, FileAccess::ownerOnly)) {
        m_writeProblem = error;
        Refresh(true);
        return false;
    }
    m_writeProblem.Empty();
    if (!notice.IsEmpty())
        m_setAsideNotice = notice;
    m_damaged = false;
    m_problems.clear();
    const int written = ::open(m_path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    HoldReadFile(written);
    m_stamp = StampOf(written);
    m_fileRevision = m_data.Revision();
    return true;
}

// A damaged file is kept once as "<file>.bad" before it is replaced, so that nothing in it is lost:
// a file the loader could read is copied, a larger one moved; what is no regular file (a FIFO, a
// device) holds nothing to keep. The notice tells the operator.
bool SettingsStore::KeepDamagedFile(CString& notice) const
{
    struct stat st {};
    if (::stat(m_path, &st) != 0)
        return true;
    if (!S_ISREG(st.st_mode)) {
        notice = m_path + " is not a regular file: it is replaced by a new settings file, and the settings start "
                          "from their defaults.";
        return true;
    }
    const CString kept = m_path + ".bad";
    std::string bytes;
    const bool keptFile = std::size_t(st.st_size) <= kMaxFileBytes && ReadFileBytes(m_path, bytes, kMaxFileBytes)
                              ? WriteFileAtomically(kept, bytes, nullptr, FileAccess::ownerOnly)
                              : ::rename(m_path, kept) == 0;
    if (keptFile)
        notice = CString("The settings file ") + m_path + " was damaged. It is kept as " + kept +
                 "; the settings it held that could not be read start from their defaults.\n" +
                 FirstLines(m_problems, 5).c_str();
    return keptFile;
}

CString SettingsStore::TakeSetAsideNotice()
{
    std::lock_guard guard(m_mutex);
    CString notice = m_setAsideNotice;
    m_setAsideNotice.Empty();
    return notice;
}

UINT SettingsStore::GetProfileInt(const char* section, const char* entry, UINT defaultValue, UINT minimum,
                                  UINT maximum)
{
    std::lock_guard guard(m_mutex);
    Refresh();
    const SettingValue* value = section && entry ? m_data.Find(section, entry) : nullptr;
    if (!value)
        return defaultValue;
    std::string held;
    if (value->kind == SettingValue::Kind::Integer) {
        if (value->integer >= minimum && value->integer <= maximum)
            return value->integer;
        held = std::to_string(value->integer) + ", outside " + std::to_string(minimum) + " to " +
               std::to_string(maximum);
    } else if (value->kind == SettingValue::Kind::Text) {
        // A number written as text reads as that number.
        const std::string_view text = TrimmedText(value->text);
        unsigned long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        const bool isNumber = !text.empty() && error == std::errc() && end == text.data() + text.size();
        if (isNumber && number >= minimum && number <= maximum)
            return UINT(number);
        held = "\"" + std::string(text) + "\"" +
               (isNumber ? ", outside " + std::to_string(minimum) + " to " + std::to_string(maximum)
                         : std::string(", not a number"));
    } else {
        held = std::to_string(value->bytes.size()) + " bytes, not a number";
    }
    const std::string notice = "The setting \"" + std::string(entry) + "\" of [" + section + "] holds " + held +
                               ": its default " + std::to_string(defaultValue) + " is used.";
    if (std::find(m_rangeNotices.begin(), m_rangeNotices.end(), notice) == m_rangeNotices.end())
        m_rangeNotices.push_back(notice);
    return defaultValue;
}

CString SettingsStore::TakeRangeNotices()
{
    std::lock_guard guard(m_mutex);
    std::string lines;
    for (const std::string& notice : m_rangeNotices)
        lines += (lines.empty() ? "" : "\n") + notice;
    m_rangeNotices.clear();
    return CString(lines.c_str());
}

CString SettingsStore::GetHeldLock() const
{
    std::lock_guard guard(m_mutex);
    return m_heldLock;
}

void SettingsStore::BeginBatch()
{
    std::lock_guard guard(m_mutex);
    if (m_batchDepth == 0)
        Refresh();
    ++m_batchDepth;
}

bool SettingsStore::EndBatch()
{
    std::lock_guard guard(m_mutex);
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return true;
    std::vector<Change> pending = std::move(m_pending);
    m_pending.clear();
    bool applied = false;
    return pending.empty() || WriteChanges(pending, true, applied);
}

CString SettingsStore::GetWriteProblem() const
{
    std::lock_guard guard(m_mutex);
    return m_writeProblem;
}

CString SettingsStore::GetLoadProblems() const
{
    std::lock_guard guard(m_mutex);
    Refresh();
    return CString(m_problems);
}

UINT SettingsStore::GetProfileInt(const char* section, const char* entry, int defaultValue) const
{
    std::lock_guard guard(m_mutex);
    Refresh();
    const SettingValue* value = section && entry ? m_data.Find(section, entry) : nullptr;
    return value && value->kind == SettingValue::Kind::Integer ? value->integer : UINT(defaultValue);
}

CString SettingsStore::GetProfileString(const char* section, const char* entry, const char* defaultValue) const
{
    std::lock_guard guard(m_mutex);
    Refresh();
    const SettingValue* value = section && entry ? m_data.Find(section, entry) : nullptr;
    return value && value->kind == SettingValue::Kind::Text ? CString(value->text) : CString(defaultValue);
}

bool SettingsStore::GetProfileBinary(const char* section, const char* entry, std::vector<BYTE>& data) const
{
    std::lock_guard guard(m_mutex);
    Refresh();
    const SettingValue* value = section && entry ? m_data.Find(section, entry) : nullptr;
    if (!value || value->kind != SettingValue::Kind::Binary)
        return false;
    data = value->bytes;
    return true;
}

bool SettingsStore::GetProfileBinary(const char* section, const char* entry, BYTE** data, UINT* bytes) const
{
    if (!data || !bytes)
        return false;
    *data = nullptr;
    *bytes = 0;
    std::vector<BYTE> value;
    if (!GetProfileBinary(section, entry, value))
        return false;
    *data = new BYTE[value.size()];
    if (!value.empty())
        std::memcpy(*data, value.data(), value.size());
    *bytes = UINT(value.size());
    return true;
}

bool SettingsStore::WriteProfileInt(const char* section, const char* entry, int value)
{
    if (!ValidSectionName(section) || !entry)
        return false;
    SettingValue v;
    v.kind = SettingValue::Kind::Integer;
    v.integer = DWORD(value);
    return Modify(SetValue(section, entry, std::move(v)));
}

bool SettingsStore::WriteProfileString(const char* section, const char* entry, const char* value)
{
    if (!entry)
        return DeleteSection(section);
    if (!value)
        return DeleteEntry(section, entry);
    if (!ValidSectionName(section))
        return false;
    SettingValue v;
    v.text = value;
    return Modify(SetValue(section, entry, std::move(v)));
}

bool SettingsStore::WriteProfileBinary(const char* section, const char* entry, const BYTE* bytes, UINT count)
{
    if (!ValidSectionName(section) || !entry || (!bytes && count))
        return false;
    SettingValue v;
    v.kind = SettingValue::Kind::Binary;
    v.bytes.assign(bytes, bytes + count);
    return Modify(SetValue(section, entry, std::move(v)));
}

bool SettingsStore::DeleteEntry(const char* section, const char* entry)
{
    if (!section || !entry)
        return false;
    return Modify([section = std::string(section), entry = std::string(entry)](SettingsData& data) {
        return data.Remove(section, entry);
    });
}

bool SettingsStore::DeleteSection(const char* section)
{
    if (!section || !*section)
        return false;
    return Modify([section = std::string(section)](SettingsData& data) { return data.RemoveSection(section); });
}

std::vector<CString> SettingsStore::GetSectionNames() const
{
    std::lock_guard guard(m_mutex);
    Refresh();
    std::vector<CString> names;
    for (std::string& name : m_data.SectionNames())
        names.emplace_back(std::move(name));
    return names;
}

std::vector<CString> SettingsStore::GetEntryNames(const char* section) const
{
    std::lock_guard guard(m_mutex);
    Refresh();
    std::vector<CString> names;
    for (std::string& name : m_data.ValueNames(section ? section : ""))
        names.emplace_back(std::move(name));
    return names;
}

} // namespace platform
