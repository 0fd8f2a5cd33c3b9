#pragma once
// The calls into the spacenav daemon's client library (libspnav), kept in one file apart from its
// header, which brings Xlib's macros. The library keeps one connection per process.
namespace spnav_calls
{

struct Event {
    enum Kind { None, Motion, Button, Other };
    Kind kind = None;
    int axes[6] = {};     // x, y, z, rx, ry, rz: the daemon's left-handed axes, z into the screen
    unsigned period = 0;  // milliseconds since the last motion event
    int button = 0;       // from 0
    bool pressed = false;
};

// Connects to the daemon; false when none answers, or when it says it has no device.
bool Connect();
void Disconnect();
// The connection's socket, or -1.
int Descriptor();
// The next event that waits; of kind None when none does.
Event NextEvent();

} // namespace spnav_calls
