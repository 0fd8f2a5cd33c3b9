/*
 * Beeps from a timer that is set again on every tick with an interval worked out from the current
 * error, so a new error takes effect from the next tick on.
 */
#include "olmarek/AudibleError.h"

#include "platform/ui/MessageBeep.h"
#include "platform/ui/MessageBoxTypes.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr unsigned kBeepTimer = 1;
}

AudibleError::~AudibleError()
{
    Stop();
}

void AudibleError::SetParams(double tolerance, double parameter)
{
    m_tolerance = std::fabs(tolerance);
    m_parameter = parameter;
}

void AudibleError::Start()
{
    m_running = true;
    SetTimer(kBeepTimer, GetIntervalMs());
}

void AudibleError::Stop()
{
    m_running = false;
    KillTimer(kBeepTimer);
}

void AudibleError::SetError(double error)
{
    m_error = std::fabs(error);
}

unsigned AudibleError::GetIntervalMs() const
{
    const double nearError = m_tolerance;
    const double farError = m_parameter > 0.0 ? m_parameter : 20.0 * m_tolerance;
    // Written as a negation so that an error that is not a number also gives the shortest
    // interval.
    if (!(m_error > nearError))
        return kShortestMs;
    // Without a far error beyond the tolerance there is no range to divide by.
    if (!(farError > nearError))
        return kLongestMs;
    const double share = std::min(1.0, (m_error - nearError) / (farError - nearError));
    // With tolerance 1, parameter 0 and error 10.5, the share is 9.5 / 19 = 0.5 and the interval
    // 800 ms.
    return unsigned(kShortestMs + share * (kLongestMs - kShortestMs));
}

void AudibleError::OnTimer(unsigned id)
{
    TimerWrapper::OnTimer(id);
    // A tick that arrives after Stop must not set the timer again.
    if (id != kBeepTimer || !m_running)
        return;
    MessageBeep(MB_OK);
    SetTimer(kBeepTimer, GetIntervalMs());
}
