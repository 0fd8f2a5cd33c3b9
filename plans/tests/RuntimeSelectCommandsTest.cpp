// The runtime select commands: the step's prompt at the cursor of the 3-D view, the run waiting for
// the operator's picks, and the name or list the picks make; ESC fails the waiting step.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "plans/arguments/MPNameArguements.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/selection/PickKind.h"
#include "view/selection/SelectionPrompts.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtime_select_commands_test
{

// Gives the document a view with an offscreen surface and a collection C1 that holds the point
// group G1 with P1 to P3 and the plane Floor. A test calls Start, puts its picks into Selection(),
// and ends them through the view with AdvanceSelection, FinishSelection or CancelSelection.
// Continued then turns the loop until the step has been left, and only after that are its status
// and value read.
class RuntimeSelect : public CommandRun
{
protected:
    RuntimeSelect()
    {
        view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 150)));
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0);
        // The step needs the window's active view; without one it fails at once instead of waiting
        // for picks.
        window.SetActiveView(&view);
        Active().SetName("C1");
        CollectionBlobs& blobs = Active().GetBlobs();
        group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("G1", true)));
        // The three points share one position, so the tests can tell them apart by name only.
        for (const char* name : {"P1", "P2", "P3"})
            group->AddTarget(Vector(1, 2, 3), name, 0.0);
        plane = new Plane;
        plane->SetName("Floor");
        // The fixture does not delete the plane; from here on the pointer serves to read its
        // reference and type name.
        blobs.Add(plane);
    }
    ~RuntimeSelect() override
    {
        // The view is taken off the window first, so that the window does not keep an active view
        // whose own window is gone.
        window.SetActiveView(nullptr);
        view.DestroyWindow();
    }

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }
    // The index counts from 0 within the group: Point(0) is P1 and Point(2) is P3.
    TargetRef Point(int index) const { return TargetRef(group->GetRef(), TargetIndex(ArrayIndex(index))); }

    // A plan of the command with its prompt, then a step held by a breakpoint; started, it waits for
    // the picks.
    MPWrapper& Start(int command, const char* prompt = "Pick it")
    {
        MPWrapper& plan = NewCurrentPlan();
        SetText(AddCommandStep(plan, command), 0, prompt);
        // The breakpoint holds the run on step 1, so the plan is still there when a test reads the
        // results of step 0.
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        // With neverHalt a failed selection also moves on to step 1, which lets Continued serve
        // the failing cases too.
        plan.m_haltMode = MPWrapper::neverHalt;
        plan.Run(1);
        // The loop ends once the command has set a selection mode. A command that fails at once
        // sets none, so the number of turns is limited and the plan is returned all the same.
        for (int turn = 0; turn < 100 && Selection().mode == SelectionMode::None; ++turn)
            platform::EventLoop::Get().PumpWaiting();
        return plan;
    }

    // Turns the loop until the plan has left its first step.
    bool Continued(MPWrapper& plan)
    {
        // The limit turns a step that never gets its pick into a failed assertion instead of an
        // endless test.
        for (int turn = 0; turn < 1000; ++turn) {
            platform::EventLoop::Get().PumpWaiting();
            if (plan.m_currentStep == 1)
                return true;
        }
        return false;
    }

    SelectionWrapper& Selection() { return *document.m_pSelection; }
    // The step writes its prompt into the first entry of the mode's row, so the text is read back
    // from the table itself.
    const Item& Prompt(SelectionMode mode) { return SelectionPrompts[ModeNumber(mode)][0]; }

    CTView view;
    Container* group = nullptr;
    Plane* plane = nullptr;
};

TEST_F(RuntimeSelect, OnePickEndsTheModeAndNamesThePickedItem)
{
    MPWrapper& plan = Start(1013, "Pick the hole");
    ASSERT_EQ(Selection().mode, SelectionMode::PlanPoint);
    EXPECT_EQ(Prompt(SelectionMode::PlanPoint).m_text, CString("Pick the hole"));
    EXPECT_EQ(view.GetExpectedPickKind(), int(PickKind::Point));
    EXPECT_EQ(plan.GetStepAt(0)->m_status, 0); // waits
    // The reference goes into slot 0 before the view is told of the pick, because the advance
    // completes the step with what the slot holds.
    Selection().SetSelectedRefAt(0, Point(0));
    view.AdvanceSelection(1);
    ASSERT_TRUE(Continued(plan));
    // Status 0 is a step still waiting, 2 one that succeeded and 3 one that failed.
    EXPECT_EQ(plan.GetStepAt(0)->m_status, 2);
    const MPPointName& name = OwnValue<MPArgReturnPointName>(plan, 0, 1).m_value;
    EXPECT_EQ(std::string(name.m_collection + "/" + name.m_group + "/" + name.m_target), "C1/G1/P1");
    // The mode has to be back at None here: Start takes any other mode as the sign that its own
    // command is waiting.
    EXPECT_EQ(Selection().mode, SelectionMode::None);

    MPWrapper& collection = Start(1004);
    EXPECT_EQ(view.GetExpectedPickKind(), int(PickKind::Collection));
    Selection().SetSelectedRefAt(0, Active().GetRef());
    view.AdvanceSelection(1);
    ASSERT_TRUE(Continued(collection));
    EXPECT_EQ(OwnValue<MPArgReturnString>(collection, 0, 1).m_value, CString("C1"));

    // 1017 writes the kind's name as the operator reads it.
    MPWrapper& object = Start(1017);
    EXPECT_EQ(view.GetExpectedPickKind(), int(PickKind::Object));
    Selection().SetSelectedRefAt(0, plane->GetRef());
    view.AdvanceSelection(1);
    ASSERT_TRUE(Continued(object));
    const MPObjectName& objectName = OwnValue<MPArgReturnCollectionObjectName>(object, 0, 1).m_value;
    EXPECT_EQ(objectName.m_collection + "::" + objectName.m_object, CString("C1::Floor"));
    // The type is compared with the plane's translated name, unlike the list of command 1016,
    // which is compared with fixed type names.
    EXPECT_EQ(objectName.m_type, plane->GetTypeNameTranslated());
}

// Restoring the default settings while a step waits for its pick leaves the step waiting: cleared,
// the pick would reach no step and the plan would wait for ever.
TEST_F(RuntimeSelect, AStepWaitingForItsPickOutlastsAResetOfTheSettings)
{
    MPWrapper& plan = Start(1013, "Pick the hole");
    ASSERT_EQ(Selection().mode, SelectionMode::PlanPoint);
    document.ResetSettingsKeepUnits();
    // The pick is made after the reset and is P2, so the name in the result shows that this very
    // pick reached the step.
    Selection().SetSelectedRefAt(0, Point(1));
    view.AdvanceSelection(1);
    ASSERT_TRUE(Continued(plan));
    EXPECT_EQ(plan.GetStepAt(0)->m_status, 2);
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 0, 1).m_value.m_target, CString("P2"));
}

TEST_F(RuntimeSelect, PicksUntilEnterMakeAListInPickOrder)
{
    MPWrapper& points = Start(1014, "Points");
    ASSERT_EQ(Selection().mode, SelectionMode::PlanPoints);
    // The list commands add the hint about Enter to the step's own prompt; the single pick above
    // shows its prompt unchanged.
    EXPECT_EQ(Prompt(SelectionMode::PlanPoints).m_text, CString("Points (Enter when Done)"));
    EXPECT_EQ(view.GetExpectedPickKind(), int(PickKind::Points));
    // The order 0, 2, 1 differs from the order in the group, so a list that was sorted or read
    // from the group would give P1, P2, P3 and fail.
    for (int index : {0, 2, 1})
        Selection().pointPicks.Add(new TargetRef(Point(index)));
    // This stands for the operator's Enter, which closes a list of any length; a single pick ends
    // with AdvanceSelection instead.
    view.FinishSelection();
    ASSERT_TRUE(Continued(points));
    const auto& entries = OwnValue<MPArgReturnArgList>(points, 0, 1).m_entries;
    std::vector<std::string> names;
    for (unsigned long i = 0; i < entries.GetSize(); ++i) {
        names.push_back(entries.GetAt(i)->GetValueText().GetString());
        EXPECT_EQ(entries.GetAt(i)->GetMode(), CString("Enter Value"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"C1::G1::P1", "C1::G1::P3", "C1::G1::P2"}));

    // 1016 writes the plan's type names.
    MPWrapper& objects = Start(1016);
    EXPECT_EQ(view.GetExpectedPickKind(), int(PickKind::Objects));
    // Objects are collected in picks, whereas the points above went into pointPicks.
    Selection().picks.Add(new BlobRef(plane->GetRef()));
    Selection().picks.Add(new BlobRef(group->GetRef()));
    view.FinishSelection();
    ASSERT_TRUE(Continued(objects));
    const auto& objectEntries = OwnValue<MPArgReturnArgList>(objects, 0, 1).m_entries;
    ASSERT_EQ(objectEntries.GetSize(), 2u);
    EXPECT_EQ(objectEntries.GetAt(0)->GetValueText(), CString("C1::Floor::Plane"));
    EXPECT_EQ(objectEntries.GetAt(1)->GetValueText(), CString("C1::G1::Point Group"));
}

TEST_F(RuntimeSelect, AnInstrumentIsNamedByItsPositionInItsCollection)
{
    AddInstrumentOptions options;
    options.m_typeCode = 6;
    // Two instruments are added and the second is picked, so that its position, counted from 0, is
    // 1 and not the 0 that an unset number would also give.
    AddedInstrument(document, options, nullptr, nullptr, false);
    Instrument* second = AddedInstrument(document, options, nullptr, nullptr, false);
    ASSERT_NE(second, nullptr);
    MPWrapper& plan = Start(1025);
    EXPECT_EQ(view.GetExpectedPickKind(), int(PickKind::Instruments));
    Selection().picks.Add(new InstrumentRef(second->GetRef()));
    view.FinishSelection();
    ASSERT_TRUE(Continued(plan));
    const auto& entries = OwnValue<MPArgReturnArgList>(plan, 0, 1).m_entries;
    ASSERT_EQ(entries.GetSize(), 1u);
    auto* name = dynamic_cast<MPArgReturnCollectionObjectName*>(entries.GetAt(0)->GetValue());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_value.m_collection, CString("C1"));
    EXPECT_EQ(name->m_value.m_object, CString("1"));
}

TEST_F(RuntimeSelect, EscapeOrTooFewPicksFailTheStepAndKeepTheOldValue)
{
    MPWrapper& escaped = Start(1004);
    // The old text is set while the step waits; had the cancelled step written anything to its
    // result, this text would be gone.
    SetText(*escaped.GetStepAt(0), 1, "Old");
    view.CancelSelection();
    ASSERT_TRUE(Continued(escaped));
    EXPECT_EQ(escaped.GetStepAt(0)->m_status, 3);
    EXPECT_EQ(OwnValue<MPArgReturnString>(escaped, 0, 1).m_value, CString("Old"));
    // A second cancel finds no waiting step and has to leave the finished one as it is.
    view.CancelSelection(); // nothing waits any more
    EXPECT_EQ(escaped.GetStepAt(0)->m_status, 3);
    escaped.EndAllRuns();

    // Enter without picks, or a first pick of the wrong kind.
    const struct {
        // The first three commands end with an empty list of picks; 1013 wants a point and is
        // given the plane in its slot.
        int command;
        bool pickPlane;
    } cases[] = {{1014, false}, {1016, false}, {1025, false}, {1013, true}};
    for (const auto& c : cases) {
        MPWrapper& plan = Start(c.command);
        if (c.pickPlane) {
            Selection().SetSelectedRefAt(0, plane->GetRef());
            view.AdvanceSelection(1);
        } else {
            view.FinishSelection();
        }
        ASSERT_TRUE(Continued(plan)) << c.command;
        EXPECT_EQ(plan.GetStepAt(0)->m_status, 3) << c.command;
        plan.EndAllRuns();
    }
}

TEST_F(RuntimeSelect, WithoutAViewOrHeadlessTheStepFailsAtOnce)
{
    window.SetActiveView(nullptr);
    MPWrapper& plan = Start(1013);
    ASSERT_TRUE(Continued(plan));
    EXPECT_EQ(plan.GetStepAt(0)->m_status, 3);
    plan.EndAllRuns();

    // The view is put back so that only the headless setting can make the second step fail.
    window.SetActiveView(&view);
    app.SetHeadless(true);
    MPWrapper& headless = Start(1014);
    ASSERT_TRUE(Continued(headless));
    EXPECT_EQ(headless.GetStepAt(0)->m_status, 3);
    EXPECT_EQ(Selection().mode, SelectionMode::None);
    app.SetHeadless(false);
    // Each of the two failures leaves one line, and both give the same reason, although the second
    // run did have a view.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Runtime selection needs the 3-D view.",
                                                  "Runtime selection needs the 3-D view."}));
}

} // namespace runtime_select_commands_test
