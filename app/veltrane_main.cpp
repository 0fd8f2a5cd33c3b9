// The program: the application object started with the command line. Options of this program come
// before or among the system's own (/?, /MP, /MPE, /QUICK, /DEV:KEY=VALUE, a job file).
#include "app/CTApp.h"
#include "app/HeadlessMeasure.h"
#include "app/HeadlessServing.h"
#include "app/VXCommandLine.h"
#include "olmarek/CMutexObj.h"
#include "platform/ui/CCommandLineInfo.h"
#ifdef VELTRANE_DESKTOP
#include "gui/loader/DesktopLoader.h"
#endif

#include <cstring>
#include <iostream>
#include <optional>
#include <vector>

namespace
{

// Held from before the application starts until after it has ended: other programs can see that
// Veltrane runs. Nothing here tests it.
const CMutexObj instanceMutex("VeltraneMutex");

const char* const kProgramOptions = "Options of this program:\n"
                                    "--headless  run without windows (also when no display is there): every question "
                                    "takes its default answer and\n"
                                    "            messages go to standard error;\n"
                                    "            the run ends once the command line's job is open and its idle "
                                    "work (deferred updates, backup check) is done,\n"
                                    "            and prints a summary; with /MP or /MPE the run ends with the plan, "
                                    "exit code 0 when every step\n"
                                    "            succeeded, 3 when some failed on the way to the end, 4 when it "
                                    "stopped before its end, 5 when\n"
                                    "            it did not start, 6 when its plans ran more steps than "
                                    "\"Headless Step Limit\" of [Plans] in the\n"
                                    "            settings (1000000 unless set; 0: no limit) or longer than its "
                                    "seconds \"Headless Time Limit\" (86400\n"
                                    "            unless set; 0: no limit) and the step that looped is named;\n"
                                    "            SIGTERM or SIGINT ends it as they end --serve, once a save under "
                                    "way is done, with exit code 128 plus\n"
                                    "            the signal's number\n"
                                    "--serve     run without windows and serve the SDK client and the portal "
                                    "(started at start-up as in the\n"
                                    "            desktop) until \"Shut Down VX\" closes the program or SIGTERM "
                                    "or SIGINT ends it; the command line's\n"
                                    "            job and plan (/MP, /MPE) open and run first; exit code 0\n"
                                    "--measure-xyz FILE\n"
                                    "            run without windows; once the job is open, add an XYZ instrument "
                                    "and start its interface program,\n"
                                    "            measure the points P1, P2 and P3 of the group \"Measured\" "
                                    "through it, save the job as FILE and\n"
                                    "            print the points (/DEV:INTERFACEPROGRAM=xyz_simulator makes the "
                                    "simulator beside the program the\n"
                                    "            interface program)\n"
                                    "--version   print the version and end\n"
                                    "--help      print these options and the system's own\n";

bool AsksForHelp(const std::vector<CString>& arguments)
{
    for (const CString& argument : arguments)
        if (platform::IsCommandLineFlag(argument) && argument.Mid(1) == "?")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    bool headless = false;
    bool serving = false;
    const char* measuredJobPath = nullptr;
    std::vector<CString> arguments;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless")) {
            headless = true;
        } else if (!std::strcmp(argv[i], "--serve")) {
            headless = serving = true;
        } else if (!std::strcmp(argv[i], "--measure-xyz")) {
            if (i + 1 == argc) {
                std::cerr << "Veltrane: --measure-xyz needs the file to save the job as.\n";
                return 2;
            }
            headless = true;
            measuredJobPath = argv[++i];
        } else if (!std::strcmp(argv[i], "--version")) {
            CTApp app;
            CString title = app.GetTitle();
            std::cout << title.Trim() << "\n";
            return 0;
        } else if (!std::strcmp(argv[i], "--help")) {
            std::cout << VXCommandLine::GetOptionList() << "\n\n" << kProgramOptions;
            return 0;
        } else {
            arguments.emplace_back(argv[i]);
        }
    }
    platform::SetCommandLineArguments(arguments);
    CTApp app;
#ifdef VELTRANE_DESKTOP
    if (!headless && gui::HasDisplay()) {
        if (const std::optional<int> handed = app.HandOpenToRunningCopy())
            return *handed;
        bool loaded = false;
        const char* error = nullptr;
        const int exitCode = gui::LoadAndRunDesktop(app, argc, argv, loaded, error);
        if (loaded)
            return exitCode;
        std::cerr << "Veltrane: the desktop host cannot be loaded (" << (error ? error : "no reason given")
                  << "); running without windows (--headless).\n";
    } else if (!headless) {
        std::cerr << "Veltrane: no display; running without windows (--headless).\n";
    }
#else
    if (!headless)
        std::cerr << "Veltrane: the desktop window is not part of this build; running without windows "
                     "(--headless).\n";
#endif
    app.SetHeadless(true);
    app.SetExitWhenIdle(!serving);
    headless_serving::EndOnSignals(serving);
    if (measuredJobPath)
        app.SetIdleRunWork([measure = HeadlessMeasure(measuredJobPath)](CTDoc* job) {
            return measure.Run(job, std::cout, std::cerr);
        });
    const int exitCode = AfxWinMain();
    if (AsksForHelp(arguments))
        std::cerr << "\n" << kProgramOptions;
    return exitCode;
}
