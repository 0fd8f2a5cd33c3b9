// Plan steps on collections, folders and objects: collections made with unique names and filed in
// folder paths, renamed, read and deleted; objects and points copied, renamed, moved, mirrored and
// deleted through the job's own operations.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRefFolderItem.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "plans/arguments/MPNameArguements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace collection_object_commands_test
{

// Statuses a finished step can show. A list step ends in kPartial when some of its listed objects
// are found and others are not; when none is found it ends in kFailure.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// Fixture whose job holds two collections: "A", already there and active, and "Part", filled
// below. Tests build a plan with Step or ListStep, run it once with RunPlan, then read the job
// through Find, Object and Folder. The steps of a plan share the job, so later steps depend on
// what earlier ones left behind.
class CollectionObjectCommands : public CommandRun
{
protected:
    // The objects are made with new and handed to the collection by Add; nothing here deletes them
    // afterwards. Their names and coordinates are what the tests' expected values are worked out
    // from.
    CollectionObjectCommands()
    {
        Collection& part = *document.GetDatabase().GetCollection(document.GetDatabase().FindOrCreateCollection("Part"));
        auto* group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(10, 0, 0), "P2", 0.0);
        group->AddTarget(Vector(1, 2, 3), "P3", 0.0);
        part.GetBlobs().Add(group);
        // D1 to D2 is the vector (1, 2, 3), which the move and copy steps take as their delta by
        // naming these two points.
        auto* delta = new Container;
        delta->SetName("D");
        delta->AddTarget(Vector(0, 0, 0), "D1", 0.0);
        delta->AddTarget(Vector(1, 2, 3), "D2", 0.0);
        part.GetBlobs().Add(delta);
        auto* line = new Line;
        line->SetName("L1");
        // Begin and end differ in z alone, so a translation, a mirroring or swapped ends all show
        // up in the end points.
        line->SetFromPoints(Vector(0, 0, 1), Vector(0, 0, 5));
        part.GetBlobs().Add(line);
        auto* plane = new Plane;
        plane->SetName("PL");
        part.GetBlobs().Add(plane);
        auto* sphere = new Ball;
        sphere->SetName("S1");
        part.GetBlobs().Add(sphere);
        auto* frame = new Frame;
        frame->SetName("F");
        part.GetBlobs().Add(frame);
    }

    // Typed texts, or the choice of a choice argument; an empty text leaves the argument as made.
    static void Put(MPStep& step, int argument, const char* text)
    {
        // The text is tried as a typed value first, and as a choice only if the argument refuses
        // it. A text that neither accepts fails the test but lets it continue.
        MPArguement& value = *step.GetArgumentAt(argument);
        if (*text && !value.SetValueText(text)) {
            EXPECT_TRUE(value.SetChoice(text)) << text;
        }
    }
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        // Texts fill the arguments from 0 upwards. An empty text still uses up its position, so
        // {"", "", "0"} sets argument 2 alone. The returned step can be altered further before the
        // plan runs.
        MPStep& step = AddCommandStep(plan, command);
        int i = 0;
        for (const char* text : texts)
            Put(step, i++, text);
        return step;
    }
    // A step whose argument 0 lists the objects.
    MPStep& ListStep(MPWrapper& plan, int command, std::initializer_list<const char*> objects,
                     std::initializer_list<const char*> texts)
    {
        MPStep& step = AddCommandStep(plan, command);
        for (const char* object : objects)
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, object);
        // Argument 0 is the object list filled above, so the texts start at argument 1.
        int i = 1;
        for (const char* text : texts)
            Put(step, i++, text);
        return step;
    }
    Collection* Find(const char* name)
    {
        // Null means that no collection has the name, which tests use to show that a deletion or
        // renaming took effect.
        CollectionRef found;
        return document.GetDatabase().FindCollection(name, found) ? document.GetDatabase().GetCollection(found)
                                                                  : nullptr;
    }
    template <class Kind> Kind* Object(const char* collection, const char* name)
    {
        // Gives null if the collection is missing, the name is missing, or the object found is not
        // a Kind. The search accepts any Blob and the cast checks the class afterwards. Where two
        // objects share a name, this reaches just the one FindByName picks, so duplicates need
        // CountNamed or an index.
        Collection* owner = Find(collection);
        BlobIndex found;
        return owner && owner->GetBlobs().FindByName(name, found, RUNTIME_CLASS(Blob))
                   ? dynamic_cast<Kind*>(owner->GetBlobs().GetAt(found))
                   : nullptr;
    }
    int CountNamed(const char* collection, const char* name)
    {
        // The collection must exist, as its blobs are read directly. Counting by index sees
        // duplicates that a search by name would hide.
        const CollectionBlobs& blobs = Find(collection)->GetBlobs();
        int count = 0;
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            count += blobs.BKWObArray<Blob>::GetAt(i)->GetName() == name ? 1 : 0;
        return count;
    }
    // The lines the plan's failures reported, in order (the job's deletions log lines of their own).
    std::vector<std::string> Errors(const std::vector<std::string>& expected) const
    {
        // Repeated lines are kept, so expecting two different texts can give three results when
        // one was logged twice. Lines not listed in expected are dropped, so this cannot show that
        // nothing else was logged.
        std::vector<std::string> found;
        for (const std::string& line : Log(LogEntry::eDataChange))
            if (std::find(expected.begin(), expected.end(), line) != expected.end())
                found.push_back(line);
        return found;
    }
    static CString Text(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnString>(plan, step, argument).m_value;
    }
    CollectionFolder* Folder(CollectionFolder& in, const char* name)
    {
        CollectionFolder* found = nullptr;
        return in.FindFolderByName(name, found) ? found : nullptr;
    }
    bool FiledIn(CollectionFolder& folder, const char* collection)
    {
        // A folder holds subfolders as well as collection entries, so the cast skips what is not
        // an entry. Entries refer to a collection rather than store its name here, so the name is
        // looked up in the database, and a reference that yields no collection is passed over.
        for (unsigned long i = 0; i < folder.GetSize(); ++i)
            if (auto* entry = dynamic_cast<CollectionRefFolderItem*>(folder.GetAt(i)))
                if (Collection* filed = document.GetDatabase().GetCollection(entry->GetCollectionRef()))
                    if (filed->GetName() == collection)
                        return true;
        return false;
    }
};

// One plan takes collections through their whole life. Indices and counts in the later steps rely
// on the collections made by the earlier ones.
TEST_F(CollectionObjectCommands, CollectionsAreMadeRenamedReadAndDeleted)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2514, {"", "", "0"});                // 0: "A" and "Part" are taken: "B"
    // The last text "1" makes the new collection active. The next two steps pass "0", so "Shop" is
    // still the active one when step 9 asks for its name.
    Step(plan, 2514, {"Shop", "Top:Sub", "1"});     // 1: both folders made; active
    // Empty parts between, before and after the colons are ignored, so this path equals "Top:Sub".
    Step(plan, 2514, {"Shop2", ":Top::Sub:", "0"}); // 2: the same two folders
    // The second "Top" does not make a folder inside the first; "Shop3" is filed in the outer
    // "Top" itself.
    Step(plan, 2514, {"Shop3", "Top:Top", "0"});    // 3: a folder matches itself
    // The folder is made under the root with the blanks around its name removed.
    Step(plan, 4500, {" Spaced "});                 // 4
    Step(plan, 4500, {""});                         // 5: fails without a text
    Step(plan, 2521, {"Part", "Part"});             // 6: in use, by the collection itself
    Step(plan, 2521, {"Nope", "X"});                // 7
    Step(plan, 2521, {"B", "Renamed"});             // 8
    Step(plan, 2325, {});                           // 9: "Shop"
    Step(plan, 2327, {});                           // 10
    Step(plan, 2328, {"1"});                        // 11: "Part"
    Step(plan, 2328, {"-1"});                       // 12
    Step(plan, 2328, {"6"});                        // 13: the count itself
    Step(plan, 2326, {"Renamed"});                  // 14
    Step(plan, 2326, {"Nope"});                     // 15
    Step(plan, 2512, {"Fresh"});                    // 16: made and active
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kSuccess, kSuccess, kSuccess, kSuccess, kFailure, kFailure, kFailure, kSuccess,
                             kSuccess, kSuccess, kSuccess, kFailure, kFailure, kSuccess, kFailure, kSuccess};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    EXPECT_EQ(Text(plan, 0, 0), CString("B"));
    EXPECT_EQ(Text(plan, 9, 0), CString("Shop"));
    // The six are "A", "Part", "Renamed" (made as "B"), "Shop", "Shop2" and "Shop3". Valid indices
    // therefore run from 0 to 5, and both -1 and 6 fail.
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 10, 0).m_value, 6);
    EXPECT_EQ(Text(plan, 11, 1), CString("Part"));
    // Both names are gone: step 8 turned "B" into "Renamed", and step 14 deleted that.
    EXPECT_EQ(Find("Renamed"), nullptr);
    EXPECT_EQ(Find("B"), nullptr);
    EXPECT_EQ(document.GetDatabase().GetActiveCollection()->GetName(), CString("Fresh"));

    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* top = Folder(root, "Top");
    ASSERT_NE(top, nullptr);
    CollectionFolder* sub = Folder(*top, "Sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetParentFolder(), top);
    EXPECT_TRUE(FiledIn(*sub, "Shop"));
    EXPECT_TRUE(FiledIn(*sub, "Shop2"));
    EXPECT_TRUE(FiledIn(*top, "Shop3"));
    EXPECT_EQ(top->GetSize(), 2u); // Sub and Shop3: no second "Top" or "Sub"
    EXPECT_TRUE(top->IsExpanded());
    EXPECT_TRUE(sub->IsExpanded());
    CollectionFolder* spaced = Folder(root, "Spaced");
    ASSERT_NE(spaced, nullptr);
    EXPECT_EQ(spaced->GetParentFolder(), &root);

    // These come from steps 6, 7 and 15 in that order. Step 5, which fails for want of a name,
    // adds no line to the log, as the total of five below shows.
    EXPECT_EQ(Errors({"Collection name already in use.", "Collection not found."}),
              (std::vector<std::string>{"Collection name already in use.", "Collection not found.",
                                        "Collection not found."}));
    EXPECT_EQ(Log(LogEntry::eDataChange).size(), 5u); // and the two invalid indices
}

// A collection made by a step is unsaved work: closing the job asks to save it; a step that only
// reads leaves the job as saved.
TEST_F(CollectionObjectCommands, ConstructingACollectionMarksTheJobChanged)
{
    // Each case adds a single step to a new plan and states whether running it should leave the
    // job modified.
    const struct {
        const char* step;
        std::function<void(MPWrapper&)> add;
        bool changed;
    } cases[] = {{"Get Number of Collections", [this](MPWrapper& plan) { Step(plan, 2327, {}); }, false},
                 {"Construct Collection", [this](MPWrapper& plan) { Step(plan, 2514, {"Cell", "", "0"}); }, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        MPWrapper& plan = NewCurrentPlan();
        c.add(plan);
        // Cleared after the plan is built and just before it runs, so that neither the fixture's
        // setup, the adding of the step nor the previous case can account for the flag.
        document.SetModifiedFlag(FALSE);
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Status(plan, 0), kSuccess);
        EXPECT_EQ(bool(document.IsModified()), c.changed);
    }
}

// Deleting "Part" first leaves "A" as the sole collection, which the second step must then refuse
// to delete.
TEST_F(CollectionObjectCommands, TheLastCollectionIsNotDeleted)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2326, {"Part"});
    Step(plan, 2326, {"A"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kFailure);
    // The whole log is compared here, not a filtered one, so the successful deletion of "Part"
    // must add no line of this kind.
    EXPECT_EQ(Log(LogEntry::eDataChange), (std::vector<std::string>{"Unable to delete Collection:  A"}));
    EXPECT_NE(Find("A"), nullptr);
}

// Command 2522 copies, 2523 renames and 2524 deletes. The last text of a copy or renaming tells
// whether an object already holding the target name is replaced ("1") or kept ("0").
TEST_F(CollectionObjectCommands, ObjectsAreCopiedRenamedAndDeleted)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2522, {"Part::L1", "Part::L1", "0"});     // 0: the copy takes the next free name
    Step(plan, 2522, {"Part::S1", "Other::S1", "0"});    // 1: into a new collection
    // Step 0 already made an "L2". With "1" this copy takes its place, so the count of "L2" stays
    // at one instead of a further name being chosen.
    Step(plan, 2522, {"Part::L1", "Part::L2", "1"});     // 2: replaces the first copy
    Step(plan, 2523, {"Part::PL", "Part::Plane9", "0"}); // 3
    Step(plan, 2523, {"Part::G", "Part::H", "0"});       // 4: a group, with its points
    Step(plan, 2522, {"Part::Nope", "Part::X", "0"});    // 5
    Step(plan, 2524, {"Part::S1"});                      // 6
    Step(plan, 2524, {"Part::Nope"});                    // 7: nothing to delete is no error
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kSuccess, kSuccess, kSuccess, kSuccess, kFailure, kSuccess, kSuccess};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    // The step writes the name it really used back into its argument: "L1" was asked for, but it
    // was taken by the source itself.
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 1).m_value.m_object, CString("L2"));
    EXPECT_EQ(CountNamed("Part", "L2"), 1);
    Line* copy = Object<Line>("Part", "L2");
    ASSERT_NE(copy, nullptr);
    Vector begin, end;
    copy->GetEndPoints(begin, end);
    EXPECT_LT(begin.Distance(Vector(0, 0, 1)), 1e-9);
    EXPECT_LT(end.Distance(Vector(0, 0, 5)), 1e-9);
    EXPECT_NE(Object<Ball>("Other", "S1"), nullptr);
    // Step 6 removed the sphere from "Part" while the copy made in "Other" by step 1 remains, so
    // the copy is independent of its source.
    EXPECT_EQ(Object<Ball>("Part", "S1"), nullptr);
    EXPECT_NE(Object<Plane>("Part", "Plane9"), nullptr);
    EXPECT_EQ(Object<Plane>("Part", "PL"), nullptr);
    EXPECT_NE(Object<Container>("Part", "H"), nullptr);
    TargetRef moved;
    // Finding P3 under the new group name shows that the points went along with the renamed group.
    EXPECT_TRUE(document.FindTarget("Part", "H", "P3", nullptr, &moved));
    EXPECT_EQ(Errors({"Unable to locate Object Part::Nope"}),
              (std::vector<std::string>{"Unable to locate Object Part::Nope"}));
}

// Renaming a point can also move it, since the new name carries its own collection and group;
// those that do not exist yet are made.
TEST_F(CollectionObjectCommands, PointsAreRenamedAndMoved)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2525, {"Part::G::P3", "Far::Q::P30", "0"}); // 0: into another group of another collection
    Step(plan, 2525, {"Part::G::P9", "Part::G::X", "0"});  // 1
    MPStep& unnamed = Step(plan, 2525, {"Part::G::P1", "Part::G::X", "0"}); // 2: no group: not a point name
    // The text is set in full first and the group emptied afterwards in the stored value, which
    // gives the step a name with a collection and a point but no group.
    static_cast<MPArgReturnPointName*>(unnamed.GetArgumentAt(1)->GetOwnValue())->m_value.m_group.Empty();
    Step(plan, 2525, {"Part::G::P1", "Part::G::P2", "1"}); // 3: P2 deleted first
    Step(plan, 2525, {"Part::G::P2", "Part::G::P2", "1"}); // 4: itself: nothing changes
    // The answer is set up before the run, because the message box would come up while the plan is
    // running.
    ui.AnswerMessageBox(IDOK, "New names match existing names");
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kFailure, kFailure, kSuccess, kFailure};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    Vector position;
    EXPECT_TRUE(document.FindTarget("Far", "Q", "P30", &position));
    EXPECT_LT(position.Distance(Vector(1, 2, 3)), 1e-12);
    EXPECT_FALSE(document.FindTarget("Part", "G", "P3"));
    EXPECT_TRUE(document.FindTarget("Part", "G", "P2", &position));
    // The old P2 stood at (10, 0, 0) and P1 at the origin, so the position tells which of the two
    // survived.
    EXPECT_LT(position.Distance(Vector(0, 0, 0)), 1e-12); // the renamed P1
    EXPECT_FALSE(document.FindTarget("Part", "G", "P1"));
    // Of three points, P3 left for "Far" and the old P2 was deleted, leaving the renamed P1.
    EXPECT_EQ(Object<Container>("Part", "G")->GetTargets().GetSize(), 1u);
    const std::vector<std::string> texts{"Source point not found", "Invalid Point Name.", "Error renaming point."};
    EXPECT_EQ(Errors(texts), texts);
}

// The steps build on each other: L1 is moved before it is copied, and S1 is copied to "Other"
// before step 4 takes it out of "Part".
TEST_F(CollectionObjectCommands, ObjectListsAreMovedCopiedAndMirrored)
{
    MPWrapper& plan = NewCurrentPlan();
    ListStep(plan, 5505, {"Part::L1"}, {"Part::D::D1", "Part::D::D2"});                         // 0: moved by (1, 2, 3)
    ListStep(plan, 5504, {"Part::L1", "Part::Gone"}, {"Part::D::D1", "Part::D::D2", "Copies"}); // 1: partial
    // 2: a step of the older form, without the destination: into the active collection.
    ListStep(plan, 5504, {"Part::L1"}, {"Part::D::D1", "Part::D::D2"}).m_arguments.DeleteAt(3);
    ListStep(plan, 2518, {"Part::PL", "Part::S1"}, {"Other"});           // 3
    ListStep(plan, 2519, {"Part::S1"}, {"Moved"});                       // 4
    // Mirroring in the XY plane of F negates z, so the copy's ends at z 7 and 11 go to -7 and -11.
    // The "0" changes the object itself.
    ListStep(plan, 2526, {"Copies::L1"}, {"Part::F", "XY Plane", "0"});  // 5: mirrored in place
    // The YZ plane negates x: (1, 2, 4) gives (-1, 2, 4). With "1" the original stays as it was
    // and the new line goes into the active collection "A".
    ListStep(plan, 2526, {"Part::L1"}, {"Part::F", "YZ Plane", "1"});    // 6: a mirrored copy
    ListStep(plan, 2526, {"Part::L1"}, {"Part::Nope", "XY Plane", "1"}); // 7
    ListStep(plan, 5505, {"Part::L1"}, {"Part::D::D1", "Part::D::D9"});  // 8
    // With none of the listed objects found the step fails outright, unlike step 1, where one of
    // two was there.
    ListStep(plan, 2518, {"Part::Gone"}, {"Other"});                     // 9
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kPartial, kSuccess, kSuccess, kSuccess,
                             kSuccess, kSuccess, kFailure, kFailure, kFailure};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    // The assertion on a null line leaves just this lambda, so the remaining checks of the test
    // still run. Begin and end are compared separately, so a reversed line does not pass.
    auto ends = [](Line* line, const Vector& begin, const Vector& end) {
        ASSERT_NE(line, nullptr);
        Vector b, e;
        line->GetEndPoints(b, e);
        EXPECT_LT(b.Distance(begin), 1e-9);
        EXPECT_LT(e.Distance(end), 1e-9);
    };
    // The first move gives (0, 0, 1) + (1, 2, 3) = (1, 2, 4). Step 8 names a delta point that does
    // not exist and must leave the line there.
    ends(Object<Line>("Part", "L1"), Vector(1, 2, 4), Vector(1, 2, 8));
    ends(Object<Line>("Copies", "L1"), Vector(2, 4, -7), Vector(2, 4, -11)); // copied by the delta, then mirrored
    // Step 2 copied the moved line by the delta once more: (1, 2, 4) + (1, 2, 3) = (2, 4, 7).
    ends(Object<Line>("A", "L1"), Vector(2, 4, 7), Vector(2, 4, 11));
    // The mirrored copy keeps its name beside the line already there.
    EXPECT_EQ(CountNamed("A", "L1"), 2);
    EXPECT_EQ(Object<Line>("A", "L2"), nullptr);
    const CollectionBlobs& active = Find("A")->GetBlobs();
    // Two lines in "A" are now called "L1" and the search by name gives the earlier one, so the
    // mirrored copy is read as the last object added.
    ends(dynamic_cast<Line*>(active.BKWObArray<Blob>::GetAt(active.GetSize() - 1)), Vector(-1, 2, 4), Vector(-1, 2, 8));
    EXPECT_NE(Object<Plane>("Other", "PL"), nullptr);
    EXPECT_NE(Object<Plane>("Part", "PL"), nullptr);
    EXPECT_NE(Object<Ball>("Other", "S1"), nullptr);
    EXPECT_NE(Object<Ball>("Moved", "S1"), nullptr);
    EXPECT_EQ(Object<Ball>("Part", "S1"), nullptr);
    EXPECT_EQ(CountNamed("Part", "L1"), 1);
    const std::vector<std::string> texts{"Frame Part::Nope  not found", "Delta points not found", "No Objects Found"};
    // One text for each of steps 7, 8 and 9, in the order they ran.
    EXPECT_EQ(Errors(texts), texts);
}

// The first two steps name an existing collection without such an item, the third a collection
// that does not exist; the logged text tells the two cases apart.
TEST_F(CollectionObjectCommands, ReportItemsNeedTheirCollectionAndName)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 4067, {"Part::Nope"});
    Step(plan, 4066, {"Part::Nope"});
    Step(plan, 4065, {"Nope::R"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Log(LogEntry::eDataChange),
              (std::vector<std::string>{"VX Doc not found.", "VX Doc not found.", "Collection not found."}));
}

} // namespace collection_object_commands_test
