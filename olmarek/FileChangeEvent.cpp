#include "olmarek/FileChangeEvent.h"

#include "platform/loop/EventLoop.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

FileChangeEvent::~FileChangeEvent()
{
    *m_alive = false;
    StopTracking();
}

bool FileChangeEvent::InitiateFileTracking(const CString& path)
{
    StopTracking();
    const std::filesystem::path file(path.str());
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : std::string(".");
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return false;
    // The folder is watched, so that a file an editor renames into the path is seen too.
    if (inotify_add_watch(fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_name = file.filename().string().c_str();
    ResetFileModificationTime();
    m_watchId =
        platform::EventLoop::Get().WatchFd(fd, platform::EventLoop::FdRead, [this](int, unsigned) { OnEvents(); });
    return true;
}

bool FileChangeEvent::InitiateFileAndProcessTracking(const CString& path, platform::Process process)
{
    // A file tracked already keeps its last reset, so that a save made since is still seen.
    if ((!IsTracking() || m_path != path) && !InitiateFileTracking(path))
        return false;
    m_process = std::move(process);
    m_processTracked = true;
    m_process.NotifyExit([this](int) { OnProcessEnded(); });
    return true;
}

void FileChangeEvent::OnProcessEnded()
{
    if (!m_processTracked)
        return;
    m_processTracked = false;
    OnTrackingEnded();
}

void FileChangeEvent::WaitForTrackedProcess()
{
    const std::shared_ptr<bool> alive = m_alive;
    while (*alive && m_processTracked) {
        const bool ended = m_process.Wait(100);
        platform::EventLoop::Get().PumpWaiting();
        // Told here when the loop did not tell it (a system without process descriptors).
        if (ended && *alive)
            OnProcessEnded();
    }
}

void FileChangeEvent::KillTrackedProcess()
{
    if (m_processTracked)
        m_process.Kill();
}

void FileChangeEvent::StopTracking()
{
    if (m_processTracked) {
        m_processTracked = false;
        m_process = platform::Process();
    }
    if (m_fd < 0)
        return;
    platform::EventLoop::Get().UnwatchFd(m_watchId);
    ::close(m_fd);
    m_fd = -1;
    m_watchId = -1;
}

void FileChangeEvent::OnEvents()
{
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    bool ours = false;
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof(buffer));
        if (length <= 0)
            break;
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len && m_name == event->name)
                ours = true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (ours)
        OnFileChanged();
}

bool FileChangeEvent::Stat(long long& time, off_t& size) const
{
    struct stat status {
    };
    if (::stat(m_path.GetString(), &status) != 0)
        return false;
    time = (long long)status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
    size = status.st_size;
    return true;
}

bool FileChangeEvent::CheckForFileModification() const
{
    long long time = 0;
    off_t size = -1;
    return Stat(time, size) && (time != m_time || size != m_size);
}

void FileChangeEvent::ResetFileModificationTime()
{
    if (!Stat(m_time, m_size)) {
        m_time = 0;
        m_size = -1;
    }
}
