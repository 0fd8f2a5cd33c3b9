#include "instruments/InstrumentResponseWrapper.h"

#include "instruments/Instrument.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/loop/EventLoop.h"

#include <chrono>

IMPLEMENT_DYNAMIC(InstrumentResponseWrapper, CObject)

bool InstrumentResponseWrapper::OnResult(const MPResult& result)
{
    OpenRequest* taker = nullptr;
    for (OpenRequest* request : m_open) {
        if (request->answered || request->announcement.GetCode() != result.GetCode())
            continue;
        if (!taker)
            taker = request;
        if (result.GetRequestId() && request->announcement.GetRequestId() == result.GetRequestId()) {
            taker = request;
            break;
        }
    }
    if (!taker)
        return false;
    taker->answered = true;
    taker->answer = result;
    return true;
}

// Pumps the loop until the answer came (true), the time-out passed or the operator stopped (false).
bool InstrumentResponseWrapper::WaitUntilAnswered(const OpenRequest& request, bool bounded,
                                                  const std::function<bool()>& programRuns)
{
    platform::EventLoop& loop = platform::EventLoop::Get();
    if (bounded) {
        auto limit = std::chrono::milliseconds(static_cast<long long>(m_instrument.GetResponseTimeout() * 1000.0));
        loop.RunUntil([&request] { return request.answered; }, limit);
        return request.answered;
    }
    BKWProgress progress("Waiting for Instrument Response");
    const auto done = [&] { return request.answered || StopNow || (programRuns && !programRuns()); };
    // A program that ends sends nothing: look again now and then.
    while (!loop.RunUntil(done, std::chrono::milliseconds(200))) {
    }
    return request.answered;
}

bool InstrumentResponseWrapper::Wait(const MPResult& announcement, bool bounded,
                                     const std::function<bool()>& programRuns)
{
    OpenRequest request{announcement, false, MPResult()};
    m_open.push_back(&request);
    const bool answered = WaitUntilAnswered(request, bounded, programRuns);
    std::erase(m_open, &request);
    if (answered)
        m_answer = request.answer;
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
    const bool bounded = m_waitMode > 0 && m_instrument.GetResponseTimeout() > 0;
    if (Wait(announcement, bounded))
        return true;
    m_instrument.HitMeasureButton(true);
    return false;
}

bool InstrumentResponseWrapper::WaitForReady(const MPResult& announcement, const std::function<bool()>& programRuns)
{
    return Wait(announcement, false, programRuns);
}
