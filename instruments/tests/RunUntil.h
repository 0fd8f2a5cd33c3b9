#pragma once

#include "platform/loop/EventLoop.h"

#include <chrono>
#include <functional>

// Runs the event loop until done or the time is up; false when the time ran out.
inline bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15))
{
    return platform::EventLoop::Get().RunUntil(done, limit);
}
