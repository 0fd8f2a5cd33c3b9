// A feature check as a job-tree item: its label with the point counts of its buckets, its popup
// with one entry per bucket, deletion and clearing only after Yes, the order commands, the point
// pick bodies, shared associations and the names of trapped measurements.
#include "MeasuredPlate.h"
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "document/JobWindowObserver.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Keeps the entries of the popup it is shown: text, command and, for a sub-popup, its entries.
struct PopupHost : platform::ScriptedUiHost {
    struct Entry {
        CString text;
        UINT id = 0;
        std::vector<std::pair<CString, UINT>> children;
    };
    // The entries are copied as text and numbers, so they can be examined after the popup itself
    // is gone. The list is emptied first and thus describes the popup shown last. The result 0
    // means that no command was chosen.
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override
    {
        entries.clear();
        const CMenu& menu = *request.menu;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            Entry entry;
            menu.GetMenuString(UINT(i), entry.text, MF_BYPOSITION);
            entry.id = menu.GetMenuItemID(i);
            // One level of sub-popups is read; a popup nested deeper would appear as a child entry
            // without its own entries.
            if (const CMenu* sub = menu.GetSubMenu(i))
                for (int j = 0; j < sub->GetMenuItemCount(); ++j) {
                    CString text;
                    sub->GetMenuString(UINT(j), text, MF_BYPOSITION);
                    entry.children.emplace_back(text, sub->GetMenuItemID(j));
                }
            entries.push_back(entry);
        }
        return 0;
    }
    // The text must match in full, and null means there is no such entry. The pointer leads into
    // the list, so it is invalid once another popup is shown and has to be looked up again.
    const Entry* Find(const char* text) const
    {
        for (const Entry& entry : entries)
            if (entry.text == text)
                return &entry;
        return nullptr;
    }
    std::vector<Entry> entries;
};

class CheckCommands : public ::testing::Test
{
protected:
    // The new document supplies the active collection that the helpers add to. If creating it
    // fails, the fatal assertion keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    // This runs before the fixture's document member is destroyed, so the current pointer does not
    // outlive its document.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // A group of `count` points in the active collection.
    BlobRef Group(const char* name, int count)
    {
        // The group is added to the collection before its reference is taken, because a reference
        // consists of the places of the collection and of the group in it.
        auto* group = new Container;
        group->SetName(name);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        for (int i = 0; i < count; ++i)
            group->AddTarget(Vector(i, 0, 0), "P", 0.0);
        return group->GetRef();
    }
    // Buckets 1.. after bucket 0, one per group; every bucket named after its place.
    static void AddBuckets(FeatureCheckBase& check, const std::vector<BlobRef>& groups)
    {
        // The check's measured points are themselves bucket 0, so two groups make three buckets.
        // What bucket 0 already holds stays in it.
        check.GetMeasuredPoints().SetName("Bucket 0");
        for (size_t b = 0; b < groups.size(); ++b) {
            auto* bucket = new PointBucket;
            bucket->SetName(CString("Bucket ") + std::to_string(b + 1).c_str());
            bucket->AddGroup(groups[b]);
            check.GetMeasuredPoints().AddBucket(bucket);
        }
    }
    // Besides collecting the names in list order, this expects every check's stored index to equal
    // its place. Each use therefore also tests that a deletion or an exchange renumbered the
    // checks.
    std::vector<CString> CheckNames(MeasuredPlate& plate) const
    {
        std::vector<CString> names;
        CollectionFeatureChecks& checks = plate.collection->GetFeatureChecks();
        for (unsigned long i = 0; i < checks.GetSize(); ++i) {
            names.push_back(checks.BKWObArray<FeatureCheckBase>::GetAt(i)->GetName());
            EXPECT_EQ(checks.BKWObArray<FeatureCheckBase>::GetAt(i)->GetIndex().GetIndex(), int(i));
        }
        return names;
    }
    // The measurement starts in the group "Trap" under the given point name; the check renames it
    // while taking it in, and the pair returned is the new group name and the new point name.
    static std::pair<CString, CString> Trapped(FeatureCheckBase& check, const CString& collection, const char* point)
    {
        Measurement measurement;
        measurement.SetNames(collection, "Trap", point);
        check.AddTrappedMeasurement(&measurement);
        return {measurement.GetGroupName(), measurement.GetTargetName()};
    }

    CTDoc doc;
};

TEST_F(CheckCommands, TheLabelCountsThePointsOfEveryBucket)
{
    struct Case {
        // The first count belongs to bucket 0 and the others to the buckets added after it. Empty
        // buckets keep their place in the label, as in 3/0/4, but when every count is zero the
        // whole bracket is dropped.
        std::vector<int> counts;
        const char* label;
    } cases[] = {{{12, 8}, "Flatness 1 (12/8 meas)"}, {{0, 0}, "Flatness 1"}, {{3, 0, 4}, "Flatness 1 (3/0/4 meas)"}};
    for (const Case& c : cases) {
        GDTCheckFlatness check;
        check.SetName("Flatness 1");
        std::vector<BlobRef> groups;
        // The loop starts at 1 because the first count is put into bucket 0 separately. The groups
        // all have the name "G" in one collection, which does no harm since buckets hold
        // references and not names.
        for (size_t b = 1; b < c.counts.size(); ++b)
            groups.push_back(Group("G", c.counts[b]));
        check.GetMeasuredPoints().AddGroup(Group("G", c.counts[0]));
        AddBuckets(check, groups);
        EXPECT_EQ(check.GetTreeLabel(), CString(c.label));
    }
}

TEST_F(CheckCommands, SeveralBucketsTurnTheAssociationEntriesIntoPopups)
{
    PopupHost host;
    CWinApp application{"Veltrane"};
    CMainFrame frame;
    ASSERT_TRUE(LoadFrameOnDocument(frame, doc, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
    application.m_pMainWnd = &frame;
    MeasuredPlate plate(doc);
    GDTCheckFlatness* check = plate.AddFlatnessCheck("Flat", 0.1, "A");
    check->SetActive(true);
    POINT at{10, 10};
    // With bucket 0 alone there is nothing to choose between, so the three entries are plain
    // commands without children.
    check->ShowContextMenu(&at, &frame.GetTreeBar().GetTree());
    for (const char* plain : {"Associate Points", "Associate Clouds", "Trap Measurements from an Instrument"}) {
        const PopupHost::Entry* entry = host.Find(plain);
        ASSERT_NE(entry, nullptr) << plain;
        EXPECT_TRUE(entry->children.empty()) << plain;
    }

    // Two more groups give three buckets, and the popup is shown again since the recorded entries
    // still describe the one before.
    AddBuckets(*check, {plate.FaceGroup('B'), plate.FaceGroup('C')});
    check->ShowContextMenu(&at, &frame.GetTreeBar().GetTree());
    // Each entry has its own run of command numbers, one per bucket in bucket order: bucket 2 of
    // "Associate Points" is the first number plus 2. The numbers of one run must stay consecutive,
    // as the command alone tells which bucket was meant.
    const std::pair<const char*, UINT> popups[] = {{"Associate Points", ID_ASSOCIATE_POINTS_MEMBER_FIRST},
                                                  {"Associate Clouds", ID_ASSOCIATE_CLOUDS_MEMBER_FIRST},
                                                  {"Trap Measurements from an Instrument",
                                                   ID_TRAP_MEASUREMENTS_MEMBER_FIRST}};
    for (const auto& [text, first] : popups) {
        const PopupHost::Entry* entry = host.Find(text);
        ASSERT_NE(entry, nullptr) << text;
        // This has to stop the test on failure, because the loop below reads three children by
        // position.
        ASSERT_EQ(entry->children.size(), 3u) << text;
        for (UINT b = 0; b < 3; ++b) {
            EXPECT_EQ(entry->children[b].first, CString("Bucket ") + std::to_string(b).c_str()) << text;
            EXPECT_EQ(entry->children[b].second, first + b) << text;
        }
    }
    // The frame is declared after the application and so is destroyed first; without this line the
    // application would keep a pointer to a destroyed window while it is taken down itself.
    application.m_pMainWnd = nullptr;
}

TEST_F(CheckCommands, DeleteAndClearActOnlyAfterYes)
{
    platform::ScriptedUiHost host;
    MeasuredPlate plate(doc);
    GDTCheckFlatness* first = plate.AddFlatnessCheck("First", 0.1, "A");
    plate.AddFlatnessCheck("Second", 0.1, "B");
    plate.AddFlatnessCheck("Third", 0.1, "C");

    // The answer is prepared before the call that opens the question. The text is a part of the
    // question and not all of it: the same deletion is matched further down by a longer piece.
    host.AnswerMessageBox(IDNO, "Feature Check, 'First'?");
    first->Delete();
    host.AnswerMessageBox(IDNO, "clear all point associations for this Feature Check?");
    first->ClearAssociations();
    EXPECT_EQ(CheckNames(plate), (std::vector<CString>{"First", "Second", "Third"}));
    // Nine is the number of points the plate's face group gives a new check, so the refused
    // clearing took none away.
    EXPECT_EQ(first->GetMeasuredPoints().GetPointCount(), 9u);

    // The quick reports that show the check refill once.
    struct QuickReports : JobWindowObserver {
        // The object registers itself as a job window for its own lifetime. It is created after
        // the refused calls, so the counter starts with the clearing that is confirmed.
        QuickReports() { RegisterJobWindow(); }
        ~QuickReports() override { UnregisterJobWindow(); }
        void RefreshQuickReportsOfItem(DatabaseItem&) override { ++refills; }
        int refills = 0;
    } reports;
    host.AnswerMessageBox(IDYES, "clear all point associations for this Feature Check?");
    first->ClearAssociations();
    EXPECT_EQ(first->GetMeasuredPoints().GetPointCount(), 0u);
    // The count is read before the check is deleted, so refreshes caused by the deletion cannot
    // enter into it.
    EXPECT_EQ(reports.refills, 1);
    host.AnswerMessageBox(IDYES, "Are you sure you want to DELETE\nFeature Check, 'First'?");
    // The check leaves the collection here, and the pointer is not used again after this call.
    first->Delete();
    EXPECT_EQ(CheckNames(plate), (std::vector<CString>{"Second", "Third"}));
    // An answer left over would mean that one of the questions was never asked and the action went
    // ahead without it.
    host.VerifyAllAnswersUsed();
}

TEST_F(CheckCommands, OrderCommandsExchangeTheCheckWithTheOneAtTheTarget)
{
    MeasuredPlate plate(doc);
    // Every check is named after its starting place, so the lists below show directly which two
    // were exchanged.
    for (const char* name : {"1", "2", "3", "4", "5"})
        plate.AddFlatnessCheck(name, 0.1, "A");
    CollectionFeatureChecks& checks = plate.collection->GetFeatureChecks();
    // The place is looked up at the moment of the call, so after an exchange the same number leads
    // to a different check.
    const auto at = [&](int i) { return checks.BKWObArray<FeatureCheckBase>::GetAt(static_cast<unsigned long>(i)); };

    // The argument selects the target: 0 the place above, 1 the place below, 2 the first and 3 the
    // last. At the ends of the list there is no neighbour to exchange with, and the order stays as
    // it is.
    at(0)->ChangeOrder(0); // up from the top
    at(4)->ChangeOrder(1); // down from the bottom
    EXPECT_EQ(CheckNames(plate), (std::vector<CString>{"1", "2", "3", "4", "5"}));
    at(2)->ChangeOrder(2);
    EXPECT_EQ(CheckNames(plate), (std::vector<CString>{"3", "2", "1", "4", "5"})); // the former first is third
    // Check "2", now in second place, trades places with "5" at the end. The checks between them
    // do not shift, as they would if the check were taken out and put in again.
    at(1)->ChangeOrder(3);
    EXPECT_EQ(CheckNames(plate), (std::vector<CString>{"3", "5", "1", "4", "2"}));
    // The fourth place now holds "4", which trades with "1" above it.
    at(3)->ChangeOrder(0);
    EXPECT_EQ(CheckNames(plate), (std::vector<CString>{"3", "5", "4", "1", "2"}));
    at(0)->ChangeOrder(1);
    EXPECT_EQ(CheckNames(plate), (std::vector<CString>{"5", "3", "4", "1", "2"}));
}

TEST_F(CheckCommands, PicksReplaceTheCurrentBucketAndPointsJoinSharingItems)
{
    MeasuredPlate plate(doc);
    // The datum and both checks sit on the same feature A, which is what lets them share points
    // later in the test.
    DatumBase* datum = plate.AddDatum("A");
    GDTCheckFlatness* two = plate.AddFlatnessCheck("Two", 0.1, "A");
    GDTCheckFlatness* one = plate.AddFlatnessCheck("One", 0.1, "A");
    // Bucket 1 starts with the nine points of face B, so the picks below have something to
    // replace.
    AddBuckets(*two, {plate.FaceGroup('B')});
    CTView view;
    doc.AddView(&view);
    SetCurrentView(&view);

    // This makes bucket 1 the current one and leaves the check in the selection as the target that
    // the picks will go to.
    two->AssociatePoints(1);
    SelectionWrapper& selection = *doc.m_pSelection;
    FeatureCheckRef target;
    ASSERT_TRUE(selection.GetFeatureCheckRef(target));
    // Points picked in the view arrive as the selection's point picks.
    selection.pointPicks.Add(TargetRef(plate.FaceGroup('C'), TargetIndex(0)));
    selection.pointPicks.Add(TargetRef(plate.FaceGroup('C'), TargetIndex(1)));
    SelectionBodyCall picks(doc, view, SelectionMode::FeatureCheckPoints);
    // The body is run by its registered name, as the selection would run it. It empties bucket 1
    // of its nine points before adding the two picks, and bucket 0 keeps its nine.
    ASSERT_TRUE(SelectionBodies::Run("FeatureCheckBase::TakePointPicks", picks));
    EXPECT_EQ(two->GetTreeLabel(), CString("Two (9/2 meas)")) << "bucket 1 holds the two picks only";

    // A point added to the two-bucket check goes to its current bucket; the one-bucket check
    // and the datum on the same feature receive it too.
    two->AddAssociation(TargetRef(plate.FaceGroup('C'), TargetIndex(2)));
    EXPECT_EQ(two->GetTreeLabel(), CString("Two (9/3 meas)"));
    // Nine points of its own plus the shared one make ten, for this check and for the datum alike.
    EXPECT_EQ(one->GetMeasuredPoints().GetPointCount(), 10u);
    EXPECT_EQ(datum->GetMeasuredPoints().GetPointCount(), 10u);
    // From the one-bucket check, the two-bucket check receives nothing.
    one->AddAssociation(TargetRef(plate.FaceGroup('C'), TargetIndex(3)));
    EXPECT_EQ(two->GetTreeLabel(), CString("Two (9/3 meas)"));
    // The datum has now received a point from each check, 9 + 1 + 1, while the label of the
    // two-bucket check has not moved.
    EXPECT_EQ(datum->GetMeasuredPoints().GetPointCount(), 11u);

    // A pick that outlived its check is dropped.
    plate.collection->GetFeatureChecks().DeleteAt(FeatureCheckIndex(0));
    // The same index is used twice because the list closes up after the first deletion; afterwards
    // both checks are gone, although the selection still names one as its target.
    plate.collection->GetFeatureChecks().DeleteAt(FeatureCheckIndex(0));
    // The result is still true: a missing target counts as handled and not as an error.
    EXPECT_TRUE(SelectionBodies::Run("FeatureCheckBase::TakePointPicks", picks));
}

TEST_F(CheckCommands, TrappedMeasurementsAreNamedPerTrappingRun)
{
    MeasuredPlate plate(doc);
    GDTCheckFlatness* check = plate.AddFlatnessCheck("Flat", 0.1, "B");
    const CString collection = plate.collection->GetName();
    // Starting a run highlights the check and begins a new set of names, which the measurements
    // below share until the run is stopped.
    check->OnTrapStart();
    EXPECT_TRUE(check->IsHighlighted());
    // The group is the check's name with "_Measurements" and a number; the point is the same name
    // with "_Meas", that number and the original point name.
    EXPECT_EQ(Trapped(*check, collection, "P1"),
              std::make_pair(CString("Flat_Measurements1"), CString("Flat_Meas1_P1")));
    // The second measurement keeps the number 1, so the number belongs to the run and not to the
    // measurement.
    EXPECT_EQ(Trapped(*check, collection, "P2"),
              std::make_pair(CString("Flat_Measurements1"), CString("Flat_Meas1_P2")));
    check->OnTrapStop();
    EXPECT_FALSE(check->IsHighlighted());

    // Sharing the feature with a datum names the group after the feature; a taken name counts on.
    plate.AddDatum("B");
    // An existing group takes the name the next run would use first, so the number has to move on
    // to 2, in the group name and in the point name together.
    auto* taken = new Container;
    taken->SetName("SFM_66_Measurements1");
    plate.collection->GetBlobs().Add(taken);
    check->OnTrapStart();
    EXPECT_EQ(Trapped(*check, collection, "P1"),
              std::make_pair(CString("SFM_66_Measurements2"), CString("SFM_66_Meas2_P1")));
    check->OnTrapStop();
}
} // namespace

TEST_F(CheckCommands, RemovingAnEarlierCollectionMovesTheCheckReferencesAlong)
{
    CollectionArray& database = doc.GetDatabase();
    const CollectionRef earlier = database.GetActiveCollection()->GetRef();
    // The second collection is made active before the plate is built, so that the plate's items
    // stand behind the collection that is about to be removed.
    database.SetActiveCollection(database.FindOrCreateCollection("Plate"));
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("A");
    GDTCheckFlatness* check = plate.AddFlatnessCheck("Flat", 0.1, "A");
    // The check now holds two kinds of reference into its own collection, one to a datum and one
    // to an object, and both have to follow the removal.
    check->GetDatums().GetPrimary().GetPairs().Add(new DatumMaterialPair(datum->GetDatumRef(), MCM(0)));
    check->GetObjects().Add(plate.FaceGroup('A'));
    // The pointer is kept from before the removal: the objects stay where they are in memory and
    // just their collection's place changes, so a corrected reference must lead to the same
    // address.
    Blob* face = database.GetBlob(plate.FaceGroup('A'));

    ASSERT_TRUE(database.RemoveCollection(earlier));
    // The collection in this reference has to have gone down by one. A reference left as it was
    // would point behind the last collection or into a wrong one.
    const DatumRef& held = check->GetDatums().GetPrimary().GetPairs()[0].GetDatumRef();
    ASSERT_TRUE(database.IsValidDatumRef(held));
    EXPECT_EQ(database.GetDatum(held), datum);
    ASSERT_EQ(check->GetObjects().GetSize(), 1u);
    EXPECT_EQ(database.GetBlob(check->GetObjects()[0]), face);
}

TEST_F(CheckCommands, TheExtentsGrowByTheChecksAnnotation)
{
    MeasuredPlate plate(doc);
    GDTCheckFlatness* check = plate.AddFlatnessCheck("Flat", 0.1, "A");
    auto* annotation = new Annotation;
    annotation->m_outlinePoints.Add(Vector(-3, 1, 2));
    annotation->m_outlinePoints.Add(Vector(4, 5, -6));
    // The annotation is in the collection from here on, but the check does not refer to it yet, so
    // the first call must not count it.
    const AnnotationIndex index = plate.collection->GetAnnotations().Add(annotation);
    const Vector start(0, 0, 0);
    Vector low = start, high = start;
    // The two corners are passed in and widened, not set anew, so unchanged corners mean that
    // nothing was added.
    check->GetExtents(Transform(), low, high);
    EXPECT_EQ(low, start) << "no annotation designated: the faces alone, none here";
    EXPECT_EQ(high, start);

    check->GetAnnotationReference() = AnnotationRef(plate.collection->GetRef(), index);
    check->GetExtents(Transform(), low, high);
    // The origin passed in still counts: among 0, -3 and 4 the smallest x is -3, among 0, 1 and 5
    // the smallest y is 0, and among 0, 2 and -6 the smallest z is -6. The largest values are 4, 5
    // and 2.
    EXPECT_EQ(low, Vector(-3, 0, -6));
    EXPECT_EQ(high, Vector(4, 5, 2));
}
