// Frame events reach the dialog only on the event loop, errors raised while one is handled stay there, and
// a frame listens once, under its own name.
#include "platform/core/Exceptions.h"
#include "platform/loop/EventLoop.h"
#include "surveylink/CIGPSFrameEventHandler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{

// Records what reaches the owner and checks that updates come on the loop's thread. The frame name
// "Broken" makes the update raise, which stands for a failure while an event is handled.
class RecordingOwner : public CDialogFrameEventOwnerBase
{
public:
    void OnFrameUpdate(const diderire::IFrame& frame) override
    {
        EXPECT_TRUE(platform::EventLoop::Get().IsLoopThread());
        if (frame.name == "Broken")
            throw diderire::DiderireError("the software failed");
        updates.push_back(frame.name);
    }
    void OnFrameButton(const CString& name, LONG button) override { buttons.push_back({name, button}); }
    void OnEventError(const CString& message) override { errors.push_back(message); }

    std::vector<CString> updates;
    std::vector<std::pair<CString, LONG>> buttons;
    std::vector<CString> errors;
};

// A surveying software that knows frames by name and counts its registrations.
class FakeSoftware : public diderire::IDiderirePublicInterface
{
public:
    void SetServerAddress(const CString&) override {}
    bool Connect(const CString&) override { return true; }
    diderire::IDiderireNetwork ReadNetwork() override { return {}; }
    diderire::IFrameHandle GetFrame(const CString& name) override { return {name}; }
    diderire::IFrame GetFrameState(const diderire::IFrameHandle& handle) override
    {
        diderire::IFrame frame;
        // Asked for "Alias", it reports a frame called "Other", which gives the mismatch of names
        // that Register has to refuse.
        frame.name = handle.frameName == "Alias" ? "Other" : handle.frameName;
        return frame;
    }
    struct Registration : diderire::EventConnection {
        void Close() override {}
    };
    std::unique_ptr<diderire::EventConnection> Advise(const diderire::IFrameHandle&, diderire::IFrameEvents&) override
    {
        // Counts the registrations that got this far, so a test can tell a refusal made before
        // Advise from one made after.
        ++advised;
        return std::make_unique<Registration>();
    }
    void SetConnectionLostHandler(std::function<void()>) override {}

    int advised = 0;
};

diderire::IFrame Frame(const char* name, LONG status = 1)
{
    diderire::IFrame frame;
    frame.name = name;
    frame.status = status;
    return frame;
}

// Four events are raised on a second thread and nothing may show until this thread pumps its loop.
// The failing update comes before the good one, so the test also proves that an error does not
// hold up the events behind it.
TEST(SurveyFrameEvents, EventsFromAnotherThreadArriveOnTheLoopAndAnErrorStaysInsideItsEvent)
{
    platform::EventLoop& loop = platform::EventLoop::Get(); // this thread's loop
    RecordingOwner owner;
    CIGPSFrameEventHandler probe("Probe", owner);
    CIGPSFrameEventHandler broken("Broken", owner);
    std::thread software([&] {
        probe.OnUpdate(Frame("Probe", 0)); // not valid: reaches nobody
        broken.OnUpdate(Frame("Broken"));
        probe.OnUpdate(Frame("Probe"));
        probe.OnButton(5);
    });
    // After the join all four calls have been made, so the empty list shows that they were put off
    // and not merely late.
    software.join();
    EXPECT_TRUE(owner.updates.empty()) << "nothing is handled on the software's thread";

    loop.PumpWaiting();
    // One name only: the frame with status 0 was dropped and "Broken" raised before it was
    // recorded.
    EXPECT_EQ(owner.updates, std::vector<CString>{"Probe"});
    ASSERT_EQ(owner.buttons.size(), 1u);
    EXPECT_EQ(owner.buttons[0], (std::pair<CString, LONG>{"Probe", 5}));
    ASSERT_EQ(owner.errors.size(), 1u);
    // The text of the exception arrives through OnEventError instead of leaving PumpWaiting.
    EXPECT_EQ(owner.errors[0], "the software failed");
}

// Counts calls in a place that outlives it.
class CountingOwner : public RecordingOwner
{
public:
    void OnFrameButton(const CString&, LONG) override { ++calls; }
    // Static, because the test reads it after the owner is destroyed.
    static inline int calls = 0;
};

// The button event is still queued when its owner goes, and the handler outlives the owner.
// Pumping the loop then has to skip the call rather than reach a destroyed object.
TEST(SurveyFrameEvents, EventsForAnOwnerThatHasEndedAreDropped)
{
    platform::EventLoop& loop = platform::EventLoop::Get();
    auto owner = std::make_unique<CountingOwner>();
    CIGPSFrameEventHandler probe("Probe", *owner);
    probe.OnButton(3);
    owner.reset();
    loop.PumpWaiting();
    EXPECT_EQ(CountingOwner::calls, 0);
}

TEST(SurveyFrameEvents, AFrameListensOnceAndOnlyUnderItsOwnName)
{
    RecordingOwner owner;
    FakeSoftware software;
    CIGPSFrameEventHandler probe("Probe", owner);
    probe.Register(software, software.GetFrame("Probe"));
    EXPECT_TRUE(probe.IsListening());
    // A second Register on a listening handler raises and leaves the first registration in place.
    EXPECT_THROW(probe.Register(software, software.GetFrame("Probe")), CNotSupportedException);

    CIGPSFrameEventHandler alias("Alias", owner);
    EXPECT_THROW(alias.Register(software, software.GetFrame("Alias")), CInvalidArgException);
    EXPECT_FALSE(alias.IsListening());
    // Still 1: neither the repeated Register nor the one with the wrong name got as far as Advise.
    EXPECT_EQ(software.advised, 1);

    probe.Unregister();
    EXPECT_FALSE(probe.IsListening());
}

} // namespace
