#include "platform/ui/ScreenGrab.h"

#include <utility>

namespace platform {
namespace {
ScreenGrab::Grabber& Installed()
{
    static ScreenGrab::Grabber grabber;
    return grabber;
}
} // namespace

ScreenGrab::Grabber ScreenGrab::SetGrabber(Grabber grabber) { return std::exchange(Installed(), std::move(grabber)); }

bool ScreenGrab::Grab(ScreenPicture& picture)
{
    picture = {};
    const Grabber& grabber = Installed();
    if (grabber && grabber(picture) && picture.width > 0 && picture.height > 0 &&
        picture.pixels.size() == size_t(picture.width) * size_t(picture.height))
        return true;
    picture = {};
    return false;
}

} // namespace platform
