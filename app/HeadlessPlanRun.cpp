#include "app/HeadlessPlanRun.h"

#include "app/CTApp.h"
#include "plans/DMeasPlan.h"
#include "plans/MPWrapper.h"

#include <ostream>

namespace headless_plan
{

int ExitCode(CTApp& app, bool started, std::ostream& out)
{
    if (!started) {
        out << "Veltrane: the plan did not start.\n";
        return kNotStarted;
    }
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

} // namespace headless_plan
