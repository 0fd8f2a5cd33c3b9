#include "view/navigation/SpnavCalls.h"

#include <spnav.h>

namespace spnav_calls
{

bool Connect()
{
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
