// The group manager through the "Group Manager..." command: the point groups of every collection,
// collection by collection, with their points in the working frame.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/VXGroupManager.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "quillon/QuillonResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Checks the group manager in two ways: through the dialog the document opens, and through direct
// calls to VXGroupManager's enumeration. Each test fills collections with AddGroup beside objects
// that are not groups. ShownTree queues a handler, opens the dialog and returns the tree as text
// lines, so a whole display can be compared at once. The fixture's document is the current one
// from SetUp until TearDown.
class GroupManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    // The document is a member and dies after TearDown, so the current document pointer must be
    // cleared here or it would dangle.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Points are named after the group and numbered from 1, such as "G1-1" and "G1-2". An empty
    // list gives a group without points.
    Container& AddGroup(Collection& collection, const char* name, std::initializer_list<Vector> points)
    {
        auto* group = new Container;
        group->SetName(name);
        collection.GetBlobs().Add(group);
        int n = 0;
        for (const Vector& p : points) {
            CString pointName;
            pointName.Format("%s-%d", name, ++n);
            group->AddTarget(p, pointName, 0.0);
        }
        return *group;
    }
    // The dialog's tree as lines, children indented.
    std::vector<std::string> ShownTree()
    {
        std::vector<std::string> lines;
        // This only queues the handler. It runs while OpenGroupManager shows the dialog, so the
        // captured lines are filled before they are returned.
        host.AnswerModal<CDialog>([&](CDialog& dialog) {
            auto& tree = static_cast<CTreeCtrl&>(*dialog.GetDlgItem(quillon::IDC_GROUP_MANAGER_TREE));
            // Two levels are read, groups and their points; anything deeper would not show up in
            // the lines.
            for (HTREEITEM group = tree.GetRootItem(); group; group = tree.GetNextSiblingItem(group)) {
                lines.push_back(tree.GetItemText(group).GetString());
                for (HTREEITEM point = tree.GetChildItem(group); point; point = tree.GetNextSiblingItem(point))
                    lines.push_back("  " + std::string(tree.GetItemText(point).GetString()));
            }
            // Closes the dialog, so that the modal call can return.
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
    // With the working frame at X = 10, each shown X is 10 less: 1 becomes -9.00, 4.005 becomes
    // -5.995 and shows as -6.00, and -1 becomes -11.00.
    working.SetTranslation(Vector(10, 0, 0));
    frame->SetTransform(working);
    first.GetBlobs().Add(frame);
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    first.GetBlobs().Add(new Line); // not a group: skipped
    AddGroup(first, "G1", {{1, 2, 3}, {4.005, 5, 6}});
    auto* second = new Collection;
    second->SetName("B");
    doc.GetDatabase().AddCollection(second);
    AddGroup(*second, "Empty", {});
    // 0.125 is exact in binary, so it is a true tie at two decimals. The expected 0.13 rounds it
    // away from zero; rounding to even would give 0.12.
    AddGroup(*second, "G2", {{-1, 0, 0.125}});

    // Read from the document, so the test does not rely on the default collection name.
    const std::string firstName = first.GetName().GetString();
    const std::vector<std::string> expected = {firstName + "::G1", "  G1-1\t-9.00\t2.00\t3.00",
                                               "  G1-2\t-6.00\t5.00\t6.00", "B::Empty", "B::G2",
                                               "  G2-1\t-11.00\t0.00\t0.13"};
    EXPECT_EQ(ShownTree(), expected);
    host.VerifyAllAnswersUsed();
}

TEST_F(GroupManager, EnumerationGivesObjectIndicesAndRestartsAfterTheEnd)
{
    Collection& first = *doc.GetDatabase().GetAt(0ul);
    // A new job may already hold objects. The line lands at this index and the group at the one
    // after it.
    const unsigned long before = first.GetBlobs().GetSize();
    first.GetBlobs().Add(new Line);
    AddGroup(first, "G", {{0, 0, 0}});
    VXGroupManager manager;
    manager.ResetGroupEnumeration();
    GroupManagerRecord record;
    ASSERT_EQ(manager.GetNextGroup(record), 1);
    EXPECT_EQ(record.name, "G");
    EXPECT_EQ(record.index, int(before) + 1) << "the position in the collection's objects";
    // The 0 marks the end and also rewinds, which is why the next call finds "G" again without a
    // reset.
    EXPECT_EQ(manager.GetNextGroup(record), 0);
    ASSERT_EQ(manager.GetNextGroup(record), 1) << "the next call starts again";
    EXPECT_EQ(record.name, "G");
    // This index holds the line: an object of another kind gives null rather than a wrongly cast
    // group.
    EXPECT_EQ(manager.GetGroup(0, int(before)), nullptr) << "a line is no group";
    // There is no collection 5, and this too gives null.
    EXPECT_EQ(manager.GetGroup(5, 0), nullptr);
}
} // namespace
