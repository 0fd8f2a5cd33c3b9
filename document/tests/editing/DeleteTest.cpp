// Objects and points deleted through the document's commands: confirmation, reference upkeep and
// the job-log record.
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{
// A new document for each test, with helpers that fill the active collection, run a selection
// command and read the last job-log entry. The host answers the confirmation questions, which have
// to be queued before the command runs.
class Delete : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionArray& Database() { return doc.GetDatabase(); }
    CollectionBlobs& Objects() { return Database().GetActiveCollection()->GetBlobs(); }

    template <class T> BlobRef Add(const char* name)
    {
        auto* object = new T;
        object->SetName(name);
        Objects().Add(object);
        // Taken after Add, because the reference describes the object's place in its collection.
        return object->GetRef();
    }

    // A group of the points P0, P1 ... along X.
    BlobRef AddGroup(const char* name, int points)
    {
        const BlobRef group(Database().GetActiveCollection()->GetRef(), Objects().FindOrCreateGroup(name, false));
        Container& container = *Database().GetTargetGroup(group);
        for (int i = 0; i < points; ++i) {
            CString point;
            point.Format("P%d", i);
            container.AddTarget(Vector(i, 0, 0), point, 0.0);
        }
        return group;
    }

    Container& Group(const BlobRef& group) { return *Database().GetTargetGroup(group); }

    std::vector<CString> Names(const BlobRef& group)
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < Group(group).GetTargets().GetSize(); ++i)
            names.push_back(Group(group).GetTargets().GetAt(i)->GetName());
        return names;
    }

    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Needs at least one entry in the log; with none the index would be -1.
    const LogEntry& LastLog() { return doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1); }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
};

TEST_F(Delete, PickedObjectsGoAfterYesAndRepeatedPicksRemoveOnce)
{
    const BlobRef a = Add<Plane>("A");
    Add<Line>("B");
    const BlobRef c = Add<Plane>("C");
    Add<Line>("D");
    const BlobRef e = Add<Line>("E");
    const unsigned long before = Objects().GetSize();
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, a);
    // A is picked twice, so there are four picks but three objects.
    doc.m_pSelection->SetSelectedRefAt(1, a);
    doc.m_pSelection->SetSelectedRefAt(2, e);
    doc.m_pSelection->SetSelectedRefAt(3, c);
    // The question counts picks, and so does the title of the log entry, while the log lines name
    // each removed object once.
    host.AnswerMessageBox(IDYES, "Are you sure you want to DELETE\n 4 objects?");

    ASSERT_TRUE(Run("CTDoc::OnEditDeleteObjects", SelectionMode::EditDeleteObjects));

    host.VerifyAllAnswersUsed();
    ASSERT_EQ(Objects().GetSize(), before - 3);
    const CStringArray& lines = LastLog().GetLines();
    EXPECT_EQ(LastLog().GetTitle(), "Deleted 4 objects:");
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[0], "Plane: A");
    // The lines follow the order of the picks: E comes before C, although it stands behind C in
    // the collection.
    EXPECT_EQ(lines[1], "Line: E");
    EXPECT_EQ(lines[2], "Plane: C");
    EXPECT_EQ(LastLog().GetSignificance(), LogEntry::eDataChange);
    CString left;
    // The five objects were added last and began at before - 5. With three gone, the two that
    // remain there are B and D.
    for (unsigned long i = before - 5; i < Objects().GetSize(); ++i)
        left += Objects().GetAt(i)->GetName();
    EXPECT_EQ(left, "BD");
    // The picks must be dropped, since they refer to objects that no longer exist.
    EXPECT_EQ(doc.m_pSelection->GetSelectedCount(), 0);
}

// A list that names an object no longer in the job (a stale plan list) removes the rest and logs only them.
TEST_F(Delete, AStaleReferenceInTheListRemovesNothingOfItsOwn)
{
    const BlobRef a = Add<Plane>("A");
    const BlobRef b = Add<Line>("B");
    const unsigned long before = Objects().GetSize();
    BKWObArray<BlobRef> list;
    // An index five past the old object count, where no object stands.
    list.Add(BlobRef(a.GetCollectionIndex(), BlobIndex(int(before) + 5)));
    list.Add(b);
    doc.DeleteObjects(list);
    ASSERT_EQ(Objects().GetSize(), before - 1);
    // A stood at before - 2 and B at before - 1, so A must still be in its place.
    EXPECT_EQ(Objects().GetAt(before - 2)->GetName(), "A");
    ASSERT_EQ(LastLog().GetLines().GetSize(), 1);
    EXPECT_EQ(LastLog().GetLines()[0], "Line: B");
}

TEST_F(Delete, AnsweringNoToObjectsChangesNothing)
{
    const BlobRef a = Add<Plane>("A");
    const unsigned long before = Objects().GetSize();
    // The log count is compared as well, because a declined deletion must not leave an entry.
    const int logged = doc.GetJobLog().GetCount();
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, a);
    host.AnswerMessageBox(IDNO);
    Run("CTDoc::OnEditDeleteObjects", SelectionMode::EditDeleteObjects);
    EXPECT_EQ(Objects().GetSize(), before);
    EXPECT_EQ(doc.GetJobLog().GetCount(), logged);
}

// An operator who may not delete objects is asked first and refused by the deletion itself.
class NoObjectDeletionApp : public CWinApp, public ProgramRights
{
public:
    // Grants every other right, so a refusal can only come from the check for deleting objects.
    bool IsGranted(SecurityRight right) const override { return right != SecurityRight::DeleteObjects; }
    void ShowAccessDenied() const override { ++denials; }
    // Mutable because ShowAccessDenied is const and still has to count its calls.
    mutable int denials = 0;
};

TEST_F(Delete, WithoutTheRightTheQuestionIsAskedAndNothingIsDeleted)
{
    // Nothing hands the app to the document: constructing a CWinApp makes it the program's
    // application object. It has to live until the command has run.
    NoObjectDeletionApp app;
    const BlobRef a = Add<Plane>("A");
    const unsigned long before = Objects().GetSize();
    const int logged = doc.GetJobLog().GetCount();
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, a);
    // The question comes before the check of the right, so even a refused deletion uses up this
    // answer.
    host.AnswerMessageBox(IDYES, "Are you sure you want to DELETE\n 1 objects?");
    Run("CTDoc::OnEditDeleteObjects", SelectionMode::EditDeleteObjects);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(app.denials, 1);
    EXPECT_EQ(Objects().GetSize(), before);
    EXPECT_EQ(doc.GetJobLog().GetCount(), logged);
}

// Returns the text as a value, since CString::Format writes into an existing object. The format
// must hold exactly one %d.
CString Format(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// The first n points are picked, and the first once more: the count line says n + 1, the names
// stop at 100.
TEST_F(Delete, PickedPointsAreLoggedUpToAHundredNames)
{
    struct Case {
        int deleted;
        bool truncated;
    };
    // One case above the limit of 100 names, one exactly at it and one below. With 150, the
    // question and the title say 151, the log has 100 names and a closing line, and 10 of the 160
    // points are left, the first being P150.
    for (const Case c : {Case{150, true}, Case{100, false}, Case{2, false}}) {
        // 160 points leave some over in every case, so the check of the first remaining name has a
        // point to look at.
        const BlobRef group = AddGroup("G", 160);
        doc.m_pSelection->Clear();
        for (int i = 0; i < c.deleted; ++i)
            doc.m_pSelection->pointPicks.Add(TargetRef(group, TargetIndex(ArrayIndex(i))));
        doc.m_pSelection->pointPicks.Add(TargetRef(group, TargetIndex(ArrayIndex(0))));
        host.AnswerMessageBox(IDYES, Format("Delete %d targets!\nAre you sure?", c.deleted + 1));

        Run("CTDoc::OnEditDeletePoints", SelectionMode::EditDeletePoints);

        host.VerifyAllAnswersUsed();
        ASSERT_EQ(Group(group).GetTargets().GetSize(), unsigned(160 - c.deleted));
        EXPECT_EQ(Names(group).front(), Format("P%d", c.deleted));
        const CStringArray& lines = LastLog().GetLines();
        const int named = std::min(c.deleted, 100);
        EXPECT_EQ(LastLog().GetTitle(), Format("Deleted %d Points:", c.deleted + 1));
        ASSERT_EQ(lines.GetSize(), named + (c.truncated ? 1 : 0)) << c.deleted;
        // A position above 0 means that something, the collection, stands in front of the group
        // name.
        for (int i = 0; i < named; ++i)
            EXPECT_GT(lines[i].Find(Format("::G::P%d", i)), 0) << lines[i];
        if (c.truncated) {
            EXPECT_EQ(lines[lines.GetSize() - 1], " ... truncated ...");
        }
        // Several points are logged as an operation, while a single point deleted through
        // DeleteTarget counts as a reference change.
        EXPECT_EQ(LastLog().GetSignificance(), LogEntry::eOperation);
        // The next round uses the name G again and would otherwise find this group with its
        // remaining points.
        Database().RemoveBlob(group);
    }
}

TEST_F(Delete, OnePointIsNamedInTheQuestionAndTheLog)
{
    const BlobRef group = AddGroup("G", 3);
    const TargetRef second(group, TargetIndex(ArrayIndex(1)));
    // Fetched before the deletion: afterwards index 1 belongs to P2.
    const CString name = doc.GetTargetName(second);
    ASSERT_GT(name.Find("::G::P1"), 0);

    host.AnswerMessageBox(IDNO, "Delete point: " + name + " \nAre you sure?");
    doc.DeleteTarget(second, true);
    EXPECT_EQ(Group(group).GetTargets().GetSize(), 3u);

    // The expected text may be a part of the message, here just the name; the call above gives the
    // whole question.
    host.AnswerMessageBox(IDYES, name);
    doc.DeleteTarget(second, true);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(Names(group), (std::vector<CString>{"P0", "P2"}));
    EXPECT_EQ(LastLog().GetTitle(), "Deleted point: " + name);
    EXPECT_EQ(LastLog().GetSignificance(), LogEntry::eReferenceChange);

    // Without confirmation (as plan steps delete) the point goes at once.
    doc.DeleteTarget(TargetRef(group, TargetIndex(ArrayIndex(0))), false);
    // P0 stood at index 0. No answer is queued for this deletion, as no question may appear.
    EXPECT_EQ(Names(group), std::vector<CString>{"P2"});
}
} // namespace
