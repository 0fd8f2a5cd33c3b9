/*
 * Lets Qt do the waiting for an event loop that watches file descriptors. Each wait first matches
 * the socket notifiers to the current watches, then processes Qt events until something happens or
 * the timeout ends. A ready descriptor is reported through FdReady and stays muted until the next
 * wait.
 */
#include "gui/QtEventLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

namespace gui {

QtEventLoop::QtEventLoop() : m_timeout(std::make_unique<QTimer>())
{
    m_timeout->setSingleShot(true);
}

QtEventLoop::~QtEventLoop() = default;

// Keeps one notifier per watched descriptor and direction; readiness is reported to the loop.
void QtEventLoop::SyncNotifiers()
{
    std::map<int, unsigned> wanted;
    std::map<int, int> fds;
    for (const FdWatch& watch : FdWatches()) {
        wanted[watch.watchId] = watch.events;
        fds[watch.watchId] = watch.fd;
    }
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        auto found = wanted.find(it->first);
        // A watch whose events or descriptor changed is dropped here and built anew below. The
        // test for a missing id comes first, so fds is read only for ids it holds.
        if (found == wanted.end() || found->second != it->second.events || fds[it->first] != it->second.fd)
            it = m_watches.erase(it);
        else
            ++it;
    }
    for (const auto& [id, events] : wanted) {
        if (m_watches.count(id))
            continue;
        Watch& watch = m_watches[id];
        watch.fd = fds[id];
        watch.events = events;
        // A plain copy, because C++17 lambdas cannot capture a structured binding.
        const int watchId = id;
        if (events & FdRead) {
            watch.read = std::make_unique<QSocketNotifier>(watch.fd, QSocketNotifier::Read);
            QObject::connect(watch.read.get(), &QSocketNotifier::activated, [this, watchId] {
                // Muted before the report: unread data would otherwise fire the notifier again and
                // again.
                m_watches[watchId].read->setEnabled(false);
                FdReady(watchId, FdRead);
            });
        }
        if (events & FdWrite) {
            watch.write = std::make_unique<QSocketNotifier>(watch.fd, QSocketNotifier::Write);
            QObject::connect(watch.write.get(), &QSocketNotifier::activated, [this, watchId] {
                m_watches[watchId].write->setEnabled(false);
                FdReady(watchId, FdWrite);
            });
        }
    }
    // A watch whose callback ran is served again from here on.
    for (auto& [id, watch] : m_watches) {
        if (watch.read)
            watch.read->setEnabled(true);
        if (watch.write)
            watch.write->setEnabled(true);
    }
}

void QtEventLoop::WaitForEvents(int timeoutMs)
{
    SyncNotifiers();
    if (timeoutMs == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // The timer only has to wake the dispatcher. A negative timeout starts none and waits without
    // limit.
    if (timeoutMs > 0)
        m_timeout->start(timeoutMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A leftover timer would cut a later wait short.
    m_timeout->stop();
}

void QtEventLoop::Wake()
{
    // Asks for the application thread's dispatcher, not the caller's, so other threads can wake
    // the loop. Without an application nothing happens.
    if (QCoreApplication* app = QCoreApplication::instance())
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread()))
            dispatcher->wakeUp();
}

} // namespace gui
