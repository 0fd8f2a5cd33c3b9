/*
 * Runs the GUI thread's loop over one State guarded by a mutex. Other threads put messages, tasks,
 * timers and watches into it and call Wake; the loop thread takes out one item at a time and calls
 * its handler with the mutex released, so a handler may post, set timers or run the loop again.
 * Run, RunUntil and PumpWaiting share the dispatch methods and differ in when they stop, block or
 * idle. The driver's WaitForEvents reports descriptors through FdReady, which queues them for
 * DispatchReadyFd.
 */
#include "platform/loop/EventLoop.h"

#include "platform/loop/PollLoop.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

using Clock = std::chrono::steady_clock;

namespace {

std::mutex g_installMutex;
std::unique_ptr<EventLoop> g_installed;
std::atomic<EventLoop*> g_current{nullptr};
EventLoop::WindowDispatcher g_dispatcher = nullptr;

// Timer ids handed out for timers without a window, far from the ids windows choose.
constexpr UINT_PTR FirstFreeTimerId = 0x7F000000;

// While idle work goes on, posted messages and due timers are looked at before every idle call, the
// descriptors (a system call) only before every this many.
constexpr LONG IdleCallsPerWait = 64;
// While messages are posted one after another (a plan's steps), the descriptors get a turn after
// every this many, as their notices would be posted among them on Windows.
constexpr int PostedPerDescriptorTurn = 16;

} // namespace

struct EventLoop::State {
    struct Posted {
        MSG msg;
        Task task;
    };
    struct Timer {
        HWND hwnd;
        UINT_PTR id;
        Clock::duration interval;
        Clock::time_point due;
        Task callback;
    };
    struct Watch {
        int id;
        int fd;
        unsigned events;
        FdCallback callback;
        // True while the callback runs; it keeps a nested run of the loop from entering the same
        // callback again.
        bool running = false;
    };

    mutable std::mutex mutex;
    // The constructing thread counts as the loop's thread, so the first Get() or the host's
    // construction belongs on the GUI thread.
    std::thread::id thread = std::this_thread::get_id();
    std::deque<Posted> posted;
    bool quit = false;
    int exitCode = 0;
    std::vector<Timer> timers;
    UINT_PTR nextTimerId = FirstFreeTimerId;
    std::vector<Watch> watches;
    int nextWatchId = 1;
    // Watch ids with their event bits, at most one entry for a watch.
    std::deque<std::pair<int, unsigned>> ready;
    int postedInARow = 0; // only the loop's thread counts them
    int depth = 0;        // runs of the loop under way, on its thread
    IdleHandler idle;
    MessageFilter filter;

    // The caller holds the mutex, and the pointer is good only until watches changes.
    Watch* FindWatch(int id)
    {
        auto it = std::find_if(watches.begin(), watches.end(), [id](const Watch& w) { return w.id == id; });
        return it == watches.end() ? nullptr : &*it;
    }
};

EventLoop::EventLoop() : m_state(std::make_unique<State>()) {}

EventLoop::~EventLoop()
{
    // Clears the global pointer only if it still names this loop, so destroying another loop does
    // not unseat the current one.
    EventLoop* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

EventLoop& EventLoop::Get()
{
    if (EventLoop* loop = g_current.load())
        return *loop;
    std::lock_guard lock(g_installMutex);
    // Checked again under the lock, so two threads arriving together make one loop.
    if (!g_installed) {
        g_installed = std::make_unique<PollLoop>();
        g_current = g_installed.get();
    }
    return *g_installed;
}

void EventLoop::Install(std::unique_ptr<EventLoop> loop)
{
    std::lock_guard lock(g_installMutex);
    g_installed = std::move(loop);
    g_current = g_installed.get();
}

void EventLoop::SetWindowDispatcher(WindowDispatcher dispatcher) { g_dispatcher = dispatcher; }

bool EventLoop::IsLoopThread() const { return std::this_thread::get_id() == m_state->thread; }

void EventLoop::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->posted.push_back({msg, {}});
    }
    // Wake ends a wait in progress on the loop's thread; a handler running there returns to a loop
    // that looks at the queue again before it waits.
    if (!IsLoopThread())
        Wake();
}

void EventLoop::PostTask(Task task)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->posted.push_back({MSG{}, std::move(task)});
    }
    if (!IsLoopThread())
        Wake();
}

void EventLoop::PostQuit(int exitCode)
{
    {
        std::lock_guard lock(m_state->mutex);
        // Quit is a flag, not a queued message, so it overtakes items already posted; they stay in
        // the queue.
        m_state->quit = true;
        m_state->exitCode = exitCode;
    }
    if (!IsLoopThread())
        Wake();
}

bool EventLoop::IsQuitting() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->quit;
}

UINT_PTR EventLoop::SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, Task callback)
{
    {
        std::lock_guard lock(m_state->mutex);
        auto& timers = m_state->timers;
        if (!hwnd && id == 0)
            id = m_state->nextTimerId++;
        const auto interval = std::chrono::milliseconds(elapseMs);
        const State::Timer timer{hwnd, id, interval, Clock::now() + interval, std::move(callback)};
        // Replacing a timer also restarts its interval and swaps its callback, even for an empty
        // one.
        auto it = std::find_if(timers.begin(), timers.end(),
                               [&](const State::Timer& t) { return t.hwnd == hwnd && t.id == id; });
        if (it != timers.end())
            *it = timer;
        else
            timers.push_back(timer);
    }
    if (!IsLoopThread())
        Wake();
    return id;
}

bool EventLoop::KillTimer(HWND hwnd, UINT_PTR id)
{
    std::lock_guard lock(m_state->mutex);
    auto& timers = m_state->timers;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const State::Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers.end())
        return false;
    // WM_TIMER is made at the moment of firing and does not wait in the posted queue, so a timer
    // killed on the loop thread leaves no late message behind.
    timers.erase(it);
    return true;
}

void EventLoop::KillTimers(HWND hwnd)
{
    std::lock_guard lock(m_state->mutex);
    std::erase_if(m_state->timers, [hwnd](const State::Timer& t) { return t.hwnd == hwnd; });
}

bool EventLoop::HasTimer(HWND hwnd, UINT_PTR id) const
{
    std::lock_guard lock(m_state->mutex);
    return std::any_of(m_state->timers.begin(), m_state->timers.end(),
                       [&](const State::Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

int EventLoop::WatchFd(int fd, unsigned events, FdCallback callback)
{
    int id;
    {
        std::lock_guard lock(m_state->mutex);
        id = m_state->nextWatchId++;
        m_state->watches.push_back({id, fd, events, std::move(callback)});
    }
    if (!IsLoopThread())
        Wake();
    return id;
}

void EventLoop::SetFdEvents(int watchId, unsigned events)
{
    {
        std::lock_guard lock(m_state->mutex);
        // An unknown id is ignored. Events of 0 pause the watch, since FdWatches then leaves it
        // out.
        if (State::Watch* watch = m_state->FindWatch(watchId))
            watch->events = events;
    }
    if (!IsLoopThread())
        Wake();
}

void EventLoop::UnwatchFd(int watchId)
{
    std::lock_guard lock(m_state->mutex);
    std::erase_if(m_state->watches, [watchId](const State::Watch& w) { return w.id == watchId; });
    // Readiness already reported must go too. Ids are counted upwards, so a leftover id does not
    // match a newer watch.
    std::erase_if(m_state->ready, [watchId](const auto& r) { return r.first == watchId; });
}

void EventLoop::SetIdleHandler(IdleHandler handler)
{
    std::lock_guard lock(m_state->mutex);
    m_state->idle = std::move(handler);
}

void EventLoop::SetMessageFilter(MessageFilter filter)
{
    std::lock_guard lock(m_state->mutex);
    m_state->filter = std::move(filter);
}

std::vector<EventLoop::FdWatch> EventLoop::FdWatches() const
{
    std::lock_guard lock(m_state->mutex);
    std::vector<FdWatch> result;
    for (const State::Watch& w : m_state->watches)
        if (!w.running && w.events != 0)
            result.push_back({w.id, w.fd, w.events});
    return result;
}

void EventLoop::FdReady(int watchId, unsigned events)
{
    std::lock_guard lock(m_state->mutex);
    auto& ready = m_state->ready;
    auto it = std::find_if(ready.begin(), ready.end(), [watchId](const auto& r) { return r.first == watchId; });
    // Reports merge until delivered: FdRead (1) followed by FdWrite (2) becomes one entry with 3,
    // in its first place in the queue.
    if (it != ready.end())
        it->second |= events;
    else
        ready.emplace_back(watchId, events);
}

// Delivery of one posted message or task, in posting order.
bool EventLoop::DispatchPosted()
{
    State::Posted item;
    MessageFilter filter;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->posted.empty())
            return false;
        // Taken out before delivery, so a nested run started by the handler goes on with the next
        // item and does not repeat this one.
        item = std::move(m_state->posted.front());
        m_state->posted.pop_front();
        filter = m_state->filter;
    }
    // Tasks bypass the message filter and need no window.
    if (item.task) {
        item.task();
        return true;
    }
    if (filter && filter(item.msg))
        return true;
    // A message without a window ends here once the filter has let it pass; it still counts as
    // delivered.
    if (item.msg.hwnd && g_dispatcher)
        g_dispatcher(item.msg);
    return true;
}

bool EventLoop::DispatchReadyFd()
{
    int watchId = 0;
    int fd = -1;
    unsigned events = 0;
    FdCallback callback;
    {
        std::lock_guard lock(m_state->mutex);
        // Entries whose watch is gone or running are dropped until one can be called.
        while (!m_state->ready.empty() && !callback) {
            auto [id, ev] = m_state->ready.front();
            m_state->ready.pop_front();
            State::Watch* watch = m_state->FindWatch(id);
            if (!watch || watch->running)
                continue;
            watch->running = true;
            // The callback is copied because it may unwatch itself or add watches while it runs.
            watchId = id, fd = watch->fd, events = ev, callback = watch->callback;
        }
    }
    if (!callback)
        return false;
    // Clears the running mark even if the callback throws. It looks the watch up by id again,
    // since the callback may have removed it or moved the vector's elements.
    struct Done {
        State& state;
        int id;
        ~Done()
        {
            std::lock_guard lock(state.mutex);
            if (State::Watch* watch = state.FindWatch(id))
                watch->running = false;
        }
    } done{*m_state, watchId};
    callback(fd, events);
    return true;
}

// Fires the earliest timer due by the given time; it next falls due one interval from now.
bool EventLoop::FireDueTimer(Clock::time_point dueBy)
{
    MSG msg;
    Task callback;
    {
        std::lock_guard lock(m_state->mutex);
        auto& timers = m_state->timers;
        auto due = std::min_element(timers.begin(), timers.end(),
                                    [](const State::Timer& a, const State::Timer& b) { return a.due < b.due; });
        if (due == timers.end() || due->due > dueBy)
            return false;
        // Set before the handler runs, so a nested run sees the next due time. Missed periods are
        // not made up: a 100 ms timer served 350 ms late fires once, then 100 ms from now.
        due->due = Clock::now() + due->interval;
        msg.hwnd = due->hwnd;
        msg.message = WM_TIMER;
        msg.wParam = due->id;
        callback = due->callback;
    }
    if (callback) {
        callback();
        return true;
    }
    MessageFilter filter;
    {
        std::lock_guard lock(m_state->mutex);
        filter = m_state->filter;
    }
    // Timer messages pass the filter as posted ones do; timer callbacks do not.
    if (filter && filter(msg))
        return true;
    if (msg.hwnd && g_dispatcher)
        g_dispatcher(msg);
    return true;
}

bool EventLoop::DispatchOne(bool askDescriptors)
{
    // After 16 posted items in a row the next call skips this branch, so the descriptors are
    // looked at even while the queue stays full.
    if (m_state->postedInARow < PostedPerDescriptorTurn && DispatchPosted()) {
        ++m_state->postedInARow;
        return true;
    }
    // Also true when the queue has just run empty after a few items, so a burst is followed by a
    // look at the descriptors.
    const bool descriptorsTurn = m_state->postedInARow > 0;
    m_state->postedInARow = 0;
    bool anyReady;
    {
        std::lock_guard lock(m_state->mutex);
        anyReady = !m_state->ready.empty();
    }
    // Zero makes this a look without blocking; it is spared when readiness is already queued.
    if (!anyReady && (askDescriptors || descriptorsTurn))
        WaitForEvents(0);
    if (DispatchReadyFd() || DispatchPosted())
        return true;
    // Timers come last: they fire only when no posted item and no ready descriptor was delivered.
    return FireDueTimer(Clock::now());
}

int EventLoop::MsUntilNextTimer(Clock::time_point deadline) const
{
    std::lock_guard lock(m_state->mutex);
    std::optional<Clock::time_point> wake;
    for (const State::Timer& t : m_state->timers)
        if (!wake || t.due < *wake)
            wake = t.due;
    // The maximum time point stands for no deadline and must not become a wake time.
    if (deadline != Clock::time_point::max() && (!wake || deadline < *wake))
        wake = deadline;
    if (!wake)
        return -1;
    // Rounded up, because 0.4 ms cut to 0 would make the loop spin until the timer is due. An
    // overdue timer gives 0, and a far one is capped at a day, after which the caller simply waits
    // again.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*wake - Clock::now()).count();
    return int(std::clamp<long long>(ms, 0, 24 * 3600 * 1000));
}

namespace {
// One run of the loop while it lasts.
class Deeper {
public:
    // Counts through construction and destruction, so the depth is right again after an early
    // return or an exception.
    explicit Deeper(int& depth) : m_depth(depth) { ++m_depth; }
    ~Deeper() { --m_depth; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

private:
    int& m_depth;
};
} // namespace

int EventLoop::Depth() const { return m_state->depth; }

int EventLoop::Run()
{
    const Deeper deeper(m_state->depth);
    LONG idleCount = 0;
    bool idle = true;
    while (!IsQuitting()) {
        // Between idle calls the descriptors are asked at counts 0, 64, 128 and so on; once idling
        // has ended they are asked each time.
        if (DispatchOne(!idle || idleCount % IdleCallsPerWait == 0)) {
            idle = true;
            idleCount = 0;
            continue;
        }
        IdleHandler handler;
        {
            std::lock_guard lock(m_state->mutex);
            handler = m_state->idle;
        }
        if (idle && handler) {
            // The handler sees 0 first. When it returns false, the loop blocks below until
            // something is delivered and sets idle again.
            idle = handler(idleCount++);
            continue;
        }
        WaitForEvents(MsUntilNextTimer(Clock::time_point::max()));
    }
    std::lock_guard lock(m_state->mutex);
    // The run that ends takes the quit with it: after a nested Run returns, the outer one goes on,
    // and the loop can be run again.
    m_state->quit = false;
    return m_state->exitCode;
}

void EventLoop::PumpWaiting()
{
    const Deeper deeper(m_state->depth);
    const Clock::time_point start = Clock::now();
    // Due timers are noted by window and id, not by pointer, because the handlers run below may
    // change the list. Timers that fall due later are left out, so a short interval cannot keep
    // the pump going.
    std::vector<std::pair<HWND, UINT_PTR>> due;
    {
        std::lock_guard lock(m_state->mutex);
        for (const State::Timer& t : m_state->timers)
            if (t.due <= start)
                due.emplace_back(t.hwnd, t.id);
    }
    WaitForEvents(0);
    // Descriptors are asked once, above; this empties what that look reported along with the
    // posted items.
    while (!IsQuitting() && (DispatchPosted() || DispatchReadyFd())) {
    }
    for (const auto& [dueWnd, dueId] : due) {
        const auto hwnd = dueWnd;
        const auto id = dueId;
        if (IsQuitting())
            return;
        {
            // Fire each timer that was due at the start once, if it still exists and is still due.
            std::lock_guard lock(m_state->mutex);
            auto& timers = m_state->timers;
            auto it = std::find_if(timers.begin(), timers.end(),
                                   [&](const State::Timer& t) { return t.hwnd == hwnd && t.id == id; });
            // An earlier handler may have killed the timer, or a nested run may have fired it
            // already.
            if (it == timers.end() || it->due > start)
                continue;
            // Make it the earliest so that FireDueTimer picks it.
            it->due = Clock::time_point::min();
        }
        // Puts a real due time back in place of the minimum set above.
        FireDueTimer(start);
    }
    // Delivers what the timer handlers posted.
    while (!IsQuitting() && DispatchPosted()) {
    }
}

bool EventLoop::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const Deeper deeper(m_state->depth);
    // NoTimeout is -1 ms; added to the present time it would give a deadline already past.
    const Clock::time_point deadline =
        timeout == NoTimeout ? Clock::time_point::max() : Clock::now() + timeout;
    // Tested before the deadline, so a condition that already holds succeeds even with a timeout
    // of 0. It is tested again only after a delivery or a wait, so a worker thread that fulfils it
    // should also post something.
    while (!done()) {
        // The quit flag stays set here, so the enclosing Run ends as well.
        if (IsQuitting() || Clock::now() >= deadline)
            return false;
        if (!DispatchOne())
            WaitForEvents(MsUntilNextTimer(deadline));
    }
    return true;
}

} // namespace platform
