/*
 * Each wait builds its poll set anew from the current watches, with the wake-up descriptor in slot
 * 0, and passes what poll reports to FdReady as FdRead, FdWrite and FdError bits. Wake only ends
 * the wait; it carries no message of its own.
 */
#include "platform/loop/PollLoop.h"

#include "platform/core/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

PollLoop::PollLoop() : m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_wakeFd < 0)
        throw CException(CString("Cannot create the event loop's wake-up descriptor: ") + std::strerror(errno));
}

PollLoop::~PollLoop() { close(m_wakeFd); }

void PollLoop::WaitForEvents(int timeoutMs)
{
    // A list of its own for this wait, so that the indexes still fit when FdReady leads to watches
    // being added or removed.
    const std::vector<FdWatch> watches = FdWatches();
    std::vector<pollfd> fds;
    fds.reserve(watches.size() + 1);
    fds.push_back({m_wakeFd, POLLIN, 0});
    for (const FdWatch& w : watches) {
        short events = 0;
        if (w.events & FdRead)
            events |= POLLIN;
        if (w.events & FdWrite)
            events |= POLLOUT;
        fds.push_back({w.fd, events, 0});
    }
    if (poll(fds.data(), fds.size(), timeoutMs) <= 0)
        return;
    if (fds[0].revents & POLLIN) {
        eventfd_t count;
        // Resets the counter to zero: several wakes count as one, and the next poll does not
        // return at once.
        eventfd_read(m_wakeFd, &count);
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
        const short revents = fds[i].revents;
        if (!revents)
            continue;
        unsigned events = 0;
        // A hang-up counts as readable, so the reader meets the end of the stream when it reads.
        if (revents & (POLLIN | POLLHUP))
            events |= FdRead;
        if (revents & POLLOUT)
            events |= FdWrite;
        if (revents & (POLLERR | POLLNVAL))
            events |= FdError;
        FdReady(watches[i - 1].watchId, events);
    }
}

void PollLoop::Wake() { eventfd_write(m_wakeFd, 1); }

} // namespace platform
