#include "gui/loader/DesktopLoader.h"

#include <dlfcn.h>

namespace gui {

namespace
{

// The host's entry point (gui/Desktop.cpp).
using RunDesktopEntry = int (*)(CWinApp*, int, char**);
constexpr const char* kEntry = "veltrane_run_desktop";

} // namespace

int LoadAndRunDesktop(CWinApp& app, int argc, char** argv, bool& loaded, const char*& error)
{
    loaded = false;
    error = nullptr;
    // The host as built, else by its name on the library path. It stays loaded to the program's end.
    void* host = dlopen(VELTRANE_DESKTOP_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!host)
        host = dlopen(VELTRANE_DESKTOP_LIBRARY_NAME, RTLD_NOW | RTLD_GLOBAL);
    if (!host) {
        error = dlerror();
        return 1;
    }
    auto run = reinterpret_cast<RunDesktopEntry>(dlsym(host, kEntry));
    if (!run) {
        error = dlerror();
        return 1;
    }
    loaded = true;
    return run(&app, argc, argv);
}

} // namespace gui
