/*
 * Maps the owner's timer ids to ids of the event loop, so that a due timer calls OnTimer once and
 * whatever still runs stops with the owner.
 */
#include "olmarek/TimerWrapper.h"

#include "platform/loop/EventLoop.h"

TimerWrapper::~TimerWrapper()
{
    for (const auto& [id, loopId] : m_timers)
        platform::EventLoop::Get().KillTimer(nullptr, loopId);
}

void TimerWrapper::SetTimer(unsigned id, unsigned elapseMs)
{
    // Without this, restarting an id would overwrite its loop id and leave the earlier timer
    // running.
    KillTimer(id);
    m_timers[id] = platform::EventLoop::Get().SetTimer(nullptr, 0, elapseMs, [this, id] { OnTimer(id); });
}

void TimerWrapper::KillTimer(unsigned id)
{
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return;
    platform::EventLoop::Get().KillTimer(nullptr, found->second);
    m_timers.erase(found);
}

void TimerWrapper::OnTimer(unsigned id)
{
    KillTimer(id);
}
