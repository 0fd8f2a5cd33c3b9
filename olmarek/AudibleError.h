#pragma once
// Sound feedback of a distance error while an operator guides a target: once started it beeps, and the
// beeps come closer together as the error shrinks. Within the tolerance the beeps follow each other at
// the shortest interval; at and beyond the far error (the parameter, or 20 tolerances when the parameter
// is not positive) at the longest; in between the interval grows linearly with the error. Stopped
// when destroyed.
#include "olmarek/TimerWrapper.h"

class AudibleError : public TimerWrapper
{
public:
    static constexpr unsigned kShortestMs = 100;
    static constexpr unsigned kLongestMs = 1500;

    AudibleError() = default;
    ~AudibleError() override;

    void SetParams(double tolerance, double parameter);
    void Start();
    void Stop();
    void SetError(double error);

    bool IsRunning() const { return m_running; }
    double GetError() const { return m_error; }
    // The time between two beeps at the current error.
    unsigned GetIntervalMs() const;

protected:
    void OnTimer(unsigned id) override;

private:
    double m_tolerance = 1.0;
    double m_parameter = 0.0;
    double m_error = 0.0;
    bool m_running = false;
};
