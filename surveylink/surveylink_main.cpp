// Surveylink: the interface program of an indoor GPS network. Started by the main program with the
// address where its instrument listens ("host:port" [/Init] [/IP:address]); --headless runs it without
// windows (also when no display is there).
#include "platform/ui/CCommandLineInfo.h"
#include "surveylink/CSurveylinkApp.h"
#include "surveylink/SurveylinkConsoleHost.h"
#ifdef VELTRANE_DESKTOP
#include "gui/Desktop.h"
#include "gui/DialogProgram.h"
#endif

#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    bool headless = false;
    std::vector<CString> arguments;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless"))
            headless = true;
        else
            arguments.emplace_back(argv[i]);
    }
    platform::SetCommandLineArguments(arguments);
    CSurveylinkApp app;
#ifdef VELTRANE_DESKTOP
    if (!headless && gui::HasDisplay())
        return gui::RunDialogProgram(app, argc, argv);
#endif
    SurveylinkConsoleHost host;
    app.InitInstance();
    return app.ExitInstance();
}
