// The collection folders' commands in the job tree, driven as the operator drives them: new folders
// with their proposed and cleaned names, rename, delete with the collections inside, new collections
// filed in a folder, show, hide and highlight; and an object double-clicked while a step waits for
// objects.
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
#include "document/selection/DSelectCollectionFromFolder.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentListWrapper.h"
#include "objects/DNewCollection.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"
#include "view/selection/SelectionModeTable.h"
#include "view/selection/SelectionPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace collection_folder_commands_test
{

using platform::UserActions;

// The tests pass this text and the next through BKWLang.Get before comparing, so the message boxes
// are expected in the language in use rather than as these literals.
const char* const kDeleteQuestion = "This will remove ALL Sub-Folders and the Collections contained therein.\n"
                                    "Are you sure that you want to delete this folder?";
const char* const kDeleteFailure = "Failed to remove entire folder.\n"
                                   "One possible reason may be that the folder contains the only available Collection.";

// Each test registers the operator's answers first and sends the command afterwards, because the
// dialogs are modal and open while the command is still running. Where one command opens several
// dialogs, the answers are registered in the order in which they appear. The tests start with one
// collection, "A", filed in the root folder beside an empty default folder.
class FolderCommands : public job_tree_desk::JobTreeDesk
{
protected:
    CollectionFolder& Root() { return document.GetRootFolder(); }
    // Looks only at the direct children of parent, not deeper. If the name is missing, the failure
    // is recorded and parent itself is returned, so the caller still holds a valid reference and
    // the test runs on with the wrong folder. Later failures in the same test may then merely
    // follow from this one.
    CollectionFolder& Sub(CollectionFolder& parent, const char* name)
    {
        CollectionFolder* found = nullptr;
        for (unsigned long i = 0; i < parent.GetSize(); ++i)
            if (auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, parent.GetAt(i)); folder && folder->GetName() == name)
                found = folder;
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : parent;
    }
    // Entries of collections are skipped and the folder's own order is kept, so comparing the
    // result with a list checks the position of a new folder as well as its name.
    std::vector<CString> SubFolderNames(CollectionFolder& parent)
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < parent.GetSize(); ++i)
            if (auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, parent.GetAt(i)))
                names.push_back(folder->GetName());
        return names;
    }
    // The folder is found by its translated name, so a test takes the reference at its start,
    // before any command deletes the folder.
    CollectionFolder& DefaultFolder() { return Sub(Root(), BKWLang.Get("Default Folder")); }
    // A new collection filed in the folder.
    Collection& FiledIn(CollectionFolder& folder, const char* name)
    {
        CollectionArray& database = document.GetDatabase();
        const CollectionRef added = database.FindOrCreateCollection(name);
        // Creating a collection already files it in the root folder, which is why the removal is
        // expected to succeed. Without it the collection would have two entries, and EntriesOf
        // would report 2. With the root itself as the folder, the entry is taken out and put back,
        // so it still counts once.
        EXPECT_TRUE(Root().RemoveCollectionRef(added));
        folder.AddCollectionRef(added);
        return *database.GetCollection(added);
    }
    // The next name question: checks its proposal, then answers (Cancel when answer is null).
    void Answer(const char* question, const CString& proposal, const char* answer)
    {
        // The lambda runs after Answer has returned, so it captures by copy. That copies the text
        // of proposal, but only the pointers question and answer: what they point to must live
        // until the command has run. Literals do, and so do the tests' local CStrings passed as
        // answer.
        ui.AnswerModal<DAskUser>([=](DAskUser& box) {
            EXPECT_EQ(box.m_strPrompt, BKWLang.Get(question));
            EXPECT_EQ(box.m_strText, proposal);
            // Null and an empty string are different answers: null cancels the dialog, while "" is
            // typed and confirmed with OK, which is how the refusal of blank names is reached.
            if (!answer) {
                UserActions::Click(box, IDCANCEL);
                return;
            }
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, answer);
            UserActions::Click(box, IDOK);
        });
    }
    // Counts the entries of a collection in the whole folder tree, walking it with a stack of
    // folders still to be visited. A result of 1 means filed exactly once; 0 would be a lost entry
    // and 2 a duplicate in another folder.
    int EntriesOf(const CollectionRef& collection)
    {
        int count = 0;
        std::vector<CollectionFolder*> open{&Root()};
        while (!open.empty()) {
            CollectionFolder* folder = open.back();
            open.pop_back();
            for (unsigned long i = 0; i < folder->GetSize(); ++i) {
                if (auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, folder->GetAt(i)))
                    count += entry->GetCollectionRef() == collection ? 1 : 0;
                else if (auto* sub = DYNAMIC_DOWNCAST(CollectionFolder, folder->GetAt(i)))
                    open.push_back(sub);
            }
        }
        return count;
    }
    Frame& AddFrame(Collection& collection, const char* name)
    {
        auto* frameObject = new Frame;
        frameObject->SetName(name);
        // The collection gets this very object, and the caller gets a reference to it, so a test
        // can read from the frame what a command did to it.
        collection.GetBlobs().Add(frameObject);
        return *frameObject;
    }
};

TEST_F(FolderCommands, NewFoldersProposeANameAndKeepSiblingNamesDistinctAndClean)
{
    CollectionFolder& defaults = DefaultFolder();
    const CString defaultName = defaults.GetName();

    // The tree's background command: a folder in the root, proposed after its last sub-folder.
    CString proposed = defaultName;
    // The default folder's name depends on the language, so the expected proposal is computed with
    // the helper rather than written out.
    StringHelper::IncrementAlpha(proposed);
    // The characters /, : and * are dropped from the typed name, leaving "Fixtures".
    Answer("New Folder Name", proposed, "Fix/tu:res*");
    tree->SendMessage(WM_COMMAND, ID_NEW_FOLDER, 0);
    EXPECT_EQ(SubFolderNames(Root()), (std::vector<CString>{defaultName, "Fixtures"}));

    // New Folder on a folder files the new one beside it; a taken name advances alphabetically.
    Answer("New Folder Name", "Fixturet", "fixtures");
    Command(defaults, ID_ADD_ITEM);
    EXPECT_EQ(SubFolderNames(Root()), (std::vector<CString>{defaultName, "Fixtures", "fixturet"}));

    // A first sub-folder is proposed from its parent's name, the next from the last sub-folder.
    CollectionFolder& fixtures = Sub(Root(), "Fixtures");
    Answer("New Sub-Folder Name", "Fixtures" + BKWLang.Get(" SubFolder"), "Jigs");
    Command(fixtures, ID_ASSOCIATE_POINTS);
    // The last sub-folder "Jigs" yields the proposal "Jigt". Cancelling after that check must
    // leave "Jigs" as the only sub-folder.
    Answer("New Sub-Folder Name", "Jigt", nullptr);
    Command(fixtures, ID_ASSOCIATE_POINTS);
    EXPECT_EQ(SubFolderNames(fixtures), (std::vector<CString>{"Jigs"}));
    // The parent is opened and the new folder's node hangs below it, so the operator sees the
    // result at once.
    EXPECT_TRUE(fixtures.IsExpanded());
    CollectionFolder& jigs = Sub(fixtures, "Jigs");
    EXPECT_EQ(tree->GetParentItem(jigs.GetTreeItem()), fixtures.GetTreeItem());

    // A name that already says SubFolder gets "_A"; a blank answer is refused.
    Answer("New Sub-Folder Name", "Jigs" + BKWLang.Get(" SubFolder"), "Jigs SubFolder");
    Command(jigs, ID_ASSOCIATE_POINTS);
    CollectionFolder& deeper = Sub(jigs, "Jigs SubFolder");
    Answer("New Sub-Folder Name", "Jigs SubFolder" + BKWLang.Get("_A"), "  ");
    // This box follows the name dialog within the same command. Two spaces count as blank just as
    // an empty text does, and no folder is made.
    ui.AnswerMessageBox(IDOK, BKWLang.Get("Blank names not allowed."));
    Command(deeper, ID_ASSOCIATE_POINTS);
    EXPECT_EQ(deeper.GetSize(), 0u);
}

TEST_F(FolderCommands, RenameKeepsSiblingNamesDistinctAndRefusesBlankNames)
{
    CollectionFolder& defaults = DefaultFolder();
    auto* other = new CollectionFolder("Other");
    Root().AddItem(other);
    const CString defaultName = defaults.GetName();

    // The default folder already has this name, so the rename goes through with the last letter
    // advanced instead of being refused.
    Answer("Folder name", "Other", defaultName);
    Command(*other, ID_RENAME);
    CString advanced = defaultName;
    StringHelper::IncrementAlpha(advanced);
    EXPECT_EQ(other->GetName(), advanced);
    // The tree's label must change together with the folder's name.
    EXPECT_EQ(tree->GetItemText(other->GetTreeItem()), advanced);

    Answer("Folder name", advanced, "");
    ui.AnswerMessageBox(IDOK, BKWLang.Get("Blank names not allowed."));
    Command(*other, ID_RENAME);
    EXPECT_EQ(other->GetName(), advanced);

    Answer("Folder name", advanced, advanced); // its own name: kept, not advanced
    Command(*other, ID_RENAME);
    EXPECT_EQ(other->GetName(), advanced);
}

TEST_F(FolderCommands, DeleteRemovesTheFolderWithItsCollectionsAndSubFolders)
{
    // The collections end up as A, B, C, D at indices 0 to 3: A and D in the root, B in the
    // default folder and C one level deeper. Deleting the default folder must therefore take out
    // the two in the middle.
    CollectionArray& database = document.GetDatabase();
    CollectionFolder& defaults = DefaultFolder();
    auto* sub = new CollectionFolder("Sub");
    defaults.AddItem(sub);
    FiledIn(defaults, "B");
    FiledIn(*sub, "C");
    Collection& after = FiledIn(Root(), "D");
    Frame& resident = AddFrame(after, "Resident");

    // Answering No leaves all four collections in place.
    ui.AnswerMessageBox(IDNO, BKWLang.Get(kDeleteQuestion));
    Command(defaults, ID_DELETE);
    EXPECT_EQ(database.GetSize(), 4u);

    ui.AnswerMessageBox(IDYES, BKWLang.Get(kDeleteQuestion));
    Command(defaults, ID_DELETE);
    ASSERT_EQ(database.GetSize(), 2u);
    EXPECT_EQ(database.GetAt(0)->GetName(), "A");
    // D moves from index 3 to index 1 but must remain the same object, hence the comparison of
    // addresses.
    EXPECT_EQ(database.GetAt(1), &after);
    EXPECT_TRUE(SubFolderNames(Root()).empty());
    // The remaining entries follow their collections' new indices, one each.
    EXPECT_EQ(EntriesOf(after.GetRef()), 1);
    EXPECT_EQ(EntriesOf(database.GetAt(0)->GetRef()), 1);
    // The two entries are those of A and D; the default folder's own item is gone.
    EXPECT_EQ(Root().GetSize(), 2u);
    // A frame's reference contains that of its collection, so it too has to follow D from index 3
    // to index 1.
    EXPECT_EQ(resident.GetRef(), BlobRef(after.GetRef(), BlobIndex(0)));
}

TEST_F(FolderCommands, DeletingAFolderWithTheOnlyCollectionLeftFailsAndKeepsWhatWasNotRemoved)
{
    CollectionArray& database = document.GetDatabase();
    CollectionFolder& defaults = DefaultFolder();
    FiledIn(defaults, "B");
    Collection& a = *database.GetAt(0);
    // A is moved out of the root and filed behind B, so that every collection in the database lies
    // in the folder to be deleted.
    ASSERT_TRUE(Root().RemoveCollectionRef(a.GetRef()));
    defaults.AddCollectionRef(a.GetRef());

    ui.AnswerMessageBox(IDYES, BKWLang.Get(kDeleteQuestion));
    // The failure is reported after the confirmation, in the same command, so this answer is
    // registered second.
    ui.AnswerMessageBox(IDOK, BKWLang.Get(kDeleteFailure));
    Command(defaults, ID_DELETE);
    ASSERT_EQ(database.GetSize(), 1u);
    EXPECT_EQ(database.GetAt(0)->GetName(), "A"); // B went first; A, the last one, stays
    // The folder survives because A is still filed in it.
    EXPECT_EQ(SubFolderNames(Root()), (std::vector<CString>{defaults.GetName()}));
    EXPECT_EQ(EntriesOf(database.GetAt(0)->GetRef()), 1);
}

TEST_F(FolderCommands, NewCollectionIsFiledInTheFolderOnly)
{
    CollectionArray& database = document.GetDatabase();
    CollectionFolder& defaults = DefaultFolder();
    // A cancelled dialog must add neither a collection nor an entry.
    ui.AnswerModal<DNewCollection>([](DNewCollection& dialog) { UserActions::Click(dialog, IDCANCEL); });
    Command(defaults, ID_CLEAR_ASSOCIATIONS);
    EXPECT_EQ(database.GetSize(), 1u);

    ui.AnswerModal<DNewCollection>([](DNewCollection& dialog) { UserActions::Click(dialog, IDOK); });
    Command(defaults, ID_CLEAR_ASSOCIATIONS);
    ASSERT_EQ(database.GetSize(), 2u);
    Collection& added = *database.GetAt(1);
    ASSERT_EQ(defaults.GetSize(), 1u);
    auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, defaults.GetAt(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetCollectionRef(), added.GetRef());
    // The check above looks only into the default folder; this count covers the whole tree and
    // would reveal a second entry left in the root.
    EXPECT_EQ(EntriesOf(added.GetRef()), 1);
    EXPECT_TRUE(defaults.IsExpanded());
    EXPECT_EQ(tree->GetParentItem(added.GetTreeItem()), defaults.GetTreeItem());
}

TEST_F(FolderCommands, TheTreesNewCollectionIsFiledLastInTheRootFolder)
{
    CollectionArray& database = document.GetDatabase();
    // The size before the command is also the index at which the new last entry is expected.
    const unsigned long entries = Root().GetSize();
    ui.AnswerModal<DNewCollection>([](DNewCollection& dialog) { UserActions::Click(dialog, IDCANCEL); });
    tree->SendMessage(WM_COMMAND, ID_NEW_COLLECTION, 0);
    EXPECT_EQ(database.GetSize(), 1u);
    EXPECT_EQ(Root().GetSize(), entries);

    ui.AnswerModal<DNewCollection>([](DNewCollection& dialog) { UserActions::Click(dialog, IDOK); });
    tree->SendMessage(WM_COMMAND, ID_NEW_COLLECTION, 0);
    ASSERT_EQ(database.GetSize(), 2u);
    ASSERT_EQ(Root().GetSize(), entries + 1);
    auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, Root().GetAt(entries));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetCollectionRef(), database.GetAt(1)->GetRef());
    EXPECT_EQ(EntriesOf(database.GetAt(1)->GetRef()), 1);
    EXPECT_NE(database.GetAt(1)->GetTreeItem(), nullptr) << "the tree shows it";
}

TEST_F(FolderCommands, TheTreesDeleteCollectionsDeletesTheTickedOnesOnlyWhenConfirmed)
{
    CollectionArray& database = document.GetDatabase();
    for (const char* name : {"B", "C", "D"})
        FiledIn(Root(), name);
    const CString question = BKWLang.Get("Are you sure you want to delete these collections?");
    // The chooser's answer: the collections ticked, or Cancel without names.
    auto choose = [this](std::vector<CString> names) {
        // The names are captured by copy, because choose returns before the dialog opens. As with
        // Answer, it has to be called before the command is sent.
        ui.AnswerModal<DSelectCollectionFromFolder>([names](DSelectCollectionFromFolder& dialog) {
            if (names.empty()) {
                UserActions::Click(dialog, IDCANCEL);
                return;
            }
            CTreeCtrl& chooser = dialog.GetTree();
            // The stack holds the first node of each chain of siblings still to be visited. The
            // inner loop follows one chain and pushes the first child of each node; for a node
            // without children that is null, and the loop then ends at once.
            std::vector<HTREEITEM> open{chooser.GetRootItem()};
            while (!open.empty()) {
                HTREEITEM node = open.back();
                open.pop_back();
                for (; node; node = chooser.GetNextSiblingItem(node)) {
                    // Nodes are matched by their displayed text, so the names used here must not
                    // also be those of folders.
                    if (std::find(names.begin(), names.end(), chooser.GetItemText(node)) != names.end())
                        chooser.SetCheck(node, TRUE);
                    open.push_back(chooser.GetChildItem(node));
                }
            }
            UserActions::Click(dialog, IDOK);
        });
    };
    auto names = [&database] {
        std::vector<CString> left;
        for (unsigned long i = 0; i < database.GetSize(); ++i)
            left.push_back(database.GetAt(i)->GetName());
        return left;
    };

    // After Cancel no question is expected, so none is answered here. The second round ticks two
    // collections and answers No; the list is checked once for both rounds.
    choose({});
    tree->SendMessage(WM_COMMAND, ID_DELETE_COLLECTIONS, 0);
    choose({"B", "D"});
    ui.AnswerMessageBox(IDNO, question);
    tree->SendMessage(WM_COMMAND, ID_DELETE_COLLECTIONS, 0);
    EXPECT_EQ(names(), (std::vector<CString>{"A", "B", "C", "D"}));

    choose({"B", "D"});
    ui.AnswerMessageBox(IDYES, question);
    tree->SendMessage(WM_COMMAND, ID_DELETE_COLLECTIONS, 0);
    EXPECT_EQ(names(), (std::vector<CString>{"A", "C"}));
    EXPECT_EQ(Root().GetSize(), 3u) << "the default folder and the entries of A and C";

    // Every collection: the last one stays, and what went before the failure stays deleted.
    choose({"A", "C"});
    ui.AnswerMessageBox(IDYES, question);
    // Only the first sentence is looked up in the language table; the reason after it is expected
    // as written.
    ui.AnswerMessageBox(IDOK, BKWLang.Get("Unable to remove all requested collections.\n") +
                                  "Cannot delete the last collection.  There must always be at least one collection.");
    tree->SendMessage(WM_COMMAND, ID_DELETE_COLLECTIONS, 0);
    // A is deleted first, then C is refused as the last one. C has moved from index 2 to 1 and now
    // to 0, and its single entry must have followed.
    EXPECT_EQ(names(), (std::vector<CString>{"C"}));
    EXPECT_EQ(EntriesOf(database.GetAt(0)->GetRef()), 1);
}

TEST_F(FolderCommands, ShowHideAndHighlightReachEveryCollectionBelowTheFolderOnly)
{
    CollectionFolder& defaults = DefaultFolder();
    auto* sub = new CollectionFolder("Sub");
    defaults.AddItem(sub);
    // One frame lies directly in the folder, one in its sub-folder and one in A, which is filed in
    // the root, so each command's reach can be read from the three of them.
    Frame& inFolder = AddFrame(FiledIn(defaults, "B"), "InFolder");
    Frame& inSub = AddFrame(FiledIn(*sub, "C"), "InSub");
    Frame& outside = AddFrame(*document.GetDatabase().GetAt(0), "Outside");

    Command(defaults, ID_HIDE_ALL);
    EXPECT_FALSE(inFolder.IsVisible());
    EXPECT_FALSE(inSub.IsVisible());
    EXPECT_TRUE(outside.IsVisible());

    Command(defaults, ID_SHOW_ALL);
    EXPECT_TRUE(inFolder.IsVisible());
    EXPECT_TRUE(inSub.IsVisible());

    // Sent to the sub-folder, the command must not reach up to the frame in the parent folder.
    Command(*sub, ID_HIGHLIGHT);
    EXPECT_TRUE(inSub.IsHighlighted());
    EXPECT_FALSE(inFolder.IsHighlighted());
    EXPECT_FALSE(outside.IsHighlighted());
    Command(*sub, ID_HIGHLIGHT); // switches highlighting on only
    EXPECT_TRUE(inSub.IsHighlighted());
}

TEST_F(FolderCommands, ADoubleClickedObjectIsThePickOfAStepWaitingForObjects)
{
    Collection& a = *document.GetDatabase().GetAt(0);
    Frame& first = AddFrame(a, "First");
    Frame& second = AddFrame(a, "Second");
    SelectionWrapper& selection = *document.m_pSelection;

    // One object per step: picked, highlighted, and the step advances.
    view.BeginSelection(SelectionMode::FirstFeature, nullptr, FALSE);
    // The double-click is given a tree item, so both frames must have their nodes before the first
    // one is sent.
    ASSERT_NE(NodeOf(first), nullptr);
    ASSERT_NE(NodeOf(second), nullptr);
    tree->DoubleClickByOperator(first.GetTreeItem());
    // The step moves from 0 to 1 on the first pick.
    EXPECT_EQ(selection.step, 1);
    ASSERT_EQ(selection.GetSelectedCount(), 1);
    EXPECT_EQ(dynamic_cast<BlobRef&>(*selection.GetSelectedRef(0)), first.GetRef());
    EXPECT_TRUE(first.IsHighlighted());
    view.CancelSelection();

    // Several objects in one step: each is appended and the step stays.
    first.SetHighlighted(false);
    view.BeginSelection(SelectionMode::EditDeleteObjects, nullptr, FALSE);
    tree->DoubleClickByOperator(first.GetTreeItem());
    tree->DoubleClickByOperator(second.GetTreeItem());
    // Two picks leave the step at 0, and the second object stands at index 1, behind the first.
    // Cancelling the earlier selection must have emptied it, or the count would be 3.
    EXPECT_EQ(selection.step, 0);
    ASSERT_EQ(selection.GetSelectedCount(), 2);
    EXPECT_EQ(dynamic_cast<BlobRef&>(*selection.GetSelectedRef(1)), second.GetRef());
    EXPECT_TRUE(second.IsHighlighted());
    view.CancelSelection();
}

} // namespace collection_folder_commands_test
