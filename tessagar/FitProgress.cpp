/*
 * Turns the solver's callbacks into progress display and a stop answer.
 */
#include "tessagar/FitProgress.h"

#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"

FitProgress::FitProgress(bool show, const char* title) : m_show(show)
{
    if (m_show)
        m_progress.Start(title);
}

bool FitProgress::KeepGoing()
{
    // Latched, so clearing StopNow later does not revive this fit.
    if (StopNow)
        m_stopped = true;
    return !m_stopped;
}

bool FitProgress::StartBegins(int index, int count)
{
    m_start = index;
    m_starts = count > 0 ? count : 1;
    return KeepGoing();
}

bool FitProgress::Iterated(int iteration, int maxIterations)
{
    if (m_show) {
        // Start index 1 of 3 at iteration 10 of 50 shows 60 of 150.
        m_progress.Update(long(m_start) * maxIterations + iteration, long(m_starts) * maxIterations);
        ProcessWaitingMessages();
    }
    return KeepGoing();
}
