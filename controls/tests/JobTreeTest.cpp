// The job tree inside the main frame, driven as the operator drives it, without a desktop.
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "plans/EmbeddedMP.h"
#include "olmarek/BKWObHolder.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CustomDraw.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/render/GLSurface.h"
#include "view/selection/SelectionModeTable.h"
#include "view/selection/SelectionPrompts.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A job item that records the operations the tree calls.
class RecordingItem : public DatabaseItem {
public:
    // The operations do nothing but append to calls, so one comparison checks both which of them
    // ran and in what order.
    void ToggleHighlight() override { calls.push_back("ToggleHighlight"); }
    // The choice is kept in the text: a start with choice 3 leaves "Trap 3", a stop with the same
    // choice "Stop 3".
    void TrapMeasurements(bool start, int choice) override
    {
        calls.push_back(CString(start ? "Trap " : "Stop ") + CString(std::to_string(choice)));
    }
    void Rename() override { calls.push_back("Rename"); }
    void ShowProperties() override { calls.push_back("Properties"); }
    void ShowReportOptions() override { calls.push_back("Report Options"); }
    void EditTolerance() override { calls.push_back("Tolerance"); }
    void ChangeOrder(int code) override { calls.push_back(CString("Order ") + CString(std::to_string(code))); }
    // This and IsHighlighted answer from plain fields, so a test can set the state that the
    // drawing has to reflect.
    bool IsHidden() override { return hidden; }
    bool IsHighlighted() override { return highlighted; }
    // GetSubMenu counts from 0, so index 10 is the eleventh popup of the resource. The tree is
    // passed as the owner window and TPM_RETURNCMD is not set, so the chosen command goes to the
    // tree as a WM_COMMAND message.
    int ShowContextMenu(POINT* point, CWnd* tree) override
    {
        CMenu menu;
        menu.LoadMenu(IDR_JOB_TREE_MENU);
        return menu.GetSubMenu(10)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point->x, point->y, tree);
    }
    std::vector<CString> calls;
    bool hidden = false;
    bool highlighted = false;
};

// Keeps the menus it is asked to show, and answers with a command.
class MenuHost : public platform::ScriptedUiHost {
public:
    // The check marks are read while the popup is up, because its menu may be a local of the
    // caller, as in RecordingItem, and be gone once the call returns. The base class then gives
    // the scripted answer.
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override
    {
        shown = request.menu;
        hideEmptyChecked = request.menu->GetMenuState(ID_HIDE_EMPTY_CATEGORIES, MF_BYCOMMAND) & MF_CHECKED;
        hideSubroutinesChecked = request.menu->GetMenuState(ID_HIDE_ALL_SUBROUTINES, MF_BYCOMMAND) & MF_CHECKED;
        return ScriptedUiHost::TrackPopupMenu(request);
    }
    // Null until a popup has been shown. Afterwards it is good only for a null check, as the menu
    // itself may no longer exist.
    const CMenu* shown = nullptr;
    bool hideEmptyChecked = false;
    bool hideSubroutinesChecked = false;
};

// Runs a real main frame on a new document and adds one recording item at the root, beside the
// job's own nodes. Tests act on the tree as an operator would and then read item.calls, the
// document or the scripted host.
class JobTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        ASSERT_TRUE(LoadFrameOnDocument(frame, document, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        // The tree in use is found through the application's main window. This must therefore come
        // before the item is inserted below, as InsertTreeItem returns null without it.
        application.m_pMainWnd = &frame;
        tree = &frame.GetTreeBar().GetTree();
        document.UpdateTree();
        // The item belongs to no collection, so UpdateTree makes no node for it; it is put in by
        // hand after the job's nodes. The pointer passed along is what leads from the node back to
        // the item.
        item.node = DatabaseItem::InsertTreeItem(TVI_ROOT, TVI_LAST, "Item", 3, &item, false);
    }
    void TearDown() override
    {
        // The view is the last member and so is destroyed before the frame, which must not keep it
        // as its active view.
        if (view)
            frame.SetActiveView(nullptr);
        // The application outlives the frame, by order of declaration, so its pointer to the
        // window is cleared first.
        application.m_pMainWnd = nullptr;
    }
    // The job's 3-D view, active in the frame, for the double clicks that a selection takes.
    void OpenView()
    {
        BuildSelectionPromptTables();
        // Held by the fixture so that it lives until TearDown has taken it out of the frame.
        view = std::make_unique<CTView>();
        document.AddView(view.get());
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 100), &frame, AFX_IDW_PANE_FIRST));
        // The double click needs an active view: without one it does nothing, as the last test of
        // this file shows.
        frame.SetActiveView(view.get());
    }
    // Handles the messages already waiting, among them the command chosen in a popup; without it
    // the item would not have been called yet.
    void Pump() { platform::EventLoop::Get().PumpWaiting(); }

    struct Item : RecordingItem {
        HTREEITEM node = nullptr;
    };

    // First of the members, so that it is ready before the windows are made and goes after them.
    MenuHost host;
    CWinApp application{"Veltrane"};
    CTDoc document;
    CMainFrame frame;
    CVXTree* tree = nullptr;
    Item item;
    // Empty unless the test calls OpenView; TearDown goes by that.
    std::unique_ptr<CTView> view;
};

TEST_F(JobTree, IsTheMainFramesTreeAndShowsTheJobsCollections)
{
    // The tree is compared as a VXTreeBase because a base class part can lie at another address
    // than the whole object.
    EXPECT_EQ(CVXTree::GetActiveTree(), static_cast<VXTreeBase*>(tree));
    EXPECT_EQ(VXTreeBase::GetJobTree(), static_cast<VXTreeBase*>(tree));
    HTREEITEM first = tree->GetRootItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tree->GetItemText(first), "A");
    // A node's data is the address of its job item, which is how the tree gets from a node to the
    // item it acts on.
    EXPECT_EQ(tree->GetItemData(first), DWORD_PTR(document.GetDatabase().GetAt(0)));
}

TEST_F(JobTree, WithoutAMainFrameThereIsNoTreeInUse)
{
    // The frame and its tree still exist; only the way to them is cut, and the lookups and the
    // insertion must then give null.
    application.m_pMainWnd = nullptr;
    EXPECT_EQ(CVXTree::GetActiveTree(), nullptr);
    EXPECT_EQ(VXTreeBase::GetJobTree(), nullptr);
    EXPECT_EQ(DatabaseItem::InsertTreeItem(TVI_ROOT, TVI_LAST, "Lost", 3, &item, false), nullptr);
}

TEST_F(JobTree, TheFirstMoveWithTheButtonHeldAfterAPressDragsTheNodesItem)
{
    std::vector<platform::DragRequest> drags;
    // Takes the place of the real drag, notes the request and reports a copy at once. The runner
    // is shared by the process, so the previous one is kept and put back at the end.
    const platform::DragDrop::Runner previous = platform::DragDrop::SetRunner([&drags](const platform::DragRequest& request) {
        drags.push_back(request);
        return DWORD(DROPEFFECT_COPY);
    });
    auto* circle = new Circle;
    circle->SetName("Bore");
    document.GetDatabase().GetAt(0)->GetBlobs().Add(circle);
    document.UpdateTree();
    HTREEITEM node = circle->GetTreeItem();
    ASSERT_NE(node, nullptr);
    // The press needs the node on display, so its parents are opened and it is scrolled into view.
    tree->EnsureVisible(node);
    tree->ClickByOperator(node);
    ASSERT_EQ(tree->GetCurrentItem(), circle);
    CRect label;
    // TRUE asks for the rectangle of the label's text instead of the whole row, so its centre lies
    // on the text.
    ASSERT_TRUE(tree->GetItemRect(node, &label, TRUE));
    const CPoint near = label.CenterPoint() + CPoint(1, 0); // no distance to go first
    tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(near.x), WORD(near.y)));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].format, CString(CVXTree::DragFormat));
    EXPECT_EQ(drags[0].allowedEffects, DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK));
    // The data is the holder's array with the one reference to the circle.
    {
        // Reads the data back as the receiving side of a drop would. The concrete type of the
        // reference has to survive the archive, hence the dynamic_cast to BlobRef below.
        CMemFile file;
        file.Attach(drags[0].data);
        CArchive archive(&file, CArchive::load);
        BKWObHolder<CollectionRef> holder;
        holder.Serialize(archive);
        const auto* reference = dynamic_cast<const BlobRef*>(holder.Get());
        ASSERT_NE(reference, nullptr);
        // The reference must lead to this very circle, not to an equal copy.
        EXPECT_EQ(document.GetDatabase().GetBlob(*reference), circle);
    }
    // Further moves drag nothing until the next press; a move without the button ends the wait.
    tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(near.x + 5), WORD(near.y)));
    // Still one: a press is good for a single drag, however far the pointer goes on moving.
    EXPECT_EQ(drags.size(), 1u);
    tree->ClickByOperator(node);
    tree->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(WORD(near.x), WORD(near.y)));
    // The button is down again but there was no new press. The move without the button has ended
    // the wait, so the count stays at 1.
    tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(near.x), WORD(near.y)));
    EXPECT_EQ(drags.size(), 1u);
    tree->ClickByOperator(node);
    tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(near.x), WORD(near.y)));
    EXPECT_EQ(drags.size(), 2u);
    // An item that gives no reference is not dragged.
    tree->ClickByOperator(item.node);
    tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(near.x), WORD(near.y)));
    EXPECT_EQ(drags.size(), 2u);
    platform::DragDrop::SetRunner(previous);
}

TEST_F(JobTree, ContextMenuCommandsReachTheItemOfTheNode)
{
    // The answer is queued before the press, as the popup asks for it while it is being shown.
    host.AnswerMenu(ID_HIGHLIGHT);
    tree->RightClickByOperator(item.node);
    Pump();
    // The right press makes the node's item current, and the commands that follow go to the
    // current item.
    EXPECT_EQ(tree->GetCurrentItem(), &item);
    host.AnswerMenu(ID_TRAP_MEASUREMENTS);
    tree->RightClickByOperator(item.node);
    Pump();
    // The members have consecutive command ids, and the distance from the first is the choice
    // passed on: first + 3 gives "Trap 3".
    tree->SendMessage(WM_COMMAND, ID_TRAP_MEASUREMENTS_MEMBER_FIRST + 3, 0); // the fourth member's trap entry
    EXPECT_EQ(item.calls, (std::vector<CString>{"ToggleHighlight", "Trap 0", "Trap 3"}));
}

TEST_F(JobTree, EmptySpaceShowsTheTreeOptionsWithTheHideEmptyCategoriesMark)
{
    // The order matters: the loop ends with the setting off, so the command after it must switch
    // it on.
    for (bool hide : {true, false}) {
        document.SetHideEmptyCategories(hide);
        // Command 0 means that the operator leaves the popup without choosing.
        host.AnswerMenu(0);
        // The point lies far from the nodes, and the message position is set to agree with it, so
        // that no node counts as pressed.
        platform::SetMessagePos(POINT{5000, 5000});
        tree->OpenContextMenu(CPoint(5000, 5000));
        ASSERT_NE(host.shown, nullptr);
        EXPECT_EQ(host.hideEmptyChecked, hide);
        // Opening the popup on empty space also gives up the current item.
        EXPECT_EQ(tree->GetCurrentItem(), nullptr);
    }
    tree->SendMessage(WM_COMMAND, ID_HIDE_EMPTY_CATEGORIES, 0);
    EXPECT_TRUE(document.GetHideEmptyCategories());
}

// A window that notes which items' quick reports were asked to refill.
class ReportWatcher : public JobWindowObserver {
public:
    // Watches from construction to destruction, so the lifetime of the object bounds the refreshes
    // it can see.
    ReportWatcher() { RegisterJobWindow(); }
    ~ReportWatcher() override { UnregisterJobWindow(); }
    void RefreshQuickReportsOfItem(DatabaseItem& item) override { refreshed.push_back(&item); }
    std::vector<DatabaseItem*> refreshed;
};

TEST_F(JobTree, CommandsThatChangeWhatReportsShowRefreshTheItemsQuickReports)
{
    const struct {
        UINT id;
        bool refreshes;
    } cases[] = {{ID_INCLUDE_IN_COMPOSITE, true}, {ID_PROPERTIES, true}, {ID_REPORT_OPTIONS, true},
                 {ID_TOLERANCE, true},            {ID_RENAME, false},    {ID_HIGHLIGHT, false}};
    // One click is enough: the item stays current for all the commands in the table.
    tree->ClickByOperator(item.node);
    for (const auto& c : cases) {
        // A new watcher for each command, so that a refresh from one is not counted for the next.
        ReportWatcher watcher;
        tree->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(watcher.refreshed, c.refreshes ? std::vector<DatabaseItem*>{&item} : std::vector<DatabaseItem*>{})
            << c.id;
    }
    // Six commands leave five entries: RecordingItem notes nothing for ID_INCLUDE_IN_COMPOSITE,
    // whose effect shows here only as the refresh.
    EXPECT_EQ(item.calls, (std::vector<CString>{"Properties", "Report Options", "Tolerance", "Rename", "ToggleHighlight"}));
}

TEST_F(JobTree, OrderChangesReachTheCurrentItemAndArePassedOnWithoutOne)
{
    const UINT moves[] = {ID_MOVE_UP, ID_MOVE_DOWN, ID_MOVE_TOP, ID_MOVE_BOTTOM};
    // Without a current item the tree reports the command as not handled, which lets the framework
    // offer it elsewhere.
    for (UINT id : moves)
        EXPECT_FALSE(tree->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    tree->ClickByOperator(item.node);
    for (UINT id : moves)
        EXPECT_TRUE(tree->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    // The code tells the item where to go: up is 0, down 1, top 2 and bottom 3.
    EXPECT_EQ(item.calls, (std::vector<CString>{"Order 0", "Order 1", "Order 2", "Order 3"}));
}

TEST_F(JobTree, CommandsWithoutACurrentItemDoNothingAndARemovedItemIsForgotten)
{
    tree->ClickByOperator(item.node);
    EXPECT_EQ(tree->GetCurrentItem(), &item);
    // The item is still alive here, so a tree that kept it as current would show up as a recorded
    // "Rename".
    tree->ReleaseItem(&item);
    tree->SendMessage(WM_COMMAND, ID_RENAME, 0);
    EXPECT_TRUE(item.calls.empty());
}

TEST_F(JobTree, NodesAreGreyWhenHiddenAndBoldWhenHighlighted)
{
    struct Case {
        bool hidden, highlighted;
        COLORREF color;
        int weight;
    };
    // Colour and weight are decided apart. With both flags set the grey of the hidden state wins
    // over the blue of the highlight, while the label stays bold.
    for (const Case& c : {Case{true, true, RGB(160, 160, 160), 700}, Case{false, true, RGB(0, 0, 200), 700},
                          Case{true, false, RGB(160, 160, 160), 400}}) {
        item.hidden = c.hidden;
        item.highlighted = c.highlighted;
        // Receives what the tree draws, so colours and weight can be checked without a screen.
        platform::ItemPaint paint;
        NMTVCUSTOMDRAW draw;
        draw.nmcd.hdr.hwndFrom = tree->m_hWnd;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
        draw.nmcd.paint = &paint;
        // Drawing finds the item through this parameter, which carries the same pointer as the
        // node's data.
        draw.nmcd.lItemlParam = LPARAM(&item);
        // A control sends its notifications to its parent, so the message takes that route here
        // too and must get from there to the tree's own drawing.
        tree->GetParent()->SendMessage(WM_NOTIFY, 0, LPARAM(&draw));
        EXPECT_TRUE(paint.painted);
        EXPECT_EQ(paint.textColor, c.color);
        EXPECT_EQ(paint.fontWeight, c.weight);
        EXPECT_EQ(paint.backColor, GetSysColor(COLOR_WINDOW)); // the text on the window colour
    }
}

TEST_F(JobTree, SubroutinePlansAreGreyAndHideAllSubroutinesTakesThemOutOfTheTree)
{
    CollectionEmbeddedMPs& plans = document.GetDatabase().GetAt(0)->GetEmbeddedMPs();
    auto* routine = new EmbeddedMP;
    routine->SetName("Probe.mp");
    routine->SetSubroutine(true);
    auto* plan = new EmbeddedMP;
    plan->SetName("Main.mp");
    plans.Add(routine);
    plans.Add(plan);
    document.UpdateTree();
    ASSERT_NE(routine->GetTreeItem(), nullptr);
    ASSERT_NE(plan->GetTreeItem(), nullptr);
    // Both plans have nodes at this point, so the folder is found through the one that stays
    // visible throughout.
    const HTREEITEM folder = tree->GetParentItem(plan->GetTreeItem());
    ASSERT_NE(folder, nullptr);

    // The tree draws the subroutine grey, the other plan in the window text colour.
    for (EmbeddedMP* shown : {routine, plan}) {
        platform::ItemPaint paint;
        NMTVCUSTOMDRAW draw;
        draw.nmcd.hdr.hwndFrom = tree->m_hWnd;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
        draw.nmcd.paint = &paint;
        draw.nmcd.lItemlParam = LPARAM(shown);
        tree->GetParent()->SendMessage(WM_NOTIFY, 0, LPARAM(&draw));
        // The recording item is neither hidden nor highlighted, so its colour stands for ordinary
        // text.
        EXPECT_EQ(paint.textColor, shown == routine ? RGB(127, 127, 127) : item.GetTreeTextColor());
    }

    // The folder's popup toggles the setting and shows it as a check mark.
    for (bool hide : {true, false}) {
        host.AnswerMenu(ID_HIDE_ALL_SUBROUTINES);
        // The folder is looked up again in each round through the plan that stays, since a change
        // of the setting may replace the nodes.
        tree->RightClickByOperator(tree->GetParentItem(plan->GetTreeItem()));
        Pump();
        // The mark is read while the popup is up, before the command takes effect. It therefore
        // shows the old setting: unchecked in the round that hides, checked in the one that shows
        // again.
        EXPECT_EQ(host.hideSubroutinesChecked, !hide);
        EXPECT_EQ(document.GetHideSubroutines(), hide);
        // Holds both ways: the subroutine has no node while hidden and gets one back afterwards.
        EXPECT_EQ(routine->GetTreeItem() == nullptr, hide);
        ASSERT_NE(plan->GetTreeItem(), nullptr);
        EXPECT_EQ(tree->GetItemText(plan->GetTreeItem()), "Main.mp");
    }
    // Hidden plans stay in the job.
    EXPECT_EQ(plans.GetSize(), 2u);
}

TEST_F(JobTree, ADoubleClickNeverExpandsAndOffersTheItemToTheSelection)
{
    OpenView();
    SelectionMode circleMode = SelectionMode::None;
    int circleStep = 0;
    // Searches the mode table instead of naming a mode. The first step that takes a circle is
    // kept, since the inner condition fails once circleMode is set.
    for (const auto& mode : selection::ModeDefinitions())
        for (std::size_t step = 0; step < mode.steps.size() && circleMode == SelectionMode::None; ++step)
            if (mode.steps[step].kind == PickKind::Circle)
                circleMode = mode.mode, circleStep = int(step);
    ASSERT_NE(circleMode, SelectionMode::None);
    // Setting mode and step directly makes the selection wait for a circle without starting a
    // command.
    document.m_pSelection->mode = circleMode;
    document.m_pSelection->step = circleStep;
    // The new job's folders open with it: close the root so that an expansion would show.
    tree->Expand(tree->GetRootItem(), TVE_COLLAPSE);
    // Were the root still open, the last check could not tell an expansion from the state before.
    ASSERT_FALSE(tree->GetItemState(tree->GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
    // The root is a collection and not a circle, so the waiting step must turn it down with this
    // message.
    host.AnswerMessageBox(IDOK, "Invalid selection.");
    tree->DoubleClickByOperator(tree->GetRootItem());
    // The message box did appear, which shows that the item was offered to the selection and not
    // just ignored.
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(document.m_pSelection->GetSelectedCount(), 0);
    EXPECT_FALSE(tree->GetItemState(tree->GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(JobTree, ALinePickedInTheTreeCountsAsPickedAtItsStart)
{
    OpenView();
    // A mode whose first step takes a line and that goes on after it.
    SelectionMode lineMode = SelectionMode::None;
    // Takes the first mode that fits. More than one step is required so that the selection still
    // has a step to go to after the line.
    for (const auto& mode : selection::ModeDefinitions())
        if (lineMode == SelectionMode::None && mode.steps.size() > 1 && mode.steps[0].kind == PickKind::Line)
            lineMode = mode.mode;
    ASSERT_NE(lineMode, SelectionMode::None);
    const int lineStep = 0;
    auto* line = new Line;
    line->SetName("Edge");
    line->SetFromPoints(Vector(0, 0, 0), Vector(10, 0, 0));
    line->m_pickedEnd = 1; // as a pick near its end in the view leaves it
    document.GetDatabase().GetAt(0)->GetBlobs().Add(line);
    document.UpdateTree();
    document.m_pSelection->mode = lineMode;
    document.m_pSelection->step = lineStep;
    // Called with the object itself, past the mouse handling, so no node has to be found or shown.
    CVXTree::ActOnDoubleClick(*line);
    EXPECT_EQ(line->m_pickedEnd, 0);
    // The line was also recorded as the pick of step 0, besides having its end reset.
    EXPECT_NE(document.m_pSelection->GetSelectedBlobRef(lineStep), nullptr);
}

// The operator's double click on an object's node records it at the waiting step, highlights it and
// moves on; on a point listed under its group the point answers the one-point step itself.
TEST_F(JobTree, ACircleOrAPointDoubleClickedOnItsNodeIsThePickOfTheWaitingStep)
{
    OpenView();
    // Gives the first mode that opens with this kind and has a further step, or None; the callers
    // check for None before they use it.
    auto modeStartingWith = [](PickKind kind) {
        for (const auto& mode : selection::ModeDefinitions())
            if (mode.steps.size() > 1 && mode.steps[0].kind == kind)
                return mode.mode;
        return SelectionMode::None;
    };
    auto* circle = new Circle;
    circle->SetName("Bore");
    auto* group = new Container;
    group->SetName("Nominals");
    // The group's only point, so it is found again below at index 0.
    group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
    document.GetDatabase().GetAt(0)->GetBlobs().Add(circle);
    document.GetDatabase().GetAt(0)->GetBlobs().Add(group);
    document.UpdateTree();
    SelectionWrapper& selection = *document.m_pSelection;

    selection.mode = modeStartingWith(PickKind::Circle);
    ASSERT_NE(selection.mode, SelectionMode::None);
    selection.step = 0;
    ASSERT_NE(circle->GetTreeItem(), nullptr);
    tree->DoubleClickByOperator(circle->GetTreeItem());
    EXPECT_TRUE(circle->IsHighlighted());
    // The pick answers step 0 and the selection moves on to step 1, which is why modes with a
    // single step are left out above.
    EXPECT_EQ(selection.step, 1);
    const BlobRef* picked = selection.GetSelectedBlobRef(0);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(document.GetDatabase().GetBlob(*picked), circle);

    // A point is appended to the pick list: a pick made before stays in front of it.
    selection.Clear();
    selection.mode = modeStartingWith(PickKind::Point);
    ASSERT_NE(selection.mode, SelectionMode::None);
    selection.step = 0;
    // Plays the earlier pick. It is a BlobRef and the point will be a TargetRef, so the two can be
    // told apart by type.
    selection.picks.Add(new BlobRef(circle->GetRef()));
    // The point is listed under its group, which has to be open before the point's node can be
    // double-clicked.
    tree->Expand(group->GetTreeItem(), TVE_EXPAND);
    Target* point = group->GetTargets().GetTarget(TargetIndex(0));
    ASSERT_NE(point->GetTreeItem(), nullptr);
    tree->DoubleClickByOperator(point->GetTreeItem());
    EXPECT_TRUE(point->IsHighlighted());
    EXPECT_EQ(selection.step, 1);
    // One pick put in by hand and one from the double click: the point was appended and replaced
    // nothing.
    ASSERT_EQ(selection.picks.GetSize(), 2u);
    EXPECT_EQ(dynamic_cast<const TargetRef*>(selection.picks.GetAt(0ul)), nullptr) << "the earlier pick stays";
    const auto* pickedPoint = dynamic_cast<const TargetRef*>(selection.picks.GetAt(1ul));
    ASSERT_NE(pickedPoint, nullptr);
    EXPECT_EQ(document.GetDatabase().GetTarget(*pickedPoint), point);
}

// A point group double-clicked while a step waits for one is highlighted and becomes the step's pick;
// a step of several groups takes each double click and stays.
TEST_F(JobTree, APointGroupDoubleClickedInTheTreeIsThePickOfAGroupStep)
{
    OpenView();
    // The second argument is the least number of steps. A step for several groups may stand alone,
    // while the single group asks for 2 so that there is a next step to reach.
    auto modeWith = [](PickKind kind, std::size_t steps) {
        for (const auto& mode : selection::ModeDefinitions())
            if (mode.steps.size() >= steps && mode.steps[0].kind == kind)
                return mode.mode;
        return SelectionMode::None;
    };
    auto* group = new Container;
    group->SetName("Nominals");
    document.GetDatabase().GetAt(0)->GetBlobs().Add(group);
    document.UpdateTree();
    SelectionWrapper& selection = *document.m_pSelection;

    const SelectionMode several = modeWith(PickKind::PointGroups, 1);
    ASSERT_NE(several, SelectionMode::None);
    selection.mode = several;
    selection.step = 0;
    CVXTree::ActOnDoubleClick(*group);
    CVXTree::ActOnDoubleClick(*group);
    EXPECT_TRUE(group->IsHighlighted());
    ASSERT_EQ(selection.picks.GetSize(), 2u); // each double click appends; duplicates are the step's concern
    // A step for several groups cannot know which double click is the last, so it goes on waiting.
    EXPECT_EQ(selection.step, 0);
    const auto* picked = dynamic_cast<const BlobRef*>(selection.picks.GetAt(0ul));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(document.GetDatabase().GetBlob(*picked), group);

    const SelectionMode one = modeWith(PickKind::PointGroup, 2);
    ASSERT_NE(one, SelectionMode::None);
    selection.Clear();
    // The first half left the group highlighted; without this the check below would pass whatever
    // the second double click did.
    group->SetHighlighted(false);
    selection.mode = one;
    selection.step = 0;
    CVXTree::ActOnDoubleClick(*group);
    EXPECT_TRUE(group->IsHighlighted());
    EXPECT_EQ(selection.step, 1) << "a single group pick moves on to the next step";
    const auto* single = dynamic_cast<const BlobRef*>(selection.picks.GetAt(0ul));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(document.GetDatabase().GetBlob(*single), group);
}

TEST_F(JobTree, ADoubleClickOutsideASelectionOpensThePropertiesAndRefreshesTheItemsQuickReports)
{
    // A label that leaves the reports alone, so that only the double click's own refresh shows.
    struct QuietLabelItem : RecordingItem {
        // Notes the call and does nothing else, in place of the inherited update of the label.
        void UpdateTreeLabel() override { calls.push_back("Label"); }
    } quiet;
    HTREEITEM node = DatabaseItem::InsertTreeItem(TVI_ROOT, TVI_LAST, "Quiet", 3, &quiet, false);
    {
        // This watcher lives only for the double click without a view, so the refresh expected
        // further down cannot mix with it.
        ReportWatcher watcher;
        tree->DoubleClickByOperator(node); // no 3-D view: nothing happens
        EXPECT_TRUE(quiet.calls.empty());
        EXPECT_TRUE(watcher.refreshed.empty());
    }
    // Hides the fixture's member of the same name, which stays empty. TearDown therefore does not
    // deactivate this view, and the test has to do it itself.
    CTView view;
    document.AddView(&view);
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 100), &frame, AFX_IDW_PANE_FIRST));
    frame.SetActiveView(&view);
    ReportWatcher watcher;
    tree->DoubleClickByOperator(node);
    // The label is brought up to date before the properties open.
    EXPECT_EQ(quiet.calls, (std::vector<CString>{"Label", "Properties"}));
    // Exactly one refresh, for the item that was double-clicked.
    EXPECT_EQ(watcher.refreshed, std::vector<DatabaseItem*>{&quiet});
    frame.SetActiveView(nullptr);
    // The item is a local that dies with this test, so the tree must neither keep it as current
    // nor hold a node that points to it.
    tree->ClearCurrentItem();
    tree->DeleteItem(node);
}

} // namespace
