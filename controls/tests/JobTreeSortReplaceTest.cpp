// "Sort" and "Replace..." from the folders' context menus, in the standard job tree and in the job
// tree with multiple selection: the same commands on the current item in both.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "controls/CVXMultiSelTree.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DObjectReplace.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "objects/GraphicalBlob.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace job_tree_sort_replace
{

// Adds nothing to GraphicalBlob; the separate type lets ShapeNames pick out the objects made here
// with a dynamic_cast.
class ShapeObject : public GraphicalBlob
{
};

// The suite's parameter: each test runs once per value, and SetUp picks the tree to work on from
// it.
enum class TreeKind { Standard, MultipleSelection };

// The main frame's job tree in use, the multi-selection one under the developer option MULTISELTREE.
class JobTreeSortReplace : public ::testing::TestWithParam<TreeKind>
{
protected:
    // The members, app and frame among them, are built before this body runs, so their
    // constructors cannot see the option. It is read afterwards, by ReadDevOptions in SetUp.
    JobTreeSortReplace()
    {
        if (GetParam() == TreeKind::MultipleSelection)
            platform::SetCommandLineArguments({"/DEV:MULTISELTREE"});
    }
    // The arguments outlive the fixture, so they are emptied here; otherwise a later test would
    // start with the option set.
    ~JobTreeSortReplace() override { platform::SetCommandLineArguments({}); }
    void SetUp() override
    {
        // Comes before the frame window is created, so that the developer options are known by
        // then.
        app.ReadDevOptions();
        app.m_pMainWnd = &frame;
        document.OnNewDocument();
        ASSERT_TRUE(LoadFrameOnDocument(frame, document, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        if (GetParam() == TreeKind::Standard) {
            // One object under two types: jobTree serves for the current item, control for the
            // nodes and window messages. After this choice the tests need no branch on the
            // parameter.
            jobTree = &frame.GetTreeBar().GetTree();
            control = &frame.GetTreeBar().GetTree();
        } else {
            jobTree = &frame.GetTreeBar().GetMultiSelTree();
            control = &frame.GetTreeBar().GetMultiSelTree();
        }
        // Without this check a run meant for the tree with multiple selection could work on the
        // wrong tree unnoticed.
        ASSERT_EQ(CVXTree::GetActiveTree(), jobTree);
        ASSERT_NE(control->GetSafeHwnd(), nullptr);
        control->MoveWindow(0, 0, 300, 900);
        collection = document.GetDatabase().GetAt(0);
        document.SetHideEmptyCategories(true);
    }
    // The frame is declared after app and so destroyed before it; the pointer must not outlast the
    // window.
    void TearDown() override { app.m_pMainWnd = nullptr; }
    // The order given becomes the order in the job, which ShapeNames reads back. The tests call
    // UpdateTree afterwards to bring the nodes in line.
    void AddShapes(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            auto* shape = new ShapeObject;
            shape->SetName(name);
            collection->GetBlobs().Add(shape);
        }
    }
    void AddInstruments(std::initializer_list<const char*> names)
    {
        // Numbers follow the order of entry from 0, so "Zeta" entered first is shown as "0-Zeta".
        // A second call would start from 0 again.
        int index = 0;
        for (const char* name : names) {
            auto* instrument = new Instrument;
            instrument->SetName(name);
            instrument->SetIndex(InstrumentIndex(index++));
            collection->GetInstruments().Add(instrument);
        }
    }
    // Looks at direct children only and compares the whole label. The first match wins, and null
    // means that there is none.
    HTREEITEM Child(HTREEITEM node, const CString& label) const
    {
        for (HTREEITEM child = control->GetChildItem(node); child; child = control->GetNextSiblingItem(child))
            if (control->GetItemText(child) == label)
                return child;
        return nullptr;
    }
    // Labels from top to bottom as displayed, which is the order that Sort changes; empty for a
    // node without children.
    std::vector<CString> Children(HTREEITEM node) const
    {
        std::vector<CString> labels;
        for (HTREEITEM child = control->GetChildItem(node); child; child = control->GetNextSiblingItem(child))
            labels.push_back(control->GetItemText(child));
        return labels;
    }
    // Searches afresh at each call, so it can also be used after a command that may have replaced
    // the nodes.
    HTREEITEM Folder(const CString& label) const { return Child(collection->GetTreeItem(), label); }
    // Reads the collection and not the tree. Compared with Children, it shows whether a command
    // changed the job or just the display.
    std::vector<CString> ShapeNames() const
    {
        std::vector<CString> names;
        CollectionBlobs& blobs = collection->GetBlobs();
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            if (dynamic_cast<ShapeObject*>(blobs.BKWObArray<Blob>::GetAt(i)))
                names.push_back(blobs.BKWObArray<Blob>::GetAt(i)->GetName());
        return names;
    }
    // The operator's right press on the node and choice of the command from its popup, then what
    // the operator does in the dialog the command opens.
    void Choose(HTREEITEM node, UINT command, std::function<void(DObjectReplace&)> inDialog = {})
    {
        // A failure here leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_NE(node, nullptr);
        // The answers must be waiting before the press, because the popup and the dialog ask for
        // them while the calls below run.
        host.AnswerMenu(command);
        if (inDialog)
            host.AnswerModal<DObjectReplace>(inDialog);
        control->RightClickByOperator(node);
        // The chosen command arrives through the message loop, so the loop has to run before a
        // caller looks at the results.
        platform::EventLoop::Get().PumpWaiting();
        // Sort queues one answer and Replace two; zero left means that the popup, and the dialog
        // where one was scripted, really came up.
        EXPECT_EQ(host.PendingAnswers(), 0) << "the popup offered the command";
    }
    int ModalsShown() const
    {
        int count = 0;
        // The comparison adds 1 for a modal dialog and 0 for a prompt of another kind.
        for (const platform::Prompt& prompt : host.Prompts())
            count += prompt.kind == platform::PromptKind::Modal;
        return count;
    }

    // Declared first, so that it exists before the application and the windows and is destroyed
    // after them.
    platform::ScriptedUiHost host;
    CTApp app;
    CTDoc document;
    CMainFrame frame;
    // This and control point at the same tree, which belongs to the frame; neither is to be
    // deleted.
    VXTreeBase* jobTree = nullptr;
    CTreeCtrl* control = nullptr;
    Collection* collection = nullptr;
};

TEST_P(JobTreeSortReplace, SortOrdersAFoldersNodesByNumberedLabelsWithoutTouchingTheJob)
{
    AddShapes({"Box10", "Box2", "Zone", "Box1", "Alpha"});
    document.UpdateTree();
    const HTREEITEM folder = Folder("Graphical Entities");
    ASSERT_EQ(Children(folder), (std::vector<CString>{"Box10", "Box2", "Zone", "Box1", "Alpha"}));

    Choose(folder, ID_SORT);
    // The digits count as a number: Box2 comes before Box10, where a comparison by characters
    // would put Box10 first.
    EXPECT_EQ(Children(folder), (std::vector<CString>{"Alpha", "Box1", "Box2", "Box10", "Zone"}));
    EXPECT_EQ(ShapeNames(), (std::vector<CString>{"Box10", "Box2", "Zone", "Box1", "Alpha"})) << "display only";
    // Each node still stands for its own object.
    for (HTREEITEM node = control->GetChildItem(folder); node; node = control->GetNextSiblingItem(node))
        EXPECT_EQ(reinterpret_cast<Blob*>(control->GetItemData(node))->GetName(), control->GetItemText(node));
}

TEST_P(JobTreeSortReplace, SortOrdersAnInstrumentFolderByTheInstrumentsNamesNotTheirLabels)
{
    // The labels carry the instruments' numbers first, so that label order is the order of entry.
    AddInstruments({"Zeta", "Alpha", "Beta10", "Beta9"});
    document.UpdateTree();
    const HTREEITEM folder = Folder("Instruments");
    ASSERT_EQ(Children(folder), (std::vector<CString>{"0-Zeta", "1-Alpha", "2-Beta10", "3-Beta9"}));

    Choose(folder, ID_SORT);
    // By name the order is Alpha, Beta9, Beta10, Zeta. The labels keep their numbers from entry,
    // so these now read 1, 3, 2, 0; a sort by label would have changed nothing.
    EXPECT_EQ(Children(folder), (std::vector<CString>{"1-Alpha", "3-Beta9", "2-Beta10", "0-Zeta"}));
}

TEST_P(JobTreeSortReplace, SortWithoutACurrentItemOrOnANodeWithoutChildrenChangesNothing)
{
    AddShapes({"B", "A"});
    document.UpdateTree();
    const HTREEITEM folder = Folder("Graphical Entities");
    jobTree->ClearCurrentItem();
    // Sent straight to the tree, since a right press on a node would make that node's item current
    // again.
    control->SendMessage(WM_COMMAND, ID_SORT, 0);
    EXPECT_EQ(Children(folder), (std::vector<CString>{"B", "A"}));

    // Sort works on the children of the current node. B has none, and its own siblings must stay
    // as they are.
    jobTree->SetCurrentItem(reinterpret_cast<DatabaseItem*>(control->GetItemData(Child(folder, "B"))));
    control->SendMessage(WM_COMMAND, ID_SORT, 0);
    EXPECT_EQ(Children(folder), (std::vector<CString>{"B", "A"}));
}

TEST_P(JobTreeSortReplace, ReplaceRenamesTheFoldersObjectsAndTheTreeFollows)
{
    using platform::UserActions;
    AddShapes({"Box1", "Other", "Box2"});
    document.UpdateTree();
    Choose(Folder("Graphical Entities"), ID_REPLACE_NAMES, [](DObjectReplace& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CONFIRM_REPLACE), 1u) << "confirmation is on at first";
        UserActions::Type(dialog, IDC_SEARCH_TEXT, "Box");
        UserActions::Type(dialog, IDC_REPLACE_TEXT, "Crate");
        // Turns confirmation off, as the script holds no answers to questions about single names.
        UserActions::Click(dialog, IDC_CONFIRM_REPLACE);
        UserActions::Click(dialog, IDOK);
    });
    // Only the matching part of a name changes: "Box1" becomes "Crate1", while "Other" has no
    // "Box" in it and stays.
    EXPECT_EQ(ShapeNames(), (std::vector<CString>{"Crate1", "Other", "Crate2"}));
    EXPECT_EQ(Children(Folder("Graphical Entities")), (std::vector<CString>{"Crate1", "Other", "Crate2"}));
}

TEST_P(JobTreeSortReplace, ReplaceIsRefusedOutsideObjectFoldersAndCancelChangesNothing)
{
    using platform::UserActions;
    AddShapes({"Box1"});
    AddInstruments({"Tracker"});
    document.UpdateTree();

    // Neither the instrument folder nor an object is an object folder: no dialog opens.
    jobTree->SetCurrentItem(reinterpret_cast<DatabaseItem*>(control->GetItemData(Folder("Instruments"))));
    control->SendMessage(WM_COMMAND, ID_REPLACE_NAMES, 0);
    jobTree->SetCurrentItem(reinterpret_cast<DatabaseItem*>(control->GetItemData(Child(Folder("Graphical Entities"), "Box1"))));
    control->SendMessage(WM_COMMAND, ID_REPLACE_NAMES, 0);
    jobTree->ClearCurrentItem();
    control->SendMessage(WM_COMMAND, ID_REPLACE_NAMES, 0);
    // One check covers the three commands sent above: with the instrument folder, with an object
    // and with no current item.
    EXPECT_EQ(ModalsShown(), 0);

    Choose(Folder("Graphical Entities"), ID_REPLACE_NAMES, [](DObjectReplace& dialog) {
        UserActions::Type(dialog, IDC_SEARCH_TEXT, "Box");
        UserActions::Type(dialog, IDC_REPLACE_TEXT, "Crate");
        // The dialog is filled in just as for a real replacement, so that Cancel alone accounts
        // for the unchanged name.
        UserActions::Click(dialog, IDC_CONFIRM_REPLACE);
        UserActions::Click(dialog, IDCANCEL);
    });
    // The count runs from the start of the test: none from the refused commands and one from this
    // dialog.
    EXPECT_EQ(ModalsShown(), 1);
    EXPECT_EQ(ShapeNames(), (std::vector<CString>{"Box1"}));
    EXPECT_EQ(Children(Folder("Graphical Entities")), (std::vector<CString>{"Box1"}));
}

INSTANTIATE_TEST_SUITE_P(BothTrees, JobTreeSortReplace,
                         ::testing::Values(TreeKind::Standard, TreeKind::MultipleSelection),
                         [](const ::testing::TestParamInfo<TreeKind>& info) {
                             // Becomes the end of the test's name; GoogleTest needs it to be
                             // unique within the suite and made of letters, digits and
                             // underscores.
                             return info.param == TreeKind::Standard ? "Standard" : "MultipleSelection";
                         });

} // namespace job_tree_sort_replace
