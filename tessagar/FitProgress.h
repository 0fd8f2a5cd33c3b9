#pragma once
// The watch over one geometry fit: a progress display when asked for (position = iterations done over
// all starts), waiting messages handled between iterations so its Stop button works, and StopNow
// polled between iterations and starts. Once stopped it stays stopped.
#include "olmarek/BKWProgress.h"
#include "tessagar/solve/SolveMonitor.h"

class FitProgress : public tessagar::SolveMonitor
{
public:
    // show: open a display with the title.
    FitProgress(bool show, const char* title);

    bool StartBegins(int index, int count) override;
    bool Iterated(int iteration, int maxIterations) override;
    // Polls StopNow; false once a stop was asked for.
    bool KeepGoing();
    bool Stopped() const { return m_stopped; }

private:
    bool m_show;
    BKWProgress m_progress;
    int m_start = 0;
    int m_starts = 1;
    bool m_stopped = false;
};
