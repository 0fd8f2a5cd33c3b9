// Asking the operator for job items in the job's tree: ticks, wildcards, the single choice, and the
// other item kinds.
#include "app/tests/StartedApp.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/DSelectObjects.h"
#include "document/selection/DSelectTargets.h"
#include "document/selection/DWildcardSel.h"
#include "objects/Container.h"
#include "platform/ui/CTreeCtrl.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/TreeSearch.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{

using platform::UserActions;

// The cast result is dereferenced at once, so the dialog must already be created with a CTreeCtrl
// under this id; calls therefore belong inside an AnswerModal callback, where the dialog is open.
CTreeCtrl& TreeOf(CDialog& dialog) { return *dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_SELECT_OBJECTS_TREE)); }

using platform::testing::FindLabel;

// Each test queues its operator script with host.AnswerModal first and then makes the pick,
// because the pick call blocks in the modal dialog and the script runs inside it.
class PickItems : public StartedApp
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because Blobs() reaches the active collection through Job().
        StartedApp::SetUp();
        // The names are out of alphabetical order, so a list in tree order can be told from a
        // sorted one.
        for (const char* name : {"Bore", "Flange", "Base"})
            Blobs().FindOrCreateGroup(name, false);
    }
    CollectionBlobs& Blobs() { return Job().GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Each name is followed by a space, the last one too, so Bore and Base give "Bore Base " and
    // an empty list gives an empty string. Each reference must still resolve in the job's
    // database, as the result of GetBlob is dereferenced.
    std::string Names(const BKWObArray<BlobRef>& list)
    {
        std::string names;
        for (unsigned long i = 0; i < list.GetSize(); ++i)
            names += std::string(Job().GetDatabase().GetBlob(*list.GetAt(i))->GetName().GetString()) + " ";
        return names;
    }
};

TEST_F(PickItems, WildcardsTickObjectsAndTheAnswerIsInTreeOrder)
{
    BKWObArray<BlobRef> chosen;
    host.AnswerModal<DSelectObjects>([this](DSelectObjects& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        ASSERT_TRUE(tree.GetStyle() & TVS_CHECKBOXES);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_SELECT_OBJECTS_WILDCARD)->IsWindowVisible());
        // The nested answer is queued before the click that opens the wildcard dialog, since that
        // click does not return until the dialog and the message box after it have been answered.
        host.AnswerModal<DWildcardSel>([](DWildcardSel& patterns) {
            EXPECT_FALSE(patterns.GetDlgItem(IDC_WILDCARD_TARGET)->IsWindowVisible());
            // B* fits Bore and Base but not Flange, hence the count of 2 in the message below.
            UserActions::Type(patterns, IDC_WILDCARD_GROUP, "B*");
            UserActions::Click(patterns, IDOK);
        });
        host.AnswerMessageBox(IDOK, "2 objects selected from wildcard search.");
        UserActions::Click(dialog, IDC_SELECT_OBJECTS_WILDCARD);
        EXPECT_TRUE(tree.GetCheck(FindLabel(tree, "Base")));
        EXPECT_FALSE(tree.GetCheck(FindLabel(tree, "Flange")));

        // The second search types no pattern and clicks the inverse box, which is expected to
        // match nothing. The ticks of the first search must survive it, as the final answer still
        // holds both groups.
        host.AnswerModal<DWildcardSel>([](DWildcardSel& patterns) {
            UserActions::Click(patterns, IDC_WILDCARD_INVERSE);
            UserActions::Click(patterns, IDOK);
        });
        host.AnswerMessageBox(IDOK, "No objects matched your wildcard inputs.");
        UserActions::Click(dialog, IDC_SELECT_OBJECTS_WILDCARD);
        UserActions::Click(dialog, IDOK);
    });
    // The last argument chooses the mode: false gives tick boxes and several items, true a single
    // choice without them.
    ASSERT_TRUE(Job().PickObjects(RUNTIME_CLASS(Container), chosen, false));
    // Sorted by name this would read "Base Bore "; the expected order is the one in which SetUp
    // made the groups, with Flange left out.
    EXPECT_EQ(Names(chosen), "Bore Base ");

    // The answer is the preselection of the next pick; None clears every tick.
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        EXPECT_TRUE(tree.GetCheck(FindLabel(tree, "Bore")));
        UserActions::Click(dialog, IDC_SELECT_OBJECTS_NONE);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(Job().PickObjects(RUNTIME_CLASS(Container), chosen, false)); // an empty multiple choice succeeds
    EXPECT_EQ(chosen.GetSize(), 0u);
    // Zero pending answers shows that every scripted dialog and message box really appeared; a
    // step that never opened would leave its answer in the queue.
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(PickItems, SingleChoiceTakesOnlyAnItemNode)
{
    BKWObArray<BlobRef> chosen;
    host.AnswerModal<DSelectObjects>([this](DSelectObjects& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        EXPECT_FALSE(tree.GetStyle() & TVS_CHECKBOXES);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_SELECT_OBJECTS_GROUP)->IsWindowVisible());
        const CString collection = Job().GetDatabase().GetActiveCollection()->GetName();
        // The collection's node is a parent in the tree and not an object, so OK with it selected
        // must not end the dialog.
        tree.ClickByOperator(FindLabel(tree, collection));
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded()); // not an item: stays open
        // The double click on an object both chooses it and closes the dialog, so no OK follows.
        tree.DoubleClickByOperator(FindLabel(tree, "Flange"));
    });
    EXPECT_TRUE(Job().PickObjects(RUNTIME_CLASS(Container), chosen, true));
    EXPECT_EQ(Names(chosen), "Flange ");

    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) { UserActions::Click(dialog, IDCANCEL); });
    EXPECT_FALSE(Job().PickObjects(nullptr, chosen, true));
    EXPECT_EQ(Names(chosen), "Flange "); // Cancel leaves the list
}

TEST_F(PickItems, OtherKindsListOnlyTheirItemsWithoutTheSelectionButtons)
{
    BKWObArray<InstrumentRef> instruments;
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Instrument Selection");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_SELECT_OBJECTS_ALL)->IsWindowVisible());
        CTreeCtrl& tree = TreeOf(dialog);
        // A category with no items gets no node at all, rather than an empty one.
        EXPECT_EQ(FindLabel(tree, "Instruments"), nullptr); // a job without instruments
        UserActions::Click(dialog, IDOK);
    });
    // As with objects, OK on an empty multiple choice counts as success.
    EXPECT_TRUE(Job().PickInstrumentsInTree(nullptr, instruments, false));
    EXPECT_EQ(instruments.GetSize(), 0u);
}

TEST_F(PickItems, AnObjectCategoryShowsItsFolderAsTheJobTreeDoes)
{
    // The folder took its label in the language of its making; a language loaded since does not
    // rename it here, while the fixed categories are translated as they are shown.
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    // Each line holds the original text, a tab and its translation. The unnamed stream is
    // destroyed at the end of the statement, so the file is flushed and closed before LoadLanguage
    // reads it.
    std::ofstream(language) << "Point Groups\tPunktgruppen\nInstrument Selection\tInstrumentwahl\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    BKWObArray<BlobRef> chosen;
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        EXPECT_NE(FindLabel(tree, "Point Groups"), nullptr);
        EXPECT_EQ(FindLabel(tree, "Punktgruppen"), nullptr);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(Job().PickObjects(nullptr, chosen, false));
    BKWObArray<InstrumentRef> instruments;
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Instrumentwahl");
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(Job().PickInstrumentsInTree(nullptr, instruments, false));
    // BKWLang is shared by the whole process, so the language is unloaded to keep later tests on
    // the untranslated texts.
    BKWLang.Unload();
}

// Unlike the tree choosers, the point chooser answers false on OK with nothing chosen.
TEST_F(PickItems, ThePointChooserNeedsAPointEvenWithSeveralAllowed)
{
    // Bore exists since SetUp, so this call finds the group instead of making a second one.
    Container& bore = *DYNAMIC_DOWNCAST(Container, Blobs().GetAt(Blobs().FindOrCreateGroup("Bore", false)));
    bore.AddTarget(Vector(1, 2, 3), "P1", 0.0);
    bore.AddTarget(Vector(4, 5, 6), "P2", 0.0);
    BKWObArray<TargetRef> points;
    // Target indexes count from 0, so index 1 is P2, the point that must appear ticked.
    points.Add(new TargetRef(bore.GetRef(), TargetIndex(1)));
    host.AnswerModal<DSelectTargets>([](DSelectTargets& dialog) {
        UserActions::Click(dialog, IDC_SELECT_TARGETS_EXPAND);
        SelectionTreeCtrl& tree = dialog.GetTree();
        EXPECT_TRUE(tree.GetCheck(FindLabel(tree, "P2"))); // the list's points are shown chosen
        // P2 was the one ticked point, so OK now finds nothing chosen.
        tree.SetCheck(FindLabel(tree, "P2"), FALSE);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_FALSE(Job().PickTargets(points, false));
    // The false answer comes with an emptied list here, while Cancel at the end of the test also
    // answers false but keeps the list.
    EXPECT_EQ(points.GetSize(), 0u);

    host.AnswerModal<DSelectTargets>([](DSelectTargets& dialog) {
        UserActions::Click(dialog, IDC_SELECT_TARGETS_EXPAND);
        dialog.GetTree().SetCheck(FindLabel(dialog.GetTree(), "P1"), TRUE);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(Job().PickTargets(points, false));
    ASSERT_EQ(points.GetSize(), 1u);
    // Index 0 is P1, the point ticked in this second dialog.
    EXPECT_EQ(*points.GetAt(0), TargetRef(bore.GetRef(), TargetIndex(0)));

    host.AnswerModal<DSelectTargets>([](DSelectTargets& dialog) { UserActions::Click(dialog, IDCANCEL); });
    EXPECT_FALSE(Job().PickTargets(points, true));
    EXPECT_EQ(points.GetSize(), 1u); // Cancel leaves the list
}

} // namespace
