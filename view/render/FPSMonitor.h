#pragma once
// The view's frame-rate read-out: each scene is timed by a sampler that lives while it is drawn;
// the monitor, while enabled, writes the rate of the recent frames into the view's corner.
#include <chrono>
#include <deque>

#include "platform/core/WinTypes.h"

namespace render
{
class Painter2D;
}

class FPSMonitor
{
public:
    void Enable(bool on);
    bool IsEnabled() const { return m_enabled; }
    // One finished frame of the given length in seconds; only the last frames count.
    void AddFrame(double seconds);
    // Frames per second over the recent frames; 0 before the first.
    double GetFramesPerSecond() const;
    // Writes "FPS: n" inside the rectangle's top-left corner in the colour.
    void Render(render::Painter2D& painter, const CRect& rect, COLORREF color) const;

private:
    static constexpr size_t kFrames = 30;
    bool m_enabled = false;
    std::deque<double> m_frames;
};

// Times one scene for the monitor, from its construction to its destruction.
class FPSSampler
{
public:
    explicit FPSSampler(FPSMonitor& monitor) : m_monitor(monitor), m_start(std::chrono::steady_clock::now()) {}
    ~FPSSampler();
    FPSSampler(const FPSSampler&) = delete;
    FPSSampler& operator=(const FPSSampler&) = delete;

private:
    FPSMonitor& m_monitor;
    std::chrono::steady_clock::time_point m_start;
};
