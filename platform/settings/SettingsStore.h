#pragma once
// The program's stand-in for the registry: one file of sections and values with the framework's
// profile functions. Every write that changes a value goes to disk at once, atomically, after
// merging what another copy of the program wrote meanwhile; the file is read again only when it
// changed. The file is the user's alone (mode 0600 at most). A missing or unreadable file reads as
// empty (defaults); a damaged file is kept as "<file>.bad" before it is first replaced. Only a
// regular file of at most 16 MB is read: a larger one, a FIFO or a device reads as damaged at once,
// and a damaged file too large to copy is moved to "<file>.bad" instead. A link to a regular file
// stays: the file it leads to is the one written. Writers take turns through
// "<file>.lock", waiting a bounded time for another holder.
#include "platform/core/CString.h"
#include "platform/settings/SettingsData.h"

#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

class SettingsStore {
public:
    explicit SettingsStore(CString filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The file of an application's settings, as the registry's HKEY_CURRENT_USER\Software\<company>\<product>.
    static CString ApplicationFile(const char* company, const char* product);

    const CString& GetFilePath() const { return m_path; }
    // What was wrong with the file when it was last read; empty when nothing was. A missing file is
    // no problem, a link to a missing file or a path that cannot be reached is.
    CString GetLoadProblems() const;
    // Why the last write failed; empty once a write succeeded. Lock waits are GetHeldLock's.
    CString GetWriteProblem() const;
    // Once after a damaged file was set aside: what the operator is told (the file, where it is
    // kept, what was wrong, that those settings start from their defaults); empty otherwise.
    CString TakeSetAsideNotice();
    // The lock file whose holder kept the last write waiting past the bounded wait; empty when the
    // last write got the lock. While it is held, writes fail without waiting again.
    CString GetHeldLock() const;

    // A value of another kind than asked for reads as missing.
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    // The same for a setting of a bounded range: a stored value outside minimum .. maximum is refused
    // with a line naming the setting (TakeRangeNotices), and the default is used.
    UINT GetProfileInt(const char* section, const char* entry, UINT defaultValue, UINT minimum, UINT maximum);
    // Once: the lines of the values refused since the last call, one a setting; empty when none was.
    CString TakeRangeNotices();
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = "") const;
    bool GetProfileBinary(const char* section, const char* entry, std::vector<BYTE>& data) const;
    // The bytes in a new[] array that the caller deletes, as the framework hands them out.
    bool GetProfileBinary(const char* section, const char* entry, BYTE** data, UINT* bytes) const;

    // False when the file could not be written; the store and the file then keep their old values.
    bool WriteProfileInt(const char* section, const char* entry, int value);
    // A null entry deletes the section, a null value deletes the entry.
    bool WriteProfileString(const char* section, const char* entry, const char* value);
    bool WriteProfileBinary(const char* section, const char* entry, const BYTE* data, UINT bytes);
    // False when there was nothing to delete or the file could not be written.
    bool DeleteEntry(const char* section, const char* entry);
    // Deletes the section with its sub-sections ("section\...").
    bool DeleteSection(const char* section);

    std::vector<CString> GetSectionNames() const;
    std::vector<CString> GetEntryNames(const char* section) const;

    // Between BeginBatch and its EndBatch, writes change the values in memory only (and report
    // success); EndBatch writes them to the file as one change. Batches nest; the outermost
    // EndBatch writes, and returns false when the file could not be written (the values then
    // go back to what the file holds).
    void BeginBatch();
    bool EndBatch();

private:
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    using Change = std::function<bool(SettingsData&)>;
    bool Modify(const Change& change);
    // inMemory: the values in memory already hold the changes (a batch).
    bool WriteChanges(const std::vector<Change>& changes, bool inMemory, bool& applied);
    // Identifies the file's current version, so that a change by another copy is noticed.
    Stamp StampOfFile() const;
    static Stamp StampOf(int fd);
    void Refresh(bool force = false) const;
    // Keeps the file that was read open, so that its identity cannot pass to another file.
    void HoldReadFile(int fd) const;
    bool KeepDamagedFile(CString& notice) const;

    CString m_path;
    mutable std::mutex m_mutex;
    mutable SettingsData m_data;
    mutable Stamp m_stamp;
    mutable int m_readFile = -1;
    // The values' revision when they were what the file holds.
    mutable std::size_t m_fileRevision = 0;
    mutable std::string m_problems;
    mutable bool m_damaged = false;
    int m_batchDepth = 0;
    std::vector<Change> m_pending;
    CString m_setAsideNotice;
    std::vector<std::string> m_rangeNotices;
    CString m_heldLock;
    CString m_writeProblem;
};

} // namespace platform
