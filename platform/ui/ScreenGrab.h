#pragma once
// The pixels on the screen, as far as the desktop host can read them. Headless, or on a host without
// a real screen, there is nothing to read.
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, top row first
};

class ScreenGrab {
public:
    using Grabber = std::function<bool(ScreenPicture& picture)>;
    // Installs the host's grabber and returns the previous one; an empty one removes it.
    static Grabber SetGrabber(Grabber grabber);
    // The whole screen; false, leaving the picture empty, when no screen can be read.
    static bool Grab(ScreenPicture& picture);
};

} // namespace platform
