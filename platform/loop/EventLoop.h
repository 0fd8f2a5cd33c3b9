#pragma once
// The loop of the one GUI thread: posted messages in posting order, timers per window and id, idle
// work with its count, socket readiness, results handed back by worker threads, and quit. It is
// re-entrant: an operation that waits pumps the waiting messages from inside a handler.
// A driver supplies only the waiting (WaitForEvents, Wake): PollLoop waits on poll(); a desktop
// host waits inside its toolkit's loop and reports the readiness of the watched descriptors.
#include "platform/loop/Msg.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class EventLoop {
public:
    using Task = std::function<void()>;
    // Called while nothing waits, with a count that restarts at 0 after every message; true asks
    // for more idle calls, false ends the idle phase until the next message.
    using IdleHandler = std::function<bool(LONG idleCount)>;
    // Sees every posted window message first; true consumes it.
    using MessageFilter = std::function<bool(MSG& msg)>;
    // Delivers a posted message or a timer message to its window.
    using WindowDispatcher = void (*)(const MSG& msg);
    using FdCallback = std::function<void(int fd, unsigned events)>;

    enum FdEvent : unsigned { FdRead = 1, FdWrite = 2, FdError = 4 };
    static constexpr std::chrono::milliseconds NoTimeout{-1};

    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    virtual ~EventLoop();

    // The GUI thread's loop: a PollLoop made on first use, unless a host installed its own.
    static EventLoop& Get();
    static void Install(std::unique_ptr<EventLoop> loop);
    static void SetWindowDispatcher(WindowDispatcher dispatcher);

    bool IsLoopThread() const;

    // Any thread.
    void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void PostTask(Task task);
    void PostQuit(int exitCode);
    bool IsQuitting() const;

    // A timer of a window delivers WM_TIMER with its id to the window; with a callback it calls that
    // instead. A window timer of the same id is replaced. With no window and id 0 a new id is made.
    UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, Task callback = {});
    bool KillTimer(HWND hwnd, UINT_PTR id);
    void KillTimers(HWND hwnd);
    bool HasTimer(HWND hwnd, UINT_PTR id) const;

    // Readiness of a file descriptor; the callback runs on the loop thread and is not called again
    // for the same watch while it runs. Returns the watch's id.
    int WatchFd(int fd, unsigned events, FdCallback callback);
    void SetFdEvents(int watchId, unsigned events);
    void UnwatchFd(int watchId);

    void SetIdleHandler(IdleHandler handler);
    void SetMessageFilter(MessageFilter filter);

    // Runs until PostQuit; returns the exit code.
    int Run();
    // Delivers what waits now: posted messages (also those posted meanwhile), ready descriptors and
    // due timers; it does not block and runs no idle work.
    void PumpWaiting();
    // Runs the loop until done() is true, quit is asked or the time is up; returns done().
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = NoTimeout);
    // The runs of the loop under way (Run, PumpWaiting and RunUntil each count while they run): 1 in
    // the program's own run, more while a handler waits in a run of its own (a modal dialog, a
    // message box, an operation that waits). Loop thread only.
    int Depth() const;

protected:
    EventLoop();

    struct FdWatch {
        int watchId;
        int fd;
        unsigned events;
    };
    // Blocks until a watched descriptor is ready, Wake() is called or the timeout (ms, -1 none)
    // passes; reports ready descriptors through FdReady.
    virtual void WaitForEvents(int timeoutMs) = 0;
    // Any thread: ends a WaitForEvents in progress.
    virtual void Wake() = 0;
    // The watches to wait on (those whose callback is not running).
    std::vector<FdWatch> FdWatches() const;
    void FdReady(int watchId, unsigned events);

private:
    struct State;
    // Delivers one thing that waits: posted messages first, but the descriptors after every few of
    // them; askDescriptors false leaves the descriptors unasked unless it is their turn.
    bool DispatchOne(bool askDescriptors = true);
    bool DispatchPosted();
    bool DispatchReadyFd();
    bool FireDueTimer(std::chrono::steady_clock::time_point dueBy);
    int MsUntilNextTimer(std::chrono::steady_clock::time_point deadline) const;

    std::unique_ptr<State> m_state;
};

} // namespace platform
