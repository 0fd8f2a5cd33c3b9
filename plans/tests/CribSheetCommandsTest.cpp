// Crib sheets worked through in their window: run from the plan step against the simulated tracker (a
// step measured, the next sent by itself, the step finished when the window closes), edited and reordered
// through the steps' menu, learn mode, and the interface program's packets routed to the sheets bound to
// the sending instrument.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/CribSheet.h"
#include "instruments/CribSheetRef.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/cribsheets/CribSheetProcessHandler.h"
#include "instruments/cribsheets/CribWrapper.h"
#include "instruments/cribsheets/DCribItemProperties.h"
#include "instruments/cribsheets/DCribSheet.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPOnMeasDone.h"
#include "olmarek/ui/DWarnOnce.h"
#include "platform/ui/CButton.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/app/AddedInstrument.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace CribSheetCommandsTest
{

using platform::UserActions;

constexpr LONG kSuccess = 2, kFailure = 3;

// A job with the tracker (instrument 0) and the sheet "Holes" of steps H1 to H5 in group "Plate"; H1
// goes on to the next step by itself once measured.
class CribSheets : public CommandRun
{
protected:
    CribSheets()
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        sheet = new CribSheet;
        sheet->SetName("Holes");
        for (int i = 1; i <= 5; ++i) {
            auto* item = new CribItem;
            item->group = "Plate";
            item->target = ("H" + std::to_string(i)).c_str();
            item->autoIncrement = i == 1 ? 1 : 0;
            sheet->GetItems().Add(item);
        }
        Active().GetCribSheets().Add(sheet);
    }
    ~CribSheets() override
    {
        if (DCribSheet* open = sheet->GetWrapper().GetDialog())
            open->DestroyWindow();
    }

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }
    DCribSheet* Dialog() const { return sheet->GetWrapper().GetDialog(); }
    std::vector<std::string> Targets() const
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < sheet->GetItems().GetSize(); ++i)
            names.emplace_back(sheet->GetItems()[i].target.GetString());
        return names;
    }
    // The steps the rows show, by their data.
    std::vector<std::string> RowTargets()
    {
        std::vector<std::string> names;
        CribSheetFancyList& list = Dialog()->GetList();
        for (int row = 0; row < list.GetItemCount(); ++row)
            names.emplace_back(sheet->GetItems()[static_cast<unsigned long>(list.GetItemData(row))].target.GetString());
        return names;
    }
    int RowImage(int row)
    {
        LVITEM item;
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        return Dialog()->GetList().GetItem(&item) ? item.iImage : -1;
    }
    void Menu(int row, UINT command)
    {
        ui.AnswerMenu(command);
        Dialog()->GetList().RightClickByOperator(row);
        platform::EventLoop::Get().PumpWaiting(); // the chosen command is posted to the window
    }
    static bool WaitFor(const std::function<bool()>& done)
    {
        return platform::EventLoop::Get().RunUntil(done, std::chrono::seconds(30));
    }

    Instrument* tracker = nullptr;
    CribSheet* sheet = nullptr;
};

TEST_F(CribSheets, ThePlanStepRunsTheSheetWithTheInstrumentUntilItsWindowCloses)
{
    SetSimulatorTargets("H1 10 0 0\nH2 20 0 0\n");
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0");
    AddStepWithTexts(plan, 6100, {"", "holes", "0"});
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    ASSERT_TRUE(WaitFor([&] { return Dialog() != nullptr && plan.m_currentStep == 1; }));
    DCribSheet& window = *Dialog();
    CString shown;
    window.GetDlgItemText(int(IDC_CRIB_INSTRUMENT), shown);
    EXPECT_EQ(shown, tracker->GetFullName());
    EXPECT_TRUE(window.GetDlgItem(int(IDC_CRIB_MEASURE))->IsWindowVisible());
    EXPECT_FALSE(window.GetDlgItem(int(IDC_CRIB_SELECT_INSTRUMENT))->IsWindowVisible());

    // H1 is measured; its auto increment makes H2 the interface program's current step.
    window.GetList().ClickByOperator(0);
    ASSERT_TRUE(UserActions::Click(window, int(IDC_CRIB_MEASURE)));
    ASSERT_TRUE(WaitFor([&] { return sheet->GetItems()[0].status == CribItem::kMeasured; }));
    EXPECT_EQ(RowImage(0), DCribSheet::kMeasured);
    EXPECT_EQ(window.GetList().GetSingleSelection(), 1);
    Vector measured;
    EXPECT_TRUE(document.FindTarget(Active().GetName(), "Plate", "H1", &measured));
    EXPECT_EQ(plan.m_currentStep, 1); // the step waits for the window
    ASSERT_TRUE(UserActions::Click(window, int(IDC_CRIB_CLEAR_ALL_STATUS)));
    EXPECT_EQ(sheet->GetItems()[0].status, CribItem::kOpen);
    EXPECT_EQ(RowImage(0), DCribSheet::kBlank);

    UserActions::Click(window, int(IDC_CRIB_DONE));
    ASSERT_TRUE(WaitFor([&] { return plan.m_currentStep == 2; }));
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_FALSE(sheet->GetWrapper().HasInstrument()); // closing the window unbinds it
}

TEST_F(CribSheets, RunOpensTheSheetWithThePickedInstrumentAndRunAgainRebindsIt)
{
    AddInstrumentOptions options;
    options.m_typeCode = 6;
    Instrument* other = AddedInstrument(document, options, nullptr, nullptr, false);
    CTView view;
    auto pick = [&](const Instrument& instrument) {
        sheet->ToggleShow(); // the tree's "Run"
        document.m_pSelection->Clear();
        document.m_pSelection->SetSelectedRefAt(0, instrument.GetRef());
        SelectionBodyCall call(document, view, SelectionMode::CribSelectACribSheetInstrument);
        EXPECT_TRUE(SelectionBodies::Run("CribWrapper::OnSelectACribSheetInstrument", call));
    };
    pick(*tracker);
    DCribSheet* window = Dialog();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(sheet->GetWrapper().GetInstrument() == tracker->GetRef());
    pick(*other);
    EXPECT_EQ(Dialog(), window);
    EXPECT_TRUE(sheet->GetWrapper().GetInstrument() == other->GetRef());
    CString shown;
    window->GetDlgItemText(int(IDC_CRIB_INSTRUMENT), shown);
    EXPECT_EQ(shown, other->GetFullName());
}

TEST_F(CribSheets, AMissingCollectionInstrumentOrSheetFailsTheStepWithoutAText)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 6100, {"Nowhere", "Holes", "0"});
    AddStepWithTexts(plan, 6100, {"", "Holes", "3"});
    AddStepWithTexts(plan, 6100, {"", "Pins", "0"});
    ASSERT_TRUE(RunPlan(plan));
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(Status(plan, step), kFailure) << step;
    EXPECT_EQ(Dialog(), nullptr);
}

// A headless run has no operator to work the sheet's window, which would keep the step waiting for
// good: the step fails at once, and the run goes on.
TEST_F(CribSheets, AHeadlessRunFailsTheStepRatherThanWaitForTheSheet)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 6100, {"", "holes", "0"});
    const bool ran = AnsweringByDefault([&] { return RunPlan(plan); });
    ASSERT_TRUE(ran);
    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_EQ(Dialog(), nullptr);
}

// Why: the sheet opened as the step opens it with an operator ends only by its window; with the
// console host answering and nobody at the window, the step stays open however long the loop runs.
TEST_F(CribSheets, AnOpenSheetKeepsItsStepOpenWhileNobodyWorksItsWindow)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 6100, {"", "holes", "0"});
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    ASSERT_TRUE(WaitFor([&] { return Dialog() != nullptr; }));
    const bool ended = AnsweringByDefault([&] {
        return platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep != 0; }, std::chrono::seconds(2));
    });
    EXPECT_FALSE(ended);
    EXPECT_EQ(plan.m_currentStep, 0);
    ASSERT_NE(Dialog(), nullptr);
    UserActions::Click(*Dialog(), int(IDC_CRIB_DONE)); // only the window ends it
    ASSERT_TRUE(WaitFor([&] { return plan.m_currentStep == 1; }));
    EXPECT_EQ(Status(plan, 0), kSuccess);
}

TEST_F(CribSheets, TheStepsMenuDeletesEditsAndReordersTheSteps)
{
    sheet->ShowProperties();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->GetDlgItem(int(IDC_CRIB_MEASURE))->IsWindowVisible());

    Menu(2, ID_CRIB_ITEM_DELETE);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"H1", "H2", "H4", "H5"}));
    CribSheetFancyList& list = Dialog()->GetList();
    ASSERT_EQ(list.GetItemCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(int(list.GetItemData(row)), row);

    Menu(2, ID_CRIB_ITEM_MOVE_TOP); // H4 first, H1 where H4 was
    EXPECT_EQ(Targets(), (std::vector<std::string>{"H4", "H2", "H1", "H5"}));
    Menu(2, ID_CRIB_ITEM_MOVE_BOTTOM); // the second-to-last becomes last
    EXPECT_EQ(Targets(), (std::vector<std::string>{"H4", "H2", "H5", "H1"}));
    Menu(3, ID_CRIB_ITEM_MOVE_BOTTOM); // the last stays
    Menu(0, ID_CRIB_ITEM_MOVE_UP);     // the first stays
    Menu(0, ID_CRIB_ITEM_MOVE_DOWN);
    Menu(3, ID_CRIB_ITEM_MOVE_UP);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"H2", "H4", "H1", "H5"}));
    EXPECT_EQ(RowTargets(), Targets());

    ui.AnswerMenu(ID_CRIB_ITEM_EDIT);
    ui.AnswerModal<DCribItemProperties>([](DCribItemProperties& editor) {
        EXPECT_EQ(editor.m_target, "H4");
        UserActions::Type(editor, int(IDC_CRIB_ITEM_TARGET), "H9");
        UserActions::Type(editor, int(IDC_CRIB_ITEM_MODE), "Fine");
        UserActions::Click(editor, IDOK);
    });
    list.RightClickByOperator(1);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(sheet->GetItems()[1].target, "H9");
    EXPECT_EQ(sheet->GetItems()[1].mode, "Fine");
    CString row;
    row = list.GetItemText(1, 0);
    EXPECT_EQ(row, ":Plate:H9");

    ui.AnswerModal<DCribItemProperties>([](DCribItemProperties& editor) {
        UserActions::Type(editor, int(IDC_CRIB_ITEM_TARGET), "H10");
        UserActions::Click(editor, IDOK);
    });
    ASSERT_TRUE(UserActions::Click(*Dialog(), int(IDC_CRIB_ADD_NEW_ITEM)));
    ASSERT_EQ(sheet->GetItems().GetSize(), 5u);
    EXPECT_EQ(sheet->GetItems()[4].target, "H10");
    EXPECT_EQ(sheet->GetItems()[4].autoIncrement, 1); // the editor's default
    EXPECT_EQ(list.GetItemCount(), 5);
}

TEST_F(CribSheets, LearnModeNeedsAnInstrumentAndTakesTheStepsItReports)
{
    sheet->ShowProperties();
    DCribSheet& window = *Dialog();
    ui.AnswerMessageBox(IDOK, "Learn mode requires an instrument");
    ui.AnswerModal<DWarnOnce>([](DWarnOnce& notice) { UserActions::Click(notice, IDOK); });
    UserActions::Click(window, int(IDC_CRIB_LEARN_MODE));
    EXPECT_EQ(window.GetLearnMode(), 0);
    EXPECT_EQ(dynamic_cast<CButton*>(window.GetDlgItem(int(IDC_CRIB_LEARN_MODE)))->GetCheck(), 0);

    CribSheetProcessHandler& handler = document.GetCribSheetHandler();
    VXIPCribSheet learnt;
    learnt.m_group = "Plate";
    learnt.m_target = "L1";
    learnt.m_sheet = -1;
    sheet->GetWrapper().SetInstrument(tracker->GetRef(), true);
    handler.OnCribSheetPacket(tracker->GetRef(), learnt); // learn mode is off
    EXPECT_EQ(sheet->GetItems().GetSize(), 5u);

    ui.AnswerModal<DWarnOnce>([](DWarnOnce& notice) { UserActions::Click(notice, IDOK); });
    UserActions::Click(window, int(IDC_CRIB_LEARN_MODE));
    EXPECT_EQ(window.GetLearnMode(), 1);
    handler.OnCribSheetPacket(tracker->GetRef(), learnt);
    ASSERT_EQ(sheet->GetItems().GetSize(), 6u);
    EXPECT_EQ(sheet->GetItems()[5].target, "L1");
    EXPECT_EQ(sheet->GetItems()[5].autoIncrement, 1);
    EXPECT_EQ(window.GetList().GetItemCount(), 6);

    // "Measure" ends learn mode before it sends.
    window.GetList().ClickByOperator(5);
    ASSERT_TRUE(UserActions::Click(window, int(IDC_CRIB_MEASURE)));
    EXPECT_EQ(window.GetLearnMode(), 0);
    EXPECT_EQ(dynamic_cast<CButton*>(window.GetDlgItem(int(IDC_CRIB_LEARN_MODE)))->GetCheck(), 0);
}

TEST_F(CribSheets, PacketsReachTheOpenSheetsOfTheSendingInstrument)
{
    auto* second = new CribSheet(*sheet);
    Active().GetCribSheets().Add(second);
    ASSERT_NE(second->GetNumber(), sheet->GetNumber());
    for (CribSheet* each : {sheet, second}) {
        each->GetWrapper().OpenDialog(false);
        each->GetWrapper().SetInstrument(tracker->GetRef(), true);
    }
    CribSheetProcessHandler& handler = document.GetCribSheetHandler();
    VXIPOnMeasDone done;
    done.m_kind = 3;
    done.m_index = 1;
    done.m_sheet = -1;
    handler.OnMeasDone(tracker->GetRef(), done); // the first in job order only
    EXPECT_EQ(sheet->GetItems()[1].status, CribItem::kFailed);
    EXPECT_EQ(second->GetItems()[1].status, CribItem::kOpen);

    done.m_kind = 4;
    done.m_sheet = second->GetNumber();
    handler.OnMeasDone(tracker->GetRef(), done);
    EXPECT_EQ(second->GetItems()[1].status, CribItem::kDone);
    done.m_kind = 2;
    done.m_index = 4; // the last step: nothing follows
    AddInstrumentOptions options;
    options.m_typeCode = 6;
    const InstrumentRef other = AddedInstrument(document, options, nullptr, nullptr, false)->GetRef();
    handler.OnMeasDone(other, done); // another instrument: ignored
    EXPECT_EQ(second->GetItems()[4].status, CribItem::kOpen);
    handler.OnMeasDone(tracker->GetRef(), done);
    EXPECT_EQ(second->GetItems()[4].status, CribItem::kMeasured);

    // A closed sheet is unbound and hears nothing more; the interface program going away unbinds the other.
    sheet->GetWrapper().GetDialog()->DestroyWindow();
    EXPECT_FALSE(sheet->GetWrapper().HasInstrument());
    done.m_kind = 3;
    done.m_sheet = sheet->GetNumber();
    done.m_index = 0;
    handler.OnMeasDone(tracker->GetRef(), done);
    EXPECT_EQ(sheet->GetItems()[0].status, CribItem::kOpen);
    EXPECT_TRUE(handler.DetachInstrument(tracker->GetRef()));
    EXPECT_FALSE(second->GetWrapper().HasInstrument());
    CString shown;
    second->GetWrapper().GetDialog()->GetDlgItemText(int(IDC_CRIB_INSTRUMENT), shown);
    EXPECT_EQ(shown, "None Specified");
}

TEST_F(CribSheets, RemovingAnInstrumentUnbindsItsSheetsAndTheOthersFollowTheirInstruments)
{
    AddInstrumentOptions options;
    options.m_typeCode = 6;
    Instrument* other = AddedInstrument(document, options, nullptr, nullptr, false);
    auto* second = new CribSheet(*sheet);
    Active().GetCribSheets().Add(second);
    sheet->GetWrapper().OpenDialog(false);
    sheet->GetWrapper().SetInstrument(tracker->GetRef(), true);
    second->GetWrapper().OpenDialog(false);
    second->GetWrapper().SetInstrument(other->GetRef(), true);

    document.GetDatabase().RemoveInstrument(tracker->GetRef()); // the other moves up to index 0
    EXPECT_FALSE(sheet->GetWrapper().HasInstrument());
    CString shown;
    sheet->GetWrapper().GetDialog()->GetDlgItemText(int(IDC_CRIB_INSTRUMENT), shown);
    EXPECT_EQ(shown, "None Specified");
    ASSERT_TRUE(second->GetWrapper().HasInstrument());
    EXPECT_TRUE(second->GetWrapper().GetInstrument() == other->GetRef());
    tracker = nullptr;
}

TEST_F(CribSheets, ABindingFollowsItsInstrumentWhenAnEarlierCollectionGoes)
{
    CollectionArray& database = document.GetDatabase();
    const CollectionRef earlier = database.FindOrCreateCollection("Earlier");
    const CollectionRef later = database.FindOrCreateCollection("Later");
    AddInstrumentOptions options;
    options.m_typeCode = 6;
    Instrument* far = AddedInstrument(document, options, database.GetCollection(later), nullptr, false);
    ASSERT_NE(far, nullptr);
    sheet->GetWrapper().OpenDialog(false);
    sheet->GetWrapper().SetInstrument(far->GetRef(), true);

    ASSERT_TRUE(database.RemoveCollection(earlier));
    ASSERT_TRUE(sheet->GetWrapper().HasInstrument());
    EXPECT_TRUE(sheet->GetWrapper().GetInstrument() == far->GetRef());
    ASSERT_TRUE(database.RemoveCollection(far->GetRef()));
    EXPECT_FALSE(sheet->GetWrapper().HasInstrument());
}

TEST_F(CribSheets, TheWalkOverBoundSheetsGoesOnInTheNextCollectionFromItsFirstSheet)
{
    CollectionArray& database = document.GetDatabase();
    const CollectionRef later = database.FindOrCreateCollection("Later");
    auto* unbound = new CribSheet(*sheet);
    Active().GetCribSheets().Add(unbound); // index 1 of the first collection, never bound
    auto* far = new CribSheet(*sheet);
    database.GetCollection(later)->GetCribSheets().Add(far); // index 0 of the next collection
    for (CribSheet* each : {sheet, far}) {
        each->GetWrapper().OpenDialog(false);
        each->GetWrapper().SetInstrument(tracker->GetRef(), true);
    }
    CribSheetProcessHandler& handler = document.GetCribSheetHandler();
    CribSheetRef position;
    CribSheet* found = nullptr;
    ASSERT_TRUE(handler.FindNext(tracker->GetRef(), -1, found, position));
    EXPECT_EQ(found, sheet);
    ASSERT_TRUE(handler.FindNext(tracker->GetRef(), -1, found, position));
    EXPECT_EQ(found, far);
    EXPECT_FALSE(handler.FindNext(tracker->GetRef(), -1, found, position));

    position = CribSheetRef();
    ASSERT_TRUE(handler.FindNext(tracker->GetRef(), far->GetNumber(), found, position));
    EXPECT_EQ(found, far);
    far->GetWrapper().GetDialog()->DestroyWindow();
}

TEST(CribSheetReference, FollowsTheRemovalAndTheRedirectOfSheetsOfItsCollection)
{
    struct Case {
        int collection, sheet;    // the reference
        int removedCollection, removedSheet;
        bool wasRemoved;
        int sheetAfter;
    };
    const Case cases[] = {
        {1, 3, 1, 3, true, 3},  // the removed sheet itself
        {1, 3, 1, 1, false, 2}, // an earlier sheet went: one down
        {1, 3, 1, 4, false, 3}, // a later sheet went
        {1, 3, 0, 1, false, 3}, // a sheet of another collection went
    };
    for (const Case& c : cases) {
        CribSheetRef ref(CollectionIndex(c.collection), CribSheetIndex(c.sheet));
        const CribSheetRef removed(CollectionIndex(c.removedCollection), CribSheetIndex(c.removedSheet));
        EXPECT_EQ(ref.AdjustForRemoval(removed), c.wasRemoved);
        EXPECT_EQ(ref.GetCribSheetIndex().GetIndex(), c.sheetAfter);
        EXPECT_EQ(ref.GetCollectionIndex().GetIndex(), c.collection);
    }
    CribSheetRef ref(CollectionIndex(1), CribSheetIndex(2));
    const CribSheetRef to(CollectionIndex(0), CribSheetIndex(5));
    ref.Redirect(CribSheetRef(CollectionIndex(1), CribSheetIndex(3)), to);
    EXPECT_TRUE(ref == CribSheetRef(CollectionIndex(1), CribSheetIndex(2)));
    ref.Redirect(CribSheetRef(CollectionIndex(1), CribSheetIndex(2)), to);
    EXPECT_TRUE(ref == to);
}

} // namespace CribSheetCommandsTest
