// Points and groups renamed through the selection bodies, and named points written through the
// replace check with each answer of "Possible Conflict!".
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DPointExists.h"
#include "document/editing/DRenameGroup.h"
#include "document/editing/DRenamePoint.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "olmarek/BKWLanguageSupport.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Exercises the renaming of points and groups, the replace check and the adding of points on a
// document whose group A holds P1 and P2. Dialogs and message boxes are answered by a scripted
// host, and an answer must be queued before the call that opens its window. The helpers look
// points up by name each time, since a rename or move can make an earlier reference stale. Most
// tests end by verifying that the queued answers were used, which proves that the expected dialogs
// and refusals really appeared.
class Rename : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // Replace All and Skip All stand until they are reset, so each test begins with a check
        // that asks.
        doc.ResetReplaceAnswers();
        groupA = Group("A");
        Database().GetTargetGroup(groupA)->AddTarget({1, 0, 0}, "P1", 0.0);
        Database().GetTargetGroup(groupA)->AddTarget({2, 0, 0}, "P2", 0.0);
    }

    CollectionArray& Database() { return doc.GetDatabase(); }
    CollectionBlobs& Objects() { return Database().GetActiveCollection()->GetBlobs(); }
    // Also returns a group that already exists, so a test can call it again for a reference to the
    // same group.
    BlobRef Group(const char* name)
    {
        return BlobRef(Database().GetActiveCollection()->GetRef(), Objects().FindOrCreateGroup(name, false));
    }
    // Drops the result of the search, so a missing point is not reported here; use Exists where
    // the presence of the point is itself in question.
    TargetRef Point(const char* group, const char* name)
    {
        TargetRef found;
        Database().FindTarget("", group, name, found);
        return found;
    }
    bool Exists(const char* group, const char* name)
    {
        TargetRef found;
        return Database().FindTarget("", group, name, found);
    }

    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // The refusal expected, if any, is answered after the dialog.
    void RenamePointTo(const TargetRef& point, const CString& collection, const char* group, const char* name,
                       const char* refusal = nullptr)
    {
        // Each of the three name fields is typed, even those that stay the same, so the full
        // target name is always the caller's.
        host.AnswerModal<DRenamePoint>([=](DRenamePoint& dialog) {
            platform::UserActions::Type(dialog, IDC_RENAME_NEW_COLLECTION, collection);
            platform::UserActions::Type(dialog, IDC_RENAME_NEW_GROUP, group);
            platform::UserActions::Type(dialog, IDC_RENAME_NEW_POINT, name);
            platform::UserActions::Click(dialog, IDOK);
        });
        if (refusal)
            host.AnswerMessageBox(IDOK, refusal);
        // Clearing first makes the point the only selected item; a leftover from an earlier call
        // could otherwise remain behind slot 0.
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, point);
        // The body returns true for a refused rename as well, so success has to be read from the
        // names afterwards.
        ASSERT_TRUE(Run("CTDoc::OnEditRenameSinglePoint", SelectionMode::EditRenameSinglePoint));
    }

    // Queues the answer of "Possible Conflict!" by its button; IDCANCEL closes the dialog.
    void Answer(int button)
    {
        // The expected text is fixed, so this helper serves only clashes with P1 of group A.
        host.AnswerModal<DPointExists>([button](DPointExists& dialog) {
            EXPECT_EQ(dialog.m_strLine1, "A::P1 already exists.");
            // Cancelling goes through closing the window rather than through a button, which
            // covers that way out of the dialog too.
            if (button == IDCANCEL)
                platform::UserActions::Close(dialog);
            else
                platform::UserActions::Click(dialog, button);
        });
    }

    // Declared before the document and the view, so the host is constructed first and destroyed
    // last.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    BlobRef groupA;
};
} // namespace

TEST_F(Rename, APointIsRenamedOrRefusedWhenNothingChangesOrTheNameIsTaken)
{
    const CString collection = Database().GetActiveCollection()->GetName();
    RenamePointTo(Point("A", "P1"), collection, "A", "Q1");
    EXPECT_TRUE(Exists("A", "Q1"));
    EXPECT_FALSE(Exists("A", "P1"));

    // The point would find its own name here; this case has a message of its own, distinct from a
    // name taken by another point.
    RenamePointTo(Point("A", "Q1"), collection, "A", "Q1", "New names match existing names.  No changed made!");
    RenamePointTo(Point("A", "Q1"), collection, "A", "P2", "New target name in use, no changes made");
    EXPECT_TRUE(Exists("A", "Q1"));
    host.VerifyAllAnswersUsed();
}

// A point and its measurement are linked from both ends: the measurement holds the point's
// reference and names, and the point's list holds a reference to the measurement. The test builds
// both ends by hand, moves the point by dialog and then directly, and checks the two ends after
// each move.
TEST_F(Rename, ANewGroupMovesThePointWithItsMeasurements)
{
    // A measurement of P2 follows it; P2's old group closes up.
    auto* instrument = new Instrument;
    Collection& active = *Database().GetActiveCollection();
    // The instrument must be in the collection before its reference can be built, since the
    // reference needs the index that Add returns.
    const InstrumentRef instrumentRef(active.GetRef(), active.GetInstruments().Add(instrument));
    auto* measurement = new Measurement;
    measurement->SetInstrument(instrument);
    measurement->SetTargetRef(Point("A", "P2"));
    measurement->SetGroupName("A");
    measurement->SetTargetName("P2");
    const MeasurementRef measurementRef(instrumentRef,
                                        MeasurementIndex(int(instrument->GetMeasurements().Add(measurement))));
    // The other end of the link; a move can find the measurements of a point through this list.
    Database().GetTarget(Point("A", "P2"))->GetMeasurementList().Add(new MeasurementRef(measurementRef));
    const BlobRef groupB = Group("B");
    RenamePointTo(Point("A", "P2"), active.GetName(), "B", "P2");
    // Only P1 is left in A: the moved point is taken out of the array and leaves no empty slot.
    EXPECT_EQ(Database().GetTargetGroup(groupA)->GetTargets().GetSize(), 1u);
    ASSERT_TRUE(Exists("B", "P2"));
    const TargetRef moved = Point("B", "P2");
    // The position set for P2 in SetUp shows that the point itself was moved and not created anew
    // at some default place.
    EXPECT_EQ(*Database().GetTarget(moved)->GetPosition(), Vector(2, 0, 0));
    EXPECT_EQ(measurement->GetTargetRef(), moved);
    EXPECT_EQ(measurement->GetGroupName(), "B");
    EXPECT_EQ(measurement->GetCollectionName(), active.GetName());
    ASSERT_EQ(Database().GetTarget(moved)->GetMeasurementList().GetSize(), 1u);

    // A point of that full name already there: refused.
    Database().GetTargetGroup(groupB)->AddTarget({9, 9, 9}, "P1", 0.0);
    RenamePointTo(Point("A", "P1"), active.GetName(), "B", "P1", "New target name in use, no changes made");
    EXPECT_TRUE(Exists("A", "P1"));
    // Moved directly, the point takes a name unique in its new group, as do its measurements.
    measurement->SetTargetRef(Point("A", "P1"));
    // Hands the list entry over as well, so that both ends of the link now name A::P1, the point
    // about to be moved.
    Database()
        .GetTarget(Point("B", "P2"))
        ->GetMeasurementList()
        .MoveAllTo(Database().GetTarget(Point("A", "P1"))->GetMeasurementList());
    // A point already in the destination stays where it is.
    BKWObArray<TargetRef> points;
    // This one is already in B. It must neither be duplicated nor be renamed because of its own
    // name.
    points.Add(new TargetRef(Point("B", "P1")));
    points.Add(new TargetRef(Point("A", "P1")));
    ASSERT_TRUE(Database().MoveTargets(points, groupB));
    // B held P2 and P1; only A::P1 is added, which makes three.
    EXPECT_EQ(Database().GetTargetGroup(groupB)->GetTargets().GetSize(), 3u);
    // P1 is taken in B by the point at (9, 9, 9), so the newcomer gets a "*" behind its name.
    // Unlike the dialog, the direct move does not refuse.
    ASSERT_TRUE(Exists("B", "P1*"));
    EXPECT_EQ(measurement->GetTargetRef(), Point("B", "P1*"));
    EXPECT_EQ(measurement->GetTargetName(), "P1*");
    // Both points have left A by now, so the next step needs a new P1 to start from.
    Database().GetTargetGroup(groupA)->AddTarget({1, 0, 0}, "P1", 0.0);

    // A new collection is made when missing.
    RenamePointTo(Point("A", "P1"), "Elsewhere", "C", "P1");
    TargetRef found;
    // Neither the collection nor its group C existed before, so the rename had to create both.
    EXPECT_TRUE(Database().FindTarget("Elsewhere", "C", "P1", found));
    EXPECT_FALSE(Exists("A", "P1"));
    host.VerifyAllAnswersUsed();
}

TEST_F(Rename, AGroupIsRenamedUnlessAnotherGroupHasTheName)
{
    Group("B");
    // Queues the dialog and, if given, the refusal, then runs the body on this group alone. The
    // body's result is not checked; callers look at the group's name.
    auto renameTo = [this](const BlobRef& group, const char* name, const char* refusal = nullptr) {
        host.AnswerModal<DRenameGroup>([name](DRenameGroup& dialog) {
            // The field for the new name opens filled with the current one.
            EXPECT_EQ(dialog.m_strCurrent, dialog.m_strNew);
            platform::UserActions::Type(dialog, IDC_RENAME_NEW_GROUP, name);
            platform::UserActions::Click(dialog, IDOK);
        });
        if (refusal)
            host.AnswerMessageBox(IDOK, refusal);
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, group);
        Run("CTDoc::OnEditRenameGroupOfPoints", SelectionMode::EditRenameGroupOfPoints);
    };
    // The other group is called "B", so the comparison of group names ignores case.
    renameTo(groupA, "b", "New group  name in use, no changes made");
    EXPECT_EQ(Database().GetTargetGroup(groupA)->GetName(), "A");

    // Ignoring case, "a" matches only the group itself, which must not count as a conflict.
    renameTo(groupA, "a");
    EXPECT_EQ(Database().GetTargetGroup(groupA)->GetName(), "a") << "its own name in another case";

    // An empty name is refused by the dialog, which stays open.
    host.AnswerModal<DRenameGroup>([](DRenameGroup& dialog) {
        platform::UserActions::Type(dialog, IDC_RENAME_NEW_GROUP, "");
        platform::UserActions::Click(dialog, IDOK);
        // Clicking OK with an empty field raises the message box and returns here with the dialog
        // still open, so the script must cancel it or the call would not end.
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerMessageBox(IDOK, "Blank group names are not allowed!");
    // Called directly, not through the selection body, to see the return value: 0 when the dialog
    // was cancelled.
    EXPECT_EQ(doc.RenameGroup(groupA), 0);
    EXPECT_EQ(Database().GetTargetGroup(groupA)->GetName(), "a");
    renameTo(groupA, "Renamed");
    EXPECT_TRUE(Exists("Renamed", "P1"));
    host.VerifyAllAnswersUsed();
}

// Each row offers P1 a new X one higher than the last, so the stored value tells which offers were
// written. The first row writes 10; the next three offer 11, 12 and 13 and leave 10; Replace All
// writes 14. That row has to be last, because after it no question is asked and a queued answer
// would stay unused.
TEST_F(Rename, TheReplaceCheckFollowsEachAnswer)
{
    struct Case {
        int button;
        // The return value of the check: 1 when the point was written, 0 when it was left alone.
        int written;
        int answer;
        double x; // P1's X afterwards
    };
    const Case cases[] = {
        {IDC_POINT_REPLACE, 1, DPointExists::kReplace, 10},
        {IDC_POINT_SKIP, 0, DPointExists::kSkip, 10},
        {IDC_POINT_ABORT, 0, DPointExists::kAbort, 10}, // abort writes nothing
        {IDCANCEL, 0, DPointExists::kAbort, 10},        // nor does closing the dialog
        {IDC_POINT_REPLACE_ALL, 1, DPointExists::kReplaceAll, 14},
    };
    double x = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Answer(c.button);
        // None of the expected answers is compared with this value until the check has set it, so
        // a check that forgot to report would be noticed.
        int answer = -1;
        EXPECT_EQ(doc.CheckNameForReplace("A", "P1", {x, 0, 0}, answer, nullptr), c.written);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(Database().GetTarget(Point("A", "P1"))->GetPosition()->x, c.x);
        // Raised even when nothing was written; otherwise a skipped offer could equal the stored
        // value and hide a wrong write.
        x += 1;
    }
    // After Replace All: replaced without a question, the answer untouched.
    int answer = -1;
    // No answer is queued for this call, so it has to decide without opening the dialog.
    EXPECT_EQ(doc.CheckNameForReplace("A", "P1", {20, 0, 0}, answer, nullptr), 1);
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(Database().GetTarget(Point("A", "P1"))->GetPosition()->x, 20);

    // Reset brings the question back; Skip All then skips silently.
    doc.ResetReplaceAnswers();
    Answer(IDC_POINT_SKIP_ALL);
    EXPECT_EQ(doc.CheckNameForReplace("A", "P1", {30, 0, 0}, answer, nullptr), 0);
    // One answer was queued for two calls: the offer of 30 uses it up, and 31 must be skipped
    // without a dialog. P1 keeps the 20 written before the reset.
    EXPECT_EQ(doc.CheckNameForReplace("A", "P1", {31, 0, 0}, answer, nullptr), 0);
    EXPECT_EQ(Database().GetTarget(Point("A", "P1"))->GetPosition()->x, 20);

    // A new name is written without a question, in a named collection (outer blanks removed).
    const CString collection = " New Coll ";
    // The collection does not exist yet and is created under the trimmed name, which the search
    // below uses.
    EXPECT_EQ(doc.CheckNameForReplace("G", "N", {1, 2, 3}, answer, &collection), 1);
    TargetRef found;
    ASSERT_TRUE(Database().FindTarget("New Coll", "G", "N", found));
    EXPECT_EQ(*Database().GetTarget(found)->GetPosition(), Vector(1, 2, 3));
    // A point written this way counts as not measured.
    EXPECT_FALSE(Database().GetTarget(found)->IsMeasured());
    host.VerifyAllAnswersUsed();
}

TEST_F(Rename, PointsWithUniqueNamesOrSetInTheActiveCollection)
{
    CString group = "A";
    CString name = "P1";
    // The strings go in as wishes and come back as the names really used. With false the group is
    // kept and the point's name gives way: P1 is taken in A, so it returns as P1*.
    EXPECT_EQ(doc.AddPointWithUniqueNames(group, name, {5, 5, 5}, false), 0);
    EXPECT_EQ(group, "A");
    EXPECT_EQ(name, "P1*");
    EXPECT_TRUE(Exists("A", "P1*"));

    group = "A";
    name = "Z";
    // With true it is the group that gives way: A exists, so the point keeps the name Z and lands
    // in a group with another name.
    EXPECT_EQ(doc.AddPointWithUniqueNames(group, name, {5, 5, 5}, true), 0);
    EXPECT_NE(group, "A");
    EXPECT_TRUE(Exists(group, "Z"));

    TargetRef point;
    // An existing point is moved to the new position, and its reference is returned in the first
    // argument.
    doc.SetPointInActiveCollection(point, "A", "P2", {7, 7, 7});
    EXPECT_EQ(point, Point("A", "P2"));
    EXPECT_EQ(*Database().GetTarget(point)->GetPosition(), Vector(7, 7, 7));
    // Neither the group nor the point exists, so both are created.
    doc.SetPointInActiveCollection(point, "New", "Q", {1, 1, 1});
    EXPECT_TRUE(Exists("New", "Q"));
}

// With a language loaded, the dialogs' labels are translated but the names they show are not, even
// a name that reads like a text of the language.
TEST_F(Rename, TheDialogsShowTheNamesAsTheyAreUnderALanguage)
{
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(language) << "Points\tPunkte\nCurrent Group Name:\tAktuelle Gruppe:\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    // The loaded language outlives the fixture. Unloading it in a destructor also covers an early
    // return from a failed assertion, so later tests do not run translated.
    struct Unload {
        ~Unload() { BKWLang.Unload(); }
    } unload;
    // The group and its point both carry the word the language turns into "Punkte", so any
    // translation of a shown name would be visible.
    const BlobRef points = Group("Points");
    Database().GetTargetGroup(points)->AddTarget({5, 0, 0}, "Points", 0.0);
    host.AnswerModal<DRenameGroup>([](DRenameGroup& dialog) {
        CString shown;
        // Reads the text of the control, not a member of the dialog, since translation would show
        // in the window.
        dialog.GetDlgItemText(IDC_RENAME_CURRENT_GROUP, shown);
        EXPECT_EQ(shown, "Points");
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, points);
    Run("CTDoc::OnEditRenameGroupOfPoints", SelectionMode::EditRenameGroupOfPoints);
    host.AnswerModal<DRenamePoint>([](DRenamePoint& dialog) {
        for (int id : {IDC_RENAME_CURRENT_GROUP, IDC_RENAME_CURRENT_POINT}) {
            CString shown;
            dialog.GetDlgItemText(id, shown);
            EXPECT_EQ(shown, "Points") << id;
        }
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, Point("Points", "Points"));
    Run("CTDoc::OnEditRenameSinglePoint", SelectionMode::EditRenameSinglePoint);
    host.VerifyAllAnswersUsed();
}

