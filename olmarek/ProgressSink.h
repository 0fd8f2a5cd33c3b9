#pragma once
// Where progress displays are shown: the user interface installs one sink; without one, progress is not shown.
// A sink that offers the operator a Stop button sets StopNow when it is pressed.
class BKWProgress;

class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual void OnProgressOpened(const BKWProgress& progress) = 0;
    // Title, message, position or time-remaining setting changed.
    virtual void OnProgressChanged(const BKWProgress& progress) = 0;
    virtual void OnProgressClosed(const BKWProgress& progress) = 0;

    // The installed sink, or null. Installing null removes it. Displays open at the time keep reporting to
    // the sink they opened with, so a sink must outlive them or be removed only between operations.
    static void Install(ProgressSink* sink);
    static ProgressSink* Installed();
};
