#pragma once
// The desktop host loaded on first use: the program starts without Qt and its libraries, and loads
// the host (veltrane_gui) only when it opens its windows. Part of the program, not of the host.
#include <cstdlib>

class CWinApp;

namespace gui {

// Whether a display is there to open windows on.
inline bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

// Loads the desktop host and runs the application with it (gui::RunDesktop); the exit code. False in
// `loaded`, with the reason in `error`, when the host cannot be loaded: the application has not started.
int LoadAndRunDesktop(CWinApp& app, int argc, char** argv, bool& loaded, const char*& error);

} // namespace gui
