// The window of the proximity-trigger mode with an interface program played by the test: its two
// lists and progress, the request sent again, the measure button, pointing at a listed nominal, and
// the ways of closing it.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DAutoMeasProxTrigger.h"
#include "instruments/dialogs/DAutoMeasProxTriggerProp.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Container.h"
#include "olmarek/packets/VXIPAutoMeasProximity.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace std::chrono_literals;
using platform::UserActions;

namespace
{

// Each test gets a fresh job with one linked tracker; Start then opens the mode and sets dialog
// and nominals. Measure feeds matches straight into the request, while whatever the window sends
// is read back from the packets the program received. Those arrive through the event loop, so
// checks on them wait with RunUntil or Settle.
class ProximityWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set before anything else, so that a failure the host reports during the setup already
        // fails the test.
        job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        job.doc.m_nUnits = 2; // millimetres
        job.doc.m_nDecimalPlaces = 3;
        tracker = &job.AddTracker(true);
        Transform placement;
        // Moved and turned a quarter about Z, so a nominal's job coordinates differ from those in
        // the request: the row of points along the job's X runs along Y in the instrument's frame.
        placement.SetTranslationRotation(Vector(100, 0, 0), Vector(0, 0, 90));
        tracker->SetPlacement(placement);
        ASSERT_TRUE(LinkProgram(program, *tracker));
    }
    // Starts the mode on a group of the named points, 25.4 mm apart along X.
    void Start(std::vector<const char*> names, const char* group = "Holes")
    {
        // Each call makes a new group and replaces this pointer, while the earlier group stays in
        // the collection. A test that calls Start more than once therefore passes a different
        // group name each time.
        nominals = new Container;
        nominals->SetName(group);
        job.ActiveCollection().GetBlobs().Add(nominals);
        double x = 0.0;
        for (const char* name : names) {
            nominals->AddTarget(Vector(x, 0, 0), name, 0.0);
            x += 25.4;
        }
        // A failed ASSERT leaves this helper but not the test that called it: the failure is
        // recorded here and the test's next lines still run.
        ASSERT_TRUE(job.doc.StartAutoCorrespondProximity(tracker->GetRef(), nominals->GetRef(), "Holes measured",
                                                         10.0, 5.0, false, 50.0, false, "", false, nullptr));
        dialog = Mode().GetDialog();
        ASSERT_NE(dialog, nullptr);
    }
    AutoCorrProxTriggerWrapper& Mode() { return tracker->GetProximityTrigger(); }
    // The element is matched by a reading that far (inches) off it along Y.
    void Measure(int element, double off)
    {
        VXIPAutoMeasProximity& request = Mode().GetRequest();
        CString name;
        double distance = 0, axis = 0;
        Vector start, end, nominal, placed;
        int flag = 1;
        // The offset is added to the element's own point, so it is in inches and in the
        // instrument's frame: 0.01 means 0.254 mm. This changes the request alone, so the tests
        // call RefreshDialog before they read the lists.
        ASSERT_TRUE(request.CheckPoint(request.GetElement(element).m_point + Vector(0, off, 0), 0.0, true, true, true,
                                       name, distance, axis, start, end, flag, nominal, placed));
    }
    // The cast is unchecked, so the id must be that of a list control.
    CListCtrl& List(int id) { return static_cast<CListCtrl&>(UserActions::Control(*dialog, id)); }
    std::vector<CString> Column(int id, int column)
    {
        std::vector<CString> texts;
        for (int i = 0; i < List(id).GetItemCount(); ++i)
            texts.push_back(List(id).GetItemText(i, column));
        return texts;
    }
    // The item data holds the element's index in the request, which ties a row to its nominal
    // wherever it stands. With H1 and H3 matched, row 0 of the pending list carries 1, for H2.
    std::vector<int> Elements(int id)
    {
        std::vector<int> items;
        for (int i = 0; i < List(id).GetItemCount(); ++i)
            items.push_back(int(List(id).GetItemData(i)));
        return items;
    }
    int Progress() { return static_cast<CProgressCtrl&>(UserActions::Control(*dialog, IDC_PROX_PROGRESS)).GetPos(); }
    size_t Requests() const { return program.Received<VXIPAutoMeasProximity>().size(); }
    // 1 is a press and 0 a release, in order of arrival. The list covers the program's whole life,
    // so a test that opens the window several times sees a running total.
    std::vector<LONG> Buttons() const
    {
        std::vector<LONG> values;
        for (const VXIPHitMeasureButton* button : program.Received<VXIPHitMeasureButton>())
            values.push_back(button->m_value);
        return values;
    }
    // The condition is never true, so the event loop runs for the full 150 ms. It serves checks
    // that nothing more was sent, where there is no arrival to wait for.
    void Settle() { RunUntil([] { return false; }, 150ms); }

    // Members are destroyed in reverse order, so the program goes before the job whose tracker it
    // is linked to.
    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    InterfaceProgram program;
    // Set by Start and not cleared when the window closes; whether the window is still open has to
    // be asked of Mode().GetDialog().
    DAutoMeasProxTrigger* dialog = nullptr;
    Container* nominals = nullptr;
};

} // namespace

// Without an active collection there is nowhere to propose the results group: the command starts nothing.
TEST(ProximityCommand, WithoutAnActiveCollectionNothingStarts)
{
    InstrumentTestJob job;
    job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    CollectionArray& database = job.doc.GetDatabase();
    auto* other = new Collection;
    other->SetName("Other");
    const CollectionRef otherRef = database.AddCollection(other);
    const CollectionRef first = database.GetActiveCollectionRef();
    // The tracker goes into the collection that is active when it is added. With Other active,
    // tracker and group both live outside the collection taken away below, so the picks themselves
    // stay valid.
    database.SetActiveCollection(otherRef);
    XYZDevice& tracker = job.AddTracker();
    auto* nominals = new Container;
    nominals->SetName("Holes");
    nominals->AddTarget(Vector(0, 0, 0), "H1", 0.0);
    other->GetBlobs().Add(nominals);
    job.doc.m_pSelection->SetSelectedRefAt(0, tracker.GetRef());
    job.doc.m_pSelection->SetSelectedRefAt(1, nominals->GetRef());
    database.SetActiveCollection(first);
    Collection* active = database.GetAt(0);
    // The active reference still names the first collection, but its slot is now empty. The check
    // that follows is an EXPECT, which goes on after a failure, so the collection is put back in
    // either case.
    database.SetAt(0, nullptr);
    EXPECT_FALSE(job.doc.AutoCorrespondProximityFromSelection(tracker.GetRef(), nominals->GetRef()));
    database.SetAt(0, active);
    EXPECT_EQ(tracker.GetProximityTrigger().GetDialog(), nullptr);
}

// Cancelling the properties of a new start changes nothing but the settings, reset before they were asked for:
// the running window stays open.
TEST_F(ProximityWindow, CancelledPropertiesLeaveTheRunningWindowOpenWithItsSettingsReset)
{
    Start({"H1", "H2"});
    // Queued before the call, because the box is modal and has to be answered while the call is
    // still running.
    job.host.AnswerModal<DAutoMeasProxTriggerProp>([](DAutoMeasProxTriggerProp& box) { box.EndDialog(IDCANCEL); });
    EXPECT_FALSE(job.doc.AutoCorrespondProximityFromSelection(tracker->GetRef(), nominals->GetRef()));
    EXPECT_EQ(Mode().GetDialog(), dialog);
    EXPECT_EQ(Mode().GetRequest().GetElementCount(), 0);
    EXPECT_TRUE(Mode().m_resultsGroupName.IsEmpty());
    // Shows that the properties box really came up, and that the false result was not an earlier
    // refusal.
    job.host.VerifyAllAnswersUsed();
    // Cancel left the window open, so the test ends the mode itself.
    Mode().EndOpenMode();
}

TEST_F(ProximityWindow, ListsPendingInOrderAndMeasuredNewestFirstWithTheirErrorInJobUnits)
{
    Start({"H1", "H2", "H3"});
    EXPECT_EQ(Column(IDC_PROX_PENDING, 0), (std::vector<CString>{"H1", "H2", "H3"}));
    EXPECT_TRUE(Column(IDC_PROX_MEASURED, 0).empty());
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(List(IDC_PROX_MEASURED).GetColumnText(1), CString("Error"));

    Measure(0, 0.005);
    // H2 is skipped on purpose: its row in the pending list (0) and its element index (1) then
    // differ.
    Measure(2, 0.01);
    Mode().RefreshDialog();
    EXPECT_EQ(Column(IDC_PROX_PENDING, 0), (std::vector<CString>{"H2"}));
    EXPECT_EQ(Elements(IDC_PROX_PENDING), (std::vector<int>{1}));
    EXPECT_EQ(Column(IDC_PROX_MEASURED, 0), (std::vector<CString>{"H3", "H1"}));
    EXPECT_EQ(Elements(IDC_PROX_MEASURED), (std::vector<int>{2, 0}));
    // 0.01 in x 25.4 = 0.254 mm for H3 and 0.005 in x 25.4 = 0.127 mm for H1, with the three
    // decimals chosen in SetUp.
    EXPECT_EQ(Column(IDC_PROX_MEASURED, 1), (std::vector<CString>{"0.254", "0.127"}));
    EXPECT_EQ(Progress(), 66); // two of three, rounded down

    // A reading exactly on the nominal, at distance 0, counts as a match too.
    Measure(1, 0.0);
    Mode().RefreshDialog();
    EXPECT_TRUE(Column(IDC_PROX_PENDING, 0).empty());
    // H2 was matched last yet stands between H3 and H1: the rows run from the highest element
    // index down, not by the time of the match.
    EXPECT_EQ(Column(IDC_PROX_MEASURED, 0), (std::vector<CString>{"H3", "H2", "H1"}));
    EXPECT_EQ(Progress(), 100);
    UserActions::PressKey(*dialog, VK_ESCAPE);
}

TEST_F(ProximityWindow, AnEmptyRequestListsNothingAndShowsNoProgress)
{
    Start({});
    EXPECT_TRUE(Column(IDC_PROX_PENDING, 0).empty());
    EXPECT_TRUE(Column(IDC_PROX_MEASURED, 0).empty());
    // With no elements the share measured has a total of zero, and the bar is expected to stay at
    // 0.
    EXPECT_EQ(Progress(), 0);
    UserActions::PressKey(*dialog, VK_ESCAPE);
}

TEST_F(ProximityWindow, TheRequestGoesAgainHalfASecondAfterOpeningAndWithEveryToggleOfMeasureOnce)
{
    Start({"H1", "H2"});
    ASSERT_TRUE(RunUntil([&] { return Requests() == 1; }));
    // The first request goes out with the start of the mode; the timer that sends the second is
    // still pending.
    EXPECT_TRUE(platform::EventLoop::Get().HasTimer(dialog->m_hWnd, DAutoMeasProxTrigger::kResendTimer));
    ASSERT_TRUE(RunUntil([&] { return Requests() == 2; }));
    // The timer serves for one repeat. If it kept running, further requests would upset the exact
    // counts below.
    EXPECT_FALSE(platform::EventLoop::Get().HasTimer(dialog->m_hWnd, DAutoMeasProxTrigger::kResendTimer));

    // The starting value is read rather than assumed, so the test holds for either default: the
    // first click must flip it and the second bring it back.
    const LONG before = Mode().GetRequest().m_measureOnce;
    ASSERT_TRUE(UserActions::Click(*dialog, IDC_PROX_MEASURE_ONCE));
    ASSERT_TRUE(RunUntil([&] { return Requests() == 3; }));
    EXPECT_EQ(program.Received<VXIPAutoMeasProximity>().back()->m_measureOnce, before ? 0 : 1);
    ASSERT_TRUE(UserActions::Click(*dialog, IDC_PROX_MEASURE_ONCE));
    ASSERT_TRUE(RunUntil([&] { return Requests() == 4; }));
    EXPECT_EQ(program.Received<VXIPAutoMeasProximity>().back()->m_measureOnce, before);
    EXPECT_EQ(Requests(), 4u) << "the whole request each time, nothing else";
    UserActions::PressKey(*dialog, VK_ESCAPE);
}

TEST_F(ProximityWindow, PointAtAimsAtTheSelectionOfTheListLastFocused)
{
    Start({"H1", "H2", "H3"});
    Measure(2, 0.01);
    Mode().RefreshDialog();
    // Nothing selected: nothing is sent.
    ASSERT_TRUE(UserActions::Click(*dialog, IDC_PROX_POINT_AT));
    // Gives an unwanted packet time to arrive; checked at once, the list would be empty in any
    // case.
    Settle();
    EXPECT_TRUE(Buttons().empty());

    // H3 is measured, so the pending rows are H1 and H2, and row 1 is element 1. This selection is
    // kept for the second half of the test.
    List(IDC_PROX_PENDING).ClickByOperator(1); // H2, pending
    ASSERT_TRUE(UserActions::Focus(*dialog, IDC_PROX_MEASURED));
    List(IDC_PROX_MEASURED).ClickByOperator(0); // H3, measured
    EXPECT_EQ(dialog->m_focusedList, 1);
    // Both lists now have a selected row, so the focus alone decides which nominal is aimed at:
    // H3, element 2.
    ASSERT_TRUE(UserActions::Click(*dialog, IDC_PROX_POINT_AT));
    ASSERT_TRUE(RunUntil([&] { return !program.Received<VXIPMeasDataXYZ>().empty(); }));
    EXPECT_EQ(Buttons(), (std::vector<LONG>{0})); // stopped first
    // The aim point reaches the program as the nominal it holds: inches in the instrument's frame.
    EXPECT_LT(program.Received<VXIPMeasDataXYZ>().back()->m_point.Distance(Mode().GetRequest().GetElement(2).m_point),
              1e-9);

    ASSERT_TRUE(UserActions::Focus(*dialog, IDC_PROX_PENDING));
    EXPECT_EQ(dialog->m_focusedList, 0);
    // Nothing is clicked in the pending list again; H2 is still selected there from before.
    // Waiting for a count of 2 makes sure that back() is the new aim point and not the first one.
    ASSERT_TRUE(UserActions::Click(*dialog, IDC_PROX_POINT_AT));
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPMeasDataXYZ>().size() == 2; }));
    EXPECT_LT(program.Received<VXIPMeasDataXYZ>().back()->m_point.Distance(Mode().GetRequest().GetElement(1).m_point),
              1e-9);
    UserActions::PressKey(*dialog, VK_ESCAPE);
}

TEST_F(ProximityWindow, MeasureAndStopPressAndReleaseTheButtonAndEnterDoesNothing)
{
    Start({"H1"});
    ASSERT_TRUE(UserActions::Click(*dialog, IDC_PROX_MEASURE));
    ASSERT_TRUE(UserActions::Click(*dialog, IDC_PROX_STOP));
    ASSERT_TRUE(RunUntil([&] { return Buttons().size() == 2; }));
    EXPECT_EQ(Buttons(), (std::vector<LONG>{1, 0}));
    // Done has the id IDOK, which Enter triggers in an ordinary dialog. Here Enter must leave the
    // window, and with it the mode, open.
    UserActions::PressKey(*dialog, VK_RETURN);
    EXPECT_EQ(Mode().GetDialog(), dialog);
    UserActions::PressKey(*dialog, VK_ESCAPE);
}

TEST_F(ProximityWindow, DoneAndTheCloseBoxStopTheInstrumentFirstEscapeDoesNot)
{
    struct Way {
        const char* name;
        void (*close)(DAutoMeasProxTrigger&);
        // All presses and releases received so far, not those of this way alone. Escape adds none,
        // Done adds one 0 and the close box another, which gives {}, {0} and {0, 0}; the order of
        // the table therefore matters.
        std::vector<LONG> buttons;
    };
    const Way ways[] = {
        {"Escape", [](DAutoMeasProxTrigger& window) { UserActions::PressKey(window, VK_ESCAPE); }, {}},
        {"Done", [](DAutoMeasProxTrigger& window) { UserActions::Click(window, IDOK); }, {0}},
        {"close box", [](DAutoMeasProxTrigger& window) { UserActions::Close(window); }, {0, 0}},
    };
    for (const Way& way : ways) {
        Start({"H1", "H2"}, way.name);
        // One nominal is matched first, so the mode is closed with work half done.
        Measure(0, 0.0);
        way.close(*dialog);
        // The release travels through the event loop, and for Escape its absence has to be shown,
        // so the loop runs on before the buttons are compared.
        Settle();
        EXPECT_EQ(Mode().GetDialog(), nullptr) << way.name;
        EXPECT_EQ(Buttons(), way.buttons) << way.name;
        // The mode has ended: its request and names are cleared.
        EXPECT_EQ(Mode().GetRequest().GetElementCount(), 0) << way.name;
    }
}
