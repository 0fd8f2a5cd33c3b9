#include "app/HeadlessPlanRun.h"

#include "app/CTApp.h"
#include "olmarek/StopNow.h"
#include "plans/DMeasPlan.h"
#include "plans/MPWrapper.h"
#include "platform/loop/EventLoop.h"

#include <ostream>
#include <sstream>

namespace headless_plan
{

int ExitCode(CTApp& app, bool started, std::ostream& out)
{
    if (!started) {
        out << "Veltrane: the plan did not start.\n";
        return kNotStarted;
    }
    if (TheStepLimit().IsReached()) {
        if (const std::string message = TheStepLimit().TakeMessage(); !message.empty())
            out << message << "\n";
        out << "Veltrane: the plan is ended at its " << (TheStepLimit().IsTimeReached() ? "time" : "step")
            << " limit.\n";
        if (MPWrapper* active = app.GetActiveMP())
            active->EndAllRuns();
        return kStepLimitReached;
    }
    // A plan run past its last step (an empty plan, a jump to the end) stays open for an operator to end
    // it: without one it ends here, as the run panel's Done ends it.
    if (MPWrapper* active = app.GetActiveMP(); active && active == app.GetCurrentMP() && active->GetRunPanel() &&
                                               active->m_currentStep >= active->GetStepCount())
        active->Finish();
    if (MPWrapper* active = app.GetActiveMP()) {
        if (active->GetRunPanel() && active->GetRunPanel()->m_state == 1)
            return CTApp::kIdleRunNotDone;
        const MPStep* step = active->GetStepAt(active->m_currentStep);
        out << "Veltrane: the plan stopped before step " << active->m_currentStep;
        if (step)
            out << " (" << step->m_title.GetString() << ")";
        out << "; it is ended.\n";
        active->EndAllRuns();
        return kStopped;
    }
    switch (app.GetLastPlanEnd()) {
    case PlanEnd::completed:
        out << "Veltrane: the plan ran to its end.\n";
        return kCompleted;
    case PlanEnd::completedWithFailures:
        out << "Veltrane: the plan ran to its end; some steps failed or succeeded only in part.\n";
        return kCompletedWithFailures;
    case PlanEnd::endedEarly:
    case PlanEnd::none:
        break;
    }
    out << "Veltrane: the plan ended before its last step.\n";
    return kStopped;
}

void StepLimit::Arm(long long limit, long long seconds)
{
    *this = StepLimit();
    m_limit = limit;
    m_seconds = seconds;
    m_start = std::chrono::steady_clock::now();
}

bool StepLimit::Count(const MPWrapper& plan, int step)
{
    if (m_limit <= 0 && m_seconds <= 0)
        return true;
    const MPStep* current = plan.GetStepAt(step);
    std::ostringstream name;
    name << "step " << (current ? int(current->m_stepIndex) : step) << " (" << (current ? current->m_title.GetString() : "")
         << ")";
    if (m_lastPlan && (&plan != m_lastPlan || step <= m_lastStep))
        m_looped = m_lastName;
    if (!m_timeReached && IsTimeSpent()) {
        m_timeReached = true;
        m_running = m_lastName.empty() ? name.str() : m_lastName;
    }
    m_lastPlan = &plan;
    m_lastStep = step;
    m_lastName = name.str();
    const bool stepsLeft = m_limit <= 0 || ++m_count <= m_limit;
    if (stepsLeft && !m_timeReached && !m_reached)
        return true;
    if (m_looped.empty())
        m_looped = name.str();
    m_reached = true;
    return false;
}

bool StepLimit::IsTimeSpent() const
{
    return m_seconds > 0 && std::chrono::steady_clock::now() - m_start > std::chrono::seconds(m_seconds);
}

bool StepLimit::CheckTime()
{
    if (m_reached)
        return false;
    if (!IsTimeSpent())
        return true;
    m_timeReached = m_reached = true;
    m_running = m_lastName;
    return false;
}

std::string StepLimit::Message() const
{
    std::ostringstream message;
    if (m_timeReached)
        message << "The run reached its limit of " << m_seconds
                << " seconds (\"Headless Time Limit\" of [Plans] in the settings); " << m_running << " was running";
    else
        message << "The run reached its limit of " << m_limit << " steps (\"Headless Step Limit\" of [Plans] in the "
                                                                 "settings); "
                << m_looped << " looped";
    message << "; it is ended.";
    return message.str();
}

std::string StepLimit::TakeMessage()
{
    if (!m_reached || m_told)
        return "";
    m_told = true;
    return Message();
}

StepLimit& TheStepLimit()
{
    static StepLimit limit;
    return limit;
}

namespace
{
constexpr UINT kTimeWatchMs = 250;
UINT_PTR g_timeWatch = 0;
} // namespace

void WatchTime()
{
    EndTimeWatch();
    g_timeWatch = platform::EventLoop::Get().SetTimer(nullptr, 0, kTimeWatchMs, [] {
        const CTApp* app = GetTheApp();
        if (app && app->GetActiveMP() && !TheStepLimit().CheckTime())
            StopNow = 1; // again at every look: an operation that starts clears it
    });
}

void EndTimeWatch()
{
    if (g_timeWatch)
        platform::EventLoop::Get().KillTimer(nullptr, g_timeWatch);
    g_timeWatch = 0;
}

} // namespace headless_plan
