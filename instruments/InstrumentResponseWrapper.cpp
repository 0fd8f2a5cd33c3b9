#include "instruments/InstrumentResponseWrapper.h"

#include "instruments/Instrument.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/loop/EventLoop.h"

#include <algorithm>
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

// Pumps the loop until the answer came (true), the time-out passed, the request was given up after
// its link dropped, the operator stopped or the program is ending (false). The loop is looked at now
// and then, as a drop or a program that ends sends nothing more.
bool InstrumentResponseWrapper::WaitUntilAnswered(const OpenRequest& request, bool bounded,
                                                  const std::function<bool()>& programRuns)
{
    platform::EventLoop& loop = platform::EventLoop::Get();
    constexpr std::chrono::milliseconds kLook(200);
    if (bounded) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<long long>(m_instrument.GetResponseTimeout() * 1000.0));
        const auto done = [&] { return request.answered || request.IsGivenUp() || loop.IsQuitting(); };
        for (auto now = std::chrono::steady_clock::now(); !done() && now < end; now = std::chrono::steady_clock::now())
            loop.RunUntil(done, std::min(kLook, std::chrono::duration_cast<std::chrono::milliseconds>(end - now)));
        return request.answered;
    }
    BKWProgress progress("Waiting for Instrument Response");
    const auto done = [&] {
        return request.answered || request.IsGivenUp() || StopNow || loop.IsQuitting() ||
               (programRuns && !programRuns());
    };
    while (!loop.RunUntil(done, kLook)) {
    }
    return request.answered;
}

void InstrumentResponseWrapper::OnLinkDropped()
{
    const auto givenUp = std::chrono::steady_clock::now() + kAnswerAfterDrop;
    for (OpenRequest* request : m_open)
        if (!request->givenUpAt)
            request->givenUpAt = givenUp;
}

bool InstrumentResponseWrapper::Wait(const MPResult& announcement, bool bounded,
                                     const std::function<bool()>& programRuns)
{
    OpenRequest request{announcement, false, MPResult(), std::nullopt};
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
