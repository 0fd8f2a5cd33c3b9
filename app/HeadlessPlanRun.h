#pragma once
// The end of a headless run that ran a plan from the command line (/MP, /MPE): once the plan has
// ended, or stopped where only an operator could carry it on, the program ends with an exit code
// that says how it went.
#include <chrono>
#include <iosfwd>
#include <string>

class CTApp;
class MPWrapper;

namespace headless_plan
{

constexpr int kCompleted = 0;             // past its last step, every step successful
constexpr int kCompletedWithFailures = 3; // past its last step, some step failed or succeeded in part
constexpr int kStopped = 4;               // stopped before its end (halted, breakpoint, ended early)
constexpr int kNotStarted = 5;            // the plan could not be opened or found
constexpr int kStepLimitReached = 6;      // ran the settings' most steps or time (a plan that loops)

// The steps a headless run may execute, over every plan it runs, and the time it may take, before it
// is stopped as a loop.
class StepLimit
{
public:
    // limit, seconds <= 0: no limit of steps, of time. The time counts from here.
    void Arm(long long limit, long long seconds);
    // Counts the step of the plan about to run: false, with the step that looped remembered, once the
    // steps or the time are spent.
    bool Count(const MPWrapper& plan, int step);
    // During the step last counted: false, with that step named as the one running, once the time is
    // spent (or the limit was reached before).
    bool CheckTime();
    bool IsReached() const { return m_reached; }
    // Whether the time, not the steps, ran out.
    bool IsTimeReached() const { return m_timeReached; }
    // The message that says the limit and the step that looped, or for the time the step that ran.
    std::string Message() const;
    // The message, the first time it is asked for once the limit is reached; empty after, so that the run
    // says it once.
    std::string TakeMessage();

private:
    bool IsTimeSpent() const;

    long long m_limit = 0;
    long long m_count = 0;
    long long m_seconds = 0;
    std::chrono::steady_clock::time_point m_start;
    bool m_reached = false;
    bool m_timeReached = false;
    bool m_told = false;
    const MPWrapper* m_lastPlan = nullptr; // compared only: it may be gone
    int m_lastStep = -1;
    std::string m_lastName;
    std::string m_looped;  // the step that last sent the run back, or to another plan
    std::string m_running; // the step that ran when the time ran out
};

// The program's limit: armed by a headless start.
StepLimit& TheStepLimit();

// Looks at the limit's time every quarter second while the loop runs, also while a step waits on a window
// or pumps the loop itself (a delay, a long operation): once it is spent while a plan is active, the step
// is stopped as the operator's stop would stop it, and the run ends at its time limit. Until EndTimeWatch.
void WatchTime();
void EndTimeWatch();

// The exit code, or CTApp::kIdleRunNotDone while a step of the active plan waits for its result.
// A stopped run is ended (with every plan it was called from) before the code is given.
int ExitCode(CTApp& app, bool started, std::ostream& out);

} // namespace headless_plan
