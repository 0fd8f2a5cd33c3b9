#pragma once
// Watches one file for changes: while tracking, every finished change the system reports of the
// file (a write closed, or another file renamed into its place, as editors save) calls
// OnFileChanged on the event loop's thread. Whether the file really changed since the last reset is told by its
// modification time and size. With the process that has the file open tracked too, its end calls
// OnTrackingEnded on the loop's thread.
#include "platform/core/CString.h"
#include "platform/process/Process.h"

#include <memory>
#include <sys/types.h>

class FileChangeEvent
{
public:
    FileChangeEvent() = default;
    FileChangeEvent(const FileChangeEvent&) = delete;
    FileChangeEvent& operator=(const FileChangeEvent&) = delete;
    virtual ~FileChangeEvent();

    // Starts tracking the file (after stopping any other); its present state is the last reset.
    // False when its folder cannot be watched.
    bool InitiateFileTracking(const CString& path);
    // Tracks the file (unless it is tracked already) and the process that has it open, whose end is
    // told once.
    bool InitiateFileAndProcessTracking(const CString& path, platform::Process process);
    // Stops tracking the file and the process (which is left running).
    void StopTracking();
    bool IsTracking() const { return m_fd >= 0; }
    bool IsTrackingProcess() const { return m_processTracked; }
    // Serves the event loop in steps of 100 ms until the tracked process's end has been told.
    void WaitForTrackedProcess();
    // Ends the tracked process.
    void KillTrackedProcess();
    const CString& GetTrackedPath() const { return m_path; }

    // Whether the file's modification time or size differ from the last reset.
    bool CheckForFileModification() const;
    void ResetFileModificationTime();

protected:
    // The tracked file may have changed.
    virtual void OnFileChanged() {}
    // The tracked process has ended.
    virtual void OnTrackingEnded() { StopTracking(); }

private:
    void OnEvents();
    void OnProcessEnded();
    // The file's modification time in nanoseconds and its size; false when it does not exist.
    bool Stat(long long& time, off_t& size) const;

    CString m_path;
    CString m_name;
    int m_fd = -1;
    int m_watchId = -1;
    long long m_time = 0;
    off_t m_size = -1;
    platform::Process m_process;
    bool m_processTracked = false;
    // False once this is gone: a wait that served the loop meanwhile no longer touches it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
