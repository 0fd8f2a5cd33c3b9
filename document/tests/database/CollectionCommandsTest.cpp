// The job tree's commands on a collection: delete, rename, copy, make active, show, hide, highlight.
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRefFolderItem.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "instruments/Instrument.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "objects/Container.h"
#include "objects/DCollectionProperties.h"
#include "objects/DNewCollection.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using platform::UserActions;

class CollectionCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.GetDatabase().CreateDefaultCollection();
        auto* second = new Collection;
        second->SetName("B");
        doc.GetDatabase().AddCollection(second);
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }
    Collection& At(int index) { return *doc.GetDatabase().GetAt(static_cast<unsigned long>(index)); }
    void AnswerName(const char* name)
    {
        ui.AnswerModal<DAskUser>([name](DAskUser& box) {
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, name);
            UserActions::Click(box, IDOK);
        });
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

TEST_F(CollectionCommands, DeleteAsksAndNeverRemovesTheLastCollection)
{
    ui.AnswerMessageBox(IDNO, "Remove Collection?");
    At(1).Delete();
    EXPECT_EQ(doc.GetDatabase().GetSize(), 2u);

    ui.AnswerMessageBox(IDYES, "Remove Collection?");
    At(1).Delete();
    EXPECT_EQ(doc.GetDatabase().GetSize(), 1u);

    ui.AnswerMessageBox(IDYES, "Remove Collection?");
    ui.AnswerMessageBox(IDOK, "Unable to remove collection.");
    At(0).Delete();
    EXPECT_EQ(doc.GetDatabase().GetSize(), 1u);
}

// An instrument of a collection that stays may trap into an item of the one deleted: the trap ends
// with the item, so its next measurement reaches nothing freed.
TEST_F(CollectionCommands, DeletingACollectionEndsTrapsIntoItsPointsDatumsAndChecks)
{
    auto* group = new Container;
    At(1).GetBlobs().Add(group);
    group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
    auto* datum = new DatumBase;
    At(1).GetDatums().Add(datum);
    auto* check = new FeatureCheckBase;
    At(1).GetFeatureChecks().Add(check);
    const std::vector<DatabaseItem*> items = {group->GetTargets().GetAt(0), datum, check};
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* instrument = new Instrument;
        At(0).GetInstruments().Add(instrument);
        instrument->GetTrapWrapper().StartTrapping(items[i]);
    }
    ui.AnswerMessageBox(IDYES, "Remove Collection?");
    At(1).Delete();
    ASSERT_EQ(doc.GetDatabase().GetSize(), 1u);
    CollectionInstruments& instruments = At(0).GetInstruments();
    ASSERT_EQ(instruments.GetSize(), 3u);
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        EXPECT_FALSE(instruments.GetAt(InstrumentIndex(int(i)))->GetTrapWrapper().IsTrapping()) << i;
}

TEST_F(CollectionCommands, RenameRefusesBlankAndTakenNamesButAcceptsItsOwn)
{
    AnswerName("   ");
    ui.AnswerMessageBox(IDOK, "Blank names not allowed.");
    At(1).Rename();
    AnswerName("a");
    ui.AnswerMessageBox(IDOK, "Collection name already in use!");
    At(1).Rename();
    EXPECT_EQ(At(1).GetName(), CString("B"));

    AnswerName(" b ");
    At(1).Rename();
    EXPECT_EQ(At(1).GetName(), CString(" b ")) << "its own name skips the checks";
    AnswerName("Second");
    At(1).Rename();
    EXPECT_EQ(At(1).GetName(), CString("Second"));

    ui.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDCANCEL); });
    At(1).Rename();
    EXPECT_EQ(At(1).GetName(), CString("Second"));
}

TEST_F(CollectionCommands, CopyFilesTheDuplicateInTheRootFolder)
{
    At(0).Copy();
    ASSERT_EQ(doc.GetDatabase().GetSize(), 3u);
    CollectionRefFolderItem* entry = nullptr;
    EXPECT_TRUE(doc.GetRootFolder().FindCollectionEntry(At(2).GetRef(), entry));
}

TEST_F(CollectionCommands, MakeActiveShowsOnlyTheActiveCollectionHighlighted)
{
    EXPECT_TRUE(At(0).IsHighlighted());
    EXPECT_FALSE(At(1).IsHighlighted());
    At(1).MakeActive();
    EXPECT_FALSE(At(0).IsHighlighted());
    EXPECT_TRUE(At(1).IsHighlighted());
}

TEST_F(CollectionCommands, ShowHideAndHighlightReachObjectsInstrumentsAndAnnotations)
{
    auto* group = new Container;
    At(1).GetBlobs().Add(group);
    auto* instrument = new Instrument;
    At(1).GetInstruments().Add(instrument);
    auto* annotation = new Annotation;
    At(1).GetAnnotations().Add(annotation);

    At(1).HideAll();
    EXPECT_FALSE(group->IsVisible());
    EXPECT_FALSE(instrument->IsShown());
    EXPECT_FALSE(annotation->IsShown());
    At(1).ShowAll();
    EXPECT_TRUE(group->IsVisible() && instrument->IsShown() && annotation->IsShown());
    At(1).ToggleHighlight();
    EXPECT_TRUE(group->IsHighlighted() && instrument->IsHighlighted() && annotation->IsHighlighted());
}

TEST_F(CollectionCommands, NewCollectionProposesTheNextFreeNameAndFilesItInTheRootFolder)
{
    ui.AnswerModal<DNewCollection>([](DNewCollection& dialog) {
        CString proposed;
        dialog.GetDlgItemText(IDC_COLLECTION_NAME, proposed);
        EXPECT_EQ(proposed, CString("C"));
        UserActions::Type(dialog, IDC_COLLECTION_NAME, "a");
        UserActions::Click(dialog, IDC_SET_DEFAULT_COLLECTION);
        UserActions::Click(dialog, IDOK);
    });
    At(0).AddNew();
    ASSERT_EQ(doc.GetDatabase().GetSize(), 3u);
    EXPECT_EQ(At(2).GetName(), CString("c")) << "a name in use is made unique";
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection(), &At(0)) << "not made the default";
    CollectionRefFolderItem* entry = nullptr;
    EXPECT_TRUE(doc.GetRootFolder().FindCollectionEntry(At(2).GetRef(), entry));

    ui.AnswerModal<DNewCollection>([](DNewCollection& dialog) { UserActions::Click(dialog, IDOK); });
    EXPECT_TRUE(doc.NewCollection());
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection(), &At(3)) << "the default flag starts on";
    EXPECT_FALSE(doc.GetRootFolder().FindCollectionEntry(At(3).GetRef(), entry)) << "the document files nothing";

    ui.AnswerModal<DNewCollection>([](DNewCollection& dialog) { UserActions::Click(dialog, IDCANCEL); });
    At(0).AddNew();
    EXPECT_EQ(doc.GetDatabase().GetSize(), 4u);
}

TEST_F(CollectionCommands, PropertiesShowNameAndCountsAndKeepEditedNotes)
{
    At(1).GetBlobs().Add(new Container);
    At(1).GetBlobs().Add(new Container);
    ui.AnswerModal<DCollectionProperties>([](DCollectionProperties& dialog) {
        CString line;
        dialog.GetDlgItemText(IDC_COLLECTION_NAME_LINE, line);
        EXPECT_EQ(line, CString("Name: B"));
        auto& counts = static_cast<CListBox&>(UserActions::Control(dialog, IDC_COLLECTION_COUNTS));
        ASSERT_EQ(counts.GetCount(), 6);
        CString text;
        counts.GetText(1, text);
        EXPECT_EQ(text, CString("2 Objects"));
        counts.GetText(5, text);
        EXPECT_EQ(text, CString("0 Charts"));
        UserActions::Type(dialog, IDC_COLLECTION_NOTES, "first\r\nsecond");
        UserActions::Click(dialog, IDOK);
    });
    At(1).ShowProperties();
    ASSERT_EQ(At(1).GetNoteLines().GetSize(), 2);
    EXPECT_EQ(At(1).GetNoteLines()[1], CString("second"));

    ui.AnswerModal<DCollectionProperties>([](DCollectionProperties& dialog) {
        UserActions::Type(dialog, IDC_COLLECTION_NOTES, "discarded");
        UserActions::Click(dialog, IDCANCEL);
    });
    At(1).ShowProperties();
    EXPECT_EQ(At(1).GetNoteLines().GetSize(), 2);
}

// An operator who may not delete collections.
class NoCollectionDeletionApp : public CWinApp, public ProgramRights
{
public:
    bool IsGranted(SecurityRight right) const override { return right != SecurityRight::DeleteCollections; }
    void ShowAccessDenied() const override { ++denials; }
    mutable int denials = 0;
};

// Deleting a folder deletes the collections filed in it: without the right to delete collections the
// folder is refused before its question, as the collection's own Delete is.
TEST_F(CollectionCommands, AFolderIsNotDeletedWithoutTheRightToDeleteCollections)
{
    NoCollectionDeletionApp app;
    auto* folder = new CollectionFolder("F");
    doc.GetRootFolder().AddItem(folder);
    doc.GetRootFolder().RemoveCollectionRef(At(1).GetRef());
    folder->AddCollectionRef(At(1).GetRef());
    folder->Delete();
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(app.denials, 1);
    EXPECT_EQ(doc.GetDatabase().GetSize(), 2u);
    CollectionFolder* kept = nullptr;
    EXPECT_TRUE(doc.GetRootFolder().FindFolderByName("F", kept));
}

} // namespace

namespace
{
// A folder item that says when it is deleted.
class WatchedFolderItem : public FolderItemObject
{
public:
    explicit WatchedFolderItem(bool& deleted) : m_deleted(deleted) {}
    ~WatchedFolderItem() override { m_deleted = true; }

private:
    bool& m_deleted;
};

// The folder owns its items: copying another folder's structure over it deletes the items it held
// (left in no list and never deleted, they would be lost to the job and leak).
TEST(CollectionFolderCopy, CopyingOverAFolderDeletesTheItemsItHeld)
{
    bool deleted = false;
    CollectionFolder target("ROOT");
    target.AddItem(new WatchedFolderItem(deleted));
    CollectionFolder source("ROOT");
    source.AddCollectionRef(CollectionRef(CollectionIndex(0)));
    auto* sub = new CollectionFolder("Sub");
    source.AddItem(sub);
    sub->AddCollectionRef(CollectionRef(CollectionIndex(1)));

    target.CopyFrom(source);
    EXPECT_TRUE(deleted);
    ASSERT_EQ(target.GetSize(), 2u);
    auto* entry = dynamic_cast<CollectionRefFolderItem*>(target.GetAt(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetCollectionRef(), CollectionRef(CollectionIndex(0)));
    auto* copied = dynamic_cast<CollectionFolder*>(target.GetAt(1));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, sub);
    EXPECT_EQ(copied->GetName(), "Sub");
    ASSERT_EQ(copied->GetSize(), 1u);
    EXPECT_EQ(copied->GetParentFolder(), &target);
}

// root: entry A, entry B, folder F1 (holding folder F2).
class FolderMoves : public ::testing::Test
{
public:
    void SetUp() override
    {
        root.SetName("ROOT");
        root.AddCollectionRef(a);
        root.AddCollectionRef(b);
        root.AddItem(f1);
        f1->AddItem(f2);
    }
    CollectionFolder* ParentOf(const CollectionRef& collection)
    {
        CollectionRefFolderItem* entry = nullptr;
        return root.FindCollectionEntry(collection, entry) ? entry->GetParentFolder() : nullptr;
    }
    // The root's items: collection entries by index, folders by name.
    std::vector<std::string> RootOrder()
    {
        std::vector<std::string> order;
        for (unsigned long i = 0; i < root.GetSize(); ++i) {
            if (auto* folder = dynamic_cast<CollectionFolder*>(root.GetAt(i)))
                order.push_back(folder->GetName().GetString());
            else if (auto* entry = dynamic_cast<CollectionRefFolderItem*>(root.GetAt(i)))
                order.push_back(std::to_string(entry->GetCollectionRef().GetCollectionIndex().GetIndex()));
        }
        return order;
    }

    const CollectionRef a{CollectionIndex(0)};
    const CollectionRef b{CollectionIndex(1)};
    CollectionFolder root;
    CollectionFolder* f1 = new CollectionFolder("F1");
    CollectionFolder* f2 = new CollectionFolder("F2");
};

TEST_F(FolderMoves, ACollectionMovesToTheFirstFolderOfTheNameAndOnlyWhenItChangesFolder)
{
    EXPECT_TRUE(root.MoveCollectionToFolder(b, "f2")); // names compare without case
    EXPECT_EQ(ParentOf(b), f2);
    EXPECT_EQ(RootOrder(), (std::vector<std::string>{"0", "F1"}));
    EXPECT_FALSE(root.MoveCollectionToFolder(b, "F2")); // already there
    EXPECT_FALSE(root.MoveCollectionToFolder(b, "Nowhere"));
    EXPECT_FALSE(root.MoveCollectionToFolder(CollectionRef(CollectionIndex(7)), "F1"));
    EXPECT_EQ(ParentOf(b), f2);
    EXPECT_TRUE(root.MoveCollectionToFolder(b, "ROOT")); // the root itself is a folder to move to
    EXPECT_EQ(RootOrder(), (std::vector<std::string>{"0", "F1", "1"}));
}

TEST_F(FolderMoves, UpAndDownSwapWithTheNeighbourInsideTheFolderOnly)
{
    const struct {
        const char* what;
        std::function<bool(FolderMoves&)> step;
        bool moved;
        std::vector<std::string> order;
    } steps[] = {
        {"A up at the top", [](FolderMoves& t) { return t.root.MoveCollectionInList(t.a, 0); }, false, {"0", "1", "F1"}},
        {"A down", [](FolderMoves& t) { return t.root.MoveCollectionInList(t.a, 1); }, true, {"1", "0", "F1"}},
        {"A down again", [](FolderMoves& t) { return t.root.MoveCollectionInList(t.a, 1); }, true, {"1", "F1", "0"}},
        {"A down at the bottom", [](FolderMoves& t) { return t.root.MoveCollectionInList(t.a, 1); }, false,
         {"1", "F1", "0"}},
        {"another code", [](FolderMoves& t) { return t.root.MoveCollectionInList(t.b, 2); }, false, {"1", "F1", "0"}},
        {"folder up",
         [](FolderMoves& t) {
             t.f1->ChangeOrder(0);
             return true;
         },
         true,
         {"F1", "1", "0"}},
        {"folder up at the top",
         [](FolderMoves& t) {
             t.f1->ChangeOrder(0);
             t.root.ChangeOrder(1); // the root has no place to change
             return true;
         },
         true,
         {"F1", "1", "0"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.step(*this), s.moved);
        EXPECT_EQ(RootOrder(), s.order);
    }
}

TEST(CollectionFolderMerge, AbsorbedSubFoldersGetNamesMadeUniqueAsEnteredNamesAre)
{
    CollectionFolder root("ROOT");
    root.AddItem(new CollectionFolder("Fixtures"));
    CollectionFolder incoming("ROOT");
    incoming.AddItem(new CollectionFolder("FIXTURES "));
    incoming.AddItem(new CollectionFolder("Jigs"));
    incoming.AddItem(new CollectionFolder("Fix/tures"));
    ASSERT_TRUE(root.AbsorbFolder(incoming));
    EXPECT_EQ(incoming.GetSize(), 0u);
    ASSERT_EQ(root.GetSize(), 4u);
    std::vector<CString> names;
    for (unsigned long i = 0; i < root.GetSize(); ++i) {
        auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, root.GetAt(i));
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(folder->GetParentFolder(), &root);
        names.push_back(folder->GetName());
    }
    // A clashing name loses the characters no folder name holds and is advanced alphabetically: a
    // trailing blank takes an "A", a trailing letter the next one.
    EXPECT_EQ(names[0], "Fixtures");
    EXPECT_EQ(names[1], "FIXTURES A");
    EXPECT_EQ(names[2], "Jigs");
    EXPECT_EQ(names[3], "Fixturet");
}
} // namespace
