#include "view/navigation/SpaceNavDaemon.h"

#include "platform/loop/EventLoop.h"
#include "view/navigation/SpnavCalls.h"

#include <algorithm>
#include <utility>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>

namespace
{

// Not destroyed at the program's end: the event loop it watches on may be gone by then.
SpaceNavDaemon*& Connection()
{
    static SpaceNavDaemon* connection = nullptr;
    return connection;
}

bool IsSocket(const char* path)
{
    struct stat info {
    };
    return path && stat(path, &info) == 0 && S_ISSOCK(info.st_mode);
}

// Where the client library looks for the daemon: the socket the environment names, the one its
// configuration file may name, the usual one. Without any of them no daemon can answer.
bool DaemonMayListen()
{
    struct stat info {
    };
    return IsSocket(std::getenv("SPNAV_SOCKET")) || stat("/etc/spnavrc", &info) == 0 ||
           IsSocket("/var/run/spnav.sock");
}

// A motion's period counts from the one before: the first after a rest would count the whole rest.
constexpr unsigned kLongestPeriodMs = 100;
// The events taken in one turn of the event loop: a flood of them leaves the loop's other work its
// turns in between.
constexpr int kMostEventsPerTurn = 32;
// Full deflection (about 350) held for a second turns the view by 90 degrees, moves it by 600 pixels
// and zooms it by a factor of about 3.
constexpr double kDegreesPerUnitMs = 90.0 / 350000.0;
constexpr double kPixelsPerUnitMs = 600.0 / 350000.0;
constexpr double kZoomPerUnitMs = 2200.0 / 350000.0;

} // namespace

SpaceBallDevice* SpaceNavDaemon::Connect()
{
    SpaceNavDaemon*& connection = Connection();
    if (!connection && DaemonMayListen() && spnav_calls::Connect())
        connection = new SpaceNavDaemon;
    return connection;
}

SpaceNavDaemon::SpaceNavDaemon()
{
    m_watchId = platform::EventLoop::Get().WatchFd(spnav_calls::Descriptor(), platform::EventLoop::FdRead,
                                                   [this](int, unsigned) { OnReadable(); });
}

SpaceNavDaemon::~SpaceNavDaemon()
{
    platform::EventLoop::Get().UnwatchFd(m_watchId);
    spnav_calls::Disconnect();
}

void SpaceNavDaemon::Close()
{
    delete std::exchange(Connection(), nullptr);
}

void SpaceNavDaemon::Detach(SpaceBall& receiver)
{
    SpaceBallDeviceBase::Detach(receiver);
    if (HasReceivers())
        return;
    if (m_reading)
        m_closeAfterReading = true;
    else
        Close();
}

void SpaceNavDaemon::OnReadable()
{
    if (m_reading)
        return; // the turn under way takes them
    char next = 0;
    if (recv(spnav_calls::Descriptor(), &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
        return Close(); // the daemon has gone
    m_reading = true;
    int taken = 0;
    bool more = false;
    for (spnav_calls::Event event = spnav_calls::NextEvent(); event.kind != spnav_calls::Event::None && !m_closeAfterReading;
         event = spnav_calls::NextEvent()) {
        Deliver(event);
        if (++taken == kMostEventsPerTurn) {
            more = true;
            break;
        }
    }
    m_reading = false;
    if (m_closeAfterReading)
        return Close();
    // The rest waits for a later turn of the loop (the library may hold read events the socket no
    // longer shows).
    if (more && !m_turnPosted) {
        m_turnPosted = true;
        platform::EventLoop::Get().PostTask([] {
            if (SpaceNavDaemon* connection = Connection()) {
                connection->m_turnPosted = false;
                connection->OnReadable();
            }
        });
    }
}

void SpaceNavDaemon::Deliver(const spnav_calls::Event& event)
{
    if (event.kind == spnav_calls::Event::Button) {
        // The device's first button is button 1.
        SendButton(event.button + 1, event.pressed);
    } else if (event.kind == spnav_calls::Event::Motion) {
        if (std::all_of(event.axes, event.axes + 6, [](int value) { return value == 0; })) {
            SendZero();
            return;
        }
        Transform delta;
        double zoom = 0.0;
        ToViewMotion(event.axes, event.period, delta, zoom);
        SendMotion(delta, zoom);
    }
}

void SpaceNavDaemon::ToViewMotion(const int axes[6], unsigned period, Transform& delta, double& zoom)
{
    const double ms = double(std::clamp(period, 1u, kLongestPeriodMs));
    // The view's axes are right-handed, z out of the screen. The view shifts the scene by the shift it is
    // given but turns its camera by the turn, so the model follows the cap when the turn is reversed.
    const Vector shift(axes[0], axes[1], -axes[2]);
    const Vector turn(-axes[3], -axes[4], axes[5]);
    const double angle = turn.Length() * ms * kDegreesPerUnitMs;
    delta = Transform();
    if (angle > 0.0)
        delta.SetRotation(turn / turn.Length(), angle);
    delta.SetTranslation(shift.x * ms * kPixelsPerUnitMs, shift.y * ms * kPixelsPerUnitMs, 0.0);
    zoom = shift.z * ms * kZoomPerUnitMs;
}
