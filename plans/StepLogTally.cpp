/*
 * Keeps one tally per step of the current run in process-wide state. Counts raises it and tells
 * the caller whether to log; EndRun reports the excess and clears the tallies. After KeepForJump
 * the next EndRun leaves them alone, so counting continues across the jump.
 */
#include "plans/StepLogTally.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"

#include <map>
#include <string>
#include <utility>

namespace step_log
{
namespace
{

struct Tally {
    CString title;
    long long results = 0;
};

struct RunTally {
    std::map<std::pair<std::string, int>, Tally> steps; // by plan file and step number
    bool keptForJump = false;
};

RunTally& TheRun()
{
    static RunTally run;
    return run;
}

} // namespace

bool Counts(const CString& plan, int step, const CString& title)
{
    Tally& tally = TheRun().steps[{plan.GetString(), step}];
    tally.title = title;
    // The 100th result still gives true, the 101st false.
    return ++tally.results <= kLoggedResults;
}

void KeepForJump()
{
    TheRun().keptForJump = true;
}

void EndRun(CTDoc* document)
{
    RunTally& run = TheRun();
    // Resets the flag while reading it, so one jump holds back a single end.
    if (std::exchange(run.keptForJump, false))
        return;
    for (const auto& [key, tally] : run.steps) {
        // A step with 250 results is reported with 150. Without a document nothing is logged, yet
        // the tallies are still cleared below.
        if (tally.results <= kLoggedResults || !document)
            continue;
        CString line;
        line.Format("%s %d: %s - %s %lld", BKWLang.Get("MP Step"), key.second, tally.title,
                    BKWLang.Get("results not logged one by one:"), tally.results - kLoggedResults);
        document->AddLogEntry(line, LogEntry::eStep);
    }
    run.steps.clear();
}

} // namespace step_log
