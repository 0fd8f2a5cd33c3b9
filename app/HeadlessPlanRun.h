#pragma once
// The end of a headless run that ran a plan from the command line (/MP, /MPE): once the plan has
// ended, or stopped where only an operator could carry it on, the program ends with an exit code
// that says how it went.
#include <iosfwd>

class CTApp;

namespace headless_plan
{

constexpr int kCompleted = 0;             // past its last step, every step successful
constexpr int kCompletedWithFailures = 3; // past its last step, some step failed or succeeded in part
constexpr int kStopped = 4;               // stopped before its end (halted, breakpoint, ended early)
constexpr int kNotStarted = 5;            // the plan could not be opened or found

// The exit code, or CTApp::kIdleRunNotDone while a step of the active plan waits for its result.
// A stopped run is ended (with every plan it was called from) before the code is given.
int ExitCode(CTApp& app, bool started, std::ostream& out);

} // namespace headless_plan
