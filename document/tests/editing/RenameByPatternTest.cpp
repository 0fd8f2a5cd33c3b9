// Renaming many items at once: picked points after a numbered pattern, picked objects after their type.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DRenamePattern.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/ui/UserActions.h"
#include "testsupport/app/LoadedLanguage.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rename_by_pattern_test
{

using platform::UserActions;

// Drives two rename bodies through SelectionBodies and reads the resulting names back from the
// document. The fixture holds one group of four points. A test first picks points by index, then
// runs the body with a scripted answer already queued for the pattern dialog, and finally compares
// the names of the whole group. The order of the picks is the order of the numbers, so it is part
// of the input. The last test needs no dialog and builds its own document with three equally named
// frames.
class RenameByPattern : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        // The group belongs to the document's collection; the fixture only borrows the pointer and
        // must not delete it.
        group = static_cast<Container*>(objects.GetAt(objects.FindOrCreateGroup("G", false)));
        for (const char* name : {"a", "b", "c", "d"})
            group->AddTarget(Vector(), name, 0.0);
    }

    // Appends to the document's pick list without clearing it, so a second call in one test would
    // extend the first one's picks.
    void Pick(std::initializer_list<int> points)
    {
        for (int i : points)
            doc.m_pSelection->pointPicks.Add(TargetRef(group->GetRef(), TargetIndex(i)));
    }

    // Lists the names in the group's storage order, not in pick order, so an expected vector is
    // read by point index.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < group->GetTargets().GetSize(); ++i)
            names.emplace_back(group->GetTargets().GetAt(i)->GetName());
        return names;
    }

    void Run(const char* pattern, const char* start, int button = IDOK)
    {
        // The answer has to be queued before the body runs, because the modal dialog opens and
        // ends inside that call.
        ui.AnswerModal<DRenamePattern>([=](DRenamePattern& dialog) {
            // The defaults are checked on each opening, so a test that runs twice also proves that
            // nothing typed earlier was kept.
            EXPECT_EQ(dialog.m_pattern, CString("Test_%d_Name"));
            EXPECT_EQ(dialog.m_start, 1);
            UserActions::Type(dialog, DRenamePattern::IDC_PATTERN, pattern);
            UserActions::Type(dialog, DRenamePattern::IDC_START, start);
            UserActions::Click(dialog, button);
        });
        SelectionBodyCall call(doc, view, SelectionMode::EditRenamePointsUsingANamePattern);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnEditRenamePointsUsingANamePattern", call));
        // Fails when the dialog never opened, which the names alone could not show in a test that
        // expects no change.
        ui.VerifyAllAnswersUsed();
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Container* group = nullptr;
};

TEST_F(RenameByPattern, APatternWithoutANumberGetsOneAppendedCountingFromTheStartInPickOrder)
{
    // Point 2 is picked first and gets 10, point 0 gets 11 and point 3 gets 12; point 1 is not
    // picked and stays "b".
    Pick({2, 0, 3});
    Run("P", "10");
    EXPECT_EQ(Names(), (std::vector<std::string>{"P-11", "b", "P-10", "P-12"}));
}

TEST_F(RenameByPattern, EveryNumberMarkOfThePatternTakesTheNumber)
{
    Pick({0, 1});
    // Both spellings, %d and %D, are replaced, and by the same number: the first pick becomes
    // A1B1, not A1B2.
    Run("A%dB%D", "1");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A1B1", "A2B2", "c", "d"}));
}

TEST_F(RenameByPattern, CancelOrAnEmptyPatternRenamesNothing)
{
    Pick({0, 1});
    Run("X%d", "1", IDCANCEL);
    // Here OK is clicked, so it is the empty pattern itself that prevents the rename.
    Run("", "1");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(RenameByPattern, ThePatternDialogKeepsItsOwnTextsInAnotherLanguage)
{
    // The language does hold an entry for the caption; without it an unchanged caption would prove
    // nothing.
    LoadedLanguage language("Pattern for Rename\tMuster\nStarting Value\tStartwert\n");
    Pick({0});
    ui.AnswerModal<DRenamePattern>([](DRenamePattern& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, CString("Pattern for Rename"));
        UserActions::Click(dialog, IDCANCEL);
    });
    SelectionBodyCall call(doc, view, SelectionMode::EditRenamePointsUsingANamePattern);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnEditRenamePointsUsingANamePattern", call));
    ui.VerifyAllAnswersUsed();
}

TEST(AssignUniqueNames, PickedObjectsTakeUniqueNamesFromTheirTypeAndOthersKeepTheirs)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    ASSERT_TRUE(doc.OnNewDocument());
    CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    std::vector<Frame*> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(new Frame);
        // All three start with the same name, so the body has to separate the picked ones itself.
        frames.back()->SetName("Same");
        objects.Add(frames.back());
    }
    doc.m_pSelection->SetSelectedRefAt(0, frames[0]->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, frames[2]->GetRef());
    SelectionBodyCall call(doc, view, SelectionMode::SelectObjectsToRename);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnSelectObjectsToRename", call));

    const CString type = frames[0]->GetTypeNameTranslated();
    // Only the leading type name is compared; whatever is added to make the name unique is left
    // open.
    EXPECT_EQ(frames[0]->GetName().Left(type.GetLength()), type);
    EXPECT_EQ(frames[2]->GetName().Left(type.GetLength()), type);
    EXPECT_NE(frames[0]->GetName(), frames[2]->GetName());
    EXPECT_EQ(frames[1]->GetName(), CString("Same"));
}

} // namespace rename_by_pattern_test
