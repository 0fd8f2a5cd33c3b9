#pragma once
// The lock on the open job file: the file itself is held open for reading with a shared lock, so
// other programs can read it but no program that honours the lock takes it for its own or writes it.
// Of the programs that hold the file, the first to lock it is its holder (the holder's lock of
// platform/core/ReadLock.h): it alone saves the job in place. A link is followed: the lock is on
// the file the link names.
#include "platform/core/CString.h"

class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { Unlock(); }

    // False when the file cannot be opened or another holder writes it. The lock is the holder's
    // when no other open file holds the file that the path names.
    bool Lock(const CString& path);
    // Takes over the descriptor of the file just put at the path, its shared and holder's locks taken
    // before it got there (platform::SaveTemporary), so that no other program finds the path unheld.
    void Adopt(int fd, const CString& path);
    void Unlock();
    // Asks again whether this lock is the holder's of the file the path names: a lock that was not
    // takes the holder's lock once nobody else holds it (its holder ended, a passing lock went).
    bool HoldsAsHolder(const CString& path);
    bool IsLocked() const { return m_fd >= 0; }
    bool IsHolder() const { return m_bHolder; }
    const CString& GetPath() const { return m_strPath; }

    // Whether any open file (in this or another program) holds a lock on the path.
    static bool IsLockedElsewhere(const CString& path);
    // Another program of this user that holds the path (its holder's lock, else any lock on it), as
    // "NAME (process PID)"; empty when none is found.
    static CString HolderOf(const CString& path);
    // The file the path names, its links followed; a path whose file does not exist yet keeps its
    // name in the real folder.
    static CString FileOf(const CString& path);

private:
    CString m_strPath;
    int m_fd = -1;
    bool m_bHolder = false;
};
