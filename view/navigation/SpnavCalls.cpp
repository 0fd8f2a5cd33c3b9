#include "view/navigation/SpnavCalls.h"

#include <spnav.h>

#include <csignal>
#include <ctime>
#include <pthread.h>

namespace spnav_calls
{

namespace
{

// The library writes its requests to the daemon's socket with write(): a daemon that has closed the
// connection would end the program with SIGPIPE. The signal is held back on this thread while the
// library runs and then discarded; the library sees the write fail and the connection's end.
class NoBrokenPipeSignal
{
public:
    NoBrokenPipeSignal()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_kept);
        sigset_t pending;
        sigpending(&pending);
        m_pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    }
    ~NoBrokenPipeSignal()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_pendingBefore && sigismember(&pending, SIGPIPE) == 1) {
            const timespec none{};
            sigtimedwait(&m_pipe, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &m_kept, nullptr);
    }
    NoBrokenPipeSignal(const NoBrokenPipeSignal&) = delete;
    NoBrokenPipeSignal& operator=(const NoBrokenPipeSignal&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_kept;
    bool m_pendingBefore = false;
};

} // namespace

bool Connect()
{
    const NoBrokenPipeSignal guard;
    if (spnav_open() != 0)
        return false;
    // A daemon of the first protocol cannot be asked about its device; a later one answers no type
    // while it has none.
    if (spnav_protocol() >= 1 && spnav_dev_type() < 0) {
        spnav_close();
        return false;
    }
    return true;
}

void Disconnect()
{
    const NoBrokenPipeSignal guard;
    spnav_close();
}

int Descriptor()
{
    return spnav_fd();
}

Event NextEvent()
{
    Event event;
    spnav_event raw{};
    const NoBrokenPipeSignal guard;
    switch (spnav_poll_event(&raw)) {
    case 0:
        break;
    case SPNAV_EVENT_MOTION:
        event.kind = Event::Motion;
        event.axes[0] = raw.motion.x;
        event.axes[1] = raw.motion.y;
        event.axes[2] = raw.motion.z;
        event.axes[3] = raw.motion.rx;
        event.axes[4] = raw.motion.ry;
        event.axes[5] = raw.motion.rz;
        event.period = raw.motion.period;
        break;
    case SPNAV_EVENT_BUTTON:
        event.kind = Event::Button;
        event.button = raw.button.bnum;
        event.pressed = raw.button.press != 0;
        break;
    default:
        event.kind = Event::Other;
        break;
    }
    return event;
}

} // namespace spnav_calls
