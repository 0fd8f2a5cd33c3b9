#include "instruments/InstrumentResponseWrapper.h"

#include "instruments/Instrument.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/loop/EventLoop.h"

#include <chrono>

IMPLEMENT_DYNAMIC(InstrumentResponseWrapper, CObject)

bool InstrumentResponseWrapper::OnResult(const MPResult& result)
{
    if (!m_waiting || result.GetCode() != m_pending.GetCode() || result.GetRequestId() != m_pending.GetRequestId())
        return false;
    m_waiting = 0;
    m_answer = result;
    return true;
}

// Pumps the loop until the answer came (true), the time-out passed or the operator stopped (false).
bool InstrumentResponseWrapper::WaitUntilAnswered(bool bounded, const std::function<bool()>& programRuns)
{
    platform::EventLoop& loop = platform::EventLoop::Get();
    if (bounded) {
        auto limit = std::chrono::milliseconds(static_cast<long long>(m_instrument.GetResponseTimeout() * 1000.0));
        loop.RunUntil([this] { return !m_waiting; }, limit);
    } else {
        BKWProgress progress("Waiting for Instrument Response");
        const auto done = [&] { return !m_waiting || StopNow || (programRuns && !programRuns()); };
        // A program that ends sends nothing: look again now and then.
        while (!loop.RunUntil(done, std::chrono::milliseconds(200))) {
        }
    }
    bool answered = !m_waiting;
    m_waiting = 0;
    return answered;
}

DWORD InstrumentResponseWrapper::NewRequestId()
{
    if (++m_lastRequestId == 0)
        ++m_lastRequestId;
    return m_lastRequestId;
}

bool InstrumentResponseWrapper::WaitForResult(const MPResult& announcement)
{
    m_waiting = 1;
    m_pending = announcement;
    bool bounded = m_waitMode > 0 && m_instrument.GetResponseTimeout() > 0;
    if (WaitUntilAnswered(bounded))
        return true;
    m_instrument.HitMeasureButton(true);
    return false;
}

bool InstrumentResponseWrapper::WaitForReady(const MPResult& announcement, const std::function<bool()>& programRuns)
{
    m_waiting = 1;
    m_pending = announcement;
    return WaitUntilAnswered(false, programRuns);
}
