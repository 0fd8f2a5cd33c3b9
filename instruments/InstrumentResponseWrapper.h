#pragma once
// Requests to the interface program that wait for their answer: an MPResult announcement with the
// request's code (and a new request id) goes out, the GUI thread keeps dispatching, and an answer of
// that code ends the wait: the oldest open request of the code takes it, or, among several, the one
// whose id the answer carries. Requests may nest; one wrapper per instrument.
#include "olmarek/packets/MPResult.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class Instrument;

class InstrumentResponseWrapper : public CObject
{
    DECLARE_DYNAMIC(InstrumentResponseWrapper)
public:
    explicit InstrumentResponseWrapper(Instrument& instrument) : m_instrument(instrument) {}

    // The id of the next request; never 0, which the ready report carries.
    DWORD NewRequestId();
    // Takes an answer of a code that an open request waits for; false otherwise.
    bool OnResult(const MPResult& result);
    // Waits for the answer of an announced request: bounded by the instrument's response time-out
    // while the wait mode is positive and the time-out is not 0, else until the operator stops. On
    // time-out or stop the measure button is released; false.
    bool WaitForResult(const MPResult& announcement);
    // Waits without time limit for the ready report of a launched interface program; false when the
    // operator stopped waiting or the program ended (programRuns answers false) without reporting.
    bool WaitForReady(const MPResult& announcement, const std::function<bool()>& programRuns);

    bool IsWaiting() const { return !m_open.empty(); }
    // The link dropped: its answers may be lost with it. Each open request waits at most
    // kAnswerAfterDrop more, for an answer on a new link; then it fails as on a time-out.
    void OnLinkDropped();
    static constexpr std::chrono::seconds kAnswerAfterDrop{5};
    // The answer of the last request whose wait ended with one.
    const MPResult& GetAnswer() const { return m_answer; }
    double GetWaitMode() const { return m_waitMode; }
    void SetWaitMode(double mode) { m_waitMode = mode; }

private:
    struct OpenRequest {
        MPResult announcement;
        bool answered = false;
        MPResult answer;
        std::optional<std::chrono::steady_clock::time_point> givenUpAt; // set when its link dropped
        bool IsGivenUp() const { return givenUpAt && std::chrono::steady_clock::now() >= *givenUpAt; }
    };
    // Opens the request, waits, closes it; true when it was answered.
    bool Wait(const MPResult& announcement, bool bounded, const std::function<bool()>& programRuns = {});
    bool WaitUntilAnswered(const OpenRequest& request, bool bounded, const std::function<bool()>& programRuns);

    std::vector<OpenRequest*> m_open; // oldest first
    MPResult m_answer;
    Instrument& m_instrument;
    double m_waitMode = 40.0;
    DWORD m_lastRequestId = 0;
};
