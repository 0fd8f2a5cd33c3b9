// Requests that wait for the interface program's answer, with a program played by the test.
#include "instruments/InstrumentResponseWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPMeasData.h"
#include "olmarek/packets/VXIPMeasureSinglePointHere.h"
#include "olmarek/packets/VXIPMeasureSinglePointThere.h"
#include "olmarek/packets/VXIPWeatherWrap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace
{

// Keeps the titles of the progress displays opened while it is installed.
class ProgressTitleLog : public ProgressSink
{
public:
    // The destructor installs null rather than an earlier sink, so logs are used one at a time and
    // each test opens its own.
    ProgressTitleLog() { Install(this); }
    ~ProgressTitleLog() override { Install(nullptr); }
    void OnProgressOpened(const BKWProgress& progress) override { titles.push_back(progress.GetTitle()); }
    void OnProgressChanged(const BKWProgress&) override {}
    void OnProgressClosed(const BKWProgress&) override { ++closed; }
    std::vector<CString> titles;
    // Compared with the number of titles to show that a display which was opened was also taken
    // down again.
    int closed = 0;
};

// Links one tracker to a played program. A waiting call first sends an MPResult announcing its
// code and request id, then the request itself. The handler set in SetUp reacts to the
// announcement, so a test controls the outcome by filling answer before it calls the tracker.
class WaitingRequests : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set up before any request runs, so that WasPlanResultPosted can later tell whether an
        // answer was passed on to the plan.
        job.CatchPlanResults();
        tracker = &job.AddTracker(true);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test waits
        // on a tracker without a link.
        ASSERT_TRUE(LinkProgram(program, *tracker));
        // The program answers each announced request as the test says: a code and a status, or nothing.
        program.onPacket = [this](InterfaceProgram& self, CObject& packet) {
            // Other packets, such as the button or the measure request, end here without an
            // answer; tests look them up afterwards through Received.
            auto* announcement = DYNAMIC_DOWNCAST(MPResult, &packet);
            if (!announcement)
                return;
            // Noted before the answer is looked at, so a silent program still records what was
            // announced.
            announced.push_back(announcement->GetCode());
            if (!answer)
                return;
            // With Answer{0, 1} and an announced 8002 the reply is 8002 with status 1. With
            // Answer{8002, ...} the reply keeps 8002 even when 8001 was announced.
            MPResult reply(answer->code ? answer->code : announcement->GetCode(), answer->status);
            // The id is copied even when the code differs, so in the test of a foreign code the
            // code alone makes the answer unfit.
            reply.SetRequestId(announcement->GetRequestId());
            // The array holds plain pointers and does not delete them, which is why a local reply
            // and a fixture member can be put into it.
            CObArray batch;
            if (readingsFirst)
                batch.Add(&*readingsFirst);
            // Added last, because the answer ends the wait and the readings have to be there by
            // then.
            batch.Add(&reply);
            self.SendPackets(batch);
        };
    }

    // Returns the button packets' values in the order of arrival: 1 is a press and 0 a release.
    std::vector<LONG> ButtonValues() const
    {
        std::vector<LONG> values;
        for (const VXIPHitMeasureButton* button : program.Received<VXIPHitMeasureButton>())
            values.push_back(button->m_value);
        return values;
    }

    struct Answer {
        LONG code = 0; // 0: the announced code
        LONG status = MPResult::kSuccessful;
    };
    // Empty means that the program stays silent. It starts empty, so a test that leaves it alone
    // gets no answer.
    std::optional<Answer> answer;
    // Sent in the same batch before the answer.
    std::optional<VXIPWeatherWrap> readingsFirst;
    std::vector<LONG> announced;
    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    // Declared after the job and so destroyed before it, which ends the link while the job's
    // tracker still exists.
    InterfaceProgram program;
    // The waits take the time-out by pointer, so it has to be a variable. A positive value asks
    // for a bounded wait, a zero for an unbounded one.
    const double timeout = 10.0;
};

} // namespace

TEST_F(WaitingRequests, EachRequestIsAnnouncedAndReturnsItsAnswer)
{
    // Aiming turns the status into yes or no: 2 gives 1, and 1 gives 0. The two measuring calls
    // hand the status back unchanged, so 1, 2 and 4 come out as they went in.
    const struct {
        const char* request;
        LONG status;
        int expected;
        LONG code;
    } cases[] = {
        {"aim", MPResult::kSuccessful, 1, 8001},  {"aim", 1, 0, 8001},
        {"here", 1, 1, 8002},                     {"here", MPResult::kSuccessful, 2, 8002},
        {"there", MPResult::kPartialSuccess, 4, 8003},
    };
    for (const auto& c : cases) {
        answer = Answer{0, c.status};
        // The fixture's list grows across requests. Emptied here, it must hold exactly one code
        // after the call.
        announced.clear();
        // No row expects -1, so a result that was never assigned cannot pass.
        int result = -1;
        const CString request = c.request;
        if (request == "aim")
            result = tracker->AimAtAndWait(Vector(1, 2, 3), &timeout);
        else if (request == "here")
            result = tracker->MeasureHereAndWait("", "G", "P", &timeout);
        else
            result = tracker->MeasureThereAndWait("", "G", "P", Vector(1, 2, 3), &timeout);
        EXPECT_EQ(result, c.expected) << c.request << " answered with " << c.status;
        EXPECT_EQ(announced, std::vector<LONG>{c.code}) << c.request;
    }
    // The requests themselves followed their announcements.
    ASSERT_TRUE(RunUntil([&] {
        // The answer is sent on the announcement and can end the wait before the program has
        // received the request behind it, so the packets are polled for. The table has two rows
        // for here and one for there.
        return program.Received<VXIPMeasureSinglePointHere>().size() == 2 &&
               program.Received<VXIPMeasureSinglePointThere>().size() == 1;
    }));
    EXPECT_EQ(program.Received<VXIPMeasureSinglePointThere>()[0]->m_target, "P");
    EXPECT_TRUE(ButtonValues().empty()) << "answered requests release nothing";
}

// Unlike the other measuring calls this one returns a bool, so a partial success, status 4, counts
// as failure.
TEST_F(WaitingRequests, MeasureAndWaitPressesTheButtonAndSucceedsOnlyOnStatusTwo)
{
    const struct {
        LONG status;
        bool expected;
    } cases[] = {{MPResult::kSuccessful, true}, {1, false}, {MPResult::kPartialSuccess, false}};
    for (const auto& c : cases) {
        answer = Answer{0, c.status};
        announced.clear();
        EXPECT_EQ(tracker->MeasureAndWait(&timeout), c.expected) << "answered with " << c.status;
        EXPECT_EQ(announced, std::vector<LONG>{8005});
    }
    // Each request pressed the button after its announcement.
    ASSERT_TRUE(RunUntil([&] { return ButtonValues().size() == 3; }));
    // Three presses with no 0 between them: an answered request is not followed by a release.
    EXPECT_EQ(ButtonValues(), (std::vector<LONG>{1, 1, 1}));
}

TEST_F(WaitingRequests, AnAnswerOfAnotherCodeGoesToThePlanListenerAndTheWaitRunsOut)
{
    // The wait has to run out here, so a short time-out keeps the test quick.
    ASSERT_TRUE(tracker->SetResponseTimeout(0.3));
    // Aiming announces 8001, so a reply with 8002 does not end its wait even though it reports
    // success.
    answer = Answer{8002, MPResult::kSuccessful};
    EXPECT_EQ(tracker->AimAtAndWait(Vector(1, 2, 3), &timeout), 0);
    EXPECT_TRUE(RunUntil([&] { return job.WasPlanResultPosted(8002); }))
        << "the answer nobody waited for went to the plan listener";
    // Running out of time releases the button, which an answered request does not do.
    ASSERT_TRUE(RunUntil([&] { return !ButtonValues().empty(); }));
    EXPECT_EQ(ButtonValues(), std::vector<LONG>{0});
}

TEST_F(WaitingRequests, WithoutAnswerTheRequestFailsAfterTheResponseTimeOut)
{
    ASSERT_TRUE(tracker->SetResponseTimeout(0.3));
    ProgressTitleLog progress;
    // A steady clock is unaffected by changes of the system time, so the measured span can be
    // trusted.
    const auto start = std::chrono::steady_clock::now();
    // The answer is still empty here: the handler records the announcement and sends nothing.
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P", &timeout), MPResult::kFailure);
    // A lower bound alone is checked, since a slow machine may add to the 0.3 seconds.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms) << "the instrument's time-out, not the caller's";
    EXPECT_TRUE(progress.titles.empty()) << "a bounded wait shows no progress";
    ASSERT_TRUE(RunUntil([&] { return !ButtonValues().empty(); }));
    EXPECT_EQ(ButtonValues(), std::vector<LONG>{0}) << "the measure button is released";

    // A late answer finds no request waiting.
    MPResult late(8002, MPResult::kSuccessful);
    // The request has already failed, so its code no longer matches a wait and the result is
    // posted to the plan instead.
    ASSERT_TRUE(program.Send(late));
    ASSERT_TRUE(RunUntil([&] { return job.WasPlanResultPosted(8002); }));
}

TEST_F(WaitingRequests, WithoutResponseTimeOutTheWaitLastsUntilTheOperatorStops)
{
    // Zero switches the response time-out off, and the positive time-out passed below does not
    // bound the wait in its place.
    ASSERT_TRUE(tracker->SetResponseTimeout(0.0));
    ProgressTitleLog progress;
    // The program measures without answering; the operator presses Stop meanwhile.
    program.onPacket = [](InterfaceProgram&, CObject& packet) {
        // This handler replaces the fixture's, so nothing is answered or recorded. The stop is
        // raised on the request, which follows the announcement, and is the one thing that ends
        // this wait.
        if (DYNAMIC_DOWNCAST(VXIPMeasureSinglePointHere, &packet))
            StopNow = 1;
    };
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P", &timeout), MPResult::kFailure);
    EXPECT_EQ(progress.titles, std::vector<CString>{"Waiting for Instrument Response"});
    EXPECT_EQ(progress.closed, 1);
    ASSERT_TRUE(RunUntil([&] { return !ButtonValues().empty(); }));
    EXPECT_EQ(ButtonValues(), std::vector<LONG>{0});
    // StopNow is global: left set, it would stop the waits of later tests in the same process.
    StopNow = 0;
}

TEST_F(WaitingRequests, AZeroTimeOutArgumentMakesThisAndLaterWaitsUnbounded)
{
    ProgressTitleLog progress;
    // The default answer echoes the announced code with success, so even the unbounded waits below
    // end.
    answer = Answer{};
    const double unbounded = 0.0;
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P1", &unbounded), MPResult::kSuccessful);
    EXPECT_EQ(progress.titles.size(), 1u);
    // The zero is kept in the wrapper, not just used for one call; the next request passes no
    // time-out and still opens a second display.
    EXPECT_EQ(tracker->GetResponseWrapper().GetWaitMode(), 0.0);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P2"), MPResult::kSuccessful);
    EXPECT_EQ(progress.titles.size(), 2u) << "the wait mode stays until a positive one is given";
    // The positive time-out ends the unbounded mode. The request for P3 passes none, yet waits
    // bounded, so the count of displays stays at two.
    EXPECT_EQ(tracker->AimAtAndWait(Vector(), &timeout), 1);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "P3"), MPResult::kSuccessful);
    EXPECT_EQ(progress.titles.size(), 2u);
}

TEST_F(WaitingRequests, WeatherIsReadAndSet)
{
    // The program sends its readings before it answers a read.
    answer = Answer{};
    readingsFirst.emplace();
    readingsFirst->m_weather.SetTemperature(68.5);
    readingsFirst->m_weather.SetHumidity(40);
    VXIPWeatherWrap weather;
    // A reading set beforehand shows the clearing: the program sends no pressure back, so a valid
    // one afterwards could only be this old value.
    weather.m_weather.SetPressure(700); // the request marks every reading invalid
    EXPECT_EQ(tracker->GetWeatherAndWait(weather, &timeout), MPResult::kSuccessful);
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPWeatherWrap>().size() == 1; }));
    const VXIPWeatherWrap& asked = *program.Received<VXIPWeatherWrap>()[0];
    // The same packet type serves both directions: 0 asks for readings, while the set request
    // further down carries 1.
    EXPECT_EQ(asked.m_set, 0);
    EXPECT_FALSE(asked.m_weather.AnyValid());
    double value = 0;
    EXPECT_TRUE(weather.m_weather.GetTemperature(value));
    EXPECT_EQ(value, 68.5);
    EXPECT_FALSE(weather.m_weather.GetPressure(value));
    EXPECT_EQ(announced, std::vector<LONG>{8004});
    // The readings are the job's weather record, for every instrument of the job.
    EXPECT_TRUE(job.doc.m_weather.m_weather.GetTemperature(value));
    EXPECT_EQ(value, 68.5);

    // Setting the weather is answered by the result alone, without readings in front of it.
    readingsFirst.reset();
    VXIPWeatherWrap given;
    given.m_weather.SetPressure(710);
    EXPECT_EQ(tracker->SetWeatherAndWait(given, &timeout), MPResult::kSuccessful);
    // The count includes the earlier read request, so the set request is the second packet, at
    // index 1.
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPWeatherWrap>().size() == 2; }));
    EXPECT_EQ(program.Received<VXIPWeatherWrap>()[1]->m_set, 1);
    EXPECT_TRUE(program.Received<VXIPWeatherWrap>()[1]->m_weather.GetPressure(value));
    EXPECT_EQ(value, 710);
}

TEST(RequestsUnlinked, FailWithTheLinkMessage)
{
    InstrumentTestJob job;
    XYZDevice& tracker = job.AddTracker(true);
    // No program is linked, so each call shows the message and fails at once. Every call needs its
    // own answer queued before it.
    job.host.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    // Aiming reports failure as 0, whereas the measuring and weather calls below return kFailure.
    EXPECT_EQ(tracker.AimAtAndWait(Vector(1, 0, 0)), 0);
    job.host.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    EXPECT_EQ(tracker.MeasureHereAndWait("", "G", "P"), MPResult::kFailure);
    job.host.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    VXIPWeatherWrap weather;
    EXPECT_EQ(tracker.GetWeatherAndWait(weather), MPResult::kFailure);
}
