// The frame-to-frame and direction queries as the operator runs them: the Query menu command, the
// two picks chosen by name (F2), and the "Query Results" dialog.
#include "app/tests/MainFrameFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/selection/DSelectObjects.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "relationships/DQueryResults.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipWrapper.h"
#include "view/selection/SelectionPrompts.h"

#include <functional>
#include <vector>

namespace
{

using platform::UserActions;

constexpr UINT kQueryF2Flags = 60; // the F2 key's scan code

// Searches depth first, an item before its children and its children before its next sibling, and
// gives the first exact match or null. A null first means start at the tree's root.
HTREEITEM FindTreeLabel(const CTreeCtrl& tree, const CString& label, HTREEITEM first = nullptr)
{
    for (HTREEITEM item = first ? first : tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == label)
            return item;
        // The recursion happens only for an item that has a child. Passing a null child on would
        // mean "start at the root" again, and the search would never end.
        if (HTREEITEM child = tree.GetChildItem(item))
            if (HTREEITEM found = FindTreeLabel(tree, label, child))
                return found;
    }
    return nullptr;
}

// Runs a query from command to result. A test adds named objects, sends the command to the frame,
// then calls Choose once for each of the two picks. Dialogs are answered by handlers queued on
// host beforehand, because the dialogs open and close inside the call that triggers them.
// AnswerResults leaves what the results dialog showed in heading and shownLines, which the test
// reads after Choose returns.
class QueryCommands : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        EnsureSelectionPromptTables(); // as start-up does
        // The chooser lists the collections of the job's folders.
        CollectionRef active;
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to a chooser
        // that lacks the collection.
        ASSERT_TRUE(Job().GetDatabase().FindCollection(Active().GetName(), active));
        Job().GetRootFolder().AddCollectionRef(active);
    }
    void TearDown() override
    {
        // These flags are static and outlive the dialog, so a test that ticks a box would
        // otherwise change how the dialog starts in the next test.
        DQueryResults::s_bCreateRelationship = 0;
        DQueryResults::s_bAppendToReport = 0;
        MainFrameCommands::TearDown();
    }
    Collection& Active() { return *Job().GetDatabase().GetActiveCollection(); }
    RelationshipWrapper& Relationships() { return Active().GetRelationships(); }
    template <class T> T& Add(const char* name, const Transform& placement)
    {
        auto* object = new T;
        object->SetName(name);
        object->SetTransform(placement);
        Active().GetBlobs().Add(object);
        return *object;
    }
    static Transform Turned(const Vector& origin, double degreesAboutZ)
    {
        Transform placement;
        placement.SetRotation(Vector(0, 0, 1), degreesAboutZ);
        placement.SetTranslation(origin.x, origin.y, origin.z);
        return placement;
    }
    // The direction need not have unit length: the tests pass (1, 0, 1) and still expect an exact
    // 45 degrees.
    static Transform Along(const Vector& origin, const Vector& z)
    {
        Transform placement;
        placement.Set(origin, z);
        return placement;
    }
    // Chooses the item of the current step by name, as F2 does; the answers the choice leads to are
    // queued by the caller first.
    void Choose(const char* name, const std::function<void()>& queueFollowingAnswers = {})
    {
        host.AnswerModal<DSelectObjects>([name](DSelectObjects& dialog) {
            auto& tree = *dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_SELECT_OBJECTS_TREE));
            HTREEITEM item = FindTreeLabel(tree, name);
            // A failed assertion leaves only this handler, before the double-click; the test
            // itself carries on and fails at its later checks.
            ASSERT_NE(item, nullptr) << name;
            tree.DoubleClickByOperator(item);
        });
        // Answers are queued in the order the dialogs appear: the chooser first, then whatever the
        // pick leads to.
        if (queueFollowingAnswers)
            queueFollowingAnswers();
        // Both the chooser and any following dialog are finished when this returns, so callers
        // check results straight away without pumping messages.
        view.OnKeyDown(VK_F2, 0, kQueryF2Flags);
    }
    // Answers "Query Results": notes the heading and the lines, sets "Create Relationship", presses
    // the button.
    void AnswerResults(bool createRelationship, int button = IDOK)
    {
        // The button and tick setting are captured by value because the handler runs after
        // AnswerResults has returned.
        host.AnswerModal<DQueryResults>([this, createRelationship, button](DQueryResults& dialog) {
            dialog.GetDlgItemText(IDC_QR_HEADING, heading);
            // Lines are appended and never cleared here, while heading is overwritten. A test that
            // runs several queries must clear shownLines itself.
            auto* list = static_cast<CListBox*>(dialog.GetDlgItem(IDC_QR_LINES));
            for (int i = 0; i < list->GetCount(); ++i) {
                CString line;
                list->GetText(i, line);
                shownLines.push_back(line);
            }
            // Both boxes are set explicitly, so the outcome does not depend on the state the
            // dialog opened with. The button comes last because it closes the dialog.
            dialog.CheckDlgButton(IDC_QR_CREATE_RELATIONSHIP, createRelationship ? BST_CHECKED : BST_UNCHECKED);
            dialog.CheckDlgButton(IDC_QR_APPEND, BST_UNCHECKED);
            UserActions::Click(dialog, button);
        });
    }

    CString heading;
    std::vector<CString> shownLines;
};

TEST_F(QueryCommands, FrameToFrameReportsAKnownMotionAndKeepsItAsARelationship)
{
    // F2 is F1 turned by 30 degrees about z and moved by (3, 4, 0).
    Add<Frame>("F1", Turned(Vector(1, 0, 0), 0.0));
    // The expected shift is (4, 4, 0) - (1, 0, 0) = (3, 4, 0), of length 5. F1 is off the origin
    // on purpose of the check: measuring F2 from the origin instead would give a length of 5.6569.
    Add<Frame>("F2", Turned(Vector(4, 4, 0), 30.0));
    const int before = Relationships().GetCount();

    frame->SendMessage(WM_COMMAND, ID_QUERY_FRAME_TO_FRAME, 0);
    ASSERT_EQ(Job().m_pSelection->mode, SelectionMode::QueryFrameToFrame);
    Choose("F1");
    // Only the second pick completes the query, so only it needs an answer for the results dialog.
    Choose("F2", [this] { AnswerResults(true); });

    EXPECT_EQ(heading, "Frames: F1 to F2");
    ASSERT_EQ(shownLines.size(), 2u) << "no reporting-frame line without a relationship";
    EXPECT_EQ(shownLines[0], "Translation: dx 3.0000, dy 4.0000, dz 0.0000, dMag 5.0000");
    EXPECT_EQ(shownLines[1], "Rotation: Rx 0.0000, Ry 0.0000, Rz 30.0000, Total Angle 30.0000 deg.");
    EXPECT_EQ(Job().m_pSelection->mode, SelectionMode::None);

    ASSERT_EQ(Relationships().GetCount(), before + 1);
    // The old count is also the index of the new relationship, as it is added at the end.
    auto* made = dynamic_cast<FrameToFrameRel*>(Relationships().GetAt(before));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Frames: F1 to F2");
    EXPECT_EQ(made->GetFirstObject()->GetName(), "F1");
    EXPECT_EQ(made->GetSecondObject()->GetName(), "F2");
    ASSERT_EQ(made->Evaluate(), 1);
    // The dialog text is rounded to four decimals; the relationship is held to the much tighter
    // 1e-9.
    EXPECT_NEAR(made->GetTotalAngle(), 30.0, 1e-9);
}

TEST_F(QueryCommands, DirectionQueryGivesTheAngleAndAxisDistance)
{
    // Bore: the z axis. Rail: along (1, 0, 1) through (0, 5, 3): 45 degrees apart, common perpendicular 5.
    Add<Line>("Bore", Along(Vector(0, 0, 0), Vector(0, 0, 1)));
    // The unit directions have the dot product 1/sqrt(2), hence 45 degrees. Their cross product
    // points along y, and the offset (0, 5, 3) has the y component 5, so the 3 along z adds
    // nothing to the distance.
    Add<Line>("Rail", Along(Vector(0, 5, 3), Vector(1, 0, 1)));
    const int before = Relationships().GetCount();

    // A relationship needs both the ticked box and OK. The row that makes one must stay last,
    // since before is read once and each row is compared with it.
    const struct {
        bool create;
        int button;
        int made;
    } answers[] = {{false, IDOK, 0}, {true, IDCANCEL, 0}, {true, IDOK, 1}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(testing::Message() << answer.create << " " << answer.button);
        // Without this the second round would find two lines, its own and the one from the round
        // before.
        shownLines.clear();
        frame->SendMessage(WM_COMMAND, ID_QUERY_OBJECT_TO_OBJECT_DIRECTION, 0);
        ASSERT_EQ(Job().m_pSelection->mode, SelectionMode::QueryObjectToObjectDirection);
        Choose("Bore");
        Choose("Rail", [&] { AnswerResults(answer.create, answer.button); });
        EXPECT_EQ(heading, "Direction: Bore to Rail");
        ASSERT_EQ(shownLines.size(), 1u);
        EXPECT_EQ(shownLines[0], "Angle Between 45.0000,  Mutual Perp. 5.0000");
        EXPECT_EQ(Relationships().GetCount(), before + answer.made);
        // Ends whatever selection the answer left, so the next round starts from the same state.
        Job().EndSelectionMode();
    }
    auto* made = dynamic_cast<ObjectToObjectDirectionRel*>(Relationships().GetAt(before));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Direction: Bore to Rail");
    ASSERT_EQ(made->Evaluate(), 1);
    EXPECT_NEAR(made->GetAngle(), 45.0, 1e-9);
    EXPECT_NEAR(made->GetDistance(), 5.0, 1e-9);
}

TEST_F(QueryCommands, DirectionQueryOnAnObjectWithoutDirectionSaysWhy)
{
    Add<Line>("Bore", Along(Vector(0, 0, 0), Vector(0, 0, 1)));
    Add<Container>("Holes", Transform());
    const int before = Relationships().GetCount();
    frame->SendMessage(WM_COMMAND, ID_QUERY_OBJECT_TO_OBJECT_DIRECTION, 0);
    Choose("Bore");
    // The second pick leads to a message box here, not to the results dialog, so that is the
    // answer queued.
    Choose("Holes", [this] {
        host.AnswerMessageBox(
            IDOK,
            "Problem querying Object to Object direction:\nOne of the objects does not contain a direction vector.");
    });
    // An answer still pending would mean the message never appeared.
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(Relationships().GetCount(), before);
}

} // namespace
