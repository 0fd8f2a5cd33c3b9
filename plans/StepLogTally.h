#pragma once
// The job log of a looping run: the first results of each step are logged, later ones only counted,
// and the counts are logged once the run ends, so that a loop does not fill the log.
#include "platform/core/CString.h"

class CTDoc;

namespace step_log
{

constexpr long long kLoggedResults = 100; // results of one step logged in full per run

// Counts a result of the step (its number and title) of the plan file: true while it is among the
// step's first kLoggedResults of the run.
bool Counts(const CString& plan, int step, const CString& title);
// The run goes on in another plan ("Jump To Other Measurement Plan"): the next end of a plan is not the
// end of the run.
void KeepForJump();
// The end of a plan that was the run's current one: unless kept for a jump, logs how many results of each
// step were only counted, and starts afresh.
void EndRun(CTDoc* document);

} // namespace step_log
