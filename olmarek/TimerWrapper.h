#pragma once
// A timer owner without a window: SetTimer starts a timer of the owner's id on the GUI thread's loop,
// which calls OnTimer with that id once when it is due.
#include <map>

class TimerWrapper
{
public:
    TimerWrapper() = default;
    TimerWrapper(const TimerWrapper&) = delete;
    TimerWrapper& operator=(const TimerWrapper&) = delete;
    // Stops every timer of the owner.
    virtual ~TimerWrapper();

    // Starts (or restarts) the timer of the id.
    void SetTimer(unsigned id, unsigned elapseMs);
    void KillTimer(unsigned id);
    bool IsTimerSet(unsigned id) const { return m_timers.count(id) != 0; }

protected:
    // The base stops the timer, so that it fires once.
    virtual void OnTimer(unsigned id);

private:
    std::map<unsigned, unsigned long> m_timers; // owner's id -> loop's id
};
