#pragma once
// The headless driver of the event loop: waits on poll() over the watched descriptors and a wake-up
// descriptor that other threads signal.
#include "platform/loop/EventLoop.h"

namespace platform {

class PollLoop : public EventLoop {
public:
    PollLoop();
    ~PollLoop() override;

protected:
    void WaitForEvents(int timeoutMs) override;
    void Wake() override;

private:
    int m_wakeFd;
};

} // namespace platform
