// Merging a saved job into the open job: names, units, working frames, layers, folders, stored
// views and the collection filter.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRefFolderItem.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/files/DVXImportFilter.h"
#include "document/settings/VXLayerManager.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/app/FaceIds.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using platform::UserActions;

// Builds incoming jobs in memory, saves them to a scratch folder and merges the files into an open
// job, then looks up what arrived by collection and object name. A new job has one collection,
// "A", so an incoming "A" normally turns up as "B". The current document is shared global state:
// the tests switch it to the job being built, and must move it off a job before that job is
// destroyed. Dialogs and messages are answered from a queue filled before the call that raises
// them. Coordinates are compared one by one to within 1e-9.
void ExpectNear(const Vector& actual, const Vector& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Takes the rotation first, while SetTranslationRotation takes the translation first; swapping
// them would still compile. Angles are in degrees: (0, 0, 90) with (1, 2, 3) is a quarter turn
// about Z placed at (1, 2, 3).
Transform MergePlacement(const Vector& rotation, const Vector& translation)
{
    Transform placement;
    placement.SetTranslationRotation(translation, rotation);
    return placement;
}

// Gives each test its own folder, scripted host and open job, with that job current when the test
// body starts.
class JobMerge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and test name keep tests that run at the same time out of each other's
        // files.
        m_folder = std::filesystem::temp_directory_path() /
                   ("jobmerge-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        ASSERT_TRUE(open.OnNewDocument());
        SetCurrentDoc(&open);
    }
    void TearDown() override
    {
        // The open job is a member and is destroyed after TearDown, so the global pointer has to
        // be cleared first or it would dangle.
        SetCurrentDoc(nullptr);
        std::filesystem::remove_all(m_folder);
    }
    CString PathOf(const char* name) const { return (m_folder / name).string().c_str(); }

    // A point group of the active collection with one point at a world position.
    static Container& AddPoint(CTDoc& doc, const char* group, const char* point, const Vector& world)
    {
        CTDoc* current = GetCurrentDoc(); // the point tells its own job
        SetCurrentDoc(&doc);
        CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        // The group is looked up by name and made if absent, so a second call with the same group
        // name adds to the same container.
        auto* container = dynamic_cast<Container*>(objects.GetAt(objects.FindOrCreateGroup(group, false)));
        container->AddTarget(world, point, 0.0);
        // The caller's current job is put back, unlike in AddSheet, which leaves its job current.
        SetCurrentDoc(current);
        return *container;
    }
    // Adds a new frame and makes it the working frame. The assertion returns from this helper
    // only; the calling test goes on after a failure.
    static void SetWorkingFrame(CTDoc& doc, const char* name, const Transform& placement)
    {
        BlobRef frame;
        doc.AddNamedFrame(frame, placement, name);
        ASSERT_TRUE(doc.SetWorkingFrame(frame));
    }
    // Returns the first object of that name, or null when either the collection or the object is
    // missing. Tests use the null result to show that a name is absent.
    static Blob* FindObject(CTDoc& doc, const char* collection, const char* name)
    {
        CollectionRef found;
        if (!doc.GetDatabase().FindCollection(collection, found))
            return nullptr;
        CollectionBlobs& objects = doc.GetDatabase().GetCollection(found)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (objects.BKWObArray<Blob>::GetAt(i)->GetName() == name)
                return objects.BKWObArray<Blob>::GetAt(i);
        return nullptr;
    }
    // Accepts the result of FindObject directly: a null or an object of another type fails the
    // expectation and yields a default vector instead of a crash. A container must hold at least
    // one point, as the first one is read unchecked.
    static Vector PointOf(Blob* group)
    {
        auto* container = dynamic_cast<Container*>(group);
        EXPECT_NE(container, nullptr);
        return container ? *container->GetTargets().GetAt(0)->GetPosition() : Vector();
    }
    // Names come in database order, so comparing the whole list also checks where merged
    // collections were placed.
    std::vector<CString> CollectionNames() const
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < open.GetDatabase().GetSize(); ++i)
            names.push_back(open.GetDatabase().GetAt(i)->GetName());
        return names;
    }
    CString Save(CTDoc& doc, const char* name)
    {
        const CString path = PathOf(name);
        // An ASSERT cannot be used in a function that returns a value, so the path is returned
        // even after a failed save.
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }

    // A two-face sheet named "Sheet" in the job's active collection, its faces given their ids.
    static TrimmedSurf& AddSheet(CTDoc& doc)
    {
        // Stays set on return. The caller has to make another job current before this one is
        // destroyed.
        SetCurrentDoc(&doc);
        auto* surface = new TrimmedSurf;
        surface->SetName("Sheet");
        surface->SetBrep(sample::FaceGrid(1, 2).release());
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
        // Runs once the surface is in the collection and its job is current. The merge tests later
        // compare these ids with the ones given on arrival.
        surface->AssignFaceIds();
        return *surface;
    }

    // Declared before the open job and so destroyed after it, which keeps the host available while
    // the job is torn down.
    platform::ScriptedUiHost m_host;
    std::filesystem::path m_folder;
    CTDoc open;
};

// Covers a plain merge from end to end: both jobs have a collection "A", so the incoming one
// becomes "B", and its objects, layers, folder entry and log lines must agree with that.
TEST_F(JobMerge, ClashingCollectionGetsAFreeNameAndItsItemsFollowIt)
{
    AddPoint(open, "Own", "P1", Vector(5, 5, 5));
    CTDoc incoming;
    ASSERT_TRUE(incoming.OnNewDocument());
    AddPoint(incoming, "Group", "P1", Vector(1, 2, 3));
    BlobRef datum;
    incoming.AddNamedFrame(datum, Transform(), "Datum");
    // The number 7 is the layer's number, while the returned value is what the object stores as
    // its layer id.
    const int layer = incoming.GetLayerManager().GetOrAddLayerByNumber(7);
    incoming.GetDatabase().GetBlob(datum)->GetLayerData().AddLayer(DWORD(layer), true);
    incoming.GetDatabase().GetActiveCollection()->GetBlobs().Add(new Frame); // unnamed, on Default
    const CString path = Save(incoming, "incoming.dov");

    ASSERT_TRUE(open.MergeJob(path, false));

    EXPECT_EQ(CollectionNames(), (std::vector<CString>{"A", "B"}));
    ExpectNear(PointOf(FindObject(open, "B", "Group")), Vector(1, 2, 3));
    ExpectNear(PointOf(FindObject(open, "A", "Own")), Vector(5, 5, 5));
    ASSERT_NE(FindObject(open, "B", "WORLD (imported)"), nullptr) << "the incoming WORLD frame is an ordinary frame";
    EXPECT_EQ(FindObject(open, "B", "WORLD"), nullptr);
    Blob* merged = FindObject(open, "B", "Datum");
    ASSERT_NE(merged, nullptr) << "a frame named otherwise keeps its name";
    EXPECT_EQ(open.GetWorkingFrameObject()->GetName(), "WORLD");

    // Layers: each incoming layer became a new one named with the file's name; the layers that
    // no object is on are gone.
    VXLayerManager& layers = open.GetLayerManager();
    EXPECT_EQ(layers.m_layers[0].m_strName, "Default");
    unsigned long index = 0;
    ASSERT_EQ(merged->GetLayerData().GetLayerIds().GetSize(), 1);
    // Objects hold layer ids, but the layer list is read by position, so the id has to be turned
    // into an index first. The incoming layer "7" is then found as "7 <incoming.dov>".
    ASSERT_TRUE(layers.FindLayerIndex(int(merged->GetLayerData().GetLayerIds()[0]), index));
    EXPECT_EQ(layers.m_layers[index].m_strName, "7 <incoming.dov>");
    // Starts at 1 because the "Default" layer at index 0 stays whether or not it holds objects.
    for (unsigned long i = 1; i < layers.m_layers.GetSize(); ++i) {
        int count = 0, shown = 0;
        open.CountObjectsOnLayer(i, count, shown);
        EXPECT_GT(count, 0) << layers.m_layers[i].m_strName.GetString();
    }

    // The folder tree holds one entry for each collection.
    CollectionRefFolderItem* entry = nullptr;
    // Index 1 is "B", the second collection after the merge.
    EXPECT_TRUE(open.GetRootFolder().FindCollectionEntry(CollectionRef(CollectionIndex(ArrayIndex(1))), entry));
    EXPECT_TRUE(open.GetRootFolder().Synchronize()) << "no collection lacked its entry";

    const LogWrapper& log = open.GetJobLog();
    // The merge's entry is expected to be the newest one in the log.
    const LogEntry& last = log.GetEntry(log.GetCount() - 1);
    EXPECT_EQ(last.GetTitle(), "Imported (merged) VX job: " + path);
    // More lines may follow; only the first three are checked.
    ASSERT_GE(last.GetLines().GetSize(), 3);
    EXPECT_EQ(last.GetLines()[0], "Incoming Job's Collection  ==>  New Collection in combined job.");
    EXPECT_EQ(last.GetLines()[1], "    A  ==>  B");
    EXPECT_EQ(last.GetLines()[2], "Aligning current working frame: 'WORLD' with incoming job's working frame: 'WORLD'");
    EXPECT_TRUE(open.IsModified());
}

// Checks lengths in two steps: first a bare point, where 25.4, 50.8 and -254 mm become 1, 2 and
// -10 inches, then a point measured from a displaced working frame.
TEST_F(JobMerge, IncomingLengthsAreConvertedToTheOpenJobsUnit)
{
    open.m_nUnits = 4; // inches
    CTDoc incoming;
    ASSERT_TRUE(incoming.OnNewDocument());
    incoming.m_nUnits = 2; // millimetres
    AddPoint(incoming, "Group", "P1", Vector(25.4, 50.8, -254));
    ASSERT_TRUE(open.MergeJob(Save(incoming, "mm.dov"), false));
    ExpectNear(PointOf(FindObject(open, "B", "Group")), Vector(1, 2, -10));

    // A working frame away from the origin is converted with the rest before the alignment.
    CTDoc shifted;
    ASSERT_TRUE(shifted.OnNewDocument());
    SetCurrentDoc(&shifted);
    shifted.m_nUnits = 2;
    // The station lies 254 mm, or 10 inches, along X. The point at 279.4 mm becomes 11 inches, and
    // 11 - 10 = 1. Aligning with an unconverted station would give 11 - 254 = -243.
    SetWorkingFrame(shifted, "Station", MergePlacement(Vector(), Vector(254, 0, 0)));
    AddPoint(shifted, "Shifted", "P1", Vector(279.4, 25.4, 0)); // (1, 1, 0) inch from the station
    const CString path = Save(shifted, "shifted.dov");
    SetCurrentDoc(&open);
    ASSERT_TRUE(open.MergeJob(path, false));
    // "A" and the "B" of the first merge are taken, so this collection becomes "C".
    ExpectNear(PointOf(FindObject(open, "C", "Shifted")), Vector(1, 1, 0));
}

// What was measured relative to the incoming working frame lies at the same place relative to the
// open job's working frame.
TEST_F(JobMerge, IncomingWorkingFrameIsAlignedWithTheOpenOne)
{
    // One pairing of working frames, both given in world coordinates of their own job.
    struct Case
    {
        Transform incomingFrame;
        Transform openFrame;
    };
    // Goes from no motion, through a turn of the incoming frame alone, to two frames that are both
    // turned and moved. The last shows mistakes in the order of the combined transforms that the
    // simpler ones could hide.
    const Case cases[] = {
        {Transform(), Transform()},
        {MergePlacement(Vector(0, 0, 90), Vector()), Transform()},
        {MergePlacement(Vector(0, 0, 90), Vector(1, 2, 3)), MergePlacement(Vector(30, -20, 45), Vector(-7, 4, 9))},
    };
    int run = 0;
    for (const Case& c : cases) {
        CTDoc target;
        ASSERT_TRUE(target.OnNewDocument());
        SetCurrentDoc(&target);
        SetWorkingFrame(target, "Here", c.openFrame);
        CTDoc incoming;
        ASSERT_TRUE(incoming.OnNewDocument());
        SetCurrentDoc(&incoming);
        SetWorkingFrame(incoming, "There", c.incomingFrame);
        const Vector world(4, -5, 6);
        AddPoint(incoming, "Group", "P1", world);
        Vector relative;
        // Recorded before the merge, as the point's position seen from the incoming frame. The
        // merged point must give the same numbers when seen from the target's frame, although its
        // world position may differ.
        incoming.ToWorking(world, relative);
        const std::string name = "frame" + std::to_string(run++) + ".dov";
        const CString path = Save(incoming, name.c_str());
        SetCurrentDoc(&target);

        ASSERT_TRUE(target.MergeJob(path, false));
        Blob* group = FindObject(target, "B", "Group");
        ASSERT_NE(group, nullptr);
        Vector merged;
        target.ToWorking(PointOf(group), merged);
        ExpectNear(merged, relative);
        Blob* there = FindObject(target, "B", "There");
        ASSERT_NE(there, nullptr);
        // The incoming working frame moves along with the objects, so its origin must land on the
        // origin of the target's working frame.
        ExpectNear(there->GetTransform().GetTranslation(), c.openFrame.GetTranslation());
        SetCurrentDoc(&open); // before the two jobs of this case go
    }
}

// Views are matched by name: the incoming "Top" is dropped in favour of the open job's, while the
// unknown "Mine" is appended.
TEST_F(JobMerge, StoredViewOfAKnownNameStaysTheOpenJobs)
{
    CTDoc incoming;
    ASSERT_TRUE(incoming.OnNewDocument());
    // Made different from the open job's view, otherwise an overwritten "Top" would go unnoticed.
    incoming.m_presetViews.GetAt(0)->m_rotation = Vector(1, 2, 3); // "Top"
    PresetView mine;
    mine.m_strName = "Mine";
    incoming.m_presetViews.AddCopy(mine);
    const Vector ownTop = open.m_presetViews.GetAt(0)->m_rotation;
    const INT_PTR views = open.m_presetViews.GetSize();
    ASSERT_TRUE(open.MergeJob(Save(incoming, "views.dov"), false));
    // Just one view is added, so "Mine" sits at the old count, the first index after the existing
    // views.
    ASSERT_EQ(open.m_presetViews.GetSize(), views + 1);
    ExpectNear(open.m_presetViews.GetAt(0)->m_rotation, ownTop);
    EXPECT_EQ(open.m_presetViews.GetAt(views)->m_strName, "Mine");
}

TEST_F(JobMerge, StoredViewFollowsTheMergeMotion)
{
    PresetView view;
    view.m_rotation = Vector(-70, -45, -15);
    view.m_viewCenter = Vector2D(1, 2);
    // An identity motion must return the same three angles, not merely another set that describes
    // the same rotation, and must leave the view centre in place.
    view.ApplyTransform(Transform());
    ExpectNear(view.m_rotation, Vector(-70, -45, -15));
    EXPECT_NEAR(view.m_viewCenter.x, 1, 1e-12);

    // A model turned by 90 degrees about Z is seen as before from a view turned with it.
    const Transform turn = MergePlacement(Vector(0, 0, 90), Vector(0, 0, 0));
    view.ApplyTransform(turn);
    Transform before, after;
    before.SetRotation(Vector(-70, -45, -15));
    after.SetRotation(view.m_rotation);
    const Vector p(3, -1, 2);
    // Compares the effect on a point rather than the angles, since different angles can describe
    // one rotation. Turning the point and then applying the new view must equal applying the old
    // view to the unturned point.
    ExpectNear(after.MultiplyRot(turn.MultiplyRot(p)), before.MultiplyRot(p));
}

TEST_F(JobMerge, FilterTakesOnlyTheCheckedCollections)
{
    CTDoc incoming;
    ASSERT_TRUE(incoming.OnNewDocument());
    // Renamed so that no incoming name clashes with "A"; the collections taken then keep their own
    // names.
    incoming.GetDatabase().GetAt(0)->SetName("W");
    for (const char* name : {"X", "Y", "Z"})
        incoming.GetDatabase().FindOrCreateCollection(name);
    const CString path = Save(incoming, "four.dov");

    // The function runs later, when MergeJob opens the filter dialog, and works on the live
    // dialog.
    m_host.AnswerModal<DVXImportFilter>([](DVXImportFilter& dialog) {
        FancyList& list = dialog.GetCollectionList();
        const DWORD listStyle = LVS_REPORT | LVS_ALIGNLEFT | LVS_NOSORTHEADER;
        EXPECT_EQ(list.GetStyle() & listStyle, listStyle) << "a left-aligned report with headers that do not sort";
        ASSERT_EQ(list.GetItemCount(), 4);
        EXPECT_EQ(list.GetItemText(3, 0), "Z");
        EXPECT_EQ(list.GetItemText(0, 1), "0");
        EXPECT_EQ(list.GetItemText(0, 2), "1") << "the WORLD frame";
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(list.GetCheck(row));
        // Rows follow the order W, X, Y, Z, so clearing 0 and 2 leaves X and Z.
        list.SetCheck(0, FALSE);
        list.SetCheck(2, FALSE);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(open.MergeJob(path, true));
    EXPECT_EQ(CollectionNames(), (std::vector<CString>{"A", "X", "Z"}));

    // Cancel, and accepting with nothing checked, change nothing.
    m_host.AnswerModal<DVXImportFilter>([](DVXImportFilter& dialog) { UserActions::Click(dialog, IDCANCEL); });
    EXPECT_FALSE(open.MergeJob(path, true));
    // Clearing all the checks and pressing OK must count as a refusal, just like Cancel: MergeJob
    // returns false and the list of collections stays as the first merge left it.
    m_host.AnswerModal<DVXImportFilter>([](DVXImportFilter& dialog) {
        UserActions::Click(dialog, IDC_IMPORT_FILTER_NONE);
        EXPECT_FALSE(dialog.GetCollectionList().GetCheck(1));
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_FALSE(open.MergeJob(path, true));
    EXPECT_EQ(CollectionNames(), (std::vector<CString>{"A", "X", "Z"}));
    // No answers left over means that all three dialogs were really shown.
    EXPECT_EQ(m_host.PendingAnswers(), 0);
}

// Goes through the menu command instead of calling MergeJob. The command's return value is
// ignored; the used-up answers and the merged point show that it worked.
TEST_F(JobMerge, ImportMenuCommandMergesTheChosenJobThroughTheFilter)
{
    CTDoc incoming;
    ASSERT_TRUE(incoming.OnNewDocument());
    AddPoint(incoming, "Group", "P1", Vector(1, 2, 3));
    // The file is asked for first and the filter comes second, so both answers are queued before
    // the command is sent.
    m_host.AnswerFile(Save(incoming, "chosen.dov"));
    m_host.AnswerModal<DVXImportFilter>([](DVXImportFilter& dialog) { UserActions::Click(dialog, IDOK); });
    open.OnCmdMsg(ID_FILE_IMPORT_JOB, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(m_host.PendingAnswers(), 0);
    ExpectNear(PointOf(FindObject(open, "B", "Group")), Vector(1, 2, 3));
}

// Checks that an annotation's face ids are rewritten along with the faces: ids without a face are
// dropped, and repeated ones are kept once.
TEST_F(JobMerge, IncomingFaceReferencesFollowTheNewIdsAndLoseIdsNoFaceCarried)
{
    CTDoc incoming;
    ASSERT_TRUE(incoming.OnNewDocument());
    const std::vector<unsigned> old = FaceIdsOf(AddSheet(incoming));
    ASSERT_EQ(old.size(), 2u);
    auto* flatness = new AnnotateFlatness;
    flatness->SetAnnotationName("Top");
    // The second face, an id that no face carries, the first face and the second again.
    for (DWORD id : {DWORD(old[1]), DWORD(old[1] + 50), DWORD(old[0]), DWORD(old[1])})
        flatness->m_faceIds.Add(id);
    incoming.GetDatabase().GetActiveCollection()->GetAnnotations().Add(flatness);
    const CString path = Save(incoming, "faces.dov");
    SetCurrentDoc(&open);
    open.m_nNextFaceId = 500; // the open job's faces took the ids below

    ASSERT_TRUE(open.MergeJob(path, false));

    auto* merged = dynamic_cast<TrimmedSurf*>(FindObject(open, "B", "Sheet"));
    ASSERT_NE(merged, nullptr);
    const std::vector<unsigned> now = FaceIdsOf(*merged);
    // The two faces take the next ids of the open job's counter, starting at the 500 set above.
    EXPECT_EQ(now, (std::vector<unsigned>{500, 501}));
    CollectionRef b;
    ASSERT_TRUE(open.GetDatabase().FindCollection("B", b));
    CollectionAnnotations& annotations = open.GetDatabase().GetCollection(b)->GetAnnotations();
    ASSERT_EQ(annotations.GetSize(), 1ul);
    const CDWordArray& ids = annotations.BKWObArray<Annotation>::GetAt(0)->m_faceIds;
    ASSERT_EQ(ids.GetSize(), 2);
    // Of the four references, old[1] became 501, the stale one vanished, old[0] became 500 and the
    // repeated old[1] added nothing. The order of first mention is kept, giving 501, 500.
    EXPECT_EQ(ids[0], DWORD(now[1]));
    EXPECT_EQ(ids[1], DWORD(now[0]));
}

// The counter is the merging job's own, also when another job is the one shown.
TEST_F(JobMerge, TheNewFaceIdsComeFromTheMergingJobWhenAnotherIsShown)
{
    CTDoc incoming;
    ASSERT_TRUE(incoming.OnNewDocument());
    AddSheet(incoming);
    const CString path = Save(incoming, "faces.dov");
    CTDoc shown;
    ASSERT_TRUE(shown.OnNewDocument());
    // Far from 500, so ids drawn from the wrong job's counter would show up at once as 40 and 41.
    shown.m_nNextFaceId = 40;
    SetCurrentDoc(&shown);
    open.m_nNextFaceId = 500;

    ASSERT_TRUE(open.MergeJob(path, false));

    // The shown job is a local and is destroyed before the fixture's open job, so it must not
    // remain current.
    SetCurrentDoc(&open);
    auto* merged = dynamic_cast<TrimmedSurf*>(FindObject(open, "B", "Sheet"));
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(FaceIdsOf(*merged), (std::vector<unsigned>{500, 501}));
    // Two faces used 500 and 501, leaving 502 as the next free id.
    EXPECT_EQ(open.m_nNextFaceId, 502);
    EXPECT_EQ(shown.m_nNextFaceId, 40);
}

// A failed read must leave no trace: no new collection and no log entry.
TEST_F(JobMerge, UnreadableFileLeavesTheOpenJobAlone)
{
    const CString path = PathOf("broken.dov");
    std::FILE* file = std::fopen(path.GetString(), "wb");
    std::fputs("not a job", file);
    std::fclose(file);
    const int entries = open.GetJobLog().GetCount();
    // Two messages are expected in this order, first from reading the file and then from the merge
    // that gives up.
    m_host.AnswerMessageBox(IDOK, "Unable to read");
    m_host.AnswerMessageBox(IDOK, "Could not open the incoming document for merging!");
    // The filter is requested but no dialog answer is queued, since the merge has to fail before
    // there are collections to list.
    EXPECT_FALSE(open.MergeJob(path, true));
    EXPECT_EQ(m_host.PendingAnswers(), 0);
    EXPECT_EQ(CollectionNames(), (std::vector<CString>{"A"}));
    EXPECT_EQ(open.GetJobLog().GetCount(), entries);
}
} // namespace
