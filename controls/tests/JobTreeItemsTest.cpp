// Frames, points and callout views in the job tree, driven as the operator drives them: their context-menu
// commands, their property dialog and the picks that double clicks make.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "controls/CVXTree.h"
#include "controls/tests/JobTreeDesk.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRefFolderItem.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/editing/DRenameGroup.h"
#include "document/editing/DRenamePoint.h"
#include "document/selection/DSelectCollectionFromFolder.h"
#include "document/selection/DSelectFolders.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/transform/DTrans.h"
#include "document/transform/DTransObjectsHandlers.h"
#include "document/transform/TransformCollectionHelper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/FrameDialog.h"
#include "objects/Target.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "relationships/PointToPointRel.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutWrapper.h"
#include "reports/DReportOptionsFrame.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"
#include "view/selection/SelectionModeTable.h"
#include "view/selection/SelectionPrompts.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace
{

using platform::UserActions;

class JobTreeItems : public job_tree_desk::JobTreeDesk
{
protected:
    // Whether the popup the item shows offers the command.
    bool Offers(DatabaseItem& item, UINT id)
    {
        UINT state = MF_GRAYED;
        ui.AnswerMenu(0);
        ui.inspect = [&](const CMenu& menu) { state = menu.GetMenuState(id, MF_BYCOMMAND); };
        POINT at{0, 0};
        item.ShowContextMenu(&at, tree);
        ui.inspect = nullptr;
        return state != UINT(-1) && !(state & MF_GRAYED);
    }
    Container& Group(const char* name)
    {
        BlobRef group = document.GetOrCreateGroup(name, true);
        return *document.GetDatabase().GetTargetGroup(group);
    }
    Frame& AddFrame(const char* name)
    {
        BlobRef added;
        document.AddNamedFrame(added, Transform(), name);
        return *DYNAMIC_DOWNCAST(Frame, document.GetDatabase().GetBlob(added));
    }
    CString Caption()
    {
        CString caption;
        frame.GetWorkingFrameButton().GetWindowText(caption);
        return caption;
    }
};

TEST_F(JobTreeItems, DeletingTheWorkingFrameMakesANewDefaultWorldFrameWorking)
{
    Frame& doomed = AddFrame("Doomed");
    ASSERT_TRUE(document.SetWorkingFrame(doomed.GetRef()));
    ui.AnswerMessageBox(IDYES, "Are you sure you want to DELETE");
    Command(doomed, ID_DELETE);

    auto* working = DYNAMIC_DOWNCAST(Frame, document.GetWorkingFrameObject());
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->GetName(), "Default WORLD");
    EXPECT_EQ(document.m_strWorkingFrameName, working->GetFullName());
    EXPECT_EQ(Caption(), "WCF: Default WORLD");
    Vector local;
    document.ToWorking(Vector(1, 2, 3), local);
    EXPECT_EQ(local, Vector(1, 2, 3));

    // Renaming a collection refreshes the caption, which reads the working frame again.
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Renamed");
        UserActions::Click(box, IDOK);
    });
    Command(*document.GetDatabase().GetAt(0), ID_RENAME);
    EXPECT_EQ(document.GetDatabase().GetAt(0)->GetName(), "Renamed");
    EXPECT_EQ(Caption(), "WCF: Default WORLD");
}

TEST_F(JobTreeItems, RemovingTheCollectionOfTheWorkingFrameMakesANewDefaultWorldFrameWorking)
{
    auto* other = new Collection;
    other->SetName("B");
    CollectionRef b = document.GetDatabase().AddCollection(other);
    document.GetDatabase().SetActiveCollection(b);
    Frame& elsewhere = AddFrame("Elsewhere");
    ASSERT_TRUE(document.SetWorkingFrame(elsewhere.GetRef()));
    document.GetDatabase().SetActiveCollection(document.GetDatabase().GetAt(0)->GetRef());
    const BlobRef world = document.GetDatabase().GetAt(0)->GetBlobs().GetAt(BlobIndex(0))->GetRef();

    ASSERT_TRUE(document.GetDatabase().RemoveCollection(b));
    Blob* working = document.GetWorkingFrameObject();
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->GetName(), "Default WORLD");
    EXPECT_NE(working->GetRef(), world);

    // Any other object goes without touching the working frame.
    Frame& spare = AddFrame("Spare");
    document.GetDatabase().RemoveBlob(spare.GetRef());
    EXPECT_EQ(document.GetWorkingFrameObject(), working);
}

TEST_F(JobTreeItems, ACalloutViewIsANodeOfItsFolderShownByADoubleClickAndDeletedAfterAsking)
{
    CollectionCallouts& views = document.GetDatabase().GetAt(0)->GetCallouts();
    auto* page = new CalloutPageView;
    page->SetName("Front");
    views.Add(page);
    HTREEITEM node = NodeOf(*page);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(tree->GetItemText(node), CString("Front"));
    EXPECT_FALSE(Offers(*page, ID_ADD_ITEM)) << "only the shown page takes callouts";

    tree->DoubleClickByOperator(node);
    EXPECT_TRUE(page->IsShown());
    EXPECT_TRUE(Offers(*page, ID_ADD_ITEM));
    EXPECT_TRUE(Offers(*page, ID_RENAME));
    EXPECT_TRUE(Offers(*page, ID_PROPERTIES)) << "the page properties dialog";

    ui.AnswerMessageBox(IDYES, "Are you sure you want to DELETE\ncallout view, 'Front'?");
    Command(*page, ID_DELETE);
    EXPECT_EQ(views.GetSize(), 0u);
    EXPECT_FALSE(document.GetCalloutManager().IsCalloutViewActive());
}

TEST_F(JobTreeItems, ThePointsOfAStepArePickedByDoubleClicksInTheTree)
{
    Container& group = Group("G");
    for (const char* name : {"A", "B", "C"})
        group.AddTarget(Vector(), name, 0.0);
    // The body of the three-point frame stands aside while the test looks at the picks it gets.
    const CString body = "CTDoc::OnConstructFrame3PointsOriginXAxisPointOnXYPlane";
    const SelectionBody previous = SelectionBodies::Find(body);
    int picksAtBody = -1;
    SelectionBodies::Unregister(body);
    SelectionBodies::Register(body, [&](SelectionBodyCall& call) { picksAtBody = call.doc.m_pSelection->GetSelectedCount(); });
    view.BeginSelection(SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXYPlane, nullptr, FALSE);

    for (unsigned long i = 0; i < 3; ++i)
        tree->DoubleClickByOperator(NodeOf(*group.GetTargets().GetAt(i)));
    if (previous)
        SelectionBodies::Register(body, previous);
    else
        SelectionBodies::Unregister(body);
    SelectionWrapper& selection = *document.m_pSelection;
    EXPECT_EQ(picksAtBody, 3); // the third pick completed the mode
    EXPECT_EQ(selection.mode, SelectionMode::None);
    ASSERT_EQ(selection.GetSelectedCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const TargetRef* picked = selection.GetSelectedTargetRef(i);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(document.GetDatabase().GetTarget(*picked), group.GetTargets().GetAt(static_cast<unsigned long>(i)));
    }
}

TEST_F(JobTreeItems, ADoubleClickTogglesAPointInAStepOfSeveralPoints)
{
    Container& group = Group("G");
    group.AddTarget(Vector(), "A", 0.0);
    group.AddTarget(Vector(), "B", 0.0);
    SelectionMode mode = SelectionMode::None;
    for (const auto& definition : selection::ModeDefinitions())
        if (mode == SelectionMode::None && definition.steps[0].kind == PickKind::Points)
            mode = definition.mode;
    ASSERT_NE(mode, SelectionMode::None);
    view.BeginSelection(mode, nullptr, FALSE);
    Target& a = *group.GetTargets().GetAt(0ul);
    Target& b = *group.GetTargets().GetAt(1ul);

    tree->DoubleClickByOperator(NodeOf(a));
    tree->DoubleClickByOperator(NodeOf(b));
    tree->DoubleClickByOperator(NodeOf(a));
    SelectionWrapper& selection = *document.m_pSelection;
    ASSERT_EQ(selection.pointPicks.GetSize(), 1u);
    EXPECT_EQ(document.GetDatabase().GetTarget(*selection.pointPicks.GetAt(0ul)), &b);
    EXPECT_FALSE(a.IsHighlighted());
    EXPECT_TRUE(b.IsHighlighted());
    EXPECT_EQ(selection.step, 0);
}

TEST_F(JobTreeItems, AllMeasurementsOfAPointAreDisabledAndActivatedWithThePointRecomputed)
{
    AddInstrumentOptions options;
    options.m_typeCode = 42;
    document.SetInstrumentLinksPermitted(false);
    Instrument* tracker = AddedInstrument(document, options, nullptr, nullptr, false);
    ASSERT_NE(tracker, nullptr);
    Container& group = Group("G");
    Target& point = *group.GetTargets().GetAt(group.AddTarget(Vector(1, 0, 0), "P", 0.0));
    TargetRef reference;
    ASSERT_TRUE(document.GetDatabase().FindTargetRef(&point, reference));
    tracker->FabricateMeasurement(reference);
    *point.GetPosition() = Vector(3, 0, 0);
    tracker->FabricateMeasurement(reference);
    ASSERT_EQ(point.GetMeasurementList().GetSize(), 2u);
    *point.GetPosition() = Vector(10, 10, 10); // moved by hand

    Command(point, ID_DISABLE_ALL_MEASUREMENTS);
    for (unsigned long m = 1; m < tracker->GetMeasurements().GetSize(); ++m)
        EXPECT_FALSE(tracker->GetMeasurements().GetAt(m)->IsActive());
    EXPECT_EQ(*point.GetPosition(), Vector(10, 10, 10)); // nothing to compute it from

    Command(point, ID_ACTIVATE_ALL_MEASUREMENTS);
    for (unsigned long m = 1; m < tracker->GetMeasurements().GetSize(); ++m)
        EXPECT_TRUE(tracker->GetMeasurements().GetAt(m)->IsActive());
    EXPECT_EQ(*point.GetPosition(), Vector(2, 0, 0));
}

TEST_F(JobTreeItems, DeletingAPointAsksAndRepairsTheReferencesBehindIt)
{
    Container& group = Group("G");
    for (const char* name : {"A", "B", "C"})
        group.AddTarget(Vector(), name, 0.0);
    Target& b = *group.GetTargets().GetAt(1ul);
    ui.AnswerMessageBox(IDNO, "Delete point:");
    Command(b, ID_DELETE);
    EXPECT_EQ(group.GetTargets().GetSize(), 3u);

    ui.AnswerMessageBox(IDYES, "A::G::B");
    Command(b, ID_DELETE);
    ASSERT_EQ(group.GetTargets().GetSize(), 2u);
    EXPECT_EQ(group.GetTargets().GetAt(1ul)->GetName(), "C");
}

TEST_F(JobTreeItems, ThePropertyDialogOfAFrameRefusesTheNameOfAnotherFrame)
{
    Frame& first = AddFrame("First");
    AddFrame("Second");
    document.GetOrCreateGroup("Points", true);
    Command(first, ID_PROPERTIES);
    auto* dialog = dynamic_cast<FrameDialog*>(first.GetPropertiesTracker().GetDlg());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsWindowVisible());

    const struct {
        const char* typed;
        const char* refusal;
        const char* kept;
    } cases[] = {
        {"", "Frames must be assigned a name!", "First"},
        {"second", "already\nin use by another frame", "First"},
        {"Points", nullptr, "Points"}, // a point group's name is free for a frame
        {"Third", nullptr, "Third"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.refusal)
            ui.AnswerMessageBox(IDOK, c.refusal);
        UserActions::Type(*dialog, IDC_COLLECTION_NAME, c.typed);
        UserActions::Click(*dialog, IDOK);
        EXPECT_EQ(first.GetName(), c.kept);
    }

    // Make Working: the frame becomes the working frame and the dialog says so.
    UserActions::Click(*dialog, IDC_MAKE_WORKING);
    EXPECT_EQ(document.GetWorkingFrameObject(), &first);
    CString status;
    dialog->GetDlgItemText(IDC_OBJECT_STATUS, status);
    EXPECT_EQ(status, "WORKING FRAME");
    EXPECT_TRUE(dialog->GetDlgItem(IDC_OBJECT_STATUS)->GetStyle() & SS_CENTER) << "a centred status line";
    EXPECT_EQ(Caption(), "WCF: Third");

    // Notes go to the frame on Close, which ends the dialog.
    UserActions::Type(*dialog, IDC_NOTES, "one\r\ntwo");
    UserActions::Click(*dialog, IDC_CLOSE);
    EXPECT_FALSE(first.GetPropertiesTracker().IsPopped());
    ASSERT_EQ(first.GetNoteLines().GetSize(), 2);
    EXPECT_EQ(first.GetNoteLines()[1], "two");
}

TEST_F(JobTreeItems, TheFrameDialogsTransformPlacesTheFrameAndFollowsItAsWorkingFrame)
{
    DTrans::s_nLastPositionKind = 0;
    DTrans::s_nLastOrientationKind = 0;
    Frame& placed = AddFrame("Placed");
    Command(placed, ID_PROPERTIES);
    auto* dialog = dynamic_cast<FrameDialog*>(placed.GetPropertiesTracker().GetDlg());
    ASSERT_NE(dialog, nullptr);
    UserActions::Click(*dialog, IDC_TRANSFORM);
    auto* position = dynamic_cast<DTrans*>(dialog->GetDlg());
    ASSERT_NE(position, nullptr);
    CString title;
    position->GetWindowText(title);
    EXPECT_EQ(title, "Frame Position");
    UserActions::Click(*dialog, IDC_TRANSFORM); // no second one
    EXPECT_EQ(dialog->GetDlg(), position);

    UserActions::Type(*position, IDC_TRANS_X, "4");
    UserActions::Click(*position, IDOK);
    EXPECT_EQ(placed.GetTransform().GetTranslation(), Vector(4, 0, 0));

    // As the working frame its placement reads as identity; a move carries the working frame along.
    UserActions::Click(*dialog, IDC_MAKE_WORKING);
    CString x;
    position->GetDlgItemText(IDC_TRANS_X, x);
    EXPECT_EQ(std::atof(x.GetString()), 0.0);
    UserActions::Type(*position, IDC_TRANS_X, "1");
    UserActions::Click(*position, IDOK);
    EXPECT_EQ(placed.GetTransform().GetTranslation(), Vector(5, 0, 0));
    EXPECT_EQ(document.GetWorkingTransform().GetTranslation(), Vector(5, 0, 0));
    position->GetDlgItemText(IDC_TRANS_X, x);
    EXPECT_EQ(std::atof(x.GetString()), 0.0);

    // Closing the frame's dialog closes its transform dialog with it.
    UserActions::Click(*dialog, IDC_CLOSE);
    EXPECT_FALSE(placed.GetPropertiesTracker().IsPopped());
}

TEST_F(JobTreeItems, RenameOfAPointOrAGroupOpensItsRenameDialog)
{
    Container& group = Group("G");
    Target& point = *group.GetTargets().GetAt(group.AddTarget(Vector(), "P", 0.0));
    ui.AnswerModal<DRenamePoint>([](DRenamePoint& dialog) {
        EXPECT_EQ(dialog.m_strCurrentPoint, "P");
        UserActions::Type(dialog, IDC_RENAME_NEW_POINT, "Q");
        UserActions::Click(dialog, IDOK);
    });
    Command(point, ID_RENAME);
    EXPECT_EQ(point.GetName(), "Q");

    ui.AnswerModal<DRenameGroup>([](DRenameGroup& dialog) {
        UserActions::Type(dialog, IDC_RENAME_NEW_GROUP, "H");
        UserActions::Click(dialog, IDOK);
    });
    Command(group, ID_RENAME);
    EXPECT_EQ(group.GetName(), "H");
}

TEST_F(JobTreeItems, CommandsStillWaitingForTheirDialogsAreGreyedInThePopups)
{
    Container& group = Group("G");
    Target& point = *group.GetTargets().GetAt(group.AddTarget(Vector(), "P", 0.0));
    Frame& frameObject = AddFrame("F");
    Collection& collection = *document.GetDatabase().GetAt(0);
    const struct {
        DatabaseItem* item;
        std::vector<UINT> greyed;
        std::vector<UINT> offered;
    } cases[] = {
        {&point,
         {},
         {ID_PROPERTIES, ID_TOLERANCE, ID_CENTER_IN_VIEW, ID_POINT_AT_TARGET, ID_ACTIVATE_ALL_MEASUREMENTS,
          ID_DISABLE_ALL_MEASUREMENTS, ID_DELETE, ID_RENAME, ID_ADD_WATCH_WINDOW}},
        {&frameObject, {}, {ID_PROPERTIES, ID_REPORT_OPTIONS}},
        {&collection,
         {},
         {ID_RENAME, ID_MOVE_TO_COLLECTION, ID_MOVE_UP, ID_MOVE_DOWN, ID_MOVE, ID_INSPECTION_DESIGN,
          ID_INSPECTION_REHEARSE, ID_INSPECT}},
    };
    for (const auto& c : cases) {
        for (UINT id : c.greyed)
            EXPECT_FALSE(Offers(*c.item, id)) << id;
        for (UINT id : c.offered)
            EXPECT_TRUE(Offers(*c.item, id)) << id;
    }
}

// The collection chooser's node of that label, searched in the whole tree.
HTREEITEM FindNode(const CTreeCtrl& tree, const CString& label, HTREEITEM first)
{
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == label)
            return item;
        if (HTREEITEM found = FindNode(tree, label, tree.GetChildItem(item)))
            return found;
    }
    return nullptr;
}

// Answers the collection chooser by double-clicking the collection of that name.
void PickCollectionNamed(platform::testing::ScriptedUi& ui, const char* name)
{
    ui.AnswerModal<DSelectCollectionFromFolder>([name](DSelectCollectionFromFolder& dialog) {
        CTreeCtrl& tree = dialog.GetTree();
        tree.DoubleClickByOperator(FindNode(tree, name, tree.GetRootItem()));
    });
}

TEST_F(JobTreeItems, TheCollectionChooserShowsFoldersAndTakesOnlyCollections)
{
    CollectionArray& database = document.GetDatabase();
    const CollectionRef b = database.FindOrCreateCollection("B");
    auto* fixtures = new CollectionFolder("Fixtures");
    ASSERT_TRUE(document.GetRootFolder().AddItem(fixtures));
    const CollectionRef c = database.FindOrCreateCollection("C");
    document.GetRootFolder().RemoveCollectionRef(c);
    fixtures->AddCollectionRef(c);

    CollectionRef chosen = b;
    ui.AnswerModal<DSelectCollectionFromFolder>([](DSelectCollectionFromFolder& dialog) {
        CTreeCtrl& tree = dialog.GetTree();
        EXPECT_FALSE(tree.GetStyle() & TVS_CHECKBOXES);
        EXPECT_EQ(tree.GetSelectedItem(), nullptr); // nothing is chosen before the operator chooses
        EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "A"); // the root folder has no node
        tree.ClickByOperator(FindNode(tree, "Fixtures", tree.GetRootItem()));
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded()); // a folder is no answer
        tree.ClickByOperator(FindNode(tree, "C", tree.GetRootItem()));
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(document.PickCollection(chosen));
    EXPECT_EQ(chosen, c);

    ui.AnswerModal<DSelectCollectionFromFolder>(
        [](DSelectCollectionFromFolder& dialog) { UserActions::Click(dialog, IDCANCEL); });
    EXPECT_FALSE(document.PickCollection(chosen));
    EXPECT_EQ(chosen, c);

    // Several: the ticked collections in tree order; none ticked is an empty answer.
    BKWObArray<CollectionRef> several;
    ui.AnswerModal<DSelectCollectionFromFolder>([](DSelectCollectionFromFolder& dialog) {
        CTreeCtrl& tree = dialog.GetTree();
        EXPECT_TRUE(tree.GetStyle() & TVS_CHECKBOXES);
        tree.SetCheck(FindNode(tree, "C", tree.GetRootItem()), TRUE);
        tree.SetCheck(FindNode(tree, "B", tree.GetRootItem()), TRUE);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(document.PickCollections(several, false));
    ASSERT_EQ(several.GetSize(), 2u);
    EXPECT_EQ(*several.GetAt(0), b);
    EXPECT_EQ(*several.GetAt(1), c);
}

TEST_F(JobTreeItems, MoveCollectionToFolderFilesTheCollectionInTheFolderChosen)
{
    CollectionArray& database = document.GetDatabase();
    const CollectionRef b = database.FindOrCreateCollection("B");
    auto* fixtures = new CollectionFolder("Fixtures");
    ASSERT_TRUE(document.GetRootFolder().AddItem(fixtures));
    auto* sub = new CollectionFolder("Sub");
    ASSERT_TRUE(fixtures->AddItem(sub));
    Collection& collection = *database.GetCollection(b);

    // Cancelled: nothing moves.
    ui.AnswerModal<DSelectFolders>([](DSelectFolders& dialog) { UserActions::Click(dialog, IDCANCEL); });
    Command(collection, ID_MOVE);
    CollectionRefFolderItem* entry = nullptr;
    ASSERT_TRUE(document.GetRootFolder().FindCollectionEntry(b, entry));
    EXPECT_EQ(entry->GetParentFolder(), &document.GetRootFolder());

    ui.AnswerModal<DSelectFolders>([&](DSelectFolders& dialog) {
        CTreeCtrl& tree = dialog.GetTree();
        EXPECT_FALSE(tree.GetStyle() & TVS_CHECKBOXES);
        // The root folder is shown, folders only: no collection node.
        EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), document.GetRootFolder().GetName());
        EXPECT_EQ(FindNode(tree, "B", tree.GetRootItem()), nullptr);
        EXPECT_NE(FindNode(tree, "Sub", tree.GetRootItem()), nullptr);
        tree.SelectItem(nullptr);
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded()); // no folder chosen yet
        tree.ClickByOperator(FindNode(tree, "Sub", tree.GetRootItem()));
        UserActions::Click(dialog, IDOK);
    });
    Command(collection, ID_MOVE);
    ASSERT_TRUE(document.GetRootFolder().FindCollectionEntry(b, entry));
    EXPECT_EQ(entry->GetParentFolder(), sub);
    ASSERT_EQ(sub->GetSize(), 1u);
    EXPECT_EQ(sub->GetAt(0), entry);
    EXPECT_NE(NodeOf(collection), nullptr); // shown again, now under its new folder
    EXPECT_EQ(tree->GetParentItem(collection.GetTreeItem()), sub->GetTreeItem());
}

// With check boxes the folder chooser still takes a double click as OK; it then names no folder.
TEST_F(JobTreeItems, TheSeveralChoiceFolderChooserClosesOnADoubleClickWithNoName)
{
    CStringArray chosen;
    chosen.Add("stale");
    DSelectFolders dialog(&document.GetRootFolder(), &chosen);
    dialog.SetSingleChoice(false);
    ui.AnswerModal<DSelectFolders>([](DSelectFolders& shown) {
        CTreeCtrl& tree = shown.GetTree();
        EXPECT_TRUE(tree.GetStyle() & TVS_CHECKBOXES);
        tree.DoubleClickByOperator(tree.GetRootItem());
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(chosen.GetSize(), 0);
}

// Both choosers' templates: the tree at 5253, "Expand" at 4070 and "Collapse" at 4084, which expand
// or collapse every node.
TEST_F(JobTreeItems, TheFolderChoosersExpandAndCollapseEveryNodeFromTheirButtons)
{
    auto* fixtures = new CollectionFolder("Fixtures");
    ASSERT_TRUE(document.GetRootFolder().AddItem(fixtures));
    ASSERT_TRUE(fixtures->AddItem(new CollectionFolder("Sub")));
    auto check = [&](FolderTreeDialog& dialog, std::initializer_list<const char*> folders) {
        CTreeCtrl& tree = dialog.GetTree();
        ASSERT_EQ(dialog.GetDlgItem(5253), static_cast<CWnd*>(&tree));
        CString text;
        dialog.GetDlgItemText(4070, text);
        EXPECT_EQ(text, "Expand");
        dialog.GetDlgItemText(4084, text);
        EXPECT_EQ(text, "Collapse");
        std::vector<HTREEITEM> nodes;
        for (const char* folder : folders) {
            nodes.push_back(FindNode(tree, folder, tree.GetRootItem()));
            ASSERT_NE(nodes.back(), nullptr) << folder;
            EXPECT_TRUE(tree.GetItemState(nodes.back(), TVIS_EXPANDED) & TVIS_EXPANDED) << folder;
        }
        UserActions::Click(dialog, 4084);
        for (HTREEITEM node : nodes)
            EXPECT_FALSE(tree.GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED);
        UserActions::Click(dialog, 4070);
        for (HTREEITEM node : nodes)
            EXPECT_TRUE(tree.GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED);
        UserActions::Click(dialog, IDCANCEL);
    };

    CStringArray names;
    ui.AnswerModal<DSelectFolders>(
        [&](DSelectFolders& dialog) { check(dialog, {document.GetRootFolder().GetName(), "Fixtures"}); });
    EXPECT_EQ(DSelectFolders(&document.GetRootFolder(), &names).DoModal(), IDCANCEL);

    BKWObArray<CollectionRef> collections;
    ui.AnswerModal<DSelectCollectionFromFolder>(
        [&](DSelectCollectionFromFolder& dialog) { check(dialog, {"Fixtures"}); });
    EXPECT_EQ(DSelectCollectionFromFolder(&document.GetDatabase(), &document.GetRootFolder(), &collections).DoModal(),
              IDCANCEL);
}

TEST_F(JobTreeItems, AnObjectMovedToAnotherCollectionIsFollowedByTheReferencesToItAndBehindIt)
{
    CollectionArray& database = document.GetDatabase();
    const CollectionRef b = database.FindOrCreateCollection("B");
    AddFrame("Resident");
    Frame& moved = AddFrame("Moved");
    Frame& behind = AddFrame("Behind");
    const BlobRef movedFrom = moved.GetRef();
    const BlobRef behindFrom = behind.GetRef();
    ASSERT_TRUE(document.SetWorkingFrame(behind.GetRef()));
    const int arrivals = int(database.GetCollection(b)->GetBlobs().GetSize());

    PickCollectionNamed(ui, "B");
    Command(moved, ID_MOVE_TO_COLLECTION);
    EXPECT_EQ(moved.GetRef(), BlobRef(b, BlobIndex(arrivals)));
    EXPECT_EQ(database.GetBlob(BlobRef(b, BlobIndex(arrivals))), &moved);
    EXPECT_EQ(behind.GetRef(), BlobRef(behindFrom, BlobIndex(behindFrom.GetBlobIndex().GetIndex() - 1)));
    EXPECT_EQ(document.GetWorkingFrameRef(), behind.GetRef()); // behind the old place: one down
    EXPECT_EQ(document.GetWorkingFrameObject(), &behind);

    // The working frame itself moves: its reference follows it.
    PickCollectionNamed(ui, "B");
    Command(behind, ID_MOVE_TO_COLLECTION);
    EXPECT_EQ(document.GetWorkingFrameObject(), &behind);
    EXPECT_EQ(CollectionRef(document.GetWorkingFrameRef()), b);

    // Its own collection is refused and nothing changes.
    PickCollectionNamed(ui, "B");
    ui.AnswerMessageBox(IDOK, "Unable to relocate object.");
    Command(moved, ID_MOVE_TO_COLLECTION);
    EXPECT_EQ(moved.GetRef(), BlobRef(b, BlobIndex(arrivals)));
    EXPECT_NE(movedFrom, moved.GetRef());
}

TEST_F(JobTreeItems, MoveAllMovesEveryItemOfTheFolderAndRelationshipsLeaveTheirList)
{
    CollectionArray& database = document.GetDatabase();
    Collection& a = *database.GetAt(0);
    const CollectionRef b = database.FindOrCreateCollection("B");
    Group("G1");
    Group("G2");
    AddFrame("Stays");
    DatabaseBranchItem* groups = nullptr;
    for (unsigned long i = 0; i < a.GetBranches().GetSize(); ++i)
        if (a.GetBranches().GetAt(i)->GetItemClass() == RUNTIME_CLASS(Container))
            groups = a.GetBranches().GetAt(i);
    ASSERT_NE(groups, nullptr);

    PickCollectionNamed(ui, "B");
    Command(*groups, ID_MOVE_TO_COLLECTION);
    BlobIndex found;
    EXPECT_FALSE(a.GetBlobs().FindGroup("G1", found));
    EXPECT_FALSE(a.GetBlobs().FindGroup("G2", found));
    EXPECT_TRUE(database.GetCollection(b)->GetBlobs().FindGroup("G1", found));
    EXPECT_TRUE(database.GetCollection(b)->GetBlobs().FindGroup("G2", found));
    EXPECT_TRUE(a.GetBlobs().FindByName("Stays", found));

    auto* relationship = new PointToPointRel;
    relationship->SetName("Gap");
    a.GetRelationships().AddRelationship(relationship);
    PickCollectionNamed(ui, "B");
    Command(*relationship, ID_MOVE_TO_COLLECTION);
    EXPECT_EQ(a.GetRelationships().GetCount(), 0);
    EXPECT_EQ(relationship->GetWrapper(), &database.GetCollection(b)->GetRelationships());
    EXPECT_EQ(database.GetCollection(b)->GetRelationships().GetAt(0), relationship);
}

// The transform dialog a tracker opened, with the values typed and applied.
DTrans& ApplyInDialog(ModelessDialogTracker& tracker, std::initializer_list<std::pair<int, const char*>> values)
{
    auto* dialog = dynamic_cast<DTrans*>(tracker.GetDlg());
    EXPECT_NE(dialog, nullptr);
    for (const auto& [id, text] : values)
        UserActions::Type(*dialog, id, text);
    UserActions::Click(*dialog, IDOK);
    return *dialog;
}

TEST_F(JobTreeItems, MoveAndCopyOfAnObjectOpenTheTransformDialogOnThatObjectAlone)
{
    DTrans::s_nLastPositionKind = 0; // Cartesian X, Y, Z
    DTrans::s_nLastOrientationKind = 0;
    Frame& moved = AddFrame("Moved");
    Frame& bystander = AddFrame("Bystander");
    document.m_pSelection->SetSelectedRefAt(0, bystander.GetRef()); // an earlier pick is not moved

    Command(moved, ID_MOVE);
    DTransMoveObjectsHandler& mover = document.GetMoveObjectsHandler();
    ASSERT_EQ(mover.GetObjects().GetSize(), 1u);
    EXPECT_EQ(mover.GetObjects()[0], moved.GetRef());
    DTrans& moveDialog = ApplyInDialog(mover, {{IDC_TRANS_Z, "5"}});
    EXPECT_EQ(moved.GetTransform().GetTranslation(), Vector(0, 0, 5));
    EXPECT_EQ(bystander.GetTransform().GetTranslation(), Vector(0, 0, 0));
    UserActions::Close(moveDialog);

    CollectionBlobs& objects = document.GetDatabase().GetAt(0)->GetBlobs();
    const unsigned long before = objects.GetSize();
    Command(moved, ID_COPY);
    ASSERT_EQ(objects.GetSize(), before + 1);
    Blob& copy = *objects.GetAt(BlobIndex(int(before)));
    EXPECT_NE(copy.GetName(), moved.GetName());
    DTrans& copyDialog = ApplyInDialog(document.GetCopyObjectsHandler(), {{IDC_TRANS_X, "2"}});
    EXPECT_EQ(copy.GetTransform().GetTranslation(), Vector(2, 0, 5));
    EXPECT_EQ(moved.GetTransform().GetTranslation(), Vector(0, 0, 5));
    UserActions::Close(copyDialog);
}

TEST_F(JobTreeItems, MovingACollectionCarriesItsObjectsAndInstrumentsFromWhereTheyStarted)
{
    AddInstrumentOptions options;
    options.m_typeCode = 42;
    document.SetInstrumentLinksPermitted(false);
    Instrument* tracker = AddedInstrument(document, options, nullptr, nullptr, false);
    ASSERT_NE(tracker, nullptr);
    const Vector instrumentStart = tracker->GetPlacement().GetTranslation();
    Frame& frameObject = AddFrame("Carried");
    frameObject.SetInstrumentAssociation(tracker->GetRef());
    DTrans::s_nLastPositionKind = 0;
    DTrans::s_nLastOrientationKind = 0;
    Collection& collection = *document.GetDatabase().GetAt(0);
    TransformCollectionHelper& helper = collection.GetTransformHelper();

    Command(collection, ID_MOVE_TO_COLLECTION);
    ASSERT_TRUE(helper.IsPopped());
    CString title;
    helper.GetDlg()->GetWindowText(title);
    EXPECT_EQ(title, collection.GetName());
    EXPECT_FALSE(frameObject.GetInstrumentAssociation().IsValid()); // set aside during the move

    ApplyInDialog(helper, {{IDC_TRANS_X, "100"}});
    EXPECT_EQ(frameObject.GetTransform().GetTranslation(), Vector(100, 0, 0));
    EXPECT_EQ(tracker->GetPlacement().GetTranslation(), instrumentStart + Vector(100, 0, 0));
    // Each applied transform replaces the previous one.
    DTrans& dialog = ApplyInDialog(helper, {{IDC_TRANS_X, "50"}});
    EXPECT_EQ(frameObject.GetTransform().GetTranslation(), Vector(50, 0, 0));
    EXPECT_EQ(tracker->GetPlacement().GetTranslation(), instrumentStart + Vector(50, 0, 0));

    // A second "Move" while the dialog is open starts nothing: the start placements stay.
    Command(collection, ID_MOVE_TO_COLLECTION);
    EXPECT_EQ(helper.GetDlg(), &dialog);
    ApplyInDialog(helper, {{IDC_TRANS_X, "10"}});
    EXPECT_EQ(frameObject.GetTransform().GetTranslation(), Vector(10, 0, 0));

    UserActions::Close(dialog);
    EXPECT_FALSE(helper.IsPopped());
    EXPECT_EQ(frameObject.GetTransform().GetTranslation(), Vector(10, 0, 0));
    EXPECT_EQ(frameObject.GetInstrumentAssociation(), tracker->GetRef());
}

TEST_F(JobTreeItems, AMovedCollectionFollowsTheWorkingFrame)
{
    // Values are typed in the working frame: X of a frame turned a quarter about Z is Y of the job.
    Frame& carried = AddFrame("Carried");
    Frame& working = AddFrame("Turned");
    Transform turned;
    turned.SetRotation(Vector(0, 0, 1), 90.0);
    turned.SetTranslation(Vector(7, 0, 0));
    working.SetTransform(turned);
    ASSERT_TRUE(document.SetWorkingFrame(working.GetRef()));
    ASSERT_EQ(carried.GetTransform().GetTranslation(), Vector(0, 0, 0));
    Collection& collection = *document.GetDatabase().GetAt(0);
    DTrans::s_nLastPositionKind = 0;
    DTrans::s_nLastOrientationKind = 0;

    Command(collection, ID_MOVE_TO_COLLECTION);
    DTrans& dialog = ApplyInDialog(collection.GetTransformHelper(), {{IDC_TRANS_X, "3"}});
    const Vector moved = carried.GetTransform().GetTranslation();
    EXPECT_NEAR(moved.x, 0, 1e-9);
    EXPECT_NEAR(moved.y, 3, 1e-9);
    EXPECT_NEAR(moved.z, 0, 1e-9);
    EXPECT_NEAR(collection.GetTransformHelper().GetMotion().GetTranslation().y, 3, 1e-9);
    UserActions::Close(dialog);
}

} // namespace

// The points' x coordinates of a group, in its order.
std::vector<double> Xs(const Container& group)
{
    std::vector<double> xs;
    for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i)
        xs.push_back(group.GetTargets().GetAt(i)->GetPosition()->x);
    return xs;
}

TEST_F(JobTreeItems, SubdivideMovesTheSecondHalfOfThePointsIntoANewGroup)
{
    const struct {
        int points;
        std::vector<double> kept;
        std::vector<double> moved;
    } cases[] = {
        {2, {0}, {1}},
        {3, {0}, {1, 2}},
        {5, {0, 1}, {2, 3, 4}},
    };
    for (const auto& c : cases) {
        CString name;
        name.Format("G%d", c.points);
        Container& group = Group(name);
        for (int i = 0; i < c.points; ++i) {
            CString point;
            point.Format("P%d", i);
            group.AddTarget(Vector(i, 0, 0), point, 0.0);
        }
        Command(group, ID_SUBDIVIDE_GROUP);
        EXPECT_EQ(Xs(group), c.kept) << c.points;
        BlobIndex found;
        CollectionBlobs& blobs = document.GetDatabase().GetAt(0)->GetBlobs();
        ASSERT_TRUE(blobs.FindGroup(name + " - 2nd half", found)) << c.points;
        const auto* second = DYNAMIC_DOWNCAST(Container, blobs.GetAt(found));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(Xs(*second), c.moved) << c.points;
    }
}

TEST_F(JobTreeItems, SubdivideFillsANewGroupOfTheActiveCollectionUnderAFreeName)
{
    Container& group = Group("G");
    for (int i = 0; i < 4; ++i)
        group.AddTarget(Vector(i, 0, 0), "P", 0.0);
    auto* other = new Collection;
    other->SetName("B");
    CollectionRef b = document.GetDatabase().AddCollection(other);
    document.GetDatabase().SetActiveCollection(b);
    CString taken = "G - 2nd half";
    other->GetBlobs().CreateGroup(taken);

    Command(group, ID_SUBDIVIDE_GROUP);
    EXPECT_EQ(Xs(group), (std::vector<double>{0, 1}));
    BlobIndex found;
    ASSERT_TRUE(other->GetBlobs().FindGroup("G - 2nd half*", found));
    const auto* second = DYNAMIC_DOWNCAST(Container, other->GetBlobs().GetAt(found));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Xs(*second), (std::vector<double>{2, 3}));
    EXPECT_FALSE(document.GetDatabase().GetAt(0)->GetBlobs().FindGroup("G - 2nd half", found));
}

TEST_F(JobTreeItems, SubdivideRefusesAGroupOfLessThanTwoPoints)
{
    Container& empty = Group("Empty");
    Container& single = Group("Single");
    single.AddTarget(Vector(), "P", 0.0);
    for (Container* group : {&empty, &single}) {
        const unsigned long groups = document.GetDatabase().GetAt(0)->GetBlobs().GetSize();
        ui.AnswerMessageBox(IDOK, "Not enough points.");
        Command(*group, ID_SUBDIVIDE_GROUP);
        EXPECT_EQ(document.GetDatabase().GetAt(0)->GetBlobs().GetSize(), groups);
    }
    EXPECT_EQ(single.GetTargets().GetSize(), 1u);
}

TEST_F(JobTreeItems, ReportOptionsOfAFrameEditItsOwnOptionsOnOk)
{
    Frame& frameObject = AddFrame("F");
    const BOOL before = frameObject.GetReportOptions().m_bShowFixedAngles;
    ui.AnswerModal<DReportOptionsFrame>([](DReportOptionsFrame& dialog) {
        UserActions::Click(dialog, IDC_RO_FRAME_FIXED_ANGLES);
        UserActions::Click(dialog, IDCANCEL);
    });
    Command(frameObject, ID_REPORT_OPTIONS);
    EXPECT_EQ(frameObject.GetReportOptions().m_bShowFixedAngles, before);

    ui.AnswerModal<DReportOptionsFrame>([](DReportOptionsFrame& dialog) {
        UserActions::Click(dialog, IDC_RO_FRAME_FIXED_ANGLES);
        UserActions::Click(dialog, IDOK);
    });
    Command(frameObject, ID_REPORT_OPTIONS);
    EXPECT_NE(frameObject.GetReportOptions().m_bShowFixedAngles, before);
}
