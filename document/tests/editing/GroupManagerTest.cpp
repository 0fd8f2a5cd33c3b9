// The group manager through the "Group Manager..." command: the point groups of every collection,
// collection by collection, with their points in the working frame.
#include "app/tests/StartedApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/VXGroupManager.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "olmarek/ui/DGetVector.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "quillon/QuillonResources.h"
#include "res/resource.h"

#include <cstdint>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Makes its document the current one, which is how the group manager's adapter finds the job. The
// helpers add groups and read back what the dialog's tree shows.
class GroupManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    // Runs before the document is destroyed, so that no later code finds a current document that
    // is gone.
    void TearDown() override { SetCurrentDoc(nullptr); }

    Container& AddGroup(Collection& collection, const char* name, std::initializer_list<Vector> points)
    {
        auto* group = new Container;
        group->SetName(name);
        collection.GetBlobs().Add(group);
        int n = 0;
        for (const Vector& p : points) {
            CString pointName;
            // Points are numbered from 1: group G1 gets G1-1, G1-2 and so on.
            pointName.Format("%s-%d", name, ++n);
            group->AddTarget(p, pointName, 0.0);
        }
        return *group;
    }
    // The dialog's tree as lines, children indented.
    std::vector<std::string> ShownTree()
    {
        std::vector<std::string> lines;
        // The handler may capture by reference, as it runs inside OpenGroupManager below, while
        // lines still exists.
        host.AnswerModal<CDialog>([&](CDialog& dialog) {
            auto& tree = static_cast<CTreeCtrl&>(*dialog.GetDlgItem(quillon::IDC_GROUP_MANAGER_TREE));
            for (HTREEITEM group = tree.GetRootItem(); group; group = tree.GetNextSiblingItem(group)) {
                lines.push_back(tree.GetItemText(group).GetString());
                for (HTREEITEM point = tree.GetChildItem(group); point; point = tree.GetNextSiblingItem(point))
                    lines.push_back("  " + std::string(tree.GetItemText(point).GetString()));
            }
            // The dialog is modal, so OpenGroupManager returns only after this click.
            platform::UserActions::Click(dialog, IDOK);
        });
        doc.OpenGroupManager();
        return lines;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
};

TEST_F(GroupManager, ShowsTheGroupsOfEveryCollectionWithTheirPointsInTheWorkingFrame)
{
    doc.m_nDecimalPlaces = 2;
    Collection& first = *doc.GetDatabase().GetAt(0ul);
    auto* frame = new Frame;
    Transform working;
    working.SetTranslation(Vector(10, 0, 0));
    frame->SetTransform(working);
    first.GetBlobs().Add(frame);
    // From here on positions are shown relative to the frame, so 10 is taken off each x.
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    first.GetBlobs().Add(new Line); // not a group: skipped
    AddGroup(first, "G1", {{1, 2, 3}, {4.005, 5, 6}});
    auto* second = new Collection;
    second->SetName("B");
    doc.GetDatabase().AddCollection(second);
    // A group without points must still get its own line.
    AddGroup(*second, "Empty", {});
    AddGroup(*second, "G2", {{-1, 0, 0.125}});

    const std::string firstName = first.GetName().GetString();
    // At two decimals, x = 1 becomes -9.00, 4.005 becomes -5.995 and shows as -6.00, and -1
    // becomes -11.00. The z of 0.125 is an exact tie and shows as 0.13, where rounding to even
    // would give 0.12.
    const std::vector<std::string> expected = {firstName + "::G1", "  G1-1\t-9.00\t2.00\t3.00",
                                               "  G1-2\t-6.00\t5.00\t6.00", "B::Empty", "B::G2",
                                               "  G2-1\t-11.00\t0.00\t0.13"};
    EXPECT_EQ(ShownTree(), expected);
    host.VerifyAllAnswersUsed();
}

TEST_F(GroupManager, EnumerationGivesObjectIndicesAndRestartsAfterTheEnd)
{
    Collection& first = *doc.GetDatabase().GetAt(0ul);
    const unsigned long before = first.GetBlobs().GetSize();
    // The line takes index before and the group before + 1, so a count of groups alone would give
    // a different index.
    first.GetBlobs().Add(new Line);
    AddGroup(first, "G", {{0, 0, 0}});
    VXGroupManager manager;
    manager.ResetGroupEnumeration();
    GroupManagerRecord record;
    ASSERT_EQ(manager.GetNextGroup(record), 1);
    EXPECT_EQ(record.name, "G");
    EXPECT_EQ(record.index, int(before) + 1) << "the position in the collection's objects";
    // Zero marks the end and also rewinds the enumeration, so a loop has to stop at the first zero
    // or it would start over.
    EXPECT_EQ(manager.GetNextGroup(record), 0);
    ASSERT_EQ(manager.GetNextGroup(record), 1) << "the next call starts again";
    EXPECT_EQ(record.name, "G");
    EXPECT_EQ(manager.GetGroup(0, int(before)), nullptr) << "a line is no group";
    // There is no collection 5; an index out of range gives null as well.
    EXPECT_EQ(manager.GetGroup(5, 0), nullptr);
}

// Groups A (P1, P2) and B (P1) in the first collection, edited through the adapter.
class GroupManagerEdits : public GroupManager
{
protected:
    void SetUp() override
    {
        // The base part comes first: the job must exist and be current before groups are added and
        // the adapter is made.
        GroupManager::SetUp();
        Collection& first = *doc.GetDatabase().GetAt(0ul);
        a = &AddGroup(first, "A", {{1, 0, 0}, {2, 0, 0}});
        b = &AddGroup(first, "B", {{3, 0, 0}});
        // Both groups get a point named P1 on purpose, so that pasting between them meets a name
        // already in use.
        a->GetTargets().GetAt(0ul)->SetName("P1");
        a->GetTargets().GetAt(1ul)->SetName("P2");
        b->GetTargets().GetAt(0ul)->SetName("P1");
        // Positions in the collection's objects. They hold only until an object in front of them
        // is removed.
        aIndex = a->GetRef().GetBlobIndex().GetIndex();
        bIndex = b->GetRef().GetBlobIndex().GetIndex();
        manager = std::make_unique<VXGroupManager>();
    }
    // The collection fields keep their defaults, which the tests rely on to mean the first
    // collection. Arguments that an action does not use are passed as 0.
    GroupManagerItem Item(int kind, int group, int point, int action, int destination) const
    {
        GroupManagerItem item;
        item.kind = kind;
        item.group = group;
        item.point = point;
        item.action = action;
        item.destinationGroup = destination;
        return item;
    }
    std::vector<std::string> Names(const Container& group) const
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i)
            names.push_back(group.GetTargets().GetAt(i)->GetName().GetString());
        return names;
    }
    // Looks in the first collection only.
    bool Exists(const char* name) const { return doc.GetDatabase().GetAt(0ul)->GetBlobs().HasGroup(name); }

    // The document owns both groups; a pointer must not be used after its group has been deleted.
    Container* a = nullptr;
    Container* b = nullptr;
    int aIndex = 0, bIndex = 0;
    // Made in SetUp and not as a plain member, which would be constructed before the document is
    // current.
    std::unique_ptr<VXGroupManager> manager; // on the job of SetUp
};

TEST_F(GroupManagerEdits, PasteRefusesMixedOrSelfPastesAndChangesNothing)
{
    using I = GroupManagerItem;
    struct Case
    {
        const char* what;
        GroupManagerBuffer buffer;
        const char* message;
    };
    // Each buffer has to be refused as a whole. In the third case the first item alone would be a
    // valid move of B into A, so all items must be checked before the first one is carried out.
    // The kind 7 is neither a group nor a point.
    const Case cases[] = {
        {"a group and a point", {Item(I::kGroup, aIndex, 0, I::kCopy, bIndex), Item(I::kPoint, aIndex, 0, I::kCopy, bIndex)},
         "Inconsistent actions or object types"},
        {"a copy and a cut", {Item(I::kPoint, aIndex, 0, I::kCopy, bIndex), Item(I::kPoint, aIndex, 1, I::kCut, bIndex)},
         "Inconsistent actions or object types"},
        {"a group into itself after a valid one",
         {Item(I::kGroup, bIndex, 0, I::kCut, aIndex), Item(I::kGroup, aIndex, 0, I::kCut, aIndex)},
         "A group cannot be pasted into itself"},
        {"an unknown kind", {Item(7, aIndex, 0, I::kCopy, bIndex)}, "Invalid information in the paste buffer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One message for each refused buffer, however many items it holds.
        host.AnswerMessageBox(IDOK, c.message);
        EXPECT_EQ(0, manager->Paste(c.buffer));
        EXPECT_EQ(Names(*a), (std::vector<std::string>{"P1", "P2"}));
        EXPECT_EQ(Names(*b), (std::vector<std::string>{"P1"}));
    }
    // An empty buffer also gives 0, but without a message, as no answer is queued for it.
    EXPECT_EQ(0, manager->Paste({}));
    host.VerifyAllAnswersUsed();
}

TEST_F(GroupManagerEdits, CopiedPointsGetStarredNamesAndLeaveTheSource)
{
    using I = GroupManagerItem;
    const GroupManagerBuffer copyP1{Item(I::kPoint, aIndex, 0, I::kCopy, bIndex)};
    // Stars are added until the name is free in the target group: the first copy finds P1 taken
    // and becomes P1*, the second finds both taken and becomes P1**.
    EXPECT_EQ(1, manager->Paste(copyP1));
    EXPECT_EQ(1, manager->Paste(copyP1));
    EXPECT_EQ(Names(*b), (std::vector<std::string>{"P1", "P1*", "P1**"}));
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"P1", "P2"}));
    // x is 1 as in A's P1, not 3 as in B's own, so the point was really copied from A.
    EXPECT_EQ(b->GetTargets().GetAt(2ul)->GetPosition()->x, 1.0);

    // A copied group brings all its points.
    EXPECT_EQ(1, manager->Paste({Item(I::kGroup, aIndex, 0, I::kCopy, bIndex)}));
    // The same rule applied to each point of the group: P1 needs three stars by now, while P2 is
    // still free.
    EXPECT_EQ(Names(*b), (std::vector<std::string>{"P1", "P1*", "P1**", "P1***", "P2"}));
    EXPECT_TRUE(Exists("A"));
}

TEST_F(GroupManagerEdits, MovingAGroupEmptiesAndDeletesItAndAnswersZero)
{
    using I = GroupManagerItem;
    // Zero is no sign of failure here, though a refused paste answers 0 too. Callers have to look
    // at the job to tell the two apart.
    EXPECT_EQ(0, manager->Paste({Item(I::kGroup, aIndex, 0, I::kCut, bIndex)}));
    EXPECT_FALSE(Exists("A"));
    BlobIndex found;
    // A stood in front of B, so its removal shifts B's index. The group is looked up by name,
    // since bIndex no longer holds.
    ASSERT_TRUE(doc.GetDatabase().GetAt(0ul)->GetBlobs().FindGroup("B", found));
    Container* moved = manager->GetGroup(0, found.GetIndex());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(Names(*moved), (std::vector<std::string>{"P1", "P1*", "P2"}));
}

TEST_F(GroupManagerEdits, MovedPointsLeaveTheirGroup)
{
    using I = GroupManagerItem;
    // Index 1 is A's P2. Unlike the move of a whole group, this answers 1, and the source group
    // stays.
    EXPECT_EQ(1, manager->Paste({Item(I::kPoint, aIndex, 1, I::kCut, bIndex)}));
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"P1"}));
    EXPECT_EQ(Names(*b), (std::vector<std::string>{"P1", "P2"}));
}

TEST_F(GroupManagerEdits, DeleteTakesOnlyCutItems)
{
    using I = GroupManagerItem;
    // Only the first item takes effect: the second is marked as a copy, and the third names point
    // 9 in a group of two.
    manager->DeleteItems({Item(I::kPoint, aIndex, 1, I::kCut, 0), Item(I::kGroup, bIndex, 0, I::kCopy, 0),
                         Item(I::kPoint, aIndex, 9, I::kCut, 0)});
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"P1"}));
    EXPECT_TRUE(Exists("B"));
    // bIndex still holds, because only a point has been deleted so far and no object.
    manager->DeleteItems({Item(I::kGroup, bIndex, 0, I::kCut, 0)});
    EXPECT_FALSE(Exists("B"));
}

TEST_F(GroupManagerEdits, RenameKeepsNamesUniqueInTheCollection)
{
    using I = GroupManagerItem;
    // The two spaces before "name" belong to the message and must stay in the expected text.
    host.AnswerMessageBox(IDOK, "New group  name in use, no changes made");
    // B is the other group's name, so the renaming is refused and A keeps its own until the next
    // call.
    EXPECT_EQ(0, manager->Rename(Item(I::kGroup, aIndex, 0, 0, 0), "B"));
    EXPECT_EQ(1, manager->Rename(Item(I::kGroup, aIndex, 0, 0, 0), "C"));
    EXPECT_EQ(a->GetName(), "C");
    EXPECT_EQ(1, manager->Rename(Item(I::kPoint, aIndex, 1, 0, 0), "Q"));
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"P1", "Q"}));
    // Group 99 does not exist. The call answers 0 without a message, as the single queued answer
    // is already used.
    EXPECT_EQ(0, manager->Rename(Item(I::kGroup, 99, 0, 0, 0), "D"));
    // For a group the name is compared with the groups of the whole collection, and for a point,
    // as below, with the points of its group.
    EXPECT_EQ(0, manager->IsNameAvailable(Item(I::kGroup, 0, 0, 0, 0), "B"));
    EXPECT_EQ(1, manager->IsNameAvailable(Item(I::kGroup, 0, 0, 0, 0), "E"));
    EXPECT_EQ(0, manager->IsNameAvailable(Item(I::kPoint, bIndex, 0, 0, 0), "P1"));
    GroupManagerItem elsewhere = Item(I::kGroup, 0, 0, 0, 0);
    elsewhere.collection = 5;
    // E is free in the first collection, as shown above, so the 0 comes from collection 5 not
    // existing.
    EXPECT_EQ(0, manager->IsNameAvailable(elsewhere, "E"));
    host.VerifyAllAnswersUsed();
}

TEST_F(GroupManagerEdits, NewPointsTakeTheNextFreeDefaultNameAndTheTypedWorkingPosition)
{
    using I = GroupManagerItem;
    auto* frame = new Frame;
    Transform working;
    working.SetTranslation(Vector(10, 0, 0));
    frame->SetTransform(working);
    // Added behind both groups, so aIndex and bIndex stay valid.
    doc.GetDatabase().GetAt(0ul)->GetBlobs().Add(frame);
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    b->AddTarget(Vector(), "NewPt0", 0.0);
    b->AddTarget(Vector(), "NewPt0*", 0.0);
    // NewPt0 and NewPt0* are taken by the two lines above, so the next free name has two stars.
    EXPECT_EQ(manager->GetDefaultPointName(0, bIndex), "NewPt0**");
    // A group that does not exist gives an empty name.
    EXPECT_EQ(manager->GetDefaultPointName(0, 99), "");

    GroupManagerItem item = Item(I::kPoint, bIndex, 0, 0, 0);
    host.AnswerModal<DGetVector>([](DGetVector& dialog) {
        platform::UserActions::Type(dialog, olmarek::IDC_VECTOR_X, "1");
        platform::UserActions::Type(dialog, olmarek::IDC_VECTOR_Y, "2");
        platform::UserActions::Type(dialog, olmarek::IDC_VECTOR_Z, "3");
        platform::UserActions::Click(dialog, IDOK);
    });
    // Without a name the point takes the default one, and its position is asked for in the vector
    // dialog.
    manager->AddNew(item, nullptr);
    // AddNew reports the new point's index through the item: P1, NewPt0 and NewPt0* stand at 0 to
    // 2.
    EXPECT_EQ(item.newPoint, 3);
    const Target& added = *b->GetTargets().GetAt(3ul);
    EXPECT_EQ(added.GetName(), "NewPt0**");
    // The typed position is in the working frame, which stands at x = 10, so 1 is stored as 11,
    // while z stays 3.
    EXPECT_EQ(added.GetPosition()->x, 11.0);
    EXPECT_EQ(added.GetPosition()->z, 3.0);

    host.AnswerModal<DGetVector>([](DGetVector& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    manager->AddNew(item, nullptr);
    // Cancelling the position adds no point: the four are P1, the two named above and the one just
    // added.
    EXPECT_EQ(b->GetTargets().GetSize(), 4ul);
    host.VerifyAllAnswersUsed();
}

TEST_F(GroupManagerEdits, NewGroupsTakeTheGivenOrDefaultName)
{
    using I = GroupManagerItem;
    // Asked for before AddNew, while the name is still free.
    const CString defaultName = manager->GetDefaultGroupName(0);
    EXPECT_FALSE(defaultName.IsEmpty());
    EXPECT_EQ(manager->GetDefaultGroupName(5), "");
    GroupManagerItem item = Item(I::kGroup, 0, 0, 0, 0);
    manager->AddNew(item, nullptr);
    // For a group the index of the new object comes back in destinationGroup, which each call
    // overwrites.
    const Container* made = manager->GetGroup(0, item.destinationGroup);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), defaultName);
    const CString name("Fresh");
    manager->AddNew(item, &name);
    ASSERT_NE(manager->GetGroup(0, item.destinationGroup), nullptr);
    EXPECT_EQ(manager->GetGroup(0, item.destinationGroup)->GetName(), "Fresh");
    CStringArray columns;
    EXPECT_EQ(1, manager->GetColumnNames(0, columns));
    // As many columns as a point's line in the tree has parts separated by tabs.
    ASSERT_EQ(columns.GetSize(), 4);
    EXPECT_EQ(columns[3], "Z");
}

TEST_F(GroupManagerEdits, TheDialogCopiesAPointIntoTheSelectedGroupAndRenamesIt)
{
    host.AnswerModal<CDialog>([&](CDialog& dialog) {
        auto& tree = static_cast<CTreeCtrl&>(*dialog.GetDlgItem(quillon::IDC_GROUP_MANAGER_TREE));
        // Group lines end in "::" and the name, point lines start with the name and a tab. The
        // first match in tree order wins, so "P1" would give A's point and never B's.
        auto find = [&](const std::string& label) -> HTREEITEM {
            for (HTREEITEM group = tree.GetRootItem(); group; group = tree.GetNextSiblingItem(group)) {
                if (std::string(tree.GetItemText(group).GetString()).ends_with("::" + label))
                    return group;
                for (HTREEITEM point = tree.GetChildItem(group); point; point = tree.GetNextSiblingItem(point))
                    if (std::string(tree.GetItemText(point).GetString()).starts_with(label + "\t"))
                        return point;
            }
            return nullptr;
        };
        tree.SelectItem(tree.GetNextSiblingItem(tree.GetChildItem(find("A")))); // A's P2
        platform::UserActions::Click(dialog, quillon::IDC_GROUP_MANAGER_COPY);
        // The selected group is the target of the paste, so the selection has to change between
        // the two clicks.
        tree.SelectItem(find("B"));
        platform::UserActions::Click(dialog, quillon::IDC_GROUP_MANAGER_PASTE);
        // Looked up anew, because a paste changes what the tree shows and an older item handle may
        // no longer fit.
        tree.SelectItem(find("B"));
        platform::UserActions::Type(dialog, quillon::IDC_GROUP_MANAGER_NAME, "BB");
        platform::UserActions::Click(dialog, quillon::IDC_GROUP_MANAGER_RENAME);
        // Searching by label proves that the tree was refreshed while the dialog was still open.
        EXPECT_NE(find("BB"), nullptr) << "the tree shows the job as changed";
        platform::UserActions::Click(dialog, IDOK);
    });
    doc.OpenGroupManager();
    // The pointer is still good, since pasting and renaming change the group in place.
    EXPECT_EQ(Names(*b), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(b->GetName(), "BB");
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"P1", "P2"}));
    host.VerifyAllAnswersUsed();
}
TEST_F(GroupManager, ItsTreeAndEditButtonsShowTheAdaptersImages)
{
    AddGroup(*doc.GetDatabase().GetAt(0), "G", {Vector(1, 2, 3)});
    // The source keeps the icon's resource number in a pointer-sized field, so it is cast back to
    // a number. An index without a source gives 0.
    const auto icon = [](const CImageList& list, int index) {
        const CImageList::Source* source = list.GetSource(index);
        return source ? UINT(reinterpret_cast<std::uintptr_t>(source->icon)) : 0u;
    };
    host.AnswerModal<CDialog>([&](CDialog& dialog) {
        auto& tree = static_cast<CTreeCtrl&>(*dialog.GetDlgItem(quillon::IDC_GROUP_MANAGER_TREE));
        const CImageList* images = tree.GetImageList(TVSIL_NORMAL);
        // A failed ASSERT leaves only this handler, not the test around it.
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(images->GetImageSize(), CSize(16, 16));
        ASSERT_EQ(images->GetImageCount(), 2);
        EXPECT_EQ(icon(*images, 0), IDI_GROUP_MANAGER_ITEM);
        EXPECT_EQ(icon(*images, 1), IDI_GROUP_MANAGER_ITEM_SELECTED);
        // Groups and points alike: the first image, the second while selected.
        for (HTREEITEM item : {tree.GetRootItem(), tree.GetChildItem(tree.GetRootItem())}) {
            // Start values that no image index has, so a call that sets nothing would be noticed.
            int image = -1, selected = -1;
            ASSERT_TRUE(tree.GetItemImage(item, image, selected));
            EXPECT_EQ(image, 0);
            EXPECT_EQ(selected, 1);
        }
        const std::pair<int, UINT> buttons[] = {{quillon::IDC_GROUP_MANAGER_COPY, IDI_GROUP_MANAGER_COPY},
                                                {quillon::IDC_GROUP_MANAGER_CUT, IDI_GROUP_MANAGER_CUT},
                                                {quillon::IDC_GROUP_MANAGER_PASTE, IDI_GROUP_MANAGER_PASTE}};
        for (const auto& [id, picture] : buttons)
            EXPECT_EQ(UINT(reinterpret_cast<std::uintptr_t>(static_cast<CButton*>(dialog.GetDlgItem(id))->GetIcon())),
                      picture);
        platform::UserActions::Click(dialog, IDOK);
    });
    doc.OpenGroupManager();

    VXGroupManager adapter;
    // Null is the normal answer here, as this test constructs no application; callers must allow
    // for it.
    EXPECT_EQ(adapter.GetProgramIcons(), nullptr) << "no program runs";
    ASSERT_NE(adapter.GetLargeImages(), nullptr);
    EXPECT_EQ(adapter.GetLargeImages()->GetImageSize(), CSize(32, 32));
    // The large list has the same pictures in the same order as the 16 by 16 one, so one index
    // serves both.
    EXPECT_EQ(icon(*adapter.GetLargeImages(), 1), IDI_GROUP_MANAGER_ITEM_SELECTED);
    // One image each for copy, cut and paste.
    EXPECT_EQ(adapter.GetEditImages()->GetImageCount(), 3);
}

// In the running program the dialog's first images are the program's small icons.
class GroupManagerOfTheProgram : public StartedApp
{
};

TEST_F(GroupManagerOfTheProgram, ItsFirstImagesAreTheProgramsSmallIcons)
{
    VXGroupManager adapter;
    // The addresses are compared: the adapter hands out the program's own list and not a copy of
    // it.
    EXPECT_EQ(adapter.GetProgramIcons(), &app.GetSmallIcons());
    EXPECT_EQ(adapter.GetProgramIcons()->GetImageCount(), 3);
    EXPECT_EQ(adapter.GetProgramIcons()->GetSource(0)->bitmapId, IDB_PROGRAM_SMALL_ICONS);
    // The tree's small images remain a separate list even when a program is running.
    EXPECT_NE(adapter.GetSmallImages(), adapter.GetProgramIcons());
}

} // namespace
