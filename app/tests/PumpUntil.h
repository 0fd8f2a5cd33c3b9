#pragma once

#include "platform/loop/EventLoop.h"

#include <chrono>
#include <functional>
#include <thread>

// Turns the event loop until done or the time is up; false when the time ran out.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        platform::EventLoop::Get().PumpWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
