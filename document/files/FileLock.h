#pragma once
// The lock on the open job file: the file itself is held open for reading with a shared lock, so
// other programs can read it but no program that honours the lock takes it for its own or writes it.
#include "platform/core/CString.h"

class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { Unlock(); }

    // False when the file cannot be opened or another holder writes it.
    bool Lock(const CString& path);
    void Unlock();
    bool IsLocked() const { return m_fd >= 0; }
    const CString& GetPath() const { return m_strPath; }
    // Whether another open file (in this or another program) holds the file this lock holds.
    bool IsSharedWithOthers() const;

    // Whether any open file (in this or another program) holds a lock on the path.
    static bool IsLockedElsewhere(const CString& path);
    // Another program of this user that holds a lock on the path, as "NAME (process PID)"; empty when
    // none is found.
    static CString HolderOf(const CString& path);

private:
    CString m_strPath;
    int m_fd = -1;
};
