// Synchronized measurement by polling: instruments played by test programs answer each poll with a live
// reading; the window stores every instrument's reading once all have answered.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DSyncMeasPoll.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Target.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace
{

// Two linked trackers and one unlinked one share the window under test. The programs' handler
// reads answering[i] at each poll, so a test can hold an instrument back or release it midway.
class SyncPolling : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            trackers[i] = &job.AddTracker(true);
            ASSERT_TRUE(LinkProgram(programs[i], *trackers[i]));
            // A poll asks for the option flags; the program answers with a reading of its own.
            programs[i].onPacket = [this, i](InterfaceProgram& self, CObject& packet) {
                // A dropped poll is not counted either: polls[i] is the number of replies sent,
                // not of requests received. A test that holds an instrument back must therefore
                // not wait on that instrument's count.
                auto* flags = DYNAMIC_DOWNCAST(VXIPFlags, &packet);
                if (!flags || flags->m_code != 1 || !answering[i])
                    return;
                ++polls[i];
                VXIPMeasDataXYZ reading;
                // The reading tells who sent it and when: x is the instrument's number from 1, y
                // its reply count. The second program's first reply is (2, 1, 0).
                reading.m_point = Vector(i + 1, polls[i], 0);
                self.Send(reading);
            };
        }
        idle = &job.AddTracker(); // not connected: not polled
        // Opened after both links are up, because the tests expect exactly these two instruments
        // in the window's set.
        job.doc.OpenSyncMeasPolling();
        window = job.doc.GetSyncMeasPoll();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        // Asks the document rather than the window member: a test may have destroyed the window
        // itself, and the member keeps its old value then.
        if (job.doc.GetSyncMeasPoll())
            job.doc.GetSyncMeasPoll()->DestroyWindow();
    }
    // Gives null for a missing point, so a test can check that nothing was stored yet or wait
    // until something is.
    Target* Point(const char* group, const char* name)
    {
        TargetRef found;
        return job.doc.GetDatabase().FindTarget("", group, name, found) ? job.doc.GetDatabase().GetTarget(found)
                                                                        : nullptr;
    }

    InstrumentTestJob job;
    XYZDevice* trackers[2] = {};
    XYZDevice* idle = nullptr;
    InterfaceProgram programs[2];
    bool answering[2] = {true, true};
    int polls[2] = {0, 0};
    DSyncMeasPoll* window = nullptr;
};

} // namespace

TEST_F(SyncPolling, APollStoresEveryInstrumentsReadingOnceAllHaveAnswered)
{
    ASSERT_EQ(window->GetInstruments().GetSize(), 2u) << "the connected instruments";
    EXPECT_EQ(window->GetList().GetItemCount(), 2);
    EXPECT_EQ(window->GetList().GetItemText(0, 0), trackers[0]->GetFullName());
    job.doc.OpenSyncMeasPolling();
    EXPECT_EQ(job.doc.GetSyncMeasPoll(), window) << "one polling window at a time";

    // The second instrument is slow: nothing is stored until it answers.
    answering[1] = false;
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_MEASURE_NOW));
    // The count shows that the program has replied; the cleared flag wait shows that the tracker
    // has taken the reply in. The first alone would let the checks below run too early.
    ASSERT_TRUE(RunUntil([&] { return polls[0] == 1 && !trackers[0]->AreFlagsAwaited(); }));
    // The condition never holds, so events are handled for the full 100 ms. A point stored too
    // early gets time to appear before the checks.
    RunUntil([] { return false; }, 100ms);
    EXPECT_TRUE(window->IsWaiting());
    EXPECT_EQ(Point("0s_SyncMeas", "P0"), nullptr);
    EXPECT_FALSE(window->GetList().GetItemText(0, 1).IsEmpty()) << "the answered instrument shows its delay";
    EXPECT_TRUE(window->GetList().GetItemText(1, 1).IsEmpty());

    answering[1] = true;
    // The handler dropped the second instrument's poll, and setting answering again does not bring
    // it back, so the reply is sent by hand. Its values are those the handler would have sent, (2,
    // 1, 0), which lets one loop check both instruments.
    VXIPMeasDataXYZ late;
    late.m_point = Vector(2, 1, 0);
    ASSERT_TRUE(programs[1].Send(late));
    ASSERT_TRUE(RunUntil([&] { return !window->IsWaiting(); }));
    for (int i = 0; i < 2; ++i) {
        CString group;
        // Each instrument has a group of its own, named by its index: index 0 gives "0s_SyncMeas".
        group.Format("%ds_SyncMeas", int(trackers[i]->GetIndex().GetIndex()));
        Target* point = Point(group, "P0");
        ASSERT_NE(point, nullptr) << group;
        // Readings are in the instrument's own coordinates; its placement takes them to the stored
        // position.
        EXPECT_EQ(*point->GetPosition(), trackers[i]->GetPlacement() * Vector(i + 1, 1, 0)) << group;
    }
    // Storing P0 moves the name on, so the next poll does not write to the same point.
    EXPECT_EQ(window->m_targetName, "P1");
    EXPECT_EQ(idle->GetMeasurements().GetSize(), 1u);
}

TEST_F(SyncPolling, TheModeButtonsCheckTheNamesAndTheMode)
{
    // Answers are queued before the click that raises the box. The window starts in single point
    // mode, so Begin is refused first; after the switch to stream mode it is Measure Now's turn.
    job.host.AnswerMessageBox(IDOK, "You must be in stream measurement mode.");
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_BEGIN));
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_STREAM));
    job.host.AnswerMessageBox(IDOK, "You must be in single point mode first.");
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_MEASURE_NOW));
    // The mode is right for Begin by now, so the blank name is what stops it.
    ASSERT_TRUE(platform::UserActions::Type(*window, IDC_SYNC_POLL_TARGET, ""));
    job.host.AnswerMessageBox(IDOK, "Blank Group or Taget names are not allowed.");
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_BEGIN));
    EXPECT_FALSE(window->IsStreaming());
    EXPECT_EQ(polls[0] + polls[1], 0) << "no poll was sent";
}

TEST_F(SyncPolling, AStreamIntoOneCommonGroupPollsAgainAfterItsDelay)
{
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_SAME));
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_STREAM));
    ASSERT_TRUE(platform::UserActions::Type(*window, IDC_SYNC_POLL_DELAY, "0.05"));
    ASSERT_TRUE(platform::UserActions::Type(*window, IDC_SYNC_POLL_TARGET, "S7"));
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_BEGIN));
    EXPECT_TRUE(window->IsStreaming());
    // S8 is the name after S7, so its existence proves that a second poll ran without another
    // click.
    ASSERT_TRUE(RunUntil([&] { return Point("SyncPts", "S8") != nullptr; }));
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_BEGIN)); // now "Stop"
    EXPECT_FALSE(window->IsStreaming());
    Target* first = Point("SyncPts", "S7");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetMeasurementList().GetSize(), 2u) << "both instruments measured the same point";
    // One poll may already be on its way when the stream stops, hence the allowance of one more
    // below.
    const int sent = polls[0];
    RunUntil([] { return false; }, 200ms);
    EXPECT_LE(polls[0], sent + 1) << "stopped streams poll no more";

    window->DestroyWindow();
    EXPECT_EQ(job.doc.GetSyncMeasPoll(), nullptr);
}

TEST_F(SyncPolling, AnInstrumentRemovedWhileAPollWaitsLeavesThePolledSet)
{
    // The first instrument stays silent, which keeps the poll open while that instrument is
    // removed.
    answering[0] = false;
    ASSERT_TRUE(platform::UserActions::Click(*window, IDC_SYNC_POLL_MEASURE_NOW));
    ASSERT_TRUE(RunUntil([&] { return polls[1] == 1 && !trackers[1]->AreFlagsAwaited(); }));
    XYZDevice* second = trackers[1];
    const int doNotAsk = 1;
    job.doc.RemoveInstrument(trackers[0]->GetRef(), &doNotAsk);
    // The removed tracker must not be reached through the fixture any more.
    trackers[0] = nullptr;
    // The set still names the second instrument, now one place lower, and nothing else.
    ASSERT_EQ(window->GetInstruments().GetSize(), 1u);
    // The reference is read after the removal, so it carries the second instrument's new, lower
    // index.
    EXPECT_EQ(*window->GetInstruments().GetAt(0ul), second->GetRef());
    EXPECT_EQ(window->GetList().GetItemCount(), 1);
    EXPECT_EQ(window->GetList().GetItemText(0, 0), second->GetFullName());
}
