#pragma once
// The desktop program: the application started inside Qt, with its main window on the screen.
#include "gui/loader/DesktopLoader.h" // HasDisplay

class CWinApp;

namespace gui {

// Runs the application with the desktop host (the program loads the host and calls it through
// veltrane_run_desktop: gui/loader/DesktopLoader.h): start-up, the main frame on the job, the loop;
// returns the exit code.
int RunDesktop(CWinApp& app, int argc, char** argv);
// Makes the main frame with its view on the current job and shows it (the application's main
// window); false when it cannot be made.
bool OpenMainWindow(CWinApp& app);

} // namespace gui
