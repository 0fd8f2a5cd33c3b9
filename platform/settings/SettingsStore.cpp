#include "platform/settings/SettingsStore.h"

#include "platform/core/FileSystem.h"
#include "platform/paths/AppFolders.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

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

// Holds an exclusive lock on "<settings file>.lock" while writers merge and replace the file.
class WriteLock {
public:
    explicit WriteLock(const CString& path) : m_fd(::open(path + ".lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd >= 0)
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~WriteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int m_fd;
};

// A change that sets one value; it keeps its own copies, as a batch applies it again later.
std::function<bool(SettingsData&)> SetValue(const char* section, const char* entry, SettingValue value)
{
    return [section = std::string(section), entry = std::string(entry), value = std::move(value)](SettingsData& data) {
        data.Set(section, entry, value);
        return true;
    };
}

} // namespace

SettingsStore::SettingsStore(CString filePath) : m_path(std::move(filePath)) {}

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

void SettingsStore::Refresh(bool force) const
{
    if (m_batchDepth > 0)
        return; // the values in memory hold the batch's changes
    Stamp stamp = StampOfFile();
    if (stamp == m_stamp && !force)
        return;
    m_stamp = stamp;
    m_data = SettingsData();
    m_problems.clear();
    m_damaged = false;
    if (!stamp.exists)
        return;
    std::string text;
    CString error;
    if (!ReadFileBytes(m_path, text, kMaxFileBytes, &error)) {
        m_problems = error.str();
        m_damaged = true;
        return;
    }
    std::string problems;
    if (!m_data.FromText(text, problems)) {
        m_problems = m_path.str() + ":\n" + problems;
        m_damaged = true;
    }
}

bool SettingsStore::Modify(const Change& change)
{
    std::lock_guard guard(m_mutex);
    if (m_batchDepth == 0) {
        bool applied = false;
        return WriteChanges({change}, applied) && applied;
    }
    if (!change(m_data))
        return false;
    m_pending.push_back(change);
    return true;
}

// Applies the changes to what the file holds now, under the write lock, and replaces the file
// when any of them applied. False when the file could not be written.
bool SettingsStore::WriteChanges(const std::vector<Change>& changes, bool& applied)
{
    int slash = m_path.ReverseFind('/');
    if (slash > 0)
        CreateFolders(m_path.Left(slash), 0700);
    WriteLock lock(m_path);
    Refresh(true);
    SettingsData changed = m_data;
    applied = false;
    for (const Change& change : changes)
        applied = change(changed) || applied;
    if (!applied)
        return true;
    if (m_damaged && m_stamp.exists && !KeepDamagedFile())
        return false;
    if (!WriteFileAtomically(m_path, changed.ToText()))
        return false;
    m_data = std::move(changed);
    m_damaged = false;
    m_problems.clear();
    m_stamp = StampOfFile();
    return true;
}

// A damaged file is kept once as "<file>.bad" before it is replaced, so that nothing in it is lost:
// a file the loader could read is copied, a larger one moved; what is no regular file (a FIFO, a
// device) holds nothing to keep.
bool SettingsStore::KeepDamagedFile() const
{
    struct stat st {};
    if (::stat(m_path, &st) != 0 || !S_ISREG(st.st_mode))
        return true;
    const CString kept = m_path + ".bad";
    std::string bytes;
    if (std::size_t(st.st_size) <= kMaxFileBytes && ReadFileBytes(m_path, bytes, kMaxFileBytes))
        return WriteFileAtomically(kept, bytes);
    return ::rename(m_path, kept) == 0;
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
    return pending.empty() || WriteChanges(pending, applied);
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
