// F2 while a selection runs: the step's items are chosen by name in the item chooser, as if picked;
// points are chosen in the "Point Selection Tree-View".
#include <gtest/gtest.h>

#include "document/database/CollectionFolder.h"
#include "document/selection/DSelectCollectionFromFolder.h"
#include "document/selection/DSelectObjects.h"
#include "document/selection/DSelectTargets.h"
#include "document/selection/SelectionBodies.h"
#include "instruments/dialogs/DSelectInstruments.h"
#include "instruments/dialogs/DTargetInfo.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/TreeSearch.h"
#include "view/selection/PickKind.h"
#include "view/selection/SelectionModeTable.h"
#include "view/tests/ViewTestJob.h"

namespace
{

using platform::UserActions;

constexpr UINT kF2Flags = 60; // the F2 key's scan code

// Serves the object chooser, whose dialog must hold a tree control under this id, since the cast
// result is dereferenced at once. The collection, instrument and point choosers are driven in
// other ways below.
CTreeCtrl& TreeOf(CDialog& dialog) { return *dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_SELECT_OBJECTS_TREE)); }

using platform::testing::FindLabel;

// The tests share one rhythm: begin a selection mode, queue the answer for the chooser, then send
// F2. The chooser is modal, so its answer has to be queued before the key press; the queued lambda
// plays the operator while the key handler is still running.
class ListSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Trouble the scripted host reports becomes a test failure with its message.
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        CollectionRef shown; // the choosers list the collections of the job's folders
        ASSERT_TRUE(job.document.GetDatabase().FindCollection("A", shown));
        job.document.GetRootFolder().AddCollectionRef(shown);
        line = Add(new Line, "Axis");
        plane = Add(new Plane, "Datum");
        other = Add(new Plane, "Top");
        job.view.OnInitialUpdate();
    }
    // An answer still queued here means a dialog the test counted on did not open, so the test
    // fails even if its other checks passed.
    void TearDown() override { host.VerifyAllAnswersUsed(); }
    // Returns the pointer it was given so that tests can compare identities later. The name is
    // what the tests look up in the chooser's tree. The fixture never deletes the object.
    template <class T> T* Add(T* object, const char* name)
    {
        object->SetName(name);
        job.collection->GetBlobs().Add(object);
        return object;
    }
    // Resolves the stored reference through the database, so a test compares the very object and
    // not just its name. The index must belong to an existing object pick, because the reference
    // is dereferenced directly.
    Blob* Picked(int index) { return job.document.GetDatabase().GetBlob(*job.Selection().GetSelectedBlobRef(index)); }

    // Declared before the job, so it is built first and destroyed last: the job's whole life, its
    // destructor included, runs with the scripted host in place.
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Blob* line = nullptr;
    Blob* plane = nullptr;
    Blob* other = nullptr;
};

TEST_F(ListSelection, ASingleStepTakesTheChosenItemAndMovesOn)
{
    // Two single-item steps: step 0 wants the line, step 1 the plane.
    job.view.BeginSelection(SelectionMode::ConstructLinesProjectionLineOntoPlane, nullptr, TRUE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Line));
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        EXPECT_EQ(FindLabel(tree, "Datum"), nullptr); // only lines are offered
        // The double click both chooses the entry and ends the dialog; no OK follows.
        tree.DoubleClickByOperator(FindLabel(tree, "Axis"));
    });
    job.view.OnKeyDown(VK_F2, 0, kF2Flags);
    EXPECT_EQ(job.Selection().step, 1);
    EXPECT_EQ(Picked(0), line);
    EXPECT_TRUE(line->IsHighlighted());

    // Cancelled: the plane step stays as it was.
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) { UserActions::Click(dialog, IDCANCEL); });
    // F2 now serves step 1. The count staying at 1 shows that Cancel neither adds a plane nor
    // drops the line picked before.
    job.view.OnKeyDown(VK_F2, 0, kF2Flags);
    EXPECT_EQ(job.Selection().step, 1);
    EXPECT_EQ(job.Selection().GetSelectedCount(), 1);
    EXPECT_EQ(job.Selection().mode, SelectionMode::ConstructLinesProjectionLineOntoPlane);
}

// Each single object kind offers the job's objects of its own class only, and its pick completes the
// step: the first mode whose first step asks for the kind is run with its body standing in.
TEST_F(ListSelection, EachSingleObjectKindOffersOnlyItsOwnClass)
{
    struct Case {
        PickKind kind;
        // A plain function pointer, so the lambdas in the table must not capture anything. Their
        // explicit Blob* return type lets different classes share this one signature.
        Blob* (*make)();
    };
    const Case cases[] = {
        {PickKind::Perimeter, []() -> Blob* { return new Perimeter; }},
        {PickKind::Circle, []() -> Blob* { return new Circle; }},
        {PickKind::Sphere, []() -> Blob* { return new Ball; }},
        {PickKind::Cylinder, []() -> Blob* { return new Cylinder; }},
        {PickKind::Cone, []() -> Blob* { return new Cone; }},
        {PickKind::Frame, []() -> Blob* { return new Frame; }},
    };
    for (const Case& c : cases) {
        const selection::ModeDefinition* mode = nullptr;
        for (const selection::ModeDefinition& definition : selection::ModeDefinitions())
            if (!mode && !definition.steps.empty() && definition.steps[0].kind == c.kind && definition.Body())
                mode = &definition;
        ASSERT_TRUE(mode) << int(c.kind);
        const CString body = mode->Body();
        const SelectionBody previous = SelectionBodies::Find(body);
        SelectionBodies::Register(body, [](SelectionBodyCall&) {});

        CString name;
        // Objects from earlier passes stay in the job, so the kind's number goes into the name to
        // tell this pass's object from them.
        name.Format("Wanted %d", int(c.kind));
        Blob* wanted = Add(c.make(), name);
        job.view.BeginSelection(mode->mode, nullptr, TRUE);
        // The name can be captured by reference because the dialog runs inside the key press
        // below, within the same pass of the loop.
        host.AnswerModal<DSelectObjects>([&name, kind = int(c.kind)](DSelectObjects& dialog) {
            CTreeCtrl& tree = TreeOf(dialog);
            EXPECT_EQ(FindLabel(tree, "Datum"), nullptr) << kind;
            EXPECT_EQ(FindLabel(tree, "Axis"), nullptr) << kind;
            // A failed ASSERT here leaves just the lambda, not the test; the check on the selected
            // count after the key press is what stops the test itself.
            ASSERT_NE(FindLabel(tree, name), nullptr) << kind;
            tree.DoubleClickByOperator(FindLabel(tree, name));
        });
        job.view.OnKeyDown(VK_F2, 0, kF2Flags);
        ASSERT_GE(job.Selection().GetSelectedCount(), 1) << int(c.kind);
        EXPECT_EQ(Picked(0), wanted) << int(c.kind);

        SelectionBodies::Unregister(body);
        if (previous)
            SelectionBodies::Register(body, previous);
    }
}

TEST_F(ListSelection, AnOpenEndedStepAddsEveryChosenItemAndWaitsForEnter)
{
    job.view.BeginSelection(SelectionMode::EditDeleteObjects, nullptr, TRUE);
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        // Ticks gather several items and OK hands them over together, unlike the double click of a
        // single-item step.
        tree.SetCheck(FindLabel(tree, "Datum"), TRUE);
        tree.SetCheck(FindLabel(tree, "Top"), TRUE);
        UserActions::Click(dialog, IDOK);
    });
    job.view.OnSelectFromList(); // the tool bar's "F2 - select from a list"
    EXPECT_EQ(job.Selection().mode, SelectionMode::EditDeleteObjects);
    // Two items are in, yet the step has not moved.
    EXPECT_EQ(job.Selection().step, 0);
    ASSERT_EQ(job.Selection().GetSelectedCount(), 2);
    EXPECT_EQ(Picked(0), plane);
    EXPECT_EQ(Picked(1), other);
    EXPECT_TRUE(plane->IsHighlighted() && other->IsHighlighted());
    EXPECT_FALSE(line->IsHighlighted());
}

TEST_F(ListSelection, OnlyASinglePressOfF2OpensAChooser)
{
    job.view.BeginSelection(SelectionMode::ConstructLinesProjectionLineOntoPlane, nullptr, TRUE);
    // Bit 0x4000 of the key flags says the key was already down, so 60 | 0x4000 = 0x403C is an
    // auto-repeat of F2. The other tests leave the bit clear. No answer is queued, as no chooser
    // is expected.
    job.view.OnKeyDown(VK_F2, 1, kF2Flags | 0x4000); // held down: repeated
    EXPECT_EQ(job.Selection().step, 0);
    EXPECT_EQ(job.Selection().GetSelectedCount(), 0);
}

TEST_F(ListSelection, ChosenCollectionsAreAppendedAndHighlightTheirContents)
{
    job.view.BeginSelection(SelectionMode::RelationshipsMoveCollectionsByMinimizingRelationships, nullptr, TRUE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Collections));
    host.AnswerModal<DSelectCollectionFromFolder>([](DSelectCollectionFromFolder& dialog) {
        SelectionTreeCtrl& tree = dialog.GetTree();
        // The label is found because SetUp put collection A into the root folder.
        tree.SetCheck(FindLabel(tree, "A"), TRUE);
        UserActions::Click(dialog, IDOK);
    });
    job.view.OnKeyDown(VK_F2, 0, kF2Flags);
    EXPECT_EQ(job.Selection().step, 0); // open-ended: waits for Enter
    ASSERT_EQ(job.Selection().GetSelectedCount(), 1);
    // The pick is one reference to the collection itself, not one per object: the count is 1
    // although three objects light up.
    EXPECT_EQ(job.document.GetDatabase().GetCollection(*job.Selection().GetSelectedRef(0)), job.collection);
    EXPECT_TRUE(line->IsHighlighted() && plane->IsHighlighted() && other->IsHighlighted());
}

TEST_F(ListSelection, ChosenInstrumentsAreHandedOverToThePicksInOrder)
{
    Instrument& first = job.AddInstrument(Vector(0, 0, 0));
    Instrument& second = job.AddInstrument(Vector(5, 0, 0));
    job.view.BeginSelection(SelectionMode::SelectInstrumentsToTransform, nullptr, TRUE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Instruments));
    host.AnswerModal<DSelectInstruments>([](DSelectInstruments& dialog) {
        UserActions::Click(dialog, IDC_SELECT_INSTRUMENTS_ALL);
        UserActions::Click(dialog, IDOK);
    });
    job.view.OnKeyDown(VK_F2, 0, kF2Flags);
    EXPECT_EQ(job.Selection().step, 0); // open-ended: waits for Enter
    ASSERT_EQ(job.Selection().GetSelectedCount(), 2);
    CollectionArray& database = job.document.GetDatabase();
    // The picks keep the order in which the instruments were added to the job.
    EXPECT_EQ(database.GetInstrument(*job.Selection().GetSelectedInstrumentRef(0)), &first);
    EXPECT_EQ(database.GetInstrument(*job.Selection().GetSelectedInstrumentRef(1)), &second);
}

// "Point Selection Tree-View" (F2 without a chooser for the step): points chosen by name.
class PointSelectionTree : public ListSelection
{
protected:
    void SetUp() override
    {
        // The base fixture must run first: it prepares the host, the folder and the three objects
        // that the point tests also use, such as the line highlighted beforehand in one of them.
        ListSelection::SetUp();
        group = &job.AddGroup("G", {Vector(0, 0, 0), Vector(1, 0, 0), Vector(2, 0, 0)});
    }
    // The index counts from 0 while the names count from 1, so "P3" in the chooser is Point(2)
    // here.
    Target& Point(int index) { return *group->GetTargets().GetTarget(TargetIndex(index)); }
    // The chooser, answered by selecting one point or ticking several.
    void Choose(std::vector<CString> names, bool expectSingle)
    {
        // The names are captured by copy because the lambda runs at the later key press, when
        // Choose has returned and its parameters are gone.
        host.AnswerModal<DSelectTargets>([names, expectSingle](DSelectTargets& dialog) {
            EXPECT_EQ(dialog.IsSingleSelection(), expectSingle);
            UserActions::Click(dialog, IDC_SELECT_TARGETS_EXPAND);
            SelectionTreeCtrl& tree = dialog.GetTree();
            for (const CString& name : names) {
                HTREEITEM point = FindLabel(tree, name);
                ASSERT_TRUE(point) << name;
                // Single selection takes the selected row, multiple selection the ticked boxes.
                // The casts to void give both arms of the conditional the same type, whatever the
                // two calls return.
                expectSingle ? (void)tree.SelectItem(point) : (void)tree.SetCheck(point, TRUE);
            }
            UserActions::Click(dialog, IDOK);
        });
    }
    Container* group = nullptr;
};

TEST_F(PointSelectionTree, WithoutAModeTheChosenPointIsHighlightedAndNothingIsLeftSelected)
{
    Choose({"P2"}, true);
    CString shown;
    // Two dialogs follow from one key press, so two answers are queued in the order they open: the
    // chooser first, then the point's information. The text is read before OK closes the dialog.
    host.AnswerModal<DTargetInfo>([&](DTargetInfo& dialog) {
        dialog.GetDlgItemText(IDC_TARGET_INFO_POINT, shown);
        UserActions::Click(dialog, IDOK);
    });
    job.view.OnKeyDown(VK_F2, 0, kF2Flags);
    EXPECT_EQ(shown, "P2"); // the chosen point's information
    EXPECT_TRUE(Point(1).IsHighlighted());
    EXPECT_FALSE(Point(0).IsHighlighted());
    EXPECT_FALSE(job.Selection().IsActive());
}

TEST_F(PointSelectionTree, ASinglePointStepTakesThePointAndMovesOn)
{
    job.view.BeginSelection(SelectionMode::QueryPointToPoint, nullptr, TRUE);
    Choose({"P3"}, true);
    job.view.OnKeyDown(VK_F2, 0, kF2Flags); // kind 1 has no object chooser
    EXPECT_EQ(job.Selection().step, 1);
    // Picks are held through a common reference type; the cast proves that this one refers to a
    // point before it is looked up.
    const auto* picked = dynamic_cast<TargetRef*>(job.Selection().GetSelectedRef(0));
    ASSERT_TRUE(picked);
    EXPECT_EQ(job.document.GetDatabase().GetTarget(*picked), &Point(2));
    EXPECT_TRUE(Point(2).IsHighlighted());
}

TEST_F(PointSelectionTree, AnOpenPointStepTakesEveryTickedPointInPlaceOfTheHighlights)
{
    // Highlighted beforehand so the test can see the list replace old highlights instead of adding
    // to them.
    line->SetHighlighted(true);
    job.view.BeginSelection(SelectionMode::FitCircle, nullptr, TRUE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Points));
    Choose({"P1", "P3"}, false);
    job.view.OnKeyDown(VK_F2, 0, kF2Flags);
    ASSERT_EQ(job.Selection().pointPicks.GetSize(), 2u);
    // P2 is left unticked, so the second pick must be P3, Point(2): the array holds the chosen
    // points without gaps. An open point step collects them in pointPicks.
    EXPECT_EQ(job.document.GetDatabase().GetTarget(job.Selection().pointPicks[1]), &Point(2));
    EXPECT_TRUE(Point(0).IsHighlighted() && Point(2).IsHighlighted());
    EXPECT_FALSE(line->IsHighlighted());
    EXPECT_EQ(job.Selection().step, 0);
}

TEST_F(PointSelectionTree, AStepOfAnotherKindRefusesTheList)
{
    job.view.BeginSelection(SelectionMode::ConstructLinesProjectionLineOntoPlane, nullptr, TRUE);
    host.AnswerMessageBox(IDOK, "This selection mode does not allow a list.");
    // The command asks for the point tree directly. F2 on this same line step would open the
    // object chooser, so the refusal can be reached by the command but not by the key.
    job.view.SendMessage(WM_COMMAND, ID_VIEW_POINT_SELECTION_TREE, 0);
    EXPECT_EQ(job.Selection().step, 0);
}

} // namespace
