#pragma once
// The event loop's driver on the desktop: it waits inside Qt's own loop, so that windows, timers,
// posted messages and watched descriptors are all served on the one GUI thread.
#include "platform/loop/EventLoop.h"

#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace gui {

class QtEventLoop : public platform::EventLoop {
public:
    QtEventLoop();
    ~QtEventLoop() override;

protected:
    void WaitForEvents(int timeoutMs) override;
    void Wake() override;

private:
    void SyncNotifiers();

    struct Watch {
        int fd;
        unsigned events;
        std::unique_ptr<QSocketNotifier> read;
        std::unique_ptr<QSocketNotifier> write;
    };
    std::map<int, Watch> m_watches;
    std::unique_ptr<QTimer> m_timeout;
};

} // namespace gui
