// The category folders under each collection of the job tree, driven through the main frame's tree.
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/BranchPoints.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/database/items/CollectionPictures.h"
#include "document/editing/DObjectReplace.h"
#include "document/editing/DObjectReplaceConfirm.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "instruments/Instrument.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/GraphicalBlob.h"
#include "objects/OneD.h"
#include "objects/PictureItem.h"
#include "objects/Target.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/Vector.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutPageView.h"
#include "reports/QuickReportControlBar.h"
#include "reports/Wiggle.h"
#include "res/resource.h"
#include "testsupport/platform/MenuRecordingHost.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Adds nothing to GraphicalBlob, so a ShapeObject is as plain an object as the "Graphical
// Entities" folder can hold. The tests give it a name and add it to a collection's blob list.
class ShapeObject : public GraphicalBlob
{
};

// Builds a new document, main frame and tree for each test, with one point group in the first
// collection and empty folders hidden. A typical test changes the collection, calls UpdateTree and
// compares labels, or queues answers on the host, right-clicks a node, calls Pump and then checks
// the data and the tree. Answers must be queued before the click, because the popup and any
// dialogs take them while the command runs.
class BranchFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The new document supplies the collection that GetAt(0) fetches below, and also a WORLD
        // frame, which is why "Frames" shows up in the expected folders.
        document.OnNewDocument();
        // A failure here ends SetUp with the tree, collection and group still null. GoogleTest
        // then skips the test body but still runs TearDown, which therefore relies on none of
        // them.
        ASSERT_TRUE(LoadFrameOnDocument(frame, document, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        application.m_pMainWnd = &frame;
        tree = &frame.GetTreeBar().GetTree();
        collection = document.GetDatabase().GetAt(0);
        group = new Container;
        group->SetName("Group1");
        // The points take indexes 0 and 1 in the group's targets; tests fetch P1 with GetAt(0UL)
        // and P2 with GetAt(1UL).
        group->AddTarget(Vector(1, 2, 3), "P1", 0);
        group->AddTarget(Vector(4, 5, 6), "P2", 0);
        collection->GetBlobs().Add(group);
        // With this on, only folders that hold something have a node, so the starting tree is just
        // "Point Groups" and "Frames". Tests that need every folder turn it off and call
        // UpdateTree again.
        document.SetHideEmptyCategories(true);
        document.UpdateTree();
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so the frame goes before the application.
        // Clearing the pointer keeps the application from pointing at a frame that no longer
        // exists.
        application.m_pMainWnd = nullptr;
    }
    // Handles the messages already waiting. Each popup opened in these tests is followed by this
    // call before its entries or effects are checked.
    void Pump() { platform::EventLoop::Get().PumpWaiting(); }

    // Lists the labels of the direct children in tree order. Deeper levels are left out, so a
    // collection gives its folders but not the objects inside them.
    std::vector<CString> Children(HTREEITEM node) const
    {
        std::vector<CString> labels;
        for (HTREEITEM child = tree->GetChildItem(node); child; child = tree->GetNextSiblingItem(child))
            labels.push_back(tree->GetItemText(child));
        return labels;
    }
    // Returns the first direct child whose text equals the label exactly, or nullptr when there is
    // none. Tests use the nullptr to show that a folder has left the tree.
    HTREEITEM Child(HTREEITEM node, const CString& label) const
    {
        for (HTREEITEM child = tree->GetChildItem(node); child; child = tree->GetNextSiblingItem(child))
            if (tree->GetItemText(child) == label)
                return child;
        return nullptr;
    }
    // Asks the collection for its handle at each use, so no test keeps a collection handle from
    // before a tree update.
    HTREEITEM CollectionNode() const { return collection->GetTreeItem(); }
    // Searches the collection's own branch list, not the tree, so it also finds a folder that is
    // hidden and has no node. Returns nullptr for an unknown label.
    DatabaseBranchItem* Folder(const CString& label) const
    {
        BKWObArray<DatabaseBranchItem>& branches = collection->GetBranches();
        for (unsigned long i = 0; i < branches.GetSize(); ++i)
            if (branches.GetAt(i)->GetLabel() == label)
                return branches.GetAt(i);
        return nullptr;
    }

    // Declared first, so the host exists before the application, document and frame are built and
    // is destroyed after them.
    MenuRecordingHost host;
    CWinApp application{"Veltrane"};
    CTDoc document;
    CMainFrame frame;
    // These three pointers are set in SetUp and never deleted by the fixture: the tree is part of
    // the frame, and the collection and group are reached through the document.
    CVXTree* tree = nullptr;
    Collection* collection = nullptr;
    Container* group = nullptr;
};

TEST_F(BranchFolders, EveryCategoryHasItsFolderInOrderWhileEmptyFoldersAreShown)
{
    document.SetHideEmptyCategories(false);
    document.UpdateTree();
    // Comparing whole vectors checks the 33 labels, their order and the absence of extra folders
    // in one step.
    const std::vector<CString> labels = Children(CollectionNode());
    const std::vector<CString> expected = {"Instruments",
                                           "Point Groups",
                                           "Frames",
                                           "Lines",
                                           "BSplines",
                                           "Planes",
                                           "Circles",
                                           "Ellipses",
                                           "Cylinders",
                                           "Spheres",
                                           "Cones",
                                           "Paraboloids",
                                           "Polygonized Surfaces",
                                           "Surfaces",
                                           "Vector Groups",
                                           "Point Clouds",
                                           "1-D Data",
                                           "Relationships",
                                           "Perimeters",
                                           "Callouts",
                                           "Charts",
                                           "VX Doc",
                                           "VX Report Templates",
                                           "Measurement Plans",
                                           "Embedded Files",
                                           "Graphical Entities",
                                           "Crib Sheets",
                                           "VX Reports",
                                           "Annotations",
                                           "GD&T Datums",
                                           "Feature Checks",
                                           "Pictures",
                                           "VX Dynamic Reports"};
    EXPECT_EQ(labels, expected);
    // The icon number is not the folder's position: "Pictures" is the 32nd label, yet its image is
    // 33. The selected image is fetched because the call needs somewhere to put it, but it is not
    // compared.
    int image = 0, selected = 0;
    ASSERT_TRUE(tree->GetItemImage(Child(CollectionNode(), "Pictures"), image, selected));
    EXPECT_EQ(image, 33);
}

TEST_F(BranchFolders, HiddenEmptyFoldersComeAndGoWithTheirItems)
{
    // A new job holds its point group and the WORLD frame.
    EXPECT_EQ(Children(CollectionNode()), (std::vector<CString>{"Point Groups", "Frames"}));

    collection->GetOneDs().Add(new OneD);
    document.UpdateTree();
    EXPECT_EQ(Children(CollectionNode()), (std::vector<CString>{"Point Groups", "Frames", "1-D Data"}));

    // The shape goes into the same blob list as Group1 but appears under another folder. The two
    // Children checks below show that neither folder picks up the other's object.
    auto* shape = new ShapeObject;
    shape->SetName("Box");
    collection->GetBlobs().Add(shape);
    document.UpdateTree();
    HTREEITEM graphical = Child(CollectionNode(), "Graphical Entities");
    ASSERT_NE(graphical, nullptr);
    EXPECT_EQ(Children(graphical), (std::vector<CString>{"Box"}));
    EXPECT_EQ(Children(Child(CollectionNode(), "Point Groups")), (std::vector<CString>{"Group1"}));

    // Removing the only data set must take its folder away on the next update, while "Graphical
    // Entities", which still holds Box, stays.
    collection->GetOneDs().DeleteAll();
    document.UpdateTree();
    EXPECT_EQ(Children(CollectionNode()), (std::vector<CString>{"Point Groups", "Frames", "Graphical Entities"}));
}

// The folder puts each feature check in under its label; a second pass keeps the node it has.
TEST_F(BranchFolders, AFeatureCheckHasItsNodeUnderItsFolder)
{
    auto* check = new FeatureCheckBase;
    check->SetName("Flat");
    collection->GetFeatureChecks().Add(check);
    document.UpdateTree();
    HTREEITEM folder = Child(CollectionNode(), "Feature Checks");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Children(folder), (std::vector<CString>{"Flat"}));
    // The handle is kept for comparison because labels alone would also match if the second update
    // removed the node and inserted a new one.
    const HTREEITEM node = check->GetTreeItem();
    ASSERT_NE(node, nullptr);
    document.UpdateTree();
    EXPECT_EQ(check->GetTreeItem(), node);
    EXPECT_EQ(Children(folder), (std::vector<CString>{"Flat"}));
}

TEST_F(BranchFolders, PointsAppearWhenTheirGroupIsExpanded)
{
    HTREEITEM groupNode = Child(Child(CollectionNode(), "Point Groups"), "Group1");
    ASSERT_NE(groupNode, nullptr);
    // Before expansion the group reports children although no child nodes exist yet; the points
    // are inserted when the operator opens it.
    EXPECT_TRUE(tree->ItemHasChildren(groupNode));
    EXPECT_TRUE(Children(groupNode).empty());
    tree->ExpandByOperator(groupNode, true);
    EXPECT_EQ(Children(groupNode), (std::vector<CString>{"P1", "P2"}));
    // An update after the expansion must neither drop the points nor insert them a second time.
    document.UpdateTree();
    EXPECT_EQ(Children(groupNode), (std::vector<CString>{"P1", "P2"}));

    // Both the group and a point inside it must forget their handles, since a handle kept after
    // removal would name a node that is gone.
    collection->RemoveAllFromTree();
    EXPECT_EQ(group->GetTreeItem(), nullptr);
    EXPECT_EQ(group->GetTargets().GetAt(0UL)->GetTreeItem(), nullptr);
}

TEST_F(BranchFolders, PointGroupsFolderHidesAndShowsEveryGroupAndPoint)
{
    // Starting with points switched off makes it visible that Hide All also switches the type on:
    // the group and its points end up hidden one by one while GetShowPoints is true.
    document.SetShowPoints(false);
    HTREEITEM folder = Child(CollectionNode(), "Point Groups");
    host.AnswerMenu(ID_HIDE_ALL);
    tree->RightClickByOperator(folder);
    Pump();
    EXPECT_EQ(host.entries.front(), "Show Type");
    // The ticks are those of the popup as it opened, before its command ran. That is why nothing
    // is ticked here although the next line finds the type shown.
    EXPECT_TRUE(host.checked.empty());
    EXPECT_TRUE(document.GetShowPoints());
    EXPECT_FALSE(group->IsVisible());
    EXPECT_FALSE(group->GetTargets().GetAt(1UL)->IsShown());

    host.AnswerMenu(ID_SHOW_ALL);
    tree->RightClickByOperator(folder);
    Pump();
    // "Show Type" is ticked now because the Hide All command before it left the type switched on.
    EXPECT_EQ(host.checked, (std::vector<CString>{"Show Type"}));
    EXPECT_TRUE(group->IsVisible());
    EXPECT_TRUE(group->GetTargets().GetAt(1UL)->IsShown());

    // Show acts as a toggle on the type: it was on, so this choice turns it off.
    host.AnswerMenu(ID_SHOW);
    tree->RightClickByOperator(folder);
    Pump();
    EXPECT_FALSE(document.GetShowPoints());
}

TEST_F(BranchFolders, CompositeReportReachesOnlyFoldersWithChildItems)
{
    ChartIndex chart;
    // A chart is needed so that the "Charts" folder has a node to right-click while empty folders
    // are hidden.
    collection->GetCharts().CreateChart(2, chart);
    document.UpdateTree();
    ASSERT_TRUE(group->IsInCompositeReport());
    // "Charts" must come first. Its command has to leave the group included, and once "Point
    // Groups" has excluded the group, that could no longer be seen.
    for (const char* label : {"Charts", "Point Groups"}) {
        host.AnswerMenu(ID_COMPOSITE_REPORT_EXCLUDE_ALL);
        tree->RightClickByOperator(Child(CollectionNode(), label));
        Pump();
        EXPECT_EQ(group->IsInCompositeReport(), CString(label) == "Charts") << label;
    }
}

TEST_F(BranchFolders, DeleteAllAsksWithTheCountAndRemovesTheFolder)
{
    for (const char* name : {"a", "b", "c"}) {
        auto* picture = new PictureItem;
        picture->SetName(name);
        collection->GetPictures().Add(picture);
    }
    document.UpdateTree();
    HTREEITEM folder = Child(CollectionNode(), "Pictures");
    ASSERT_NE(folder, nullptr);

    // The count in the question comes from the three pictures added above. Answering No must leave
    // the list as it was, so the same question can be asked again below.
    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDNO, "Remove 3 picture files?");
    tree->RightClickByOperator(folder);
    Pump();
    EXPECT_EQ(collection->GetPictures().GetSize(), 3UL);

    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDYES, "Remove 3 picture files?");
    tree->RightClickByOperator(folder);
    Pump();
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(collection->GetPictures().GetSize(), 0UL);
    // The test does not call UpdateTree after the command, so the command itself must bring the
    // tree up to date. The folder object stays in the branch list and only loses its node.
    EXPECT_EQ(Child(CollectionNode(), "Pictures"), nullptr);
    EXPECT_EQ(Folder("Pictures")->GetTreeItem(), nullptr);
}

// Emptying the list alone would leave an instrument trapping into a deleted item, a Quick Report page
// on it and references that designate whatever item next takes the index: each item goes through
// the object database.
TEST_F(BranchFolders, DeleteAllOfListsThatOthersReferToLeavesNoPageOrReferenceOnAGoneItem)
{
    struct Case {
        const char* folder;
        const char* question;
        // The second item matters because it sits at index 1, the index that the holder's
        // annotation reference names.
        std::function<DatabaseItem*()> addTwo; // the second item
        std::function<unsigned long()> count;
        bool reported; // whether the item has a Quick Report (annotations and feature checks have none)
    };
    Collection& c = *collection;
    const Case cases[] = {
        {"Annotations", "Remove 2 Annotations?",
         [&c] {
             c.GetAnnotations().Add(new Annotation);
             auto* second = new Annotation;
             c.GetAnnotations().Add(second);
             return second;
         },
         [&c] { return c.GetAnnotations().GetSize(); },
         false},
        {"GD&T Datums", "Remove 2 Datums?",
         [&c] {
             c.GetDatums().Add(new DatumBase);
             auto* second = new DatumBase;
             c.GetDatums().Add(second);
             return second;
         },
         [&c] { return c.GetDatums().GetSize(); },
         true},
        {"Feature Checks", "Remove 2 Feature Checks?",
         [&c] {
             c.GetFeatureChecks().Add(new FeatureCheckBase);
             auto* second = new FeatureCheckBase;
             c.GetFeatureChecks().Add(second);
             return second;
         },
         [&c] { return c.GetFeatureChecks().GetSize(); },
         false},
        {"Callouts", "Remove 2 Callout Views?",
         [&c] {
             c.GetCallouts().Add(new CalloutPageView);
             auto* second = new CalloutPageView;
             c.GetCallouts().Add(second);
             return second;
         },
         [&c] { return c.GetCallouts().GetSize(); },
         true},
    };
    // A datum in another collection that shows this collection's second annotation.
    auto* other = new Collection;
    other->SetName("Other");
    document.GetDatabase().AddCollection(other);
    auto* holder = new DatumBase;
    other->GetDatums().Add(holder);
    // The reference is set while the annotation list is still empty. The first case then adds two
    // annotations, at indexes 0 and 1, so the reference names the second one until Delete All
    // removes it.
    holder->GetAnnotationReference() = AnnotationRef(collection->GetIndex(), AnnotationIndex(1));
    // The instrument and the holder live in the other collection, so the folder's command does not
    // delete them and both can be checked afterwards. The one instrument serves every case.
    auto* instrument = new Instrument;
    other->GetInstruments().Add(instrument);

    for (const Case& each : cases) {
        SCOPED_TRACE(each.folder);
        DatabaseItem* second = each.addTwo();
        document.UpdateTree();
        // The trap and the report page must be in place before the delete, or the checks after it
        // would pass without proving anything.
        instrument->GetTrapWrapper().StartTrapping(second);
        ASSERT_EQ(frame.ShowQuickReport(second, nullptr, false, true), each.reported);
        // Each case starts with no pages, as the end of the previous one checks. Datums and
        // callouts therefore give one page, annotations and feature checks none.
        ASSERT_EQ(frame.GetReportBar().GetPages().size(), each.reported ? 1u : 0u);
        host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDYES, each.question);
        tree->RightClickByOperator(Child(CollectionNode(), each.folder));
        Pump();
        EXPECT_EQ(host.PendingAnswers(), 0);
        EXPECT_EQ(each.count(), 0UL);
        EXPECT_EQ(Child(CollectionNode(), each.folder), nullptr);
        EXPECT_FALSE(instrument->GetTrapWrapper().IsTrapping()) << "no instrument traps into a deleted item";
        EXPECT_TRUE(frame.GetReportBar().GetPages().empty()) << "no page is left on a deleted item";
    }
    EXPECT_FALSE(holder->GetAnnotationReference().IsValid()) << "the datum's annotation is gone, not another";
}

TEST_F(BranchFolders, AnnotationsPopupDropsMakeFeatureChecksWhenNoneCan)
{
    collection->GetAnnotations().Add(new Annotation);
    document.UpdateTree();
    // Zero chooses no command, so the popup is only recorded and the collection stays unchanged.
    host.AnswerMenu(0);
    tree->RightClickByOperator(Child(CollectionNode(), "Annotations"));
    Pump();
    // Calling back() on an empty vector is undefined, so the test stops here if no popup was
    // recorded.
    ASSERT_FALSE(host.entries.empty());
    EXPECT_EQ(std::count(host.entries.begin(), host.entries.end(), CString("Make Feature Checks")), 0);
    EXPECT_EQ(host.entries.back(), "Create Annotation");
}

TEST_F(BranchFolders, ObjectFoldersStandForTheirClass)
{
    EXPECT_TRUE(Folder("Point Groups")->IsKindOf(RUNTIME_CLASS(BranchPoints)));
    EXPECT_EQ(Folder("Point Groups")->GetItemClass(), RUNTIME_CLASS(Container));
    EXPECT_EQ(Folder("Graphical Entities")->GetItemClass(), RUNTIME_CLASS(GraphicalBlob));
    EXPECT_FALSE(Folder("Charts")->IsKindOf(RUNTIME_CLASS(BranchObject)));
    BKWObArray<DatabaseItem> children;
    collection->GetChildItems(children);
    // The blob list holds WORLD before the group, but the child items come in folder order, with
    // "Point Groups" ahead of "Frames".
    ASSERT_EQ(children.GetSize(), 2UL); // the group, then the new job's WORLD frame
    EXPECT_EQ(children.GetAt(0), group);
    EXPECT_TRUE(children.GetAt(1)->IsKindOf(RUNTIME_CLASS(Frame)));
    // RemoveAll and not DeleteAll, because the group and the frame still belong to the collection.
    children.RemoveAll();
}

TEST_F(BranchFolders, AnObjectsPopupCommandsActOnIt)
{
    auto* box = new ShapeObject;
    box->SetName("Box");
    collection->GetBlobs().Add(box);
    auto* other = new ShapeObject;
    other->SetName("Crate");
    // The second collection holds a shape of the same type, to tell a command on one object from a
    // command on the whole type.
    auto* second = new Collection;
    second->SetName("B");
    document.GetDatabase().AddCollection(second);
    second->GetBlobs().Add(other);
    document.UpdateTree();
    tree->ExpandByOperator(Child(CollectionNode(), "Graphical Entities"), true);
    HTREEITEM node = Child(Child(CollectionNode(), "Graphical Entities"), "Box");
    ASSERT_NE(node, nullptr);

    host.AnswerMenu(ID_SHOW);
    tree->RightClickByOperator(node);
    Pump();
    EXPECT_EQ(std::count(host.entries.begin(), host.entries.end(), CString("Edit Instrument Association")), 0);
    EXPECT_EQ(std::count(host.entries.begin(), host.entries.end(), CString("Make Surface from Object")), 0);
    // "Show" is ticked because the box was visible when the popup opened; choosing it then hides
    // the box.
    EXPECT_EQ(host.checked, (std::vector<CString>{"Show", "Include in Composite Quick Reports"}));
    EXPECT_FALSE(box->IsVisible());

    host.AnswerMenu(ID_SHOW_ALL_OF_TYPE); // "Show All" of the type, in every collection
    // Both shapes are hidden at this point, the box by the previous command and the crate by this
    // call, so Show All has to change each of them.
    other->SetVisible(false, false);
    tree->RightClickByOperator(node);
    Pump();
    EXPECT_TRUE(box->IsVisible());
    EXPECT_TRUE(other->IsVisible());

    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDNO, "the selected object, 'Box'?");
    tree->RightClickByOperator(node);
    Pump();
    ASSERT_EQ(collection->GetBlobs().GetSize(), 3UL); // WORLD, the group and the box
    // The question is written to the job log even when the answer is No. Find gives -1 when the
    // text is absent, so any other result means the last entry contains it.
    const LogWrapper& log = document.GetJobLog();
    EXPECT_NE(log.GetEntry(log.GetCount() - 1).GetTitle().Find("the selected object, 'Box'?"), -1);

    host.AnswerMenu(ID_DELETE).AnswerMessageBox(IDYES, "the selected object, 'Box'?");
    tree->RightClickByOperator(node);
    Pump();
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(collection->GetBlobs().GetSize(), 2UL);
    // Box was the only shape in this collection. Crate, in the other collection, does not keep
    // this folder in the tree.
    EXPECT_EQ(Child(CollectionNode(), "Graphical Entities"), nullptr);
}

TEST_F(BranchFolders, ReplaceRenamesTheFoldersObjectsAsTheOperatorConfirms)
{
    using platform::UserActions;
    // What the operator does in each confirmation: press a button, perhaps after editing or unticking.
    struct Step {
        int button;
        // Null leaves the name the dialog proposes, so IDOK then accepts the plain replacement.
        const char* editedName;
        bool keepConfirming;
    };
    // One step stands for each confirmation expected to open, in order, and the names are listed
    // in blob order. "Other" does not contain "Box", so it never gets a step.
    struct Case {
        bool confirm;
        std::vector<Step> steps;
        std::vector<CString> names;
    };
    // In the second case Cancel keeps Box1, OK with an edited name turns Box2 into Lid2, and Abort
    // leaves Box3. In the third, unticking in the first dialog and pressing OK renames Box1, Box2
    // and Box3 with no further questions.
    const Case cases[] = {
        {false, {}, {"Crate1", "Crate2", "Other", "Crate3"}},
        {true,
         {{IDCANCEL, nullptr, true}, {IDOK, "Lid2", true}, {IDC_ABORT, nullptr, true}},
         {"Box1", "Lid2", "Other", "Box3"}},
        {true, {{IDOK, nullptr, false}}, {"Crate1", "Crate2", "Other", "Crate3"}},
    };
    for (const Case& c : cases) {
        // This empties the whole blob list, the WORLD frame and the fixture's group included, so
        // the names compared below are only the four shapes. The group pointer must not be used
        // from here on.
        collection->GetBlobs().DeleteAll();
        for (const char* name : {"Box1", "Box2", "Other", "Box3"}) {
            auto* shape = new ShapeObject;
            shape->SetName(name);
            collection->GetBlobs().Add(shape);
        }
        document.UpdateTree();
        host.AnswerMenu(ID_REPLACE_NAMES);
        host.AnswerModal<DObjectReplace>([&c](DObjectReplace& dialog) {
            // The box is ticked each time the dialog opens, even after an earlier case unticked
            // it, so a single click is what turns confirming off.
            EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CONFIRM_REPLACE), 1u);
            UserActions::Type(dialog, IDC_SEARCH_TEXT, "Box");
            UserActions::Type(dialog, IDC_REPLACE_TEXT, "Crate");
            if (!c.confirm)
                UserActions::Click(dialog, IDC_CONFIRM_REPLACE);
            UserActions::Click(dialog, IDOK);
        });
        for (const Step& step : c.steps)
            host.AnswerModal<DObjectReplaceConfirm>([step](DObjectReplaceConfirm& dialog) {
                if (step.editedName)
                    UserActions::Type(dialog, IDC_NEW_NAME, step.editedName);
                if (!step.keepConfirming)
                    UserActions::Click(dialog, IDC_CONFIRM_REPLACE);
                // The button comes last because it closes the dialog; the edit and the untick have
                // to be made before it.
                UserActions::Click(dialog, step.button);
            });
        tree->RightClickByOperator(Child(CollectionNode(), "Graphical Entities"));
        Pump();
        EXPECT_EQ(host.PendingAnswers(), 0);
        std::vector<CString> names;
        // Naming BKWObArray<Blob> calls the base array's GetAt directly, whatever GetAt the list
        // class itself declares.
        for (unsigned long i = 0; i < collection->GetBlobs().GetSize(); ++i)
            names.push_back(collection->GetBlobs().BKWObArray<Blob>::GetAt(i)->GetName());
        EXPECT_EQ(names, c.names);
        // No UpdateTree is called after the command, so the tree must already show the new names,
        // in the same order as the list.
        EXPECT_EQ(Children(Child(CollectionNode(), "Graphical Entities")), c.names);
    }
}

TEST_F(BranchFolders, FolderPopupsOfferTheirOwnCommandTexts)
{
    // Showing empty folders gives each one a node to right-click without adding any items.
    document.SetHideEmptyCategories(false);
    document.UpdateTree();
    struct Case
    {
        const char* folder;
        std::vector<CString> entries;
    };
    const std::vector<Case> cases = {
        {"1-D Data", {"Sort", "New Data Set", "-", "Delete All"}},
        {"Callouts",
         {"Add new Callout View", "Move all to another Collection", "Delete All", "-", "Generate All Quick Reports"}},
        {"Pictures", {"Import File", "Delete All", "Capture Current View"}},
        {"Embedded Files", {"Import File", "Delete All"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        host.AnswerMenu(0);
        tree->RightClickByOperator(Child(CollectionNode(), c.folder));
        Pump();
        // The whole popup is compared, with "-" for a separator, so an added, missing or moved
        // entry fails.
        EXPECT_EQ(host.entries, c.entries);
    }
}

// The relationships folder's properties entry opens the relationship report, and a data set's value
// puts "Show" as showing it in reports.
TEST_F(BranchFolders, EntriesAreNamedForWhatTheyDoOnTheirItem)
{
    document.SetHideEmptyCategories(false);
    document.UpdateTree();
    host.AnswerMenu(0);
    tree->RightClickByOperator(Child(CollectionNode(), "Relationships"));
    Pump();
    ASSERT_FALSE(host.entries.empty());
    EXPECT_EQ(host.entries.back(), "View Relationship Report");

    auto* data = new OneD;
    data->SetName("Gauge");
    data->GetItems().Add(new OneDItem);
    collection->GetOneDs().Add(data);
    document.UpdateTree();
    host.AnswerMenu(0);
    POINT at{0, 0};
    // The popup is opened on the value itself, not by a right-click on a tree node, with the tree
    // passed as its window.
    data->GetItems().GetAt(0UL)->ShowContextMenu(&at, tree);
    Pump();
    EXPECT_EQ(host.entries, (std::vector<CString>{"Properties", "Show in Report", "Rename", "Delete"}));
}

} // namespace
